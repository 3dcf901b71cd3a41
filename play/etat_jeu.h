// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The state of the game: the drawn word, the player's progress, the outcome
// of the game just finished and the word-list context. One instance is owned
// by the main window; the rules in play/ read and change it.
// Texts are Windows-1252 bytes; paths are QString.

#include "wordlist/liste_chaines.h"

#include <QString>

#include <string>

// Whether one pass of the extract's pattern decides the game on every word
// of the extract (play/motif.h), kept with what it was worked out from.
struct PassageDuMotif {
    bool connu = false;
    ListeChaines extrait;            // a copy, sharing the extract's store
    std::string motif;
    bool liste_en_minuscules = false;
    int choix_essais = 0;
    int essais_precedents = 0;       // read only when no tries item is selected
    bool decide_chaque_mot = false;
};

struct EtatJeu {
    std::string mot_tire;            // the drawn entry as the list holds it
    std::string mot_sans_accents;    // mot_tire folded: the word played
    std::string mot_recherche;       // the word the web lookup searches for
    std::string definition_mot;      // definition of the drawn word
    std::string lettres_trouvees;    // letters pressed that hit, in order
    std::string masque;              // the word as displayed
    std::string lettres_incorrectes; // captions that missed, joined by " ,"
    std::string resultat_partie;     // "gagné" or "perdu" right after a game

    int nb_essais_max = 0;
    int essais_restants = 0;         // 9999: no limit
    int nb_reussis = 0;
    int nb_rates = 0;
    int lettres_restantes = 0;       // presses left, 26 at each new word
    int numero_partie = 0;           // games set up so far: presses made for
                                     // one game can tell it has given way

    bool liste_en_minuscules = false;
    bool mode_extrait = false;
    std::string motif_extrait;
    int pressions_du_motif = 0;      // depth of the presses made for the pattern
    PassageDuMotif passage_du_motif; // kept by play/motif.cpp

    ListeChaines liste_mots;
    ListeChaines liste_definitions;
    ListeChaines liste_extrait;      // raw lines after a load, then the extract

    // Paths are the system's, not game text: any name the system allows.
    QString fichier_parametres;
    QString fichier_journal;
    QString repertoire_liste;
    QString nom_liste;
    QString chemin_liste;
};
