// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/motif.h"

#include "play/regles.h"
#include "wordlist/texte.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// The letter panel a pattern's character presses, as its upper-case
// letter (none for a character that is no ASCII letter).
char lettre_pressee(char c)
{
    const char majuscule = majuscules_ascii(std::string_view(&c, 1)).front();
    return majuscule >= 'A' && majuscule <= 'Z' ? majuscule : '\0';
}

std::uint32_t bit(char majuscule)
{
    return std::uint32_t{1} << (majuscule - 'A');
}

// One pass of the pattern over the game on one word, worked out from the
// set of letters the word holds instead of pressed panel by panel: the
// same hits, misses, tries and end as presser_lettre, with one look at
// each character of the word. Over a 300,000-word extract and a 26-letter
// pattern (bench_extraits, processor time on the 2-core machine), the
// games played press by press took 1.30 s, this takes 22 ms.
struct Passe {
    std::vector<std::uint32_t> lettres;  // the panels pressed, in order
    bool liste_en_minuscules = false;
    int choix_essais = 0;
    int essais_precedents = 0;
};

// Returns whether the pass decides the game on `mot_tire`, won or lost.
bool decide_dans(const Passe& passe, std::string_view mot_tire)
{
    std::uint32_t lettres = 0;
    bool petite = false, grande = false, souligne = false;
    for (char c : mot_tire) {
        const char plie = sans_accent(c);
        if (plie >= 'a' && plie <= 'z') {
            lettres |= bit(static_cast<char>(plie - 'a' + 'A'));
            petite = true;
        } else if (plie >= 'A' && plie <= 'Z') {
            lettres |= bit(plie);
            grande = true;
        } else if (plie == '_') {
            // Shown as it is, it reads as a letter still hidden.
            souligne = true;
        }
    }
    // A word the list's case contradicts is never decided: each press only
    // shows the case message.
    if (passe.liste_en_minuscules ? !petite : !grande)
        return false;
    const bool sans_limite_choisi = passe.choix_essais == choix_essais_sans_limite;
    int essais = essais_pour_longueur(passe.choix_essais, mot_tire.size(), passe.essais_precedents);
    int restantes = pressions_par_partie;
    std::uint32_t trouvees = 0;
    for (std::uint32_t lettre : passe.lettres) {
        --restantes;
        if ((lettres & lettre) != 0)
            trouvees |= lettre;
        else if (!sans_limite_choisi)
            --essais;
        const bool cachee = souligne || (lettres & ~trouvees) != 0;
        if (!cachee || essais <= 0 || restantes <= 0)
            return true;
    }
    return false;
}

// The previous game's tries are read only when no item of the group is
// selected.
int essais_precedents_lus(const EtatJeu& etat, int choix_essais)
{
    return choix_essais_reconnu(choix_essais) ? 0 : etat.nb_essais_max;
}

bool decide_chaque_mot(const EtatJeu& etat, int choix_essais)
{
    Passe passe;
    for (char c : etat.motif_extrait)
        if (const char lettre = lettre_pressee(c))
            passe.lettres.push_back(bit(lettre));
    passe.liste_en_minuscules = etat.liste_en_minuscules;
    passe.choix_essais = choix_essais;
    passe.essais_precedents = essais_precedents_lus(etat, choix_essais);
    for (std::size_t i = 0; i < etat.liste_extrait.size(); ++i)
        if (!decide_dans(passe, etat.liste_extrait[i]))
            return false;
    return true;
}

}  // namespace

// The answer is kept: every game the pattern decides asks for it again, and
// a new word in that extract then costs what one in a playable extract
// costs (bench_extraits: 9.6 us against 9.5 us, 22 ms without the keep).
bool quitter_extrait_apres_la_partie(EtatJeu& etat, int choix_essais)
{
    if (!etat.mode_extrait || etat.pressions_du_motif == 0)
        return false;
    PassageDuMotif& p = etat.passage_du_motif;
    const int essais_precedents = essais_precedents_lus(etat, choix_essais);
    const bool a_jour = p.connu && p.extrait.meme_liste(etat.liste_extrait) && p.motif == etat.motif_extrait
                        && p.liste_en_minuscules == etat.liste_en_minuscules && p.choix_essais == choix_essais
                        && p.essais_precedents == essais_precedents;
    if (!a_jour)
        p = {true,        etat.liste_extrait, etat.motif_extrait, etat.liste_en_minuscules, choix_essais,
             essais_precedents, decide_chaque_mot(etat, choix_essais)};
    return p.decide_chaque_mot;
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
