// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader gets from the game's own controls. Qt's controls
// (buttons, radio items, edits, memos, message boxes) describe themselves;
// the labels and panels drawn by the game get their interfaces here:
//  - a label reads its text as shown (or the name the window gives it, or
//    the text through the reading it sets), and its description while it
//    shows nothing;
//  - a panel that answers clicks is a button named by its caption; one that
//    only holds other controls is a grouping, one that only shows a caption
//    is a text;
//  - a plain widget standing as a top-level window (the game's window) is a
//    window named by its title, not a pane;
//  - a label or a panel the player cannot see tells nothing (the hidden
//    labels hold the word being played);
//  - pressing a panel returns at once, and the press runs right after, from
//    the event loop: the press that ends a game opens a modal dialog, which
//    would hold the screen reader waiting until the player answers it. A
//    press that runs while a modal dialog is up does nothing: the window
//    takes no input then.
// A panel of a kind of its own (a letter of the keyboard) gets an interface
// derived from PanneauAccessible, from a factory of its own.

#include <QAccessibleWidget>
#include <QString>

class Panneau;
class QWidget;

namespace accessibilite {

// Installs the interfaces above. Call before the first window is built;
// calling again does nothing.
void installer();

// Returns true when the window would not show `controle` even once shown
// (hidden, or inside a hidden container): such a control tells nothing.
bool cache(const QWidget* controle);

// Tells screen readers that the text a control reads has changed.
void signaler_nom_change(QWidget* controle);

// Tells screen readers that the keyboard focus is on `controle` (a part of
// the control that holds the focus).
void signaler_focus(QWidget* controle);

// The interface of a panel, as said above.
class PanneauAccessible : public QAccessibleWidget {
public:
    explicit PanneauAccessible(Panneau* panneau);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
};

}  // namespace accessibilite
