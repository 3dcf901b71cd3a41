// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rules of one game as plain functions over the game state: the tries
// rule and its bounds, the mask, the judging of one letter and the end.

#include "play/etat_jeu.h"

#include <cstddef>
#include <string>

inline constexpr int sans_limite = 9999;

// Presses a game allows: one per letter panel.
inline constexpr int pressions_par_partie = 26;

// The item of the tries group that sets no limit ("sans limite").
inline constexpr int choix_essais_sans_limite = 4;

// Returns the minimum length of a list's entries for an item of the length
// group (-1: none selected, which keeps every entry).
int longueur_min_pour_choix(int index);

// Returns the tries allowed by the item of the tries group (-1: none) for a
// played word, bounds applied; `precedent` is kept when no item is selected.
// A word's length never stands for "no limit": however long the word, items
// 2 and 3 give at most 25.
int essais_pour_choix(int choix, const std::string& mot_sans_accents, int precedent);

// The same, for a played word of `longueur` characters.
int essais_pour_longueur(int choix, std::size_t longueur, int precedent);

// Returns true when `choix` is an item of the tries group; for any other
// value (none selected) the previous game's tries carry over.
bool choix_essais_reconnu(int choix);

// Returns the mask of the current word from the letters found so far.
std::string ConstruireMasque(const EtatJeu& etat);

// Sets the state up for a newly drawn word (mot_tire already set): fold,
// empty the letters, build the mask, tries from the group's item, counters;
// counts one more game.
void preparer_nouveau_mot(EtatJeu& etat, int choix_essais);

enum class Casse { correcte, attendue_majuscule, attendue_minuscule };

// Returns whether the played word contradicts the case of the list.
Casse verifier_casse(const EtatJeu& etat);

// Returns the text of the case message for the list `nom_liste` (empty for
// Casse::correcte).
std::string message_casse(Casse casse, const std::string& nom_liste);

// Counts one press of a panel whose caption is `legende`: hit or miss,
// counters, tries (not lowered when `sans_limite_choisi`), the mask; empties
// resultat_partie. The panel has already been used up (lettres_restantes
// lowered) and the case checked.
void juger_lettre(EtatJeu& etat, char legende, bool sans_limite_choisi);

enum class Issue { en_cours, gagnee, perdue };

// Returns whether the game goes on, or is won or lost, after a press.
Issue decider_fin(const EtatJeu& etat);

// Returns whether a press still counts for the current game: the game goes
// on. Once it is won or lost, a press that comes late (asked for before the
// end, or while its dialog is up) belongs to no game. A word the list's case
// contradicts is never decided: its presses always count, each one showing
// the case message.
bool partie_en_cours(const EtatJeu& etat);

// Returns the outcome word kept in resultat_partie: "gagné", "perdu", or
// empty while the game goes on.
std::string texte_resultat(Issue issue);

struct Pression {
    Casse casse;  // not correcte: the letter was not judged
    Issue issue;  // en_cours whenever the letter was not judged
    bool dans_le_mot = false;  // the letter was judged and hit
};

// The rules of one press of a letter panel, in order: uses up one press
// (lettres_restantes), checks the case, judges the letter and decides the
// end; sets resultat_partie when the press ends the game. The window still
// colours and disables the panel, shows the case message or the banner.
Pression presser_lettre(EtatJeu& etat, char legende, bool sans_limite_choisi);

// Returns the banner text of a finished game (empty while it goes on).
std::string texte_bandeau(Issue issue, const std::string& mot_tire);

// Returns the message of the end-of-game dialog for the game just played.
std::string message_fin_partie(const EtatJeu& etat);
