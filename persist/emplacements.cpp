// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "persist/emplacements.h"

#include "persist/chemins.h"
#include "persist/resultats.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString dictionnaires = QStringLiteral("dictionnaires");

}  // namespace

QString dossier_listes_installees(const QString& executable)
{
    const QDir dossier = QFileInfo(executable).absoluteDir();
    if (dossier.dirName() != QStringLiteral("games") || dossier.exists(dictionnaires))
        return {};
    const QString listes =
        QDir::cleanPath(dossier.absoluteFilePath(QStringLiteral("../share/games/talvoreen/") + dictionnaires));
    return QFileInfo(listes).isDir() ? QDir::toNativeSeparators(listes) : QString();
}

Emplacements emplacements_de(const QString& executable, const QString& donnees_joueur)
{
    Emplacements e;
    const QString listes = dossier_listes_installees(executable);
    if (listes.isEmpty()) {
        const QString dossier = dossier_de(executable);
        e.fichier_parametres = fichier_parametres_de(executable);
        e.fichier_journal = chemin_journal(dossier);
        e.dossier_listes = joindre_chemin(dossier, dictionnaires);
        return e;
    }
    const QString donnees = QDir::toNativeSeparators(donnees_joueur);
    e.installe = true;
    e.fichier_parametres = joindre_chemin(donnees, nom_de(fichier_parametres_de(executable)));
    e.fichier_journal = chemin_journal(donnees);
    e.dossier_listes = listes;
    return e;
}

Emplacements emplacements_de(const QString& executable)
{
    // Only an installed game needs the player's folder.
    if (dossier_listes_installees(executable).isEmpty())
        return emplacements_de(executable, QString());
    return emplacements_de(executable, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QByteArray cle_des_fichiers(const Emplacements& emplacements)
{
    // The folder may not exist yet (an installed game's first start).
    const QFileInfo dossier(dossier_de(emplacements.fichier_journal));
    const QString canonique = dossier.canonicalFilePath();
    const QString chemin = canonique.isEmpty() ? QDir::cleanPath(dossier.absoluteFilePath()) : canonique;
    return QFile::encodeName(chemin);
}

bool preparer_dossier_parametres(const Emplacements& emplacements)
{
    return QDir().mkpath(dossier_de(emplacements.fichier_parametres));
}
