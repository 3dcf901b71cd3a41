// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the desktop reads of our windows, read the way a window manager or a
// task bar reads it: from the X server, through a connection of our own.
// Only meaningful under sur_bureau.sh (a real X server with a window manager).

#include <QImage>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <string_view>

class QProcess;

class QWidget;

namespace bureau {

using Fenetre = std::uint32_t;  // an X window id

// Returns the X window of a shown top-level widget.
Fenetre fenetre_de(const QWidget* widget);

// Returns the window's _NET_WM_NAME (UTF-8), empty when it has none.
QString nom(Fenetre fenetre);

// Returns the pictures of the window's _NET_WM_ICON, one per size.
QList<QImage> icones(Fenetre fenetre);

// Returns the frame the window manager drew around the window
// (_NET_FRAME_EXTENTS), null margins when it has none yet.
QMargins cadre(Fenetre fenetre);

// Returns the client area's place on the screen and its size.
QRect client(Fenetre fenetre);

// Returns the outer rectangle: the client area with its frame.
QRect exterieur(Fenetre fenetre);

// Returns the screen's size.
QSize ecran();

// Returns the top-level windows the window manager lists (_NET_CLIENT_LIST)
// that belong to the process `pid` (_NET_WM_PID).
QList<Fenetre> fenetres_du_processus(qint64 pid);

// Returns the window the window manager has made active (_NET_ACTIVE_WINDOW).
Fenetre fenetre_active();

// Returns whether the window is minimised (_NET_WM_STATE_HIDDEN).
bool minimisee(Fenetre fenetre);

// Asks the window manager to close the window, as its close box does.
void fermer(Fenetre fenetre);

// Asks the window itself to close (WM_DELETE_WINDOW), as a window manager
// does when its close box is clicked; works with no window manager too.
void demander_fermeture(Fenetre fenetre);

// Returns the window's group leader (WM_CLIENT_LEADER): a window the
// program's toolkit makes, never shows, and names after the program; 0 when
// it has none.
Fenetre meneur_du_groupe(Fenetre fenetre);

// Returns the first top-level window of the process `pid` found mapped on
// the screen, with or without a window manager, waiting up to `ms`; 0 when
// none was.
Fenetre premiere_fenetre_affichee(qint64 pid, int ms);

// Presses and releases a key on the X server (xdotool key syntax, "Tab").
bool touche(const QString& nom_touche);

// Handles events until `condition` holds or `ms` milliseconds have passed;
// returns the condition.
bool attendre(const std::function<bool()>& condition, int ms = 5000);

// Copies the game's executable into `dossier`, with `liste` as its default
// word list, as a player's unpacked copy would stand; returns the copy's
// path, empty when a file could not be written.
QString installer_jeu(const QString& executable, const QString& dossier, std::string_view liste);

// Starts the game copy for a player whose home is `maison` (and no other
// XDG folder), with the "NAME=value" settings of `environnement` on top (a
// lone "NAME" takes the variable away), without waiting for its window;
// returns whether it started.
bool demarrer_jeu(QProcess& processus, const QString& executable, const QString& maison,
                  const QStringList& environnement = {});

// Starts the game as demarrer_jeu does, then waits up to `ms` for its first
// framed window; returns that window, or 0.
Fenetre lancer_jeu(QProcess& processus, const QString& executable, const QString& maison, int ms,
                   const QStringList& environnement = {});

// Returns the part of the screen the window manager leaves to windows
// (_NET_WORKAREA), the whole screen when it says nothing.
QRect zone_de_travail();

// Returns what the screen shows in `zone` (screen pixels), cut to the screen.
QImage capture(const QRect& zone);

// Moves the pointer to a screen position; with `clic`, clicks there.
bool pointer(const QPoint& ou, bool clic = false);

} // namespace bureau
