// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the platform layer reads from X11 itself, through Qt's own
// connection to the server. Built only where the build has X11 (see this
// folder's CMakeLists.txt); the *_x11.cpp files use it.

#include <xcb/xcb.h>

namespace x11 {

// Returns Qt's connection to the X server; null on any other platform.
xcb_connection_t* connexion();
// Returns the atom named `nom`, XCB_ATOM_NONE if the server gives none.
xcb_atom_t atome(xcb_connection_t* connexion, const char* nom);

}  // namespace x11
