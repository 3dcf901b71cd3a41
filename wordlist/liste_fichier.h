// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The word-list file format: one entry per line, an entry and an optional
// definition after ";" (or a first ","), read as Windows-1252 bytes.

#include "wordlist/liste_chaines.h"
#include "wordlist/tampon.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// One entry and its definition from one raw line, or false when the line is
// skipped (its entry is shorter than `longueur_min`).
bool analyser_ligne(std::string_view ligne, int longueur_min,
                    std::string& entree, std::string& definition);

// The three lists of a file, over one store holding the file's bytes once.
// Lines: CR LF, LF alone and CR alone each end a line, a NUL byte ends the
// text, and a final line end adds no empty line.
struct ListeLue {
    ListeChaines lignes;       // the raw lines, untrimmed and unrepaired
    ListeChaines mots;         // the kept entries, in file order
    ListeChaines definitions;  // parallel to mots
};

// The largest text a store can hold: places in it are 32-bit.
inline constexpr std::size_t taille_liste_max = 0xFFFF'FFFEu;

// Reads a word list from `taille` bytes in `octets`, which the lists keep.
// `taille` must not exceed taille_liste_max.
ListeLue lire_tampon(Tampon octets, std::size_t taille, int longueur_min);

// Reads a word list from a copy of the bytes.
ListeLue lire_liste(std::string_view octets, int longueur_min);

struct ResultatLecture {
    enum class Etat { lue, illisible, trop_grande };
    Etat etat = Etat::lue;
    std::string erreur;  // the system's reason when illisible
    ListeLue liste;
};

// Reads a word-list file whole, straight into the lists' store. The path is
// the system's own (persist/fichiers.h's chemin_systeme makes it).
ResultatLecture lire_fichier_liste(const std::filesystem::path& chemin, int longueur_min);

