// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The end of the session, as the program is told of it: a logout or a
// shutdown sends SIGTERM, a closed terminal SIGHUP, Ctrl+C SIGINT, and a
// session manager asks the program to commit its data before it ends it.
// Left to their defaults, the signals end the program on the spot, and a
// session manager may end it as soon as it has answered the request, with
// nothing saved: the games played since the start would be lost. Each
// becomes a request to close, read in the main loop.
//
// A signal handler may call almost nothing: it writes one byte into a socket
// of the process, and a notifier of the main loop reads it.

#include <functional>

class QObject;

namespace fin_de_session {

// Calls `rappel` from the main loop each time the session asks the program
// to end: on SIGTERM, SIGHUP or SIGINT, and when the session manager asks
// for the data to be committed (then from within the request, so that the
// saves are written before the session manager is answered). A signal the
// program was started ignoring (nohup) stays ignored. Stops when `contexte`
// is destroyed; once nothing watches, the signals do again what they did.
// Meant for the one main window of the program. On Windows, whose end of a
// session is a message to the windows, fermeture::surveiller sees it.
void surveiller(QObject* contexte, std::function<void()> rappel);

} // namespace fin_de_session
