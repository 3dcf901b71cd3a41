// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Requests from the window manager to close a window, seen even where Qt
// would drop them: Qt ignores a close request for a window that a modal
// dialog blocks, and a request that came while the program was busy is only
// read once the next event loop runs, which may be a dialog's. On Windows
// the end of the session is one too: the system ends the process once the
// window has answered it, and Qt does not close the window.

#include <functional>

class QWidget;

namespace fermeture {

// Calls `rappel` each time the window manager asks `fenetre` to close, before
// Qt handles (or drops) the request; on X11 also when a close is addressed
// to one of the unseen windows Qt keeps for the program, which Qt ignores.
// At the end of a Windows session the events that `rappel` posts are
// delivered before the system is answered. Does nothing on a platform other
// than X11 and Windows.
void surveiller(QWidget* fenetre, std::function<void()> rappel);

} // namespace fermeture
