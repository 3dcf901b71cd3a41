// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/annonces.h"

#include "play/statut.h"

namespace {

// ConstruireMasque writes this same character for a letter not found, so the two must change
// together.
constexpr char cachee = '_';

// The mask as it reads, after its name: "mot à deviner : c, blanc, a, t".
std::string masque_dit(const std::string& masque)
{
    return "mot \xE0 deviner : " + lecture_masque(masque);
}

// True when the mask shows only letters not found yet.
bool que_des_blancs(const std::string& masque)
{
    // The word's characters sit at the odd positions, each after its blank. " _ - _" gives false
    // at i = 3, so annonce_nouveau_mot reads that mask out.
    for (std::size_t i = 1; i < masque.size(); i += 2)
        if (masque[i] != cachee)
            return false;
    return true;
}

bool lettre_a_dire(const EtatJeu& etat, const Pression& pression)
{
    // A press refused for its case also comes back as en_cours, so casse has to be tested on its
    // own.
    return pression.casse == Casse::correcte && pression.issue == Issue::en_cours && etat.pressions_du_motif == 0;
}

std::string lettre_dite(const EtatJeu& etat, const Pression& pression)
{
    return resultat_lettre(pression) + ". " + masque_dit(etat.masque) + ". " + essais_dits(etat.essais_restants);
}

bool est_masque(const std::string& texte)
{
    // An empty text is refused here, and lecture_masque hands it back empty.
    if (texte.empty() || texte.size() % 2 != 0)
        return false;
    for (std::size_t i = 0; i < texte.size(); i += 2)
        if (texte[i] != ' ')
            return false;
    return true;
}

} // namespace

std::string lecture_masque(const std::string& masque)
{
    if (!est_masque(masque))
        return masque;
    // Two bytes stand for one character: a word of 64 is still read out, one of 65 is counted.
    if (masque.size() / 2 > lecture_masque_max) {
        // Counted as the letter count counts: blanks, hyphens and apostrophes
        // are no letters.
        std::size_t lettres = 0, trouvees = 0;
        for (std::size_t i = 1; i < masque.size(); i += 2) {
            const char c = masque[i];
            if (c == ' ' || c == '-' || c == '\'')
                continue;
            ++lettres;
            trouvees += c != cachee;
        }
        // French keeps the singular for 0 and 1: "1 lettre trouvée sur 70", then "2 lettres
        // trouvées sur 70".
        const std::string s = trouvees >= 2 ? "s" : "";
        // The literal is cut after \xE9 because a hex escape takes in each hex digit that follows,
        // and "e" is one.
        return std::to_string(trouvees) + " lettre" + s + " trouv\xE9" "e" + s + " sur " + std::to_string(lettres);
    }
    std::string lecture;
    // The mask puts a blank before each character of the word.
    for (std::size_t i = 1; i < masque.size(); i += 2) {
        // Each case below appends something, so only the first character finds the text empty and
        // goes without a comma.
        if (!lecture.empty())
            lecture += ", ";
        switch (masque[i]) {
        case cachee:
            lecture += "blanc";
            break;
        case ' ':
            lecture += "espace";
            break;
        case '-':
            lecture += "tiret";
            break;
        case '\'':
            lecture += "apostrophe";
            break;
        default:
            lecture += masque[i];
            break;
        }
    }
    return lecture;
}

std::string resultat_lettre(const Pression& pression)
{
    if (pression.casse != Casse::correcte)
        return {};
    return pression.dans_le_mot ? "dans le mot" : "pas dans le mot";
}

std::string annonce_lettre(const EtatJeu& etat, const Pression& pression)
{
    return lettre_a_dire(etat, pression) ? lettre_dite(etat, pression) : std::string();
}

std::string annonce_nouveau_mot(const EtatJeu& etat)
{
    std::string annonce = "nouveau mot de " + texte_nombre_lettres(etat.mot_sans_accents);
    if (!que_des_blancs(etat.masque))
        annonce += ". " + masque_dit(etat.masque);
    return annonce + ". " + essais_dits(etat.essais_restants);
}

// The press is copied, so it may be a temporary; the state is kept by address and read again in
// texte().
AnnonceDifferee::AnnonceDifferee(const EtatJeu& etat, const Pression* pression)
    : etat_(&etat),
      apres_lettre_(pression != nullptr),
      numero_partie_(etat.numero_partie),
      lettres_restantes_(etat.lettres_restantes)
{
    if (pression)
        pression_ = *pression;
}

AnnonceDifferee AnnonceDifferee::apres_lettre(const EtatJeu& etat, const Pression& pression)
{
    // The test is made now, not in texte(): the depth of the pattern's presses may have changed by
    // then, and texte() does not compare it.
    if (!lettre_a_dire(etat, pression))
        return {};
    return {etat, &pression};
}

AnnonceDifferee AnnonceDifferee::nouveau_mot(const EtatJeu& etat)
{
    return {etat, nullptr};
}

std::string AnnonceDifferee::texte() const
{
    // Both numbers are needed: lettres_restantes drops at each press but returns to 26 with a new
    // word, where only numero_partie differs. An announcement made with 26 presses left is silent
    // at 25.
    if (!etat_ || etat_->numero_partie != numero_partie_ || etat_->lettres_restantes != lettres_restantes_)
        return {};
    return apres_lettre_ ? lettre_dite(*etat_, pression_) : annonce_nouveau_mot(*etat_);
}
