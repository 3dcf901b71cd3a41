// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The letter keyboard: 26 panels, A to Z, in a grid of nine columns
// (place_lettre).
#include "app/Unit1.h"

#include "app/disposition.h"
#include "platform/widgets/accessibilite.h"
#include "platform/widgets/clavier_lettres.h"
#include "platform/widgets/controles.h"
#include "wordlist/texte.h"

namespace {

// Makes the letter panels, appends them to lettres_, and lets the other methods walk that list to
// free them, change their case or find one by its caption. A mouse click and CliquerLettre both
// end in PanelClick, so a letter is played by the same path either way. construire_clavier has to
// run first: until then the list is empty and the others do nothing.
constexpr int nb_lettres = 26;
constexpr QRgb couleur_legende = 0xFF323232;  // RGB(50, 50, 50)

} // namespace

// A second call would append another 26 panels to lettres_, on top of the first ones.
void TForm1::construire_clavier()
{
    for (int i = 0; i < nb_lettres; ++i) {
        auto* panneau = new Panneau(PanelAlphabet);
        panneau->setObjectName(QStringLiteral("Lettre_%1").arg(QChar('A' + i)));
        panneau->setGeometry(place_lettre(i));
        panneau->setCaption(QString(QChar('A' + i)));
        connect(panneau, &Panneau::clic, this, [this, panneau] { PanelClick(panneau); });
        accessibilite::lire_en_lettre(panneau);
        // Its own font: the container's typeface at 25 points.
        QFont police = PanelAlphabet->font();
        police.setPointSize(25);
        panneau->setFont(police);
        QPalette p = panneau->palette();
        p.setColor(QPalette::WindowText, QColor::fromRgb(couleur_legende));
        panneau->setPalette(p);
        panneau->show();
        lettres_.append(panneau);
    }
    PanelAlphabet->resize(640, 220);
}

void TForm1::ReinitialiserPanels()
{
    for (Panneau* panneau : lettres_) {
        panneau->setEnabled(true);
        panneau->setCouleur(couleur_de(clBtnFace));
    }
}

void TForm1::AjusterCasseLettres()
{
    for (Panneau* panneau : lettres_) {
        QFont police = panneau->font();
        police.setPointSize(25);
        panneau->setFont(police);
        const QString legende = panneau->caption();
        panneau->setCaption(etat.liste_en_minuscules ? legende.toLower() : legende.toUpper());
    }
}

void TForm1::CliquerLettre(char c)
{
    // 'e' and 'E' both become "E", which is compared with the caption raised to upper case, so the
    // match holds after AjusterCasseLettres has lowered the captions. A character with no panel
    // does nothing.
    const std::string cherche = majuscules_ascii(std::string(1, c));
    for (Panneau* panneau : lettres_) {
        // Captions hold only ASCII letters.
        if (panneau->caption().toUpper().toLatin1().toStdString() == cherche) {
            PanelClick(panneau);
            return;
        }
    }
}
