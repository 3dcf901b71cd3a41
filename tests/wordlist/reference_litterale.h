// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The text routines and the word-list reading written step by step, the slow
// way: positions from 1, one blank deleted at a time, every repair pass run
// until the pass counter reaches the text's length. The tests and the fuzz
// targets hold the fast routines of wordlist/ against these.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace litteral {

// Position (from 1) of the leftmost occurrence of `cherche`, 0 when none.
inline std::size_t position(const std::string& texte, std::string_view cherche)
{
    if (cherche.empty())
        return 0;
    const std::size_t p = texte.find(cherche);
    return p == std::string::npos ? 0 : p + 1;
}

inline std::string SupprimerEspacesFin(std::string texte)
{
    while (!texte.empty() && texte[texte.size() - 1] == ' ')
        texte.erase(texte.size() - 1, 1);
    return texte;
}

inline std::string SupprimerEspacesDebut(std::string texte)
{
    while (!texte.empty() && texte[0] == ' ')
        texte.erase(0, 1);
    return texte;
}

inline std::string ExtraireChamp(std::string_view texte, std::uint8_t numero, char delimiteur)
{
    std::string s(texte);
    if (delimiteur == ' ') {
        for (std::size_t p = position(s, "  "); p > 0; p = position(s, "  "))
            s.erase(p - 1, 1);
    }
    if (s.empty())
        return {};
    if (s[0] != delimiteur)
        s.insert(s.begin(), delimiteur);
    if (s[s.size() - 1] != delimiteur)
        s.push_back(delimiteur);
    const std::string d(1, delimiteur);
    long debut = 0;
    long fin = 0;
    for (int k = 0; k < numero; ++k) {
        debut = static_cast<long>(position(s, d));
        if (debut > 0)
            s[static_cast<std::size_t>(debut - 1)] = '"';
        fin = static_cast<long>(position(s, d));
    }
    const long longueur = fin - debut - 1;
    std::string champ;
    if (longueur > 0)
        champ = s.substr(static_cast<std::size_t>(debut), static_cast<std::size_t>(longueur));
    return SupprimerEspacesDebut(SupprimerEspacesFin(champ));
}

inline void RemplacerPremier(std::string_view cherche, std::string_view remplacement, std::string& texte)
{
    const std::size_t p = position(texte, cherche);
    if (p == 0)
        return;
    texte = texte.substr(0, p - 1) + std::string(remplacement) + texte.substr(p - 1 + cherche.size());
}

// The repair list, as bytes.
struct Paire {
    const char* cherche;
    const char* remplacement;
};
inline constexpr Paire paires[20] = {
    {"\xC3\xA9", "\xE9"}, {"\xE2\x80\x9A", "\xE9"}, {"\xC3\x83\xC2\xA9", "\xE9"}, {"\xC3\xAA", "\xEA"},
    {"\xC3\xA8", "\xE8"}, {"\xC3\xAB", "\xEB"},     {"\xC2\xB0", "\xB0"},         {"\xC3\xB4", "\xF4"},
    {"\xC3\xA7", "\xE7"}, {"\xC3\xA0", "\xE0"},     {"\xC3\xA2", "\xE2"},         {"\xC3\xAE", "\xEE"},
    {"\xC3\xAF", "\xEF"}, {"\xC3\xB4", "\xF4"},     {"\xC3\xBB", "\xFB"},         {"\xC3\xB9", "\xF9"},
    {"\xC3\xBC", "\xFC"}, {"\xC3\xB8", "\xB0"},     {"\xC5\x93", "\x9C"},         {"\xE2\x80\x93", "\x96"},
};

inline void CorrigerEncodage(std::string& texte)
{
    std::size_t passes = 0;
    while ((position(texte, "\xC2") > 0 || position(texte, "\xC3") > 0 || position(texte, "\xE2") > 0)
           && passes < texte.size()) {
        ++passes;
        for (const Paire& p : paires)
            RemplacerPremier(p.cherche, p.remplacement, texte);
    }
}

// Trimmed of the characters 0 to 32 at both ends.
inline std::string rogner(std::string_view texte)
{
    std::string s(texte);
    while (!s.empty() && static_cast<unsigned char>(s[0]) <= 32)
        s.erase(0, 1);
    while (!s.empty() && static_cast<unsigned char>(s[s.size() - 1]) <= 32)
        s.erase(s.size() - 1, 1);
    return s;
}

// One line of a word list, step by step.
inline bool analyser_ligne_litterale(std::string_view brute, int longueur_min, std::string& entree,
                                     std::string& definition)
{
    std::string ligne = rogner(brute);
    if (position(ligne, ",") > 0)
        RemplacerPremier(",", ";", ligne);
    entree = ExtraireChamp(ligne, 1, ';');
    CorrigerEncodage(entree);
    if (static_cast<long>(entree.size()) < longueur_min)
        return false;
    definition = ExtraireChamp(ligne, 2, ';');
    CorrigerEncodage(definition);
    return true;
}

// The lines of a text, one character at a time.
inline std::vector<std::string> decouper_lignes_litterale(std::string_view octets)
{
    std::vector<std::string> lignes;
    std::string ligne;
    bool ouverte = false;  // a line has begun and not ended
    for (std::size_t i = 0; i < octets.size(); ++i) {
        const char c = octets[i];
        if (c == '\0')
            break;
        if (c == '\r' || c == '\n') {
            lignes.push_back(ligne);
            ligne.clear();
            ouverte = false;
            if (c == '\r' && i + 1 < octets.size() && octets[i + 1] == '\n')
                ++i;
            continue;
        }
        ligne.push_back(c);
        ouverte = true;
    }
    if (ouverte)
        lignes.push_back(ligne);
    return lignes;
}

}  // namespace litteral
