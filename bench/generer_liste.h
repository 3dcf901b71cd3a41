// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Word lists made up in memory for the benchmarks, the same at every run:
// entries of 3 to 25 characters, definitions of 20 to 80, CR LF line ends.

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

enum class SorteListe {
    simple,   // plain Windows-1252 lines, nothing to repair
    chapeau,  // every definition holds a correctly written "â" (byte E2)
    melange,  // 5% of the lines hold an "â", 1% hold UTF-8 accents to repair
};

class GenerateurListe {
public:
    explicit GenerateurListe(std::uint64_t graine) : alea_(graine) {}

    // Returns a text of `min` to `max` characters: small letters, some
    // accented letters (é, è, à in Windows-1252), some blanks and hyphens.
    std::string texte(std::size_t min, std::size_t max, bool blancs)
    {
        const std::size_t n = min + alea_() % (max - min + 1);
        std::string t;
        t.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            const auto tirage = alea_() % 100;
            if (blancs && tirage < 15 && i > 0 && i + 1 < n && t.back() != ' ')
                t.push_back(' ');
            else if (tirage < 17)
                t.push_back("\xE9\xE8\xE0"[alea_() % 3]);
            else if (tirage < 18 && i > 0 && i + 1 < n)
                t.push_back('-');
            else
                t.push_back(static_cast<char>('a' + alea_() % 26));
        }
        return t;
    }

    // Returns the bytes of a list of `lignes` lines.
    std::string liste(std::size_t lignes, SorteListe sorte)
    {
        std::string octets;
        octets.reserve(lignes * 72);
        for (std::size_t i = 0; i < lignes; ++i) {
            std::string entree = texte(3, 25, alea_() % 4 == 0);
            std::string definition = texte(20, 80, true);
            const auto tirage = alea_() % 100;
            if (sorte == SorteListe::chapeau || (sorte == SorteListe::melange && tirage < 5))
                definition[alea_() % definition.size()] = '\xE2';
            else if (sorte == SorteListe::melange && tirage < 6)
                mettre_en_utf8(alea_() % 2 == 0 ? entree : definition);
            if (alea_() % 10 == 0)
                definition[definition.size() / 2] = ',';
            octets += entree;
            octets += ';';
            octets += definition;
            octets += "\r\n";
        }
        return octets;
    }

    // Returns `n` entries of 3 to 25 characters.
    std::vector<std::string> entrees(std::size_t n)
    {
        std::vector<std::string> v;
        v.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            v.push_back(texte(3, 25, alea_() % 4 == 0));
        return v;
    }

private:
    // Writes é, è and à as UTF-8 read byte by byte, and adds one "Ã©" at
    // least, as a list saved in the wrong encoding would hold them.
    static void mettre_en_utf8(std::string& t)
    {
        std::string r;
        for (const char c : t) {
            if (c == '\xE9')
                r += "\xC3\xA9";
            else if (c == '\xE8')
                r += "\xC3\xA8";
            else if (c == '\xE0')
                r += "\xC3\xA0";
            else
                r.push_back(c);
        }
        r += "\xC3\xA9";
        t = r;
    }

    std::mt19937_64 alea_;
};
