#pragma once
// The word-list file format: one entry per line, an entry and an optional
// definition after ";" (or a first ","), read as Windows-1252 bytes.

#include "wordlist/liste_chaines.h"

#include <cstddef>
#include <string>
#include <string_view>

// Returns the lines of a text: CR LF, LF alone and CR alone each end a line,
// a NUL byte ends the text, and a final line end adds no empty line.
ListeChaines decouper_lignes(std::string octets);

// Appends to `mots` and `definitions` the entry and definition of each line
// whose repaired entry has at least `longueur_min` characters.
void analyser_lignes(const ListeChaines& lignes, int longueur_min,
                     ListeChaines& mots, ListeChaines& definitions);

// One entry and its definition from one raw line, or false when the line is
// skipped (its entry is shorter than `longueur_min`).
bool analyser_ligne(std::string_view ligne, int longueur_min,
                    std::string& entree, std::string& definition);

struct ListeLue {
    ListeChaines lignes;       // the raw lines, untrimmed and unrepaired
    ListeChaines mots;         // the kept entries, in file order
    ListeChaines definitions;  // parallel to mots
};

// Reads a whole word-list file's bytes with the given minimum length.
ListeLue lire_liste(std::string octets, int longueur_min);

// Returns the minimum length for an item of the length group (-1: none).
int longueur_min_pour_choix(int index);

// Returns the count text of a list: "# ##0" then " mots ou expressions".
std::string texte_nombre_mots(std::size_t n);

// Returns the number written with the pattern "# ##0".
std::string format_nombre(std::size_t n);
