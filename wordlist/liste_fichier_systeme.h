// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Private to wordlist: the file calls of the C library through which
// liste_fichier.cpp reads a list whole. Each system's file says how
// (liste_fichier_unix.cpp, liste_fichier_win.cpp, picked by this folder's
// CMakeLists.txt). On failure each sets errno.

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace fichier_systeme {

// Opens the file at `chemin` to read its bytes as they are, the descriptor
// kept from programs started later; returns -1 on failure.
int ouvrir_en_lecture(const std::filesystem::path& chemin);
// Sets `taille` to the size the system gives for the open file; false on
// failure.
bool taille_de(int fd, std::int64_t& taille);
// Reads at most `n` bytes into `octets`; returns how many, 0 at the end,
// -1 on failure.
std::int64_t lire_au_plus(int fd, char* octets, std::size_t n);
// Closes the file.
void fermer(int fd);

}  // namespace fichier_systeme
