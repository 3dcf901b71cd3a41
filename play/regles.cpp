// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/regles.h"

#include "wordlist/texte.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// Bounds of the tries: fewer than 2 become 3, more than 25 become 25.
constexpr int essais_plancher = 2;
// A one-letter word under "nombres de lettres" gets 3 tries, while a two-letter word keeps its 2.
constexpr int essais_si_trop_peu = 3;
constexpr int essais_plafond = 25;

// A length-derived count is saturated just above the ceiling, so that a huge
// word neither overflows nor lands on the "no limit" value by chance.
constexpr std::size_t longueur_saturee = essais_plafond + 1;

// The minimum is taken before the cast, so the value fits an int whatever the length.
int selon_longueur(std::size_t valeur)
{
    return static_cast<int>(std::min(valeur, longueur_saturee));
}

// The tries rule, one row per item of the tries group.
using RegleEssais = int (*)(std::size_t longueur);
// The item's index is the row's position, so the order of the rows matters; choix_essais_reconnu
// takes its range from the size of this table.
constexpr std::array<RegleEssais, 5> regles_essais = {
    [](std::size_t) { return 5; },                                   // "5 vies"
    [](std::size_t) { return 7; },                                   // "7 vies"
    [](std::size_t n) { return selon_longueur(n); },                 // "nombres de lettres"
    [](std::size_t n) {                                              // "nombres de lettres x 1,5"
        // The length is capped before the product, which then cannot overflow. 5 letters give 15 /
        // 2 = 7; 30 letters give 26 * 3 / 2 = 39, cut to 26 here and to 25 by borner_essais.
        return selon_longueur(std::min(n, longueur_saturee) * 3 / 2);
    },
    [](std::size_t) { return sans_limite; },                         // "sans limite"
};

// sans_limite lies above the ceiling and is let through by name.
int borner_essais(int valeur)
{
    if (valeur < essais_plancher)
        valeur = essais_si_trop_peu;
    if (valeur > essais_plafond && valeur != sans_limite)
        valeur = essais_plafond;
    return valeur;
}

