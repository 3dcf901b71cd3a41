// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Text routines over single-byte Windows-1252 strings. Positions count from 1
// in the comments; searches are byte for byte, case-sensitive, leftmost.

#include <cstdint>
#include <string>
#include <string_view>

// Returns the text without its trailing blanks (character 32 only).
std::string SupprimerEspacesFin(std::string_view texte);

// Returns the text without its leading blanks (character 32 only).
std::string SupprimerEspacesDebut(std::string_view texte);

// Returns field `numero` of the text cut by `delimiteur`, trimmed of blanks;
// empty when there is no such field or `numero` is 0.
std::string ExtraireChamp(std::string_view texte, std::uint8_t numero, char delimiteur);

// Replaces the first occurrence of `cherche` in `texte` by `remplacement`;
// an empty `cherche` is never found.
void RemplacerPremier(std::string_view cherche, std::string_view remplacement, std::string& texte);

// Repairs, in place, accented letters mis-decoded from UTF-8 (the repair pairs).
void CorrigerEncodage(std::string& texte);

// Returns the text with its French accented letters folded to plain letters.
std::string SansAccents(std::string_view texte);

// Returns one character folded as SansAccents folds it.
char sans_accent(char c);

// Returns the text with the 26 ASCII letters upper-cased; other bytes kept.
std::string majuscules_ascii(std::string_view texte);

// Returns the text with the 26 ASCII letters lower-cased; other bytes kept.
std::string minuscules_ascii(std::string_view texte);

// Returns the text without the characters 0 to 32 at both ends.
inline std::string_view rogner_controles(std::string_view texte)
{
    auto controle = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!texte.empty() && controle(texte.front()))
        texte.remove_prefix(1);
    while (!texte.empty() && controle(texte.back()))
        texte.remove_suffix(1);
    return texte;
}
