// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The word-list side of the game state: installing a list just read, drawing
// an entry, and judging from a drawn entry whether the list is lower case.

#include "play/etat_jeu.h"
#include "wordlist/liste_fichier.h"

#include <cstdint>
#include <string>

// Replaces the entries, definitions and raw lines by those of a list just
// read; empties definition_mot and ends extract mode.
void installer_liste(EtatJeu& etat, ListeLue&& liste);

// Returns an entry drawn uniformly, by a generator seeded with `graine`:
// from liste_extrait in extract mode (definition_mot emptied), else from
// liste_mots (definition_mot set to its definition). Returns an empty text,
// definition_mot kept, when the list drawn from is empty.
std::string tirer_mot(EtatJeu& etat, std::uint32_t graine);

// Draws mot_tire and sets liste_en_minuscules: true when the entry holds an
// ASCII small letter.
void juger_casse_liste(EtatJeu& etat, std::uint32_t graine);
