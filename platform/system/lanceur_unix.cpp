// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/lanceur_systeme.h"

#include "platform/system/lanceur.h"

#include <QDesktopServices>
#include <QProcess>

namespace lanceur {

// Opens addresses and files through the desktop's URL handler, and programs as separate processes;
// Qt's parsed address is used, the written one ignored.
bool ouvrir_adresse(const QString&, const QUrl& adresse)
{
    return QDesktopServices::openUrl(adresse);
}

bool ouvrir_fichier(const QString& chemin)
{
    return QDesktopServices::openUrl(adresse_fichier(chemin));
}

bool demarrer_programme(const QString& programme, const QStringList& arguments)
{
    // Detached, the program keeps running after this one quits.
    return QProcess::startDetached(programme, arguments);
}

} // namespace lanceur
