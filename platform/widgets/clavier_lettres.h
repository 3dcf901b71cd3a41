// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The letter keyboard as one keyboard stop, for a player without a mouse.
// The letters are the panels it holds, in the order they were made. While
// the keyboard has the focus, one of them is the current letter: drawn with
// the focus frame and told to screen readers as the focused object.
//  - a typed letter (accents folded as the game folds them: é is E) becomes
//    the current one and is pressed, unless it was played already;
//  - the arrows move the current letter (left and right in the order, up and
//    down to the nearest letter of the row above or below), Home and End go
//    to the first and the last;
//  - Space and Enter press the current letter.
// A press is the letter's clic(), as a mouse click gives it. A held key
// presses once, however the system repeats it (repetition_touches.h); the
// arrows, Home and End repeat. A click leaves the focus where it was.

#include "platform/widgets/controles.h"

#include <QPointer>

class ClavierLettres : public Panneau {
    Q_OBJECT
public:
    explicit ClavierLettres(QWidget* parent = nullptr);

    // The letters, in the order they were made.
    QList<Panneau*> lettres() const;
    // Returns the current letter (the first until another is chosen), or
    // nullptr while there is none.
    Panneau* courante() const;
    // Makes `lettre` the current letter (one of this keyboard's letters).
    void setCourante(Panneau* lettre);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Panneau* voisine(Panneau* depart, int touche) const;
    Panneau* lettre_tapee(const QString& texte) const;
    void marquer();

    QPointer<Panneau> courante_;
};
