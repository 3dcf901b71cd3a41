// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The start's claim on the player's files, made before any of them is read
// (platform/system/instance_unique.h), and what the player is told when the
// window may not open.

#include <QByteArray>

#include <optional>

struct Emplacements;

// Claims the files of `emplacements` for this process: for this account,
// then, where other accounts can write them too, for every account. Returns
// nothing when the window may open; otherwise the exit status, once one line
// on the error output has said why: 0 when the game already open on them
// was asked to come to the front (with `jeton`, the desktop's activation
// token), 1 when the start is refused.
std::optional<int> reclamer_les_fichiers(const Emplacements& emplacements, const QByteArray& jeton);

// Shows the player, in an error box, why the last claim was refused, as the
// error output said it: a game started from a menu has no terminal. Call
// once the application exists.
void montrer_refus();
