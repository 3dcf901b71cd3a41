// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/noms_accessibles.h"

#include <QWidget>

namespace {

// A label that shows its own text reads that text; the name is given here
// only where the text alone does not say what the control is for, and the
// description says what a label's value is.
struct Nom {
    const char* controle;
    const char* nom;          // UTF-8, nullptr: the control's own text
    const char* description;  // UTF-8, nullptr: none (or the hint)
};

constexpr Nom noms[] = {
    {"Label_masque", nullptr, "mot à deviner"},
    {"Label_definition", nullptr, "définition du mot"},
    {"Label3", nullptr, "essais restants"},
    {"Label6", nullptr, "lettres réussies"},
    {"Label7", nullptr, "lettres ratées"},
    {"Label11", nullptr, "longueur du mot"},
    {"Label5", nullptr, "résultat de la partie"},
    {"Label15", nullptr, "liste courante"},
    {"Label14", nullptr, "taille de la liste courante"},
    {"Label23", nullptr, "liste courante"},
    {"Label24", nullptr, "taille de l'extrait"},
    {"Label26", nullptr, "lettres de l'extrait"},
    {"PanelAlphabet", "lettres",
     "tapez ou cliquez une lettre pour la proposer, ou choisissez-la avec les flèches puis Espace"},
    {"Panel2", "création d'extraits", nullptr},
    {"Panel3", "fermer la création d'extraits", nullptr},
    {"Memo1", "résultats des parties", nullptr},
    {"Memo2", "extrait de la liste", nullptr},
    {"Edit_commencant_par", "mots commençant par", nullptr},
    {"Edit_contenant", "mots contenant", nullptr},
    {"Button_extrait", "extraire", nullptr},
    {"Button_jouer_avec_extrait", "jouer avec l'extrait", nullptr},
    {"Button_annuler", "annuler l'extrait", nullptr},
    {"Button_web_mot", "recherche web de la définition du mot", nullptr},
};

}  // namespace

void nommer_controles(QWidget* client)
{
    for (const Nom& n : noms) {
        auto* w = client->findChild<QWidget*>(QString::fromLatin1(n.controle));
        if (!w)
            continue;
        if (n.nom)
            w->setAccessibleName(QString::fromUtf8(n.nom));
        if (n.description)
            w->setAccessibleDescription(QString::fromUtf8(n.description));
    }
}
