// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the game keeps its files.
//
// A copy that runs from a folder of its own (the build folder, an unpacked
// copy with its "dictionnaires" folder) keeps its settings and results log
// beside the executable and its lists in "dictionnaires" there.
// An installed game is shared by every player: each player's settings and
// results log go to that player's data folder (where
// QStandardPaths::AppDataLocation is: ~/.local/share/Talvoreen,
// %APPDATA%\Talvoreen), under the same names, and the lists are read from
// the installed lists folder. What is installed:
// - elsewhere than on Windows (cmake --install, the .deb), the layout
//     <prefix>/games/talvoreen
//     <prefix>/share/games/talvoreen/dictionnaires/
// - on Windows (the installer), a folder holding the executable, its
//   "dictionnaires" and the file "installation_partagee.txt" that the
//   installer lays down, wherever the player had it installed: the folder
//   may be Program Files, which players cannot write to.
// The files alone decide, never write permission (root and administrators
// can write anywhere).
// Every path here is carried as persist/chemins.h says, so that a folder
// named with a byte that is not UTF-8 is found like any other.

#include "persist/chemins.h"

#include <QByteArray>
#include <QString>

struct Emplacements {
    bool installe = false;
    QString fichier_parametres;  // "talvoreen.ini" (the executable's name, ".ini")
    QString fichier_journal;     // "mem_1.txt"
    QString dossier_listes;      // the shipped lists; the first start plays one of them
};

// Returns the path of the running program, as the system names it; empty
// when it cannot be known.
QString chemin_executable();

// Returns the player's data folder for this program: on Windows the one
// QStandardPaths gives for AppDataLocation; elsewhere the same folder,
// $XDG_DATA_HOME or $HOME/.local/share followed by the organisation and
// application names, with every byte of the variables kept.
QString dossier_donnees_joueur();

// The file that the Windows installer lays down beside the executable.
inline constexpr const char* marque_installation = "installation_partagee.txt";

// Returns the installed lists folder when `executable` is installed by the
// rule of `p`, empty otherwise. Posix: its folder is named "games", holds no
// "dictionnaires" of its own, and <prefix>/share/games/talvoreen/dictionnaires
// exists. Windows: its folder holds the installer's mark and "dictionnaires".
QString dossier_listes_installees(const QString& executable, Plateforme p);
QString dossier_listes_installees(const QString& executable);

// Returns where the program at `executable` (a native path) keeps its files;
// `donnees_joueur` is the player's data folder, used by an installed game.
Emplacements emplacements_de(const QString& executable, const QString& donnees_joueur);

// Same, with the player's data folder from dossier_donnees_joueur().
Emplacements emplacements_de(const QString& executable);

// Returns bytes that name the player's files (settings and results log) of
// `emplacements`: two starts share those files exactly when they get the
// same bytes, whatever links or relative paths led to them.
QByteArray cle_des_fichiers(const Emplacements& emplacements);

// Creates the folder of the settings file when it is missing (an installed
// game's first start). Returns false when it cannot be made.
bool preparer_dossier_parametres(const Emplacements& emplacements);
