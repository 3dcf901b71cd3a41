// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The encoding repair: the pass-by-pass loop that stops at the first pass
// finding nothing, the linked version, the single left-to-right pass when
// it accepts the text, and the routine that chooses between them must all
// give what the plain loop gives when it runs every pass until the pass
// counter reaches the text's length.

#include "reference_litterale.h"
#include "wordlist/texte.h"
#include "wordlist/texte_details.h"

#include <cstdlib>
#include <string>
#include <string_view>

// Aborts when the ways disagree; the plain loop runs on texts of at most
// `taille_litterale` bytes (it runs up to length x 20 searches of the text).
inline void verifier_reparation(std::string_view octets, std::size_t taille_litterale)
{
    const std::string texte(octets);
    std::string choisi = texte;
    CorrigerEncodage(choisi);
    std::string par_passes = texte;
    details::corriger_encodage_par_passes(par_passes);
    std::string par_curseurs = texte;
    details::corriger_encodage_par_curseurs(par_curseurs);
    if (par_passes != par_curseurs || choisi != par_curseurs)
        std::abort();
    if (!details::encodage_a_corriger(texte) && choisi != texte)
        std::abort();
    std::string un_passage = "avant";
    if (details::corriger_en_un_passage(texte, un_passage) && un_passage != "avant" + par_passes)
        std::abort();

    if (texte.size() <= taille_litterale) {
        std::string pas_a_pas = texte;
        litteral::CorrigerEncodage(pas_a_pas);
        if (pas_a_pas != choisi)
            std::abort();
    }
}
