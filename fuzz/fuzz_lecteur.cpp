// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The word-list reader on any bytes: lines cut by the rules, two parallel
// lists, every kept entry long enough, nothing read past a NUL byte, and an
// extract that reads the same entries as the list it was cut from. The
// first byte chooses the minimum length (item -1 to 4 of the length group),
// the second the extract's pattern.

#include "play/regles.h"
#include "wordlist/extraits.h"
#include "wordlist/liste_fichier.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    if (taille < 2)
        return 0;
    const int longueur_min = longueur_min_pour_choix(static_cast<int>(donnees[0] % 6) - 1);
    const std::string motif(1, static_cast<char>(donnees[1]));
    const std::string_view octets(reinterpret_cast<const char*>(donnees + 2), taille - 2);
    const std::size_t fin = octets.find('\0') == std::string_view::npos ? octets.size() : octets.find('\0');

    const ListeLue lue = lire_liste(octets, longueur_min);
    std::size_t lus = 0;
    for (std::size_t i = 0; i < lue.lignes.size(); ++i) {
        const std::string_view l = lue.lignes[i];
        if (l.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
            std::abort();
        lus += l.size();
    }
    if (lus > fin)
        std::abort();

    if (lue.mots.size() != lue.definitions.size() || lue.mots.size() > lue.lignes.size())
        std::abort();
    std::size_t contenant = 0;
    for (std::size_t i = 0; i < lue.mots.size(); ++i) {
        if (static_cast<long long>(lue.mots[i].size()) < longueur_min)
            std::abort();
        contenant += lue.mots[i].find(motif[0]) != std::string_view::npos;
    }

    const ListeChaines extrait = extraire(lue.mots, "", motif);
    if (extrait.size() != contenant)
        std::abort();
    for (std::size_t i = 0; i < extrait.size(); ++i) {
        if (extrait[i].find(motif[0]) == std::string_view::npos)
            std::abort();
    }
    return 0;
}
