// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The letter keyboard: its building on the grid, the letters' states and
// drawing, and its keys. What screen readers hear of it is in
// clavier_lettres_accessible.cpp.
#include "app/clavier_lettres.h"

#include "app/disposition.h"
#include "platform/widgets/repetition_touches.h"
#include "wordlist/cp1252.h"
#include "wordlist/texte.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include <cctype>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

// The letters' grid and look: nine letters a row (A to I, J to R, S to Z),
// each a square placed at a fixed pitch from the keyboard's corner.
struct Grille {
    int lettres;           // A to Z
    int colonnes;          // letters a row
    int cote;              // a letter's width and height
    int pas;               // from a letter's corner to the next one's
    int marge;             // from the keyboard's corner to the first letter's
    QSize clavier;         // the keyboard, once its letters are made
    int points;            // the captions' font size
    QRgb couleur_legende;  // the captions' colour
    QRgb couleur_jouee;    // a played letter's colour
};

constexpr Grille grille{
    .lettres = 26,
    .colonnes = 9,
    .cote = 60,
    .pas = 70,
    .marge = 10,
    .clavier = {640, 220},
    .points = 25,
    .couleur_legende = 0xFF323232,  // RGB(50, 50, 50)
    .couleur_jouee = 0xFFFD8958,    // RGB(253, 137, 88)
};

// The place of the letter `i` (0 for A) inside the keyboard.
QRect place_lettre(int i)
{
    return {(i % grille.colonnes) * grille.pas + grille.marge, (i / grille.colonnes) * grille.pas + grille.marge,
            grille.cote, grille.cote};
}

} // namespace

// ---------------------------------------------------------------- a letter

PanneauLettre::PanneauLettre(QWidget* parent) : Panneau(parent) {}

void PanneauLettre::liberer()
{
    setEnabled(true);
    setCouleur(couleur_de(clBtnFace));
}

void PanneauLettre::jouer()
{
    setCouleur(QColor::fromRgb(grille.couleur_jouee));
    setEnabled(false);
}

void PanneauLettre::dessiner_legende(QPainter& p) const
{
    if (isEnabled()) {
        Panneau::dessiner_legende(p);
        return;
    }
    // Greyed, engraved as disabled captions are, in the greyed text's
    // colour: the bevel's grey would hardly show on the played orange.
    p.setPen(palette().color(QPalette::Light));
    p.drawText(rect().translated(1, 1), drapeaux_legende, caption());
    p.setPen(palette().color(QPalette::Disabled, QPalette::ButtonText));
    p.drawText(rect(), drapeaux_legende, caption());
}

// ---------------------------------------------------------------- building

ClavierLettres::ClavierLettres(QWidget* parent) : Panneau(parent)
{
    setFocusPolicy(Qt::TabFocus);
    repetition_touches::suivre();
    installer_accessibilite();
}

void ClavierLettres::construire(const std::function<void(PanneauLettre*)>& sur_clic)
{
    for (int i = 0; i < grille.lettres; ++i) {
        auto* lettre = new PanneauLettre(this);
        lettre->setObjectName(QStringLiteral("Lettre_%1").arg(QChar('A' + i)));
        lettre->setGeometry(place_lettre(i));
        lettre->setCaption(QString(QChar('A' + i)));
        connect(lettre, &Panneau::clic, this, [sur_clic, lettre] { sur_clic(lettre); });
        // Its own font: the keyboard's typeface, at its own size.
        QFont police = font();
        police.setPointSize(grille.points);
        lettre->setFont(police);
        lettre->setCouleurTexte(QColor::fromRgb(grille.couleur_legende));
        lettre->show();
        lettres_.append(lettre);
    }
    resize(grille.clavier);
}

PanneauLettre* ClavierLettres::lettre_de(char c) const
{
    const QChar cherchee = QChar::fromLatin1(majuscules_ascii(std::string(1, c)).front());
    for (PanneauLettre* lettre : lettres_)
        if (lettre->caption().toUpper() == cherchee)
            return lettre;
    return nullptr;
}

void ClavierLettres::reinitialiser()
{
    for (PanneauLettre* lettre : std::as_const(lettres_))
        lettre->liberer();
}

