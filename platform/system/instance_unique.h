// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One running game per set of player's files. Two windows on the same
// results log would each save, at their close, the log they loaded plus
// their own games, and the last one closed would drop the other's lines.
// So a second start on the same files does not open a window: it asks the
// running game to come to the front and ends.
//
// On Linux the claim is a lock (flock) on a file of the user's private
// runtime folder ($XDG_RUNTIME_DIR, which the system makes for the user
// alone), or, without one, of a folder talvoreen-<uid> that the game makes
// for the user alone in the temporary folder ($TMPDIR, or /tmp). No other
// user can take the lock or plant anything there, and the system drops the
// lock with the process, however the process ends. Beside it, the holder
// listens on a socket that later starts call. A temporary folder of that
// name that is not the user's alone (another user's, a link, open to others)
// is refused: the start cannot tell whether a game runs, so it opens no
// window and says why.
//
// On Windows the claim is a named mutex of the session, named after the
// files and the user, which the system drops with the process too; the
// running game takes calls through a message-only window of that name.
// Elsewhere nothing is claimed yet (every start gets its window).
//
// Those claims are the account's own. Where other accounts can write the
// files too (a copy in a folder the machine's accounts share), each
// account's game would keep its own log and the last one closed would drop
// the other's games: there a second claim covers every account. On Linux it
// is a lock (flock) on the folder itself, taken where accounts other than
// the player (root aside) can write that folder; on Windows, a hidden file
// in the folder of the files, held open by the game alone. Either goes with
// the process however it ends. Neither lets an account keep the player from
// files it cannot write itself: on Linux a folder only the player can write
// is never claimed so, and on Windows only the accounts that can write the
// folder can make the file.

#include <QByteArray>
#include <QString>

#include <functional>

namespace instance_unique {

enum class Reclamation {
    obtenue,       // this process now holds the files
    deja_ouverte,  // another game of this user holds them; it was asked to come to the front
    refusee,       // they could not be claimed safely: no window may open (motif_du_refus() says why)
};

// Claims the files named by `cle` (any bytes that name them: two starts on
// the same files must give the same bytes) for this process until it ends.
// A process holds one claim at a time.
// The running game is handed `jeton` (the activation token the desktop gave
// this start, if any) so that the desktop lets it come to the front.
Reclamation reclamer(const QByteArray& cle, const QByteArray& jeton = {});

// Once reclamer() has given obtenue: where accounts other than this one
// can write `dossier`, the folder of the player's files, claims it against
// every account for as long as this process runs. Returns obtenue when the
// claim is taken or none is needed (a folder only this account writes, one
// this account cannot write, a file system without locks), refusee when
// another account's game holds it (motif_du_refus() says so).
Reclamation reclamer_entre_comptes(const QString& dossier);

// Returns why the last reclamer() or reclamer_entre_comptes() gave refusee, as a line for the player
// (in French, without the program's name); empty otherwise.
QString motif_du_refus();

// Calls `rappel` in the event loop, with the token the other start passed,
// each time another start on the same files asks this game to come to the
// front. Call once the application exists, after reclamer() has given
// obtenue.
void sur_appel(std::function<void(const QByteArray& jeton)> rappel);

// Gives the claim up (the system does it at the end of the process).
void liberer();

}  // namespace instance_unique
