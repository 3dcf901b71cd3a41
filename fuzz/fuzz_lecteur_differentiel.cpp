// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fast reader against the reading done step by step: lines split one
// byte at a time, each line trimmed, its first comma replaced, its fields
// extracted and repaired with the plain routines. The first byte chooses
// the minimum length.

#include "reference_litterale.h"
#include "wordlist/liste_fichier.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    // The plain repair runs up to length x 20 searches per field.
    if (taille < 1 || taille > 1025)
        return 0;
    const int longueur_min = static_cast<int>(donnees[0] % 12);
    const std::string octets(reinterpret_cast<const char*>(donnees + 1), taille - 1);

    const ListeLue lue = lire_liste(octets, longueur_min);
    const std::vector<std::string> lignes = litteral::decouper_lignes_litterale(octets);
    if (lue.lignes.size() != lignes.size())
        std::abort();
    std::size_t k = 0;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        if (lue.lignes[i] != lignes[i])
            std::abort();
        std::string entree;
        std::string definition;
        const bool gardee = litteral::analyser_ligne_litterale(lignes[i], longueur_min, entree, definition);

        std::string e;
        std::string d;
        if (analyser_ligne(lignes[i], longueur_min, e, d) != gardee || e != entree || (gardee && d != definition))
            std::abort();
        if (!gardee)
            continue;
        if (k >= lue.mots.size() || lue.mots[k] != entree || lue.definitions[k] != definition)
            std::abort();
        ++k;
    }
    if (k != lue.mots.size())
        std::abort();
    return 0;
}
