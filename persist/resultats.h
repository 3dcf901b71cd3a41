// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The results log: one line per finished game, kept in "mem_1.txt" (where,
// persist/emplacements.h says). The file ends its lines in CR LF; the
// results panel's text, which these hand over and take back, in LF alone.
// Texts are Windows-1252 bytes; the file's path is the system's.

#include <QString>

#include <string>
#include <string_view>

// Returns `texte` followed by copies of `c` up to n + 1 characters, or
// unchanged when it is longer than n.
std::string CompleterEspaces(std::string_view texte, int n, char c);

// Returns the results line of a finished game (word and length padded to 16,
// tab, outcome, tab, "<n> ok", tab, "<n> faux").
std::string ligne_resultat(const std::string& mot_tire, const std::string& resultat_partie,
                           int nb_reussis, int nb_rates);

// Returns the panel's text of a file's text: every CR LF, lone CR and lone
// LF made one LF.
std::string texte_du_panneau(std::string_view fichier);

// Returns the file's text of the panel's text: every LF made CR LF.
std::string texte_du_fichier(std::string_view panneau);

enum class Lecture { absent, lu, illisible };

// Reads the log file whole into `texte` as the panel shows it (line breaks
// made LF, every other byte kept, NUL included). Returns absent when there is no
// file, illisible when it exists but cannot be read (`texte` then empty).
Lecture charger_journal(const QString& chemin, std::string& texte);

// Writes the panel's text `texte` as the log, its lines ended in CR LF,
// through a temporary file renamed into place; false when the write failed,
// the old file then being left whole.
bool sauver_journal(const QString& chemin, std::string_view texte);

// Returns the path of the log in a folder (the executable's, or the player's
// data folder for an installed game).
QString chemin_journal(const QString& dossier);
