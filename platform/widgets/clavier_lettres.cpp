// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/clavier_lettres.h"

#include "platform/widgets/accessibilite.h"
#include "platform/widgets/repetition_touches.h"
#include "wordlist/cp1252.h"
#include "wordlist/texte.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

#include <cstdlib>
#include <limits>
#include <string>

// Turns key presses into the choice and the press of a child panel. keyPressEvent finds the target
// through voisine() for movement keys or lettre_tapee() for typed text, hands it to setCourante(),
// and presses by emitting that panel's own clic(). The shared state is courante_, read through
// courante() because it may be null while letters exist. marquer() ties the focus frame to
// hasFocus(), so it runs after each change of focus or letter.
ClavierLettres::ClavierLettres(QWidget* parent) : Panneau(parent)
{
    setFocusPolicy(Qt::TabFocus);
    repetition_touches::suivre();
}

QList<Panneau*> ClavierLettres::lettres() const
{
    // Child order is also stacking order in Qt: raise() or lower() on a letter would change what
    // the arrows, Home and End do.
    return findChildren<Panneau*>(Qt::FindDirectChildrenOnly);
}

Panneau* ClavierLettres::courante() const
{
    // The QPointer turns null if the chosen letter is destroyed, and the first one takes over.
    if (courante_)
        return courante_;
    const QList<Panneau*> l = lettres();
    return l.isEmpty() ? nullptr : l.first();
}

void ClavierLettres::setCourante(Panneau* lettre)
{
    Panneau* avant = courante();
    // Both tests are needed: the first letter can be current by default with courante_ still null,
    // and choosing it must then store it.
    if (lettre == avant && lettre == courante_)
        return;
    // Unframed before courante_ changes, since marquer() reaches only the new current letter.
    if (avant)
        avant->setMarqueFocus(false);
    courante_ = lettre;
    marquer();
    if (hasFocus() && courante_)
        accessibilite::signaler_focus(courante_);
}

void ClavierLettres::marquer()
{
    if (Panneau* c = courante())
        c->setMarqueFocus(hasFocus());
}

void ClavierLettres::focusInEvent(QFocusEvent* event)
{
    // Panneau's handler is bypassed: it would frame the whole keyboard as well as the letter.
    QWidget::focusInEvent(event);
    marquer();
    // Qt tells screen readers that the keyboard took the focus once this
    // event is handled; the letter comes after, as the focused object.
    QTimer::singleShot(0, this, [this] {
        // Checked again because the focus may have moved on before the timer fires.
        if (hasFocus() && courante())
            accessibilite::signaler_focus(courante());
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
    Panneau* c = courante();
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
        // The event is already accepted, so a repeat or a disabled letter ends here without
        // reaching the parent.
        if (c && !repetition_touches::est_repetition(*event) && c->isEnabled())
            emit c->clic();
        return;
    default:
        break;
    }
    Panneau* tapee = lettre_tapee(event->text());
    if (!tapee) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (repetition_touches::est_repetition(*event))
        return;
    // Comes before the enabled test, so a disabled letter still becomes current.
    setCourante(tapee);
    if (tapee->isEnabled())
        emit tapee->clic();
}

Panneau* ClavierLettres::voisine(Panneau* depart, int touche) const
{
    const QList<Panneau*> l = lettres();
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
    Panneau* meilleure = depart;
    int meilleure_dy = std::numeric_limits<int>::max(), meilleure_dx = std::numeric_limits<int>::max();
    for (Panneau* p : l) {
        const QPoint ecart = p->geometry().center() - centre;
        const int dy = ecart.y() * sens;
        const int dx = std::abs(ecart.x());
        if (dy <= 0)
            continue;
        // Row distance outranks sideways distance: (dy 30, dx 40) beats (dy 60, dx 0). Letters of
        // one row must share the same centre height to compete on dx.
        if (dy < meilleure_dy || (dy == meilleure_dy && dx < meilleure_dx)) {
            meilleure = p;
            meilleure_dy = dy;
            meilleure_dx = dx;
        }
    }
    return meilleure;
}

Panneau* ClavierLettres::lettre_tapee(const QString& texte) const
{
    // Also refuses keys that give no text.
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
    // Captions match in either case, but only when they are a single character.
    for (Panneau* p : lettres())
        if (p->caption().toUpper() == QChar(c))
            return p;
    return nullptr;
}
