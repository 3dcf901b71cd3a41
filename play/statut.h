// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the status labels show, and the rule that fits a large label into the
// window, as plain functions of the game state.

#include <cstddef>
#include <functional>
#include <string>

// Returns the tries-left text: the number up to 1000, else "---".
std::string texte_essais(int essais_restants);

// Returns the tries left as a screen reader tells them: "essais restants : 4",
// or "essais restants : sans limite" where the window shows "---".
std::string essais_dits(int essais_restants);

// Returns the wrong-letters line.
std::string texte_lettres_incorrectes(const std::string& lettres_incorrectes);

// Returns the letter count of the played word (blanks, apostrophes and
// hyphens left out; exact beyond 255 characters).
std::string texte_nombre_lettres(const std::string& mot_sans_accents);

// Returns the count text of a list: the number with the pattern "# ##0",
// then " mots ou expressions".
std::string texte_nombre_mots(std::size_t n);

// Returns the title for the case of the list.
std::string texte_titre(bool liste_en_minuscules);

struct Ajustement {
    int taille;        // font size in points
    long long gauche;  // left edge (far left of the window for a huge text)
};

inline constexpr int marge_gauche = 40;
inline constexpr int taille_minimale = 4;

// Fits a text into a parent `largeur_parent` wide: starting at `taille_depart`
// points, shrinks by `pas` while the centred left edge is not past the margin.
// `largeur_texte(taille)` measures the text at a size. Never goes below
// taille_minimale: a text that does not fit there keeps the least size
// reached and its (small or negative) left edge. A `pas` of 0 or less keeps
// the start size.
Ajustement ajuster_taille(int largeur_parent, int taille_depart, int pas,
                          const std::function<long long(int)>& largeur_texte);

// Returns the centred left edge of a text `largeur` wide (rounded toward zero).
long long gauche_centree(long long largeur_parent, long long largeur);
