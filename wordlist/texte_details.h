// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two ways the encoding repair runs, exposed so that tests and fuzz
// targets can hold each of them against the plain pass-by-pass loop.
// `CorrigerEncodage` picks one by the length of the text; both give the
// same text as running every pass of the repair list until the pass counter
// reaches the text's length.

#include <array>
#include <string>
#include <string_view>

namespace details {

// Returns the text without the blanks at both ends (a view into it).
inline std::string_view sans_espaces(std::string_view texte)
{
    while (!texte.empty() && texte.front() == ' ')
        texte.remove_prefix(1);
    while (!texte.empty() && texte.back() == ' ')
        texte.remove_suffix(1);
    return texte;
}

// True when a repair pass would change the text: it holds a marker byte
// (C2, C3 or E2) and at least one of the repaired sequences.
bool encodage_a_corriger(std::string_view texte);

// True when a byte begins a searched text (C2, C3, E2 or C5).
constexpr bool tete_de_sequence(char c)
{
    return c == '\xC2' || c == '\xC3' || c == '\xE2' || c == '\xC5';
}

// For the second byte of a two-byte text that begins with C3, the byte
// that replaces the text when it needs no look at its neighbours: the
// accented letters of a UTF-8 list, and "â" (E2) when the text does not go
// on with 80 (E2 80 begins a searched text); 0 for the others. A text
// whose searched texts are all of these is repaired by replacing each.
extern const std::array<char, 256> remplacement_c3;

// True for the marker bytes C2, C3 and E2.
constexpr bool est_marqueur(char c)
{
    return c == '\xC2' || c == '\xC3' || c == '\xE2';
}

// Appends the text repaired to `sortie` in one left-to-right pass and
// returns true, when one pass gives what the passes give: no replacement
// can make a new sequence with its neighbours, and at most one "œ" waits
// for a pass that a marker byte keeps going. Otherwise returns false, with
// `sortie` as it was or longer (the caller cuts it back).
bool corriger_en_un_passage(std::string_view texte, std::string& sortie);

// The room `corriger_vers` needs beyond the text's length.
inline constexpr std::size_t place_corriger_vers = 16;
// What `corriger_vers` returns when one pass does not give the repair.
inline constexpr std::size_t pas_en_un_passage = static_cast<std::size_t>(-1);

// The same one pass, writing the repaired text at `sortie`, which has room
// for texte.size() + place_corriger_vers bytes; returns its length, or
// pas_en_un_passage. The `lisibles` bytes from texte.data() on may be read
// (at least the text's own): a text inside a larger buffer is then read
// sixteen bytes at a time.
std::size_t corriger_vers(std::string_view texte, char* sortie, std::size_t lisibles);

// Repairs pass by pass on the string itself, stopping at the first pass
// that would find nothing. Cheap for short texts.
void corriger_encodage_par_passes(std::string& texte);

// Repairs on a linked copy of the text, where each pair keeps the place of
// its first occurrence between passes: linear in the length of the text,
// for long texts holding many sequences.
void corriger_encodage_par_curseurs(std::string& texte);

// Texts at least this long are repaired by `corriger_encodage_par_curseurs`.
inline constexpr std::size_t seuil_curseurs = 256;

}  // namespace details
