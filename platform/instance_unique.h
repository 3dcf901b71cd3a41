// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One running game per set of player's files. Two windows on the same
// results log would each save, at their close, the log they loaded plus
// their own games, and the last one closed would drop the other's lines.
// So a second start on the same files does not open a window: it asks the
// running game to come to the front and ends.
//
// On Linux the claim is a socket in the abstract namespace, named after the
// files and the user: it leaves nothing on the disk and the system drops it
// with the process, however the process ends. On Windows it is a named
// mutex of the session, named the same way, which the system drops with the
// process too; the running game takes calls through a message-only window
// of that name. Elsewhere nothing is claimed yet (every start gets its
// window).

#include <QByteArray>

#include <functional>

namespace instance_unique {

enum class Reclamation {
    obtenue,       // this process now holds the files
    deja_ouverte,  // another game of this user holds them; it was asked to come to the front
};

// Claims the files named by `cle` (any bytes that name them: two starts on
// the same files must give the same bytes) for this process until it ends.
// A process holds one claim at a time.
// The running game is handed `jeton` (the activation token the desktop gave
// this start, if any) so that the desktop lets it come to the front.
Reclamation reclamer(const QByteArray& cle, const QByteArray& jeton = {});

// Calls `rappel` in the event loop, with the token the other start passed,
// each time another start on the same files asks this game to come to the
// front. Call once the application exists, after reclamer() has given
// obtenue.
void sur_appel(std::function<void(const QByteArray& jeton)> rappel);

// Gives the claim up (the system does it at the end of the process).
void liberer();

}  // namespace instance_unique
