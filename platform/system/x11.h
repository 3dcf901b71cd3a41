// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the platform layer reads from X11 itself, through Qt's own
// connection to the server. Builds without xcb leave TALVOREEN_XCB unset,
// and every X11 path compiles out.

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define TALVOREEN_XCB 1

namespace x11 {

// Returns Qt's connection to the X server; null on any other platform.
xcb_connection_t* connexion();
// Returns the atom named `nom`, XCB_ATOM_NONE if the server gives none.
xcb_atom_t atome(xcb_connection_t* connexion, const char* nom);

}  // namespace x11

#endif
