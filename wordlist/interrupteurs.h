// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Each speed mechanism of the word-list reader, on or off, so that one
// benchmark run can time an operation with and without it in turns.

namespace interrupteurs {

inline bool liberation = true;     // replaced lists freed on the worker thread
inline bool garde = true;          // large blocks freed kept two seconds for the next load
inline bool grandes_pages = true;  // large blocks aligned on 2 MiB and asked for in large pages
inline bool balayage = true;       // lines read sixty-four bytes a turn (else line by line)

}  // namespace interrupteurs
