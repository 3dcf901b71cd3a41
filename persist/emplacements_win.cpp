// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "persist/emplacements.h"

#include <QStandardPaths>

#include <vector>

#include <windows.h>

QString chemin_executable()
{
    // The name is cut, without error, when the room given is short.
    for (DWORD place = MAX_PATH;; place *= 2) {
        std::vector<wchar_t> nom(place);
        const DWORD n = GetModuleFileNameW(nullptr, nom.data(), place);
        if (n == 0)
            return {};
        if (n < place)
            return QString::fromWCharArray(nom.data(), int(n));
    }
}

QString dossier_donnees_joueur()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}
