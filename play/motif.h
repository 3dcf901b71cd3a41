// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The letters the program presses for an extract's pattern: at each word
// drawn from the extract, and a second time for the first word when play
// with the extract starts. Those presses can decide a game, won or lost, that
// was never the player's: a pattern of 13 letters or more spends the first
// word's 26 presses in its two passes, and a word that holds only the
// pattern's letters wins itself at every draw. Such a game is logged and
// play goes on with the next word, which gets one pass only. Where no word
// of the extract can outlast one pass, going on would be an endless chain of
// games the program plays by itself: after the dialog of such a game, play
// leaves the extract, as "annuler" does.

#include "play/etat_jeu.h"

#include <functional>

// Marks the presses made while it lives as the pattern's own.
class PressionsDuMotif {
public:
    explicit PressionsDuMotif(EtatJeu& etat) : etat_(etat) { ++etat_.pressions_du_motif; }
    ~PressionsDuMotif() { --etat_.pressions_du_motif; }
    PressionsDuMotif(const PressionsDuMotif&) = delete;
    PressionsDuMotif& operator=(const PressionsDuMotif&) = delete;

private:
    EtatJeu& etat_;
};

// Returns whether play leaves the extract once the dialog of the game that
// has just ended is answered: that game was decided by the pattern's own
// presses, and one pass of the pattern would decide the game on every word
// of the extract, under the tries rule `choix_essais` (an item of the tries
// group). Asked when the next word is requested from inside that press.
// The answer for the whole extract is kept in etat.passage_du_motif and
// worked out again only when the extract, the pattern, the case of the
// list or the tries rule has changed.
bool quitter_extrait_apres_la_partie(EtatJeu& etat, int choix_essais);

// Leaves the extract: the next words come from the whole list.
void quitter_extrait(EtatJeu& etat);

// One pass of the pattern over the game being played: presses each of the
// pattern's characters through `presser`, these presses marked as the
// pattern's own. Stops once the extract is left or the game has given way
// to the next word (which has had its own pass), or when `presser` returns
// false (it pressed nothing: the window is closed).
void passer_le_motif(EtatJeu& etat, const std::function<bool(char)>& presser);

// When play with the extract starts, the first word gets a second pass:
// returns whether it does, once the first word is drawn and had its first
// pass (`partie_avant`: numero_partie before that), and then counts
// the found letters from zero, so that the second pass counts alone. None
// when the extract was left meanwhile, or when the first pass decided the
// first word's game (the word now played has had its own pass).
bool seconde_passe_du_motif(EtatJeu& etat, int partie_avant);
