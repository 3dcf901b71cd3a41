// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/x11.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <cstring>

// Borrows Qt's X connection and looks up atoms on it; atome() doesn't check for null, so test
// connexion()'s result first.
xcb_connection_t* x11::connexion()
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t x11::atome(xcb_connection_t* connexion, const char* nom)
{
    // The 0 makes the server create a missing atom.
    const xcb_intern_atom_cookie_t demande =
        xcb_intern_atom(connexion, 0, static_cast<std::uint16_t>(std::strlen(nom)), nom);
    // Blocks until the server answers.
    xcb_intern_atom_reply_t* reponse = xcb_intern_atom_reply(connexion, demande, nullptr);
    const xcb_atom_t a = reponse ? reponse->atom : xcb_atom_t(XCB_ATOM_NONE);
    // xcb leaves freeing the reply to its caller; null is fine here.
    std::free(reponse);
    return a;
}
