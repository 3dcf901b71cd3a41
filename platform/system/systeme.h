// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Screen-wide services: the busy cursor, immediate repaint, a short pause,
// moving the pointer, and the screen's size.

#include <QByteArray>
#include <QRect>
#include <Qt>

#include <functional>

class QWidget;

namespace systeme {

// Sets the screen-wide cursor to the hourglass.
void curseur_sablier();
// Sets the screen-wide cursor to the arrow, forced over every control.
void curseur_fleche();
// Returns the screen-wide cursor's shape (Qt::ArrowCursor when none was set).
Qt::CursorShape curseur_ecran();

// Repaints a widget at once.
void repeindre(QWidget* widget);

// Sleeps the given number of milliseconds without handling events.
void pause_ms(int millisecondes);

// Moves the mouse pointer to a screen position, where the platform lets a
// program do it (not on Wayland).
void deplacer_pointeur(int x, int y);

// Returns the primary screen's geometry.
QRect ecran();
// Returns the part of the primary screen left to windows (the desktop's
// panels and docks taken out).
QRect ecran_utile();

// Runs `action` once, as soon as the window manager has put its frame
// around the top-level `fenetre` (frameGeometry() then holds it); on
// Windows, at once, the native window being made for it. Never runs where
// windows get no frame (no window manager, offscreen).
void quand_cadre_connu(QWidget* fenetre, std::function<void()> action);

// Brings the top-level `fenetre` to the front for the player: shown again
// if minimised, raised and activated, and the modal dialog it may be
// waiting on above it. `jeton` is an activation token the desktop gave to
// the start that asked for it (Wayland's XDG_ACTIVATION_TOKEN), or empty.
void ramener_devant(QWidget* fenetre, const QByteArray& jeton);

} // namespace systeme
