// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/statut.h"

#include <algorithm>
#include <cstddef>

namespace {

// Above this the tries left stand for "no limit" and show as "---".
constexpr int essais_affichables = 1000;

std::string pluriel(std::size_t longueur)
{
    return longueur >= 2 ? "s" : "";
}

// The number written with the pattern "# ##0": one blank only, before the
// last three digits.
std::string format_nombre(std::size_t n)
{
    if (n < 1000)
        return " " + std::to_string(n);
    std::string bas = std::to_string(n % 1000);
    bas.insert(0, 3 - bas.size(), '0');
    return std::to_string(n / 1000) + " " + bas;
}

} // namespace

std::string texte_nombre_mots(std::size_t n)
{
    return format_nombre(n) + " mots ou expressions";
}

std::string texte_essais(int essais_restants)
{
    return essais_restants <= essais_affichables ? std::to_string(essais_restants) : "---";
}

std::string essais_dits(int essais_restants)
{
    // The dashes say nothing once spoken.
    return "essais restants : "
           + (essais_restants <= essais_affichables ? std::to_string(essais_restants) : "sans limite");
}

std::string texte_lettres_incorrectes(const std::string& lettres_incorrectes)
{
    const std::string s = pluriel(lettres_incorrectes.size());
    return " lettre" + s + " incorrecte" + s + " : " + lettres_incorrectes;
}

std::string texte_nombre_lettres(const std::string& mot_sans_accents)
{
    // Counted in full width, so that a word of 256 characters or more still
    // shows its true count.
    const auto n = static_cast<std::size_t>(std::count_if(mot_sans_accents.begin(), mot_sans_accents.end(),
                                                          [](char c) { return c != ' ' && c != '\'' && c != '-'; }));
    return std::to_string(n) + " lettre" + pluriel(mot_sans_accents.size());
}

std::string texte_titre(bool liste_en_minuscules)
{
    return liste_en_minuscules ? "talvoreen" : "TALVOREEN";
}

long long gauche_centree(long long largeur_parent, long long largeur)
{
    // Integer division truncates toward zero, as the placement wants (-5 gives -2).
    return (largeur_parent - largeur) / 2;
}

Ajustement ajuster_taille(int largeur_parent, int taille_depart, int pas,
                          const std::function<long long(int)>& largeur_texte)
{
    Ajustement a{taille_depart, gauche_centree(largeur_parent, largeur_texte(taille_depart))};
    // The start size is kept at a left edge of exactly the margin; once
    // shrinking has begun, only an edge past the margin ends it.
    if (a.gauche >= marge_gauche || pas <= 0)
        return a;
    do {
        // A text too long for the window even at the least size stays at
        // that size, overflowing, rather than shrinking for ever.
        if (a.taille - pas < taille_minimale)
            break;
        a.taille -= pas;
        a.gauche = gauche_centree(largeur_parent, largeur_texte(a.taille));
    } while (a.gauche <= marge_gauche);
    return a;
}
