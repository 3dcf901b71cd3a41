// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Field extraction against the step-by-step version, for every delimiter
// and field number: the first byte is the field number, the second the
// delimiter, the rest the text.

#include "reference_litterale.h"
#include "wordlist/texte.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    // The step-by-step version deletes one blank at a time: keep it quick.
    if (taille < 2 || taille > 2050)
        return 0;
    const std::uint8_t numero = donnees[0];
    const char delimiteur = static_cast<char>(donnees[1]);
    const std::string texte(reinterpret_cast<const char*>(donnees + 2), taille - 2);
    if (ExtraireChamp(texte, numero, delimiteur) != litteral::ExtraireChamp(texte, numero, delimiteur))
        std::abort();
    return 0;
}
