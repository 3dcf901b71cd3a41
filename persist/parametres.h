// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The settings file: ten lines addressed by number, ended by CR LF.
// Reading stops at a CR (a LF right after it belongs to the line end) and at
// character 26. Values are Windows-1252 bytes; the file's own path is the
// system's.

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

inline constexpr int max_parametre = 10;

// Returns line N of the file, empty when the file is missing or unreadable,
// shorter than N lines, or when N is below 1.
std::string LireParametre(const QString& fichier, int N);

enum class Ecriture { ecrite, echec, hors_limites };

// Sets line N (1 to 10) and writes the ten lines back through a temporary
// file renamed into place, so a failed write leaves the old file whole.
// N above 10 or below 1 writes nothing (hors_limites). Nothing is written
// either (echec) when the file exists but cannot be read, since its other
// lines would be lost, or when the value holds a CR or a character 26,
// which would not read back as one line.
Ecriture EcrireParametre(const std::string& valeur, const QString& fichier, int N);

// The message shown when a line number above ten is asked for.
std::string message_max_parametre();

// Converts a text to an integer: empty gives `defaut`; decimal with a sign,
// or hexadecimal after "$", "x", "X", "0x", "0X"; leading spaces allowed.
// Decimal values run from -2147483648 to 2147483647; hexadecimal ones up to
// FFFFFFFF, taken as the 32-bit pattern ($FFFFFFFF is -1, as a colour value
// written in hexadecimal would be). Returns nothing for any other text.
std::optional<std::int32_t> convertir_entier(const std::string& texte, std::int32_t defaut);

// The conversion error: "'<texte>' n'est pas une valeur entière correcte".
std::string message_entier_incorrect(const std::string& texte);

struct ErreurEntier {
    std::string message;  // without the final full stop
};

// Returns convertir_entier's value, or throws ErreurEntier.
std::int32_t EntierOuDefaut(const std::string& texte, std::int32_t defaut);

// Lines 1 and 2 hold a path: Windows-1252 bytes when that code page can
// hold it, so files written elsewhere keep reading the same. A path it cannot
// hold (a Cyrillic folder name) is written after the UTF-8 byte-order mark
// EF BB BF, which no Windows-1252 path begins with, as the system's bytes of
// the path (persist/chemins.h): UTF-8 for a name that is text, and any byte
// that is not UTF-8 (a folder named with the byte FF) as itself. The line
// then reads back as the same path here, and as a missing list (the file
// chooser opens) to a reader that knows only Windows-1252.
std::string valeur_de_chemin(const QString& chemin);
// Returns the path a line 1 or 2 holds (the reverse of valeur_de_chemin).
QString chemin_de_valeur(const std::string& valeur);

struct Parametres {
    QString repertoire_liste;
    QString nom_liste;
    // Lines 3 to 5. No value: the window has not taken that line over (the
    // session ended while a start-up dialog was up, before the line was
    // restored), and the line stays as the file holds it rather than
    // becoming the window's design value.
    std::optional<int> longueur = 0;   // item of the length group
    std::optional<int> essais = 0;     // item of the tries group
    std::optional<std::int32_t> couleur = 11597567;
};

// Writes lines 1 to 5 from the values (a line 3 to 5 without value kept as
// it is): the file EcrireParametre would leave after five calls, lines 1 to
// 5 in order, written in one replacement.
void SauverParametres(const QString& fichier, const Parametres& p);
