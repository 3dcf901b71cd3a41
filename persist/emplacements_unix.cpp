// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "persist/emplacements.h"

#include "persist/chemins.h"
#include "persist/fichiers.h"

#include <QCoreApplication>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

// Returns an environment variable's value as a path, every byte kept.
QString variable_chemin(const char* nom)
{
    const char* valeur = std::getenv(nom);
    return valeur ? chemin_de_octets(valeur) : QString();
}

}  // namespace

QString chemin_executable()
{
    // The kernel names the running file as it is on the disk, every byte
    // kept; Qt's applicationFilePath() is empty when the path holds a byte
    // that is not UTF-8. Systems without /proc ask Qt.
    std::error_code erreur;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", erreur);
    if (!erreur)
        return chemin_de_systeme(exe);
    return QCoreApplication::applicationFilePath();
}

QString dossier_donnees_joueur()
{
    // The folder Qt names for AppDataLocation, built from the variables'
    // own bytes: Qt would read a byte that is not UTF-8 in HOME as U+FFFD.
    QString dossier = variable_chemin("XDG_DATA_HOME");
    if (dossier.isEmpty()) {
        QString maison = variable_chemin("HOME");
        if (maison.isEmpty())
            maison = QStringLiteral("/");
        // Without doubling the separator of a root folder: "/" gives "/.local/share".
        if (!maison.endsWith(u'/'))
            maison += u'/';
        dossier = maison + QStringLiteral(".local/share");
    }
    for (const QString& nom : {QCoreApplication::organizationName(), QCoreApplication::applicationName()})
        if (!nom.isEmpty())
            dossier = joindre_chemin(dossier, nom);
    return dossier;
}
