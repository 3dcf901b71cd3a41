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
void habiller(QWidget* fenetre);

// The typefaces of the layout, mapped to fonts present on the machine: on
// Windows Arial itself, elsewhere Liberation Sans (metric twin of the
// layout's Arial, and standing for its dialog face) first. The first family
// present is used, without going through the machine's fonts at start-up.
QStringList familles();

// A font of familles() whose characters are `pixels` high.
QFont police(int pixels, bool gras = false, bool italique = false);

} // namespace apparence
