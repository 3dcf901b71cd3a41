// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/dialogue_fin_partie.h"

#include "platform/widgets/apparence.h"
#include "platform/widgets/dialogues.h"

#include <QPushButton>
#include <QString>

#include <array>

int DialogueFinPartie(const QString& message, QWidget* parent)
{
    struct Bouton {
        const char* libelle;
        int resultat;
    };
    static constexpr std::array<Bouton, 3> boutons{{
        {"Continuer", 1},
        {"Recherche WEB du mot", 2},
        {"Quitter", 3},
    }};
    constexpr int largeur = 140;
    constexpr int hauteur = 25;
    constexpr int ecart = 10;

    // The game's colours and the window's face, as on the window: the face
    // the layout was drawn with leaves "Recherche WEB du mot" its margins in
    // 140 pixels, and the message its lines in 490.
    const QFont police = apparence::police(11);
    // Lives for this call only: destroyed on every way out, a throwing runner included.
    dialogues::DialogueInformation dialogue(message, police, parent);
    dialogue.setWindowTitle(QStringLiteral("Talvoreen "));
    dialogue.centrer_sur_ecran();
    apparence::habiller(&dialogue);
    dialogue.setFont(police);

    const int haut = dialogue.hauteur_client() - 50;
    int gauche = 20;
    QPushButton* precedent = nullptr;
    for (const Bouton& b : boutons) {
        auto* poussoir = new QPushButton(QString::fromUtf8(b.libelle), &dialogue);
        poussoir->setAutoDefault(false);
        poussoir->setDefault(false);
        poussoir->setGeometry(gauche, haut, largeur, hauteur);
        QObject::connect(poussoir, &QPushButton::clicked, &dialogue,
                         [&dialogue, r = b.resultat] { dialogue.done(r); });
        if (precedent)
            QWidget::setTabOrder(precedent, poussoir);
        else
            poussoir->setFocus();
        precedent = poussoir;
        gauche += largeur + ecart;
    }

    // The right edge of the last button plus 30, whatever the message's width.
    dialogue.definir_largeur_client(gauche - ecart + 30);
    dialogue.definir_hauteur_exterieure(dialogue.hauteur_client() + 20);

    return dialogues::executer(dialogue);
}
