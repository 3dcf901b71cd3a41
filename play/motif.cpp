// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/motif.h"

#include "play/regles.h"
#include "wordlist/texte.h"

#include <string_view>

namespace {

// The caption of the letter panel a pattern's character presses (none for a
// character that is no ASCII letter); captions follow the list's case.
char legende_pressee(char c, bool liste_en_minuscules)
{
    const std::string_view caractere(&c, 1);
    const char majuscule = majuscules_ascii(caractere).front();
    if (majuscule < 'A' || majuscule > 'Z')
        return '\0';
    return liste_en_minuscules ? minuscules_ascii(caractere).front() : majuscule;
}

// Returns whether one pass of the pattern decides the game on `mot_tire`,
// played as the game in `etat` would play it, in `essai`: a scratch state
// the caller keeps from one word to the next.
bool decide_dans(EtatJeu& essai, const EtatJeu& etat, const std::string& mot_tire, int choix_essais)
{
    essai.mot_tire = mot_tire;
    essai.liste_en_minuscules = etat.liste_en_minuscules;
    essai.nb_essais_max = etat.nb_essais_max;
    preparer_nouveau_mot(essai, choix_essais);
    for (char c : etat.motif_extrait) {
        const char legende = legende_pressee(c, etat.liste_en_minuscules);
        if (legende && presser_lettre(essai, legende, choix_essais == choix_essais_sans_limite).issue != Issue::en_cours)
            return true;
    }
    return false;
}

}  // namespace

bool quitter_extrait_apres_la_partie(const EtatJeu& etat, int choix_essais)
{
    if (!etat.mode_extrait || etat.pressions_du_motif == 0)
        return false;
    EtatJeu essai;
    for (std::size_t i = 0; i < etat.liste_extrait.size(); ++i)
        if (!decide_dans(essai, etat, std::string(etat.liste_extrait[i]), choix_essais))
            return false;
    return true;
}

void quitter_extrait(EtatJeu& etat)
{
    etat.mode_extrait = false;
}

void passer_le_motif(EtatJeu& etat, const std::function<bool(char)>& presser)
{
    const PressionsDuMotif du_motif(etat);
    const std::string motif = etat.motif_extrait;
    const int partie = etat.numero_partie;
    for (char c : motif) {
        if (!etat.mode_extrait || etat.numero_partie != partie || !presser(c))
            break;
    }
}

bool seconde_passe_du_motif(EtatJeu& etat, int partie_avant)
{
    if (!etat.mode_extrait || etat.numero_partie > partie_avant + 1)
        return false;
    etat.nb_reussis = 0;
    return true;
}
