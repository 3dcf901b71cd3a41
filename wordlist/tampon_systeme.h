// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Private to wordlist: what tampon.cpp asks of the system's memory. Each
// system's file says how (tampon_unix.cpp, tampon_win.cpp, picked by this
// folder's CMakeLists.txt).

#include <cstddef>
#include <cstdint>

namespace tampon_systeme {

// Returns the room that malloc really gave the block `bloc`, at least what
// was asked.
std::size_t taille_utilisable(void* bloc);

// Gives the whole pages from `debut` to `fin` inside a malloc block back to
// the system; they read as anything once touched again.
void rendre_pages(std::uintptr_t debut, std::uintptr_t fin);

// Asks for the `taille` bytes from `debut` (a large-page boundary) to be
// backed by large pages, where the system offers them.
void demander_grandes_pages(void* debut, std::size_t taille);

}  // namespace tampon_systeme
