// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader is told of the game, as plain functions of the game
// state: what a sighted player reads at a glance (the mask, the tries left,
// the letter count) put into words a listener follows. None of them tells a
// letter the mask does not show. Texts are Windows-1252 bytes.

#include "play/etat_jeu.h"
#include "play/regles.h"

#include <cstddef>
#include <string>

// The most characters of a word a mask is read by, one after the other: a
// longer one would keep a listener for minutes and is told by its counts.
inline constexpr std::size_t lecture_masque_max = 64;

// Returns how a mask (" c _ a t": a blank, then one character per letter of
// the word, "_" for a letter not found yet) is read: "c, blanc, a, t";
// blanks, hyphens and apostrophes of the word are named. A mask of more than
// lecture_masque_max characters is told by its counts, the letters counted
// as in the letter count: "3 lettres trouvées sur 120". Any other text
// (the caption shown before the first word) reads as it is.
std::string lecture_masque(const std::string& masque);

// Returns whether a judged letter is in the word ("dans le mot", "pas dans
// le mot"); empty when the word could not be judged.
std::string resultat_lettre(const Pression& pression);

// Returns what is told of a letter just judged while the game goes on:
// whether it is in the word, the mask as it now stands, the tries left.
// Empty when nothing is to be told there: the letter was not judged, the
// press ended the game (the end-of-game dialog tells it), or the program
// pressed it for an extract's pattern (the new word's announcement tells
// what those presses uncovered).
std::string annonce_lettre(const EtatJeu& etat, const Pression& pression);

// Returns what is told when a new word is drawn: its letter count, the mask
// when it shows more than blanks (a blank, a hyphen or an apostrophe of the
// word, letters an extract's pattern uncovered), and the tries.
std::string annonce_nouveau_mot(const EtatJeu& etat);

// An announcement made at one moment of a game and put into words only when
// a screen reader asks for it: a player who hears nothing pays nothing for
// it, however long the word. It tells what annonce_lettre or
// annonce_nouveau_mot told at that moment, and nothing once the game has
// moved on (another press judged, another word set up). It reads the game
// state it was made on, which must outlive it.
class AnnonceDifferee {
public:
    // Tells nothing.
    AnnonceDifferee() = default;
    // What is told of `pression`, the press just judged in `etat`.
    static AnnonceDifferee apres_lettre(const EtatJeu& etat, const Pression& pression);
    // What is told of the word just set up in `etat`.
    static AnnonceDifferee nouveau_mot(const EtatJeu& etat);

    // Returns true when it tells nothing, without putting anything into words.
    bool vide() const { return etat_ == nullptr; }
    // Returns the words; empty when it tells nothing or the game has moved on.
    std::string texte() const;

private:
    AnnonceDifferee(const EtatJeu& etat, const Pression* pression);

    const EtatJeu* etat_ = nullptr;
    Pression pression_{Casse::correcte, Issue::en_cours};
    bool apres_lettre_ = false;
    // Where the game stood: every press and every new word changes one.
    int numero_partie_ = 0;
    int lettres_restantes_ = 0;
};
