// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's files reached through the system by their paths, carried as
// persist/chemins.h says. Qt's own file classes would send a name holding a
// byte that is not UTF-8 with U+FFFD in its place, and miss the file; these
// hand the system every byte of it.

#include <QString>

#include <filesystem>

// Returns the path as the system's file functions take it (the bytes of
// octets_de_chemin; on Windows, the UTF-16 units themselves). Files are
// opened with it: std::ifstream f(chemin_systeme(chemin), std::ios::binary),
// and a word list is read through it (wordlist/liste_fichier.h).
std::filesystem::path chemin_systeme(const QString& chemin);

// Returns a path the system gave, carried as chemin_de_octets says.
QString chemin_de_systeme(const std::filesystem::path& chemin);

// Whether something is at the path (a link counts by what it points to).
bool existe(const QString& chemin);

// Whether the path is a file, or a link to one.
bool est_fichier(const QString& chemin);

// Whether the path is a folder, or a link to one.
bool est_dossier(const QString& chemin);

// Creates the folder and any missing folder above it. Returns whether the
// folder exists afterwards.
bool creer_dossier(const QString& chemin);
