// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows has none of these signals. A logoff or a shutdown sends the
// windows WM_QUERYENDSESSION, which Qt turns into the session manager's
// request, then WM_ENDSESSION, which tells whether the session really ends:
// the window closes on the latter (fermeture::surveiller), so that a logoff
// another program cancels leaves the game running.

#include "platform/system/fin_de_session.h"

namespace fin_de_session {

void surveiller(QObject*, std::function<void()>) {}

} // namespace fin_de_session
