// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "persist/resultats.h"

#include "persist/chemins.h"
#include "persist/ecriture_sure.h"
#include "persist/fichiers.h"

#include <fstream>
#include <system_error>

// Padding stops at n + 1 characters, not n: with n = 15, the 8 characters of "<CHAT>=4" get 15 - 8
// + 1 = 8 blanks and make 16. A text of exactly 15 still gets one, so a padded column keeps a gap
// before what follows; from 16 on nothing is added or cut.
std::string CompleterEspaces(std::string_view texte, int n, char c)
{
    std::string resultat(texte);
    // Signed, so that a negative n compares as smaller than every length instead of turning into a
    // huge unsigned count.
    const auto longueur = static_cast<long long>(texte.size());
    if (longueur <= n)
        resultat.append(static_cast<std::size_t>(n - longueur + 1), c);
    return resultat;
}

std::string ligne_resultat(const std::string& mot_tire, const std::string& resultat_partie,
                           int nb_reussis, int nb_rates)
{
    // size() counts bytes, which equals the number of letters because Windows-1252 gives each
    // character one byte.
    const std::string mot_et_longueur = "<" + mot_tire + ">=" + std::to_string(mot_tire.size());
    return CompleterEspaces(mot_et_longueur, 15, ' ') + "\t" + resultat_partie + "\t"
           + std::to_string(nb_reussis) + " ok\t" + std::to_string(nb_rates) + " faux";
}

std::string texte_du_panneau(std::string_view fichier)
{
    std::string resultat;
    resultat.reserve(fichier.size());
    for (std::size_t i = 0; i < fichier.size(); ++i) {
        const char c = fichier[i];
        if (c == '\r') {
            // A CR takes its LF with it, so "a\r\nb" gives one break while "a\r\r\nb" gives two.
            // The bound is tested first because a CR may be the last byte.
            if (i + 1 < fichier.size() && fichier[i + 1] == '\n')
                ++i;
            resultat += '\n';
        } else {
            resultat += c;
        }
    }
    return resultat;
}

std::string texte_du_fichier(std::string_view panneau)
{
    std::string resultat;
    // Room for one break per sixteen characters; a text with more breaks only costs a
    // reallocation.
    resultat.reserve(panneau.size() + panneau.size() / 16);
    for (const char c : panneau) {
        if (c == '\n')
            resultat += '\r';
        resultat += c;
    }
    return resultat;
}

Lecture charger_journal(const QString& chemin, std::string& texte)
{
    texte.clear();
    const std::filesystem::path systeme = chemin_systeme(chemin);
    std::ifstream f(systeme, std::ios::binary);
    if (!f.is_open())
        return existe(chemin) ? Lecture::illisible : Lecture::absent;
    std::string brut;
    std::error_code erreur;
    // The size is only a hint for the allocation: if it cannot be had, the loop below still reads
    // everything.
    if (const auto taille = std::filesystem::file_size(systeme, erreur); !erreur)
        brut.reserve(static_cast<std::size_t>(taille));
    char tampon[64 * 1024];
    for (;;) {
        f.read(tampon, sizeof tampon);
        const std::streamsize n = f.gcount();
        // The last, short read sets the end and fail flags but not bad, so its bytes are still
        // appended. The bytes stay in `brut` until the end, which keeps `texte` empty when a later
        // block fails.
        if (f.bad())
            return Lecture::illisible;
        if (n == 0)
            break;
        brut.append(tampon, static_cast<std::size_t>(n));
    }
    texte = texte_du_panneau(brut);
    return Lecture::lu;
}

bool sauver_journal(const QString& chemin, std::string_view texte)
{
    return remplacer_fichier(chemin, texte_du_fichier(texte));
}

QString chemin_journal(const QString& dossier)
{
    return joindre_chemin(dossier, QStringLiteral("mem_1.txt"));
}
