// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading the saved word list ahead, while the window is being built.
//
// At start-up the window loads the list named in the settings only after
// Qt has started and the controls are built. The file is known long before:
// main reads the same settings lines the window will restore and starts
// reading that list on a worker thread. The window's first load takes the
// lists read ahead when they are for the very file and minimum length it
// asks for and the file has not changed since; any other load, or any doubt,
// reads the file as before. Read errors are never handed over: the window's
// own read meets them again and reports them as it always does.
//
// The functions are called from one thread (the program's main thread).

#include "persist/emplacements.h"
#include "wordlist/liste_fichier.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

struct DemandeLecture {
    QString chemin;        // the list's path as the window builds it
    int longueur_min = 1;  // the minimum length of the length group's item
};

// Reads a list file: lire_fichier_liste, or a stand-in for tests.
using LecteurListe = std::function<ResultatLecture(const std::string& chemin, int longueur_min)>;

// Returns the list that the start-up will load from the settings found at
// `emplacements`, as the window restores them: folder and name (lines 1 and
// 2) and the length group's item (line 3). Nothing when the start-up will
// not load a saved list: no settings file (the small shipped list plays),
// no such file (the chooser opens), or a line 3 to 5 that stops the start-up.
std::optional<DemandeLecture> liste_du_demarrage(const Emplacements& emplacements);

// Starts reading the list that the start-up of the program at `executable`
// will load, on a worker thread. main (and the start-up benchmark, which
// mirrors it) calls this before building the QApplication; the application
// name must be set already, since it names an installed game's settings folder.
void lancer_lecture_du_demarrage(const QString& executable, LecteurListe lecteur = lire_fichier_liste);

// Starts reading `demande` on a worker thread, in place of any read ahead
// not yet taken.
void lire_en_avance(const DemandeLecture& demande, LecteurListe lecteur = lire_fichier_liste);

// Returns the lists read ahead (waiting for the read to end) when they were
// asked for `chemin` and `longueur_min`, were read whole, and the file is
// still the one read (same file, size and change times). Forgets the read
// ahead in every case, so that it serves one load at most.
std::optional<ResultatLecture> prendre_lecture_en_avance(const QString& chemin, int longueur_min);

// Forgets a read ahead that no load took (freed on a worker thread).
void oublier_lecture_en_avance();