bool est_lettre_ascii(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Only ASCII letters change; an accented byte comes back as it is, so callers compare against the
// folded word.
char majuscule(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

char minuscule(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

int longueur_min_pour_choix(int index)
{
    // Indexes 0 to 3 give 1, 5, 7 and 9; an index outside them gives 1, which shuts out no word
    // that has a letter.
    constexpr std::array<int, 4> longueurs{1, 5, 7, 9};
    if (index < 0 || index >= static_cast<int>(longueurs.size()))
        return 1;
    return longueurs[static_cast<std::size_t>(index)];
}

int essais_pour_choix(int choix, const std::string& mot_sans_accents, int precedent)
{
    return essais_pour_longueur(choix, mot_sans_accents.size(), precedent);
}

int essais_pour_longueur(int choix, std::size_t longueur, int precedent)
{
    // With no item recognised the previous count stays, but is still bounded: the initial 0 of
    // nb_essais_max becomes 3.
    int valeur = precedent;
    if (choix_essais_reconnu(choix))
        valeur = regles_essais[static_cast<std::size_t>(choix)](longueur);
    return borner_essais(valeur);
}

bool choix_essais_reconnu(int choix)
{
    return choix >= 0 && static_cast<std::size_t>(choix) < regles_essais.size();
}

// In a lower-case list lettres_trouvees holds small letters, so both sides are raised to upper
// case before they are compared. With "été" drawn and only E found, the mask is " é _ é".
std::string ConstruireMasque(const EtatJeu& etat)
{
    const std::string trouvees = majuscules_ascii(etat.lettres_trouvees);
    const std::string& mot = etat.mot_sans_accents;
    // Indexed by byte value; the casts to unsigned char keep bytes above 127 from giving a
    // negative index where char is signed.
    std::array<bool, 256> trouvee{};
    for (char t : trouvees)
        trouvee[static_cast<unsigned char>(t)] = true;
    // Character i of the word lands at 2 * i + 1, with a blank before it. lecture_masque relies on
    // this layout.
    std::string masque(mot.size() * 2, ' ');
    for (std::size_t i = 0; i < mot.size(); ++i) {
        const char c = mot[i];
        char& montre = masque[2 * i + 1];
        // Hyphens, blanks and apostrophes show from the start, so they never hold up a win.
        if (!est_lettre_ascii(c))
            montre = c;
        else if (!trouvee[static_cast<unsigned char>(majuscule(c))])
            montre = '_';
        else if (etat.liste_en_minuscules)
            // The entry as written shows its accents; the folded letter stands
            // in should the two forms ever differ in length.
            montre = i < etat.mot_tire.size() ? etat.mot_tire[i] : c;
        else
            montre = majuscule(c);
    }
    return masque;
}

void preparer_nouveau_mot(EtatJeu& etat, int choix_essais)
{
    // The order matters: the mask and the tries are both worked out from the folded word, and the
    // mask also needs the found letters emptied first.
    etat.mot_sans_accents = SansAccents(etat.mot_tire);
    etat.lettres_trouvees.clear();
    etat.masque = ConstruireMasque(etat);
    // nb_essais_max goes in as the previous count before it is overwritten.
    etat.nb_essais_max = essais_pour_choix(choix_essais, etat.mot_sans_accents, etat.nb_essais_max);
    etat.essais_restants = etat.nb_essais_max;
    etat.nb_reussis = 0;
    etat.nb_rates = 0;
    etat.lettres_incorrectes.clear();
    etat.lettres_restantes = pressions_par_partie;
    // passer_le_motif and AnnonceDifferee compare this number to see that the game they began with
    // is over.
    ++etat.numero_partie;
}

// One letter of the expected case is enough, so "Paris" passes in either kind of list. A word
// without an ASCII letter fails in both.
Casse verifier_casse(const EtatJeu& etat)
{
    const std::string& mot = etat.mot_sans_accents;
    // A word equal to its own upper-case form holds no small ASCII letter.
    const auto aucune = [&](char premiere, char derniere) {
        return std::none_of(mot.begin(), mot.end(), [=](char c) { return c >= premiere && c <= derniere; });
    };
    if (etat.liste_en_minuscules && aucune('a', 'z'))
        return Casse::attendue_majuscule;
    if (!etat.liste_en_minuscules && aucune('A', 'Z'))
        return Casse::attendue_minuscule;
    return Casse::correcte;
}

std::string message_casse(Casse casse, const std::string& nom_liste)
{
    const std::string debut = "  Il semble que le dictionnaire " + nom_liste + "\n\n";
    switch (casse) {
    case Casse::attendue_majuscule:
        return debut + "  soit en MAJUSCULE " + "\n\n" + "  Veuillez passer en majuscule ...\n";
    case Casse::attendue_minuscule:
        return debut + "  soit en MINUSCULE " + "\n\n" + "   Veuillez passer en minuscule ...\n";
    case Casse::correcte:
        break;
    }
    return {};
}

// The hit is looked for in the folded word, so E finds the "é" of "été". Earlier presses are not
// looked up: a letter pressed twice is counted twice, as a hit or as a miss.
void juger_lettre(EtatJeu& etat, char legende, bool sans_limite_choisi)
{
    const char comparee = etat.liste_en_minuscules ? minuscule(legende) : legende;
    const char cherchee = majuscule(comparee);
    const bool touche = std::any_of(etat.mot_sans_accents.begin(), etat.mot_sans_accents.end(),
                                    [=](char c) { return majuscule(c) == cherchee; });
    if (touche) {
        etat.lettres_trouvees += comparee;
        ++etat.nb_reussis;
    } else {
        if (!etat.lettres_incorrectes.empty())
            etat.lettres_incorrectes += " ,";
        etat.lettres_incorrectes += legende;
        // The flag, not the value of essais_restants, decides whether a miss costs a try.
        if (!sans_limite_choisi)
            --etat.essais_restants;
        ++etat.nb_rates;
    }
    // Rebuilt after the letter is recorded, because decider_fin looks for hidden letters in the
    // mask.
    etat.masque = ConstruireMasque(etat);
    etat.resultat_partie.clear();
}

Issue decider_fin(const EtatJeu& etat)
{
    // Counters at or below zero count as run out, so that a state that
    // somehow went past zero still ends instead of playing on for ever.
    const bool essais_epuises = etat.essais_restants <= 0;
    const bool pressions_epuisees = etat.lettres_restantes <= 0;
    const bool lettre_cachee = etat.masque.find('_') != std::string::npos;
    if (lettre_cachee && !essais_epuises && !pressions_epuisees)
        return Issue::en_cours;
    // Running out goes before a full mask: a word completed on the 26th press is lost, as
    // lettres_restantes is then 0.
    return (essais_epuises || pressions_epuisees) ? Issue::perdue : Issue::gagnee;
}

bool partie_en_cours(const EtatJeu& etat)
{
    // The case is looked at first: while it is wrong no letter is judged, so the game counts as
    // going on even with no presses left.
    return verifier_casse(etat) != Casse::correcte || decider_fin(etat) == Issue::en_cours;
}

std::string texte_resultat(Issue issue)
{
    switch (issue) {
    case Issue::gagnee:
        return "gagn\xE9";
    case Issue::perdue:
        return "perdu";
    case Issue::en_cours:
        break;
    }
    return {};
}

Pression presser_lettre(EtatJeu& etat, char legende, bool sans_limite_choisi)
{
    // Taken off before the case is checked, so a press refused for its case still uses one of the
    // 26, but no try. AnnonceDifferee sees such a press by this drop too.
    --etat.lettres_restantes;
    const Casse casse = verifier_casse(etat);
    if (casse != Casse::correcte)
        return {casse, Issue::en_cours};
    // Kept so that the growth of nb_reussis tells whether this press was a hit; juger_lettre
    // returns nothing.
    const int reussis = etat.nb_reussis;
    juger_lettre(etat, legende, sans_limite_choisi);
    const Issue issue = decider_fin(etat);
    // A game still going on gives an empty text here.
    etat.resultat_partie = texte_resultat(issue);
    return {casse, issue, etat.nb_reussis > reussis};
}

std::string texte_bandeau(Issue issue, const std::string& mot_tire)
{
    switch (issue) {
    case Issue::gagnee:
        return " Partie gagn\xE9" "e avec <" + mot_tire + "> ";
    case Issue::perdue:
        return " Partie perdue avec <" + mot_tire + "> ";
    case Issue::en_cours:
        break;
    }
    return {};
}

// The added "e" makes the result agree with "Partie": "gagné" becomes "gagnée", "perdu" becomes
// "perdue". Call it before another letter is judged, since juger_lettre empties resultat_partie.
std::string message_fin_partie(const EtatJeu& etat)
{
    return "\n  Partie " + etat.resultat_partie + "e __________________\n\n" + "avec : <"
           + etat.mot_tire + ">\n\n" + etat.definition_mot + "\n";
}
