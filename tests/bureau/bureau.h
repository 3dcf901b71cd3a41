// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the desktop reads of our windows, read the way a window manager or a
// task bar reads it: from the X server, through a connection of our own, or
// from Windows itself. Only meaningful under sur_bureau.sh (a real X server
// with a window manager, on which Wine shows the Windows build).

#include <QImage>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <string_view>

class QProcess;

class QWidget;

namespace bureau {

using Fenetre = std::uint32_t;  // an X window id, or a window's handle on Windows

// Returns the X window of a shown top-level widget.
Fenetre fenetre_de(const QWidget* widget);

// Returns the window's title (_NET_WM_NAME on X11), empty when it has none.
QString nom(Fenetre fenetre);

// Returns the pictures of the window's icon (_NET_WM_ICON on X11), one per size.
QList<QImage> icones(Fenetre fenetre);

// Returns the frame the window manager (_NET_FRAME_EXTENTS) or Windows drew
// around the window, null margins when it has none yet.
QMargins cadre(Fenetre fenetre);

// Returns the client area's place on the screen and its size.
QRect client(Fenetre fenetre);

// Returns the outer rectangle: the client area with its frame.
QRect exterieur(Fenetre fenetre);

// Returns the screen's size.
QSize ecran();

// Returns the top-level windows the window manager lists (_NET_CLIENT_LIST)
// that belong to the process `pid` (_NET_WM_PID); on Windows, the shown
// top-level windows of the process, those without owner first.
QList<Fenetre> fenetres_du_processus(qint64 pid);

// Returns the window the window manager has made active (_NET_ACTIVE_WINDOW),
// the foreground window on Windows.
Fenetre fenetre_active();

// Returns whether the window is minimised (_NET_WM_STATE_HIDDEN on X11).
bool minimisee(Fenetre fenetre);

// Asks the window manager to minimise the window, as its title bar's button does.
void minimiser(Fenetre fenetre);

// Asks the window manager to close the window, as its close box does.
void fermer(Fenetre fenetre);

#ifdef _WIN32
// Ends the session for the window as Windows does at logout: asks it
// whether it may end, then tells it that it ends; returns once it has
// answered, when the system would end its process. (On X11 a session's end
// reaches programs by a signal.)
bool finir_session(Fenetre fenetre);

// Points the user's AppData folder to `dossier` for the programs started
// from now on, as each user's own registry does (the variables of the
// environment do not move it); the previous folder is given back when the
// test ends.
void diriger_appdata(const QString& dossier);
#endif

// Asks the window itself to close (WM_DELETE_WINDOW on X11, WM_CLOSE on
// Windows), as a window manager does when its close box is clicked; works
// with no window manager too.
void demander_fermeture(Fenetre fenetre);

// Returns the window's group leader (WM_CLIENT_LEADER): a window the
// program's toolkit makes on X11, never shows, and names after the program;
// 0 when it has none, as on Windows.
Fenetre meneur_du_groupe(Fenetre fenetre);

// Returns every window of the process `pid` shown on the screen, those the
// window manager lists or not: popups such as a name completion's list
// (override-redirect on X11) too. On Windows, fenetres_du_processus.
QList<Fenetre> fenetres_affichees(qint64 pid);

// Returns the first top-level window of the process `pid` found shown on
// the screen, with or without a window manager, waiting up to `ms`; 0 when
// none was.
Fenetre premiere_fenetre_affichee(qint64 pid, int ms);

// Presses and releases a key on the X server (xdotool key syntax, "Tab",
// "shift+Tab", "ctrl+F12"), or on Windows (there: Tab, Return, Escape,
// space, F12 and the letters a to z, with shift or ctrl).
bool touche(const QString& nom_touche);

// Clicks the left button at a point of the window's client area.
bool cliquer(Fenetre fenetre, QPoint point);

// Handles events until `condition` holds or `ms` milliseconds have passed;
// returns the condition.
bool attendre(const std::function<bool()>& condition, int ms = 5000);

// Copies the game's executable into `dossier`, with `liste` as its default
// word list, as a player's unpacked copy would stand; returns the copy's
// path, empty when a file could not be written.
QString installer_jeu(const QString& executable, const QString& dossier, std::string_view liste);

// Lays the game out as its installer or package installs it for every
// player under `dossier`, with `liste` as its default word list; returns
// the executable's path, empty when a file could not be written. (The .deb's
// <prefix>/games/talvoreen and <prefix>/share/games/talvoreen/dictionnaires;
// on Windows, the executable, its "dictionnaires" and the installer's mark.)
QString installer_jeu_pour_tous(const QString& executable, const QString& dossier, std::string_view liste);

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

#ifndef _WIN32
// What the tests of the look on Linux desktops read and do.

// Returns the part of the screen the window manager leaves to windows
// (_NET_WORKAREA), the whole screen when it says nothing.
QRect zone_de_travail();

// Returns what the screen shows in `zone` (screen pixels), cut to the screen.
QImage capture(const QRect& zone);

// Moves the pointer to a screen position; with `clic`, clicks there.
bool pointer(const QPoint& ou, bool clic = false);
#endif

} // namespace bureau
