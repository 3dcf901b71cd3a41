// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "outside/programmes.h"

#include "wordlist/cp1252.h"

#include <QFileInfo>

// Looks for the editor on disk anew at each call, keeping no result between calls.
lanceur::Lancement lancement_visionneuse(const QString& chemin_liste)
{
    const auto existe = [](const std::string& chemin) {
        // A folder bearing that name does not count.
        return QFileInfo(vers_qstring(chemin)).isFile();
    };
    return lancement_editeur(editeur_windows(existe), chemin_liste);
}
