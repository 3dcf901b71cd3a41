// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The letter keyboard, whole: the 26 letters, A to Z, that it makes on its
// grid (nine a row), their two states, the keys of a player without a mouse,
// their drawing and what a screen reader hears of them. The building,
// placing, keys and drawing are in clavier_lettres.cpp; what screen readers
// hear in clavier_lettres_accessible.cpp.
//
// A letter is free (enabled, button face) until pressed, then played
// (disabled, orange, its caption greyed and engraved) until the next word.
// A press is the letter's clic(), whether the mouse, a key or a screen
// reader gives it.
//
// Keys. The keyboard is one Tab stop. While it has the focus, one letter is
// the current one: drawn with the focus frame and told to screen readers as
// the focused object.
//  - a typed letter (accents folded as the game folds them: é is E) becomes
//    the current one and is pressed, unless it was played already;
//  - the arrows move the current letter (left and right in the order, up and
//    down to the nearest letter of the row above or below), Home and End go
//    to the first and the last;
//  - Space and Enter press the current letter.
// A held key presses once, however the system repeats it
// (repetition_touches.h); the arrows, Home and End repeat. A click leaves
// the focus where it was.
//
// Screen readers hear a letter as a button named by its caption, whose
// description says whether it was played and how that press went. The game
// tells what changed (after a guess, at a new word) as an announcement: the
// letter it is made on says it in its description's stead until the focus
// moves to another letter or another announcement is made.

#include "platform/widgets/controles.h"

#include <QPointer>

#include <functional>

// A letter of the keyboard.
class PanneauLettre : public Panneau {
    Q_OBJECT
public:
    explicit PanneauLettre(QWidget* parent = nullptr);

    // Makes the letter free: enabled, then in the button face's colour.
    void liberer();
    // Makes the letter played: in the used colour, then disabled.
    void jouer();

    // Keeps how the letter's last press went (empty: nothing said beyond its
    // being played) and tells screen readers, even when it is the same.
    void noter_resultat(const QString& resultat);
    // Returns what the letter says of its press, as noted.
    QString resultat() const { return resultat_; }
    // Returns what the letter tells in its description's stead (empty: none),
    // put into words now.
    QString annonce() const { return annonce_ ? annonce_() : QString(); }

protected:
    void dessiner_legende(QPainter& p) const override;

private:
    friend class ClavierLettres;
    QString resultat_;
    std::function<QString()> annonce_;
};

// The keyboard: the container PanelAlphabet of the layout.
class ClavierLettres : public Panneau {
    Q_OBJECT
public:
    explicit ClavierLettres(QWidget* parent = nullptr);

    // Makes the 26 letters, A to Z, on the grid, in the container's typeface
    // at 25 points; each press of a letter calls `sur_clic` with it. Then
    // sizes the keyboard to 640 by 220. Call once.
    void construire(const std::function<void(PanneauLettre*)>& sur_clic);

    // Returns the letters, in the order they were made.
    const QList<PanneauLettre*>& lettres() const { return lettres_; }
    // Returns the letter whose caption is `c` in either case, or nullptr
    // when there is none (c is no ASCII letter).
    PanneauLettre* lettre_de(char c) const;

    // Makes every letter free.
    void reinitialiser();
    // Puts every letter's caption in lower case (`minuscules`) or in upper
    // case, its font back to 25 points; states and colours stay.
    void ajuster_casse(bool minuscules);

    // Returns the current letter (the first until another is chosen), or
    // nullptr while there is none.
    PanneauLettre* courante() const;
    // Makes `lettre` (one of this keyboard's letters) the current letter.
    void setCourante(PanneauLettre* lettre);

    // Makes `lettre` tell `annonce` in its description's stead, and the
    // other letters none (empty: none at all). A screen reader on that
    // letter hears it at once; one elsewhere, when the focus comes to it.
    void annoncer(PanneauLettre* lettre, const QString& annonce);
    // The same, the words made by `annonce` only when a screen reader asks
    // for them (an empty function, or empty words: none).
    void annoncer(PanneauLettre* lettre, std::function<QString()> annonce);
    // Tells screen readers that the focus is on `lettre`, which ends the
    // other letters' announcements.
    void signaler_focus(PanneauLettre* lettre);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    static void installer_accessibilite();
    PanneauLettre* voisine(PanneauLettre* depart, int touche) const;
    PanneauLettre* lettre_tapee(const QString& texte) const;
    void marquer();

    QList<PanneauLettre*> lettres_;
    QPointer<PanneauLettre> courante_;
};

// Returns the centre of a letter's panel (either case) in the window's
// client area, where a player clicks it.
QPoint centre_lettre(char lettre);
