// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/annonces.h"

#include "play/statut.h"

namespace {

constexpr char cachee = '_';

// The mask as it reads, after its name: "mot à deviner : c, blanc, a, t".
std::string masque_dit(const std::string& masque)
{
    return "mot \xE0 deviner : " + lecture_masque(masque);
}

// True when the mask shows only letters not found yet.
bool que_des_blancs(const std::string& masque)
{
    for (std::size_t i = 1; i < masque.size(); i += 2)
        if (masque[i] != cachee)
            return false;
    return true;
}

bool est_masque(const std::string& texte)
{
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
    std::string lecture;
    // The mask puts a blank before each character of the word.
    for (std::size_t i = 1; i < masque.size(); i += 2) {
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
    if (pression.casse != Casse::correcte || pression.issue != Issue::en_cours || etat.pressions_du_motif > 0)
        return {};
    return resultat_lettre(pression) + ". " + masque_dit(etat.masque) + ". " + essais_dits(etat.essais_restants);
}

std::string annonce_nouveau_mot(const EtatJeu& etat)
{
    std::string annonce = "nouveau mot de " + texte_nombre_lettres(etat.mot_sans_accents);
    if (!que_des_blancs(etat.masque))
        annonce += ". " + masque_dit(etat.masque);
    return annonce + ". " + essais_dits(etat.essais_restants);
}
