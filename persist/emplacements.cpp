// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "persist/emplacements.h"

#include "persist/chemins.h"
#include "persist/fichiers.h"
#include "persist/resultats.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <cstdlib>
#include <system_error>

#ifdef _WIN32
#include <windows.h>

#include <vector>
#endif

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

// Returns an environment variable's value as a path, every byte kept.
QString variable_chemin(const char* nom)
{
    const char* valeur = std::getenv(nom);
    return valeur ? chemin_de_octets(valeur) : QString();
}

}  // namespace

QString chemin_executable()
{
#ifdef _WIN32
    // The name is cut, without error, when the room given is short.
    for (DWORD place = MAX_PATH;; place *= 2) {
        std::vector<wchar_t> nom(place);
        const DWORD n = GetModuleFileNameW(nullptr, nom.data(), place);
        if (n == 0)
            return {};
        if (n < place)
            return QString::fromWCharArray(nom.data(), int(n));
    }
#else
    // The kernel names the running file as it is on the disk, every byte
    // kept; Qt's applicationFilePath() is empty when the path holds a byte
    // that is not UTF-8. Systems without /proc ask Qt.
    std::error_code erreur;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", erreur);
    if (!erreur)
        return chemin_de_systeme(exe);
    return QCoreApplication::applicationFilePath();
#endif
}

QString dossier_donnees_joueur()
{
    QString dossier;
    if (plateforme_courante() == Plateforme::windows) {
        dossier = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    } else {
        // The folder Qt names for AppDataLocation, built from the variables'
        // own bytes: Qt would read a byte that is not UTF-8 in HOME as U+FFFD.
        dossier = variable_chemin("XDG_DATA_HOME");
        if (dossier.isEmpty()) {
            QString maison = variable_chemin("HOME");
            if (maison.isEmpty())
                maison = QStringLiteral("/");
            dossier = sous_dossier(sous_dossier(maison, QStringLiteral(".local")), QStringLiteral("share"));
        }
        for (const QString& nom : {QCoreApplication::organizationName(), QCoreApplication::applicationName()})
            if (!nom.isEmpty())
                dossier = joindre_chemin(dossier, nom);
    }
    return dossier;
}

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
