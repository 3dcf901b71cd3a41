// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "persist/emplacements.h"

#include "persist/chemins.h"
#include "persist/fichiers.h"
#include "persist/resultats.h"

#include <QDir>

#include <filesystem>
#include <system_error>

namespace {

const QString dictionnaires = QStringLiteral("dictionnaires");

// Returns folder and name joined, without doubling the separator that ends
// a root folder ("/" + "share" is "/share").
QString sous_dossier(const QString& dossier, const QString& nom)
{
    if (dossier.endsWith(QLatin1Char(separateur_chemin())))
        return dossier + nom;
    return joindre_chemin(dossier, nom);
}

}  // namespace

QString dossier_listes_installees(const QString& executable, Plateforme p)
{
    const QString dossier = dossier_de(executable);
    if (p == Plateforme::windows) {
        const QString listes = joindre_chemin(dossier, dictionnaires);
        if (!est_fichier(joindre_chemin(dossier, QString::fromLatin1(marque_installation))) || !est_dossier(listes))
            return {};
        return listes;
    }
    if (nom_de(dossier) != QStringLiteral("games") || existe(joindre_chemin(dossier, dictionnaires)))
        return {};
    QString listes = dossier_de(dossier);
    for (const QString& nom : {QStringLiteral("share"), QStringLiteral("games"), QStringLiteral("talvoreen"), dictionnaires})
        listes = sous_dossier(listes, nom);
    return est_dossier(listes) ? listes : QString();
}

QString dossier_listes_installees(const QString& executable)
{
    return dossier_listes_installees(executable, plateforme_courante());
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
    return emplacements_de(executable, dossier_donnees_joueur());
}

QByteArray cle_des_fichiers(const Emplacements& emplacements)
{
    // The folder may not exist yet (an installed game's first start): the
    // part that exists is resolved, so that the key is the same before and
    // after the folder is made, through a link as well.
    const std::filesystem::path dossier = chemin_systeme(dossier_de(emplacements.fichier_journal));
    std::error_code erreur;
    std::filesystem::path chemin = std::filesystem::weakly_canonical(dossier, erreur);
    if (erreur)
        chemin = std::filesystem::absolute(dossier, erreur).lexically_normal();
    return octets_de_chemin(chemin_de_systeme(chemin));
}

bool preparer_dossier_parametres(const Emplacements& emplacements)
{
    return creer_dossier(dossier_de(emplacements.fichier_parametres));
}
