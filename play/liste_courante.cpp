// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/liste_courante.h"

#include "wordlist/texte.h"

#include <random>
#include <utility>

// The raw lines go into liste_extrait, so mode_extrait must end here, or tirer_mot would draw from
// them as if they were an extract.
void installer_liste(EtatJeu& etat, ListeLue&& liste)
{
    etat.liste_extrait = std::move(liste.lignes);
    etat.liste_mots = std::move(liste.mots);
    etat.liste_definitions = std::move(liste.definitions);
    etat.definition_mot.clear();
    etat.mode_extrait = false;
    etat.motif_extrait.clear();
    // The old extract's store is freed with the old list.
    etat.passage_du_motif = {};
}

std::string tirer_mot(EtatJeu& etat, std::uint32_t graine)
{
    const ListeChaines& liste = etat.mode_extrait ? etat.liste_extrait : etat.liste_mots;
    if (liste.empty())
        return {};
    std::mt19937 generateur(graine);
    // Both bounds are inclusive. The empty test above keeps size() - 1 from wrapping round.
    const std::size_t i = std::uniform_int_distribution<std::size_t>(0, liste.size() - 1)(generateur);
    // Entry and definition share the index i, so liste_definitions must stay parallel to
    // liste_mots.
    if (etat.mode_extrait)
        etat.definition_mot.clear();
    else
        etat.definition_mot = std::string(etat.liste_definitions[i]);
    return std::string(liste[i]);
}

void juger_casse_liste(EtatJeu& etat, std::uint32_t graine)
{
    etat.mot_tire = tirer_mot(etat, graine);
    // One entry decides for the whole list; an empty draw gives false.
    etat.liste_en_minuscules = etat.mot_tire != majuscules_ascii(etat.mot_tire);
}
