// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Requests from the window manager to close a window, seen even where Qt
// would drop them: Qt ignores a close request for a window that a modal
// dialog blocks, and a request that came while the program was busy is only
// read once the next event loop runs, which may be a dialog's.

#include <functional>

class QWidget;

namespace fermeture {

// Calls `rappel` each time the window manager asks `fenetre` to close, before
// Qt handles (or drops) the request; also when a close is addressed to one of
// the unseen windows Qt keeps for the program, which Qt ignores. Does nothing
// on a platform other than X11.
void surveiller(QWidget* fenetre, std::function<void()> rappel);

} // namespace fermeture
