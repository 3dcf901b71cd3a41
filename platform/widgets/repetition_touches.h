// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A key's fresh press told from its repeat, for the keys whose press acts
// once: a guess on the letter keyboard, an answer to the end-of-game dialog.
// A press is a repeat when
//  - the system marks it so (Windows does at every repeat);
//  - or its time is that of the same key's last release: the X server
//    repeats a held key by a release and a press at the same instant, which
//    no hand does, and Qt marks such a pair only when it has read both
//    halves at once (a program waiting for events, as a dialog does, mostly
//    reads the release alone).
// Releases are followed for the whole application, at the window that gets
// them, before any control does. Qt drops the keys of a window that a modal
// dialog blocks before anyone sees them: a key whose release was not seen
// is therefore never taken for held (the press that ended a game is often
// released on the window behind the dialog it opened). A key is known by
// its place on the keyboard (what a press and its release share whatever
// the modifiers), else by its code; an event without a time, as a program
// makes them, is judged by the system's mark alone.

class QKeyEvent;

namespace repetition_touches {

// Starts following the application's key releases. Call before the first
// window is shown; calling again does nothing.
void suivre();

// Returns whether the press `appui` repeats a key held down.
bool est_repetition(const QKeyEvent& appui);

}  // namespace repetition_touches
