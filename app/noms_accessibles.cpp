// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/noms_accessibles.h"

#include "app/clavier_lettres.h"
#include "app/disposition.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/memo_liste.h"

#include <QPushButton>

namespace {

// The control a row names, as a plain widget.
template <auto membre>
QWidget* controle(const ControlesFenetre& controles)
{
    return controles.*membre;
}

using C = ControlesFenetre;

// A label that shows its own text reads that text; the name is given here
// only where the text alone does not say what the control is for, and the
// description says what a label's value is.
struct Nom {
    QWidget* (*controle)(const ControlesFenetre&);
    const char* nom;          // UTF-8, nullptr: the control's own text
    const char* description;  // UTF-8, nullptr: none (or the hint)
};

constexpr Nom noms[] = {
    {controle<&C::Label_masque>, nullptr, "mot à deviner"},
    {controle<&C::Label_definition>, nullptr, "définition du mot"},
    {controle<&C::Label3>, nullptr, "essais restants"},
    {controle<&C::Label6>, nullptr, "lettres réussies"},
    {controle<&C::Label7>, nullptr, "lettres ratées"},
    {controle<&C::Label11>, nullptr, "longueur du mot"},
    {controle<&C::Label5>, nullptr, "résultat de la partie"},
    {controle<&C::Label15>, nullptr, "liste courante"},
    {controle<&C::Label14>, nullptr, "taille de la liste courante"},
    {controle<&C::Label23>, nullptr, "liste courante"},
    {controle<&C::Label24>, nullptr, "taille de l'extrait"},
    {controle<&C::Label26>, nullptr, "lettres de l'extrait"},
    {controle<&C::PanelAlphabet>, "lettres",
     "tapez ou cliquez une lettre pour la proposer, ou choisissez-la avec les flèches puis Espace"},
    {controle<&C::Panel2>, "création d'extraits", nullptr},
    {controle<&C::Panel3>, "fermer la création d'extraits", nullptr},
    {controle<&C::Memo1>, "résultats des parties", nullptr},
    {controle<&C::Memo2>, "extrait de la liste", nullptr},
    {controle<&C::Edit_commencant_par>, "mots commençant par", nullptr},
    {controle<&C::Edit_contenant>, "mots contenant", nullptr},
    {controle<&C::Button_extrait>, "extraire", nullptr},
    {controle<&C::Button_jouer_avec_extrait>, "jouer avec l'extrait", nullptr},
    {controle<&C::Button_annuler>, "annuler l'extrait", nullptr},
    {controle<&C::Button_web_mot>, "recherche web de la définition du mot", nullptr},
};

}  // namespace

void nommer_controles(const ControlesFenetre& controles)
{
    for (const Nom& n : noms) {
        QWidget* w = n.controle(controles);
        if (n.nom)
            w->setAccessibleName(QString::fromUtf8(n.nom));
        if (n.description)
            w->setAccessibleDescription(QString::fromUtf8(n.description));
    }
}
