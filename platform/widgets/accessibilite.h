// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader gets from the game's own controls. Qt's controls
// (buttons, radio items, edits, memos, message boxes) describe themselves;
// the labels and panels drawn by the game get their interfaces here:
//  - a label reads its text as shown (or the name the window gives it), and
//    its description while it shows nothing;
//  - a panel that answers clicks is a button named by its caption; a letter
//    of the keyboard also says whether it was played, and how that press
//    went; the current letter of the keyboard is the focused object, and
//    the one through which the game tells what changed (an announcement);
//  - a panel that only holds other controls is a grouping, one that only
//    shows a caption is a text;
//  - a label or a panel the player cannot see tells nothing (the hidden
//    labels hold the word being played);
//  - pressing a panel returns at once, and the press runs right after, from
//    the event loop: the press that ends a game opens a modal dialog, which
//    would hold the screen reader waiting until the player answers it. A
//    press that runs while a modal dialog is up does nothing: the window
//    takes no input then.

#include <QString>

class QWidget;

namespace accessibilite {

// Installs the interfaces above. Call before the first window is built;
// calling again does nothing.
void installer();

// Makes a panel read as a letter of the keyboard: played when disabled.
void lire_en_lettre(QWidget* panneau);

// Tells how the last press of a letter went (empty: nothing said beyond its
// being played), and screen readers that it changed, even when the same.
void noter_resultat_lettre(QWidget* lettre, const QString& resultat);

// Makes `lettre` (a letter of the keyboard) tell `annonce` as its
// description, in its own one's stead, until another letter of the keyboard
// is told focused or given an announcement (empty: none). A screen reader on
// that letter hears it at once; one elsewhere, when the focus comes to it.
void annoncer(QWidget* lettre, const QString& annonce);

// Tells screen readers that the text a control reads has changed.
void signaler_nom_change(QWidget* controle);

// Tells screen readers that the keyboard focus is on `controle` (a part of
// the control that holds the focus).
void signaler_focus(QWidget* controle);

}  // namespace accessibilite