void ClavierLettres::ajuster_casse(bool minuscules)
{
    for (PanneauLettre* lettre : std::as_const(lettres_)) {
        QFont police = lettre->font();
        police.setPointSize(grille.points);
        lettre->setFont(police);
        const QString legende = lettre->caption();
        lettre->setCaption(minuscules ? legende.toLower() : legende.toUpper());
    }
}

QPoint centre_lettre(char lettre)
{
    for (const Controle& c : controles_fenetre())
        if (qstrcmp(c.nom, "PanelAlphabet") == 0)
            return QPoint(c.gauche, c.haut)
                   + place_lettre(std::tolower(static_cast<unsigned char>(lettre)) - 'a').center();
    return {};
}

// ---------------------------------------------------------------- keys

PanneauLettre* ClavierLettres::courante() const
{
    if (courante_)
        return courante_;
    return lettres_.isEmpty() ? nullptr : lettres_.first();
}

void ClavierLettres::setCourante(PanneauLettre* lettre)
{
    PanneauLettre* avant = courante();
    if (lettre == avant && lettre == courante_)
        return;
    if (avant)
        avant->setMarqueFocus(false);
    courante_ = lettre;
    marquer();
    if (hasFocus() && courante_)
        signaler_focus(courante_);
}

void ClavierLettres::marquer()
{
    if (PanneauLettre* c = courante())
        c->setMarqueFocus(hasFocus());
}

void ClavierLettres::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    marquer();
    // Qt tells screen readers that the keyboard took the focus once this
    // event is handled; the letter comes after, as the focused object.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus() && courante())
            signaler_focus(courante());
    });
}

void ClavierLettres::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    marquer();
}

void ClavierLettres::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    PanneauLettre* c = courante();
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (c)
            setCourante(voisine(c, event->key()));
        event->accept();
        return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        if (c && !repetition_touches::est_repetition(*event) && c->isEnabled())
            emit c->clic();
        return;
    default:
        break;
    }
    PanneauLettre* tapee = lettre_tapee(event->text());
    if (!tapee) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (repetition_touches::est_repetition(*event))
        return;
    setCourante(tapee);
    if (tapee->isEnabled())
        emit tapee->clic();
}

PanneauLettre* ClavierLettres::voisine(PanneauLettre* depart, int touche) const
{
    const QList<PanneauLettre*>& l = lettres_;
    const qsizetype i = l.indexOf(depart);
    switch (touche) {
    case Qt::Key_Left:
        return i > 0 ? l.at(i - 1) : depart;
    case Qt::Key_Right:
        return i + 1 < l.size() ? l.at(i + 1) : depart;
    case Qt::Key_Home:
        return l.first();
    case Qt::Key_End:
        return l.last();
    default:
        break;
    }
    // Up and down: the nearest row on that side, and in it the letter
    // nearest from left to right.
    const int sens = touche == Qt::Key_Up ? -1 : 1;
    const QPoint centre = depart->geometry().center();
    PanneauLettre* meilleure = depart;
    int meilleure_dy = std::numeric_limits<int>::max(), meilleure_dx = std::numeric_limits<int>::max();
    for (PanneauLettre* p : l) {
        const QPoint ecart = p->geometry().center() - centre;
        const int dy = ecart.y() * sens;
        const int dx = std::abs(ecart.x());
        if (dy <= 0)
            continue;
        if (dy < meilleure_dy || (dy == meilleure_dy && dx < meilleure_dx)) {
            meilleure = p;
            meilleure_dy = dy;
            meilleure_dx = dx;
        }
    }
    return meilleure;
}

PanneauLettre* ClavierLettres::lettre_tapee(const QString& texte) const
{
    if (texte.size() != 1)
        return nullptr;
    bool complet = false;
    const std::string octet = depuis_qstring(texte, &complet);
    if (!complet)
        return nullptr;
    // é, è, ç... stand for their plain letter by the game's own folding,
    // the one that uncovers them in the word played.
    const char c = majuscules_ascii(SansAccents(octet)).front();
    if (c < 'A' || c > 'Z')
        return nullptr;
    return lettre_de(c);
}
