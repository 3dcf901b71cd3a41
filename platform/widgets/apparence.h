// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The look the window was drawn with, whatever the desktop's theme: the
// system colours of the light desktop its layout was made on, and its
// typefaces. The window, its controls and the end-of-game dialog wear them;
// Qt's own dialogs and the message boxes follow the desktop.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStringList>

class QPainter;
class QRect;
class QWidget;

namespace apparence {

// The light desktop's system colours (Windows 10 and later, where the game
// is played): button face RGB(240, 240, 240), window RGB(255, 255, 255),
// window and button text black, highlight RGB(0, 120, 215) with white text,
// greyed text RGB(109, 109, 109), bevels white and RGB(160, 160, 160), hints
// black on RGB(255, 255, 225). The same in every colour group, except that
// disabled texts are greyed and disabled fields take the button face.
QPalette palette_claire();

// The button face of palette_claire().
QColor face_bouton();

// Gives the top-level `fenetre` palette_claire(): every widget inside it,
// made now or later, takes it, and neither the desktop's palette nor its
// changes while the game runs reach them. The first call also makes sure
// that the program's style draws with the palettes it is given: a style
// that draws in colours of its own (a dark variant) is replaced by Qt's
// Fusion, the desktop's palette kept for the windows that follow it.
//
// It also makes the keyboard focus seen in every window of the program,
// the message boxes included. While the player uses the keyboard (from a
// key press to the next mouse press), the control that has the focus is
// ringed in the black or the white that stands out most from the colours
// on each side of the ring (at least 4.5:1): push buttons and radio items
// inside their face, edits and memos over their frame; a window that opens
// then (the end-of-game dialog after the key that ended the game) shows its
// focus at once. Played with the mouse alone, nothing differs from the
// style's own drawing.
void habiller(QWidget* fenetre);

// True when `w` has the focus and the player is using the keyboard: its
// focus is to be seen.
bool focus_vu(const QWidget* w);

// The contrast between two colours, as the WCAG reckons it: 1 to 21.
double contraste(const QColor& a, const QColor& b);

// Black or white, whichever stands out more against `fond`.
QColor encre_de_focus(const QColor& fond);

// Draws a focus ring `epaisseur` pixels thick just inside `cadre`: its outer
// line in encre_de_focus(dehors), the rest in encre_de_focus(dedans).
void dessiner_focus(QPainter& p, const QRect& cadre, const QColor& dehors, const QColor& dedans,
                    int epaisseur = 2);

// The typefaces of the layout, mapped to fonts present on the machine: on
// Windows Arial itself, elsewhere Liberation Sans (metric twin of the
// layout's Arial, and standing for its dialog face) first. The first family
// present is used, without going through the machine's fonts at start-up.
QStringList familles();

// A font of familles() whose characters are `pixels` high.
QFont police(int pixels, bool gras = false, bool italique = false);

} // namespace apparence
