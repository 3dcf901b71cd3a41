// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An ordered list of texts that reads its items out of one shared store.
//
// A word-list file is read into one store: the file's bytes once, a table of
// line starts, and one record per kept line with the place of its entry and
// of its definition, both most often inside the file's bytes; only a field
// that the encoding repair changed has bytes of its own, in a side buffer.
// The raw lines, the entries, the definitions and any extract cut from them
// are lists over that store: copying one copies two pointers, and the store
// lives as long as any list reads from it. A store is never changed once a
// second list reads from it: adding to a list that shares its store first
// gives it a store of its own.

#include "wordlist/tampon.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace details {

// The places of the two fields of a kept line. A length holds the field's
// buffer in its top bit (set: the side buffer) and the length itself in the
// other fifteen; a length that does not fit is found in the store's table
// of long fields.
struct Fiche {
    std::uint32_t debut[2];
    std::uint16_t longueur[2];
};
static_assert(sizeof(Fiche) == 12);

inline constexpr std::uint16_t bit_annexe = 0x8000;
inline constexpr std::uint16_t longueur_longue = 0x7FFF;

class Stockage {
public:
    Tampon octets;                   // the file's bytes; the text is [0, taille_texte)
    std::size_t taille_texte = 0;
    Tableau<char> annexe;            // bytes of the repaired fields and of added items
    Tableau<std::uint32_t> debuts;   // start of each line, then the end of the text
    Tableau<Fiche> fiches;           // one per kept line, or per item added
    std::vector<std::pair<std::uint64_t, std::uint64_t>> longues;  // (2 x fiche + field, length)

    std::size_t nb_lignes() const { return debuts.size() == 0 ? 0 : debuts.size() - 1; }

    // Returns line i without its line end.
    std::string_view ligne(std::size_t i) const
    {
        const char* const p = octets.data();
        const std::uint32_t debut = debuts[i];
        std::uint32_t fin = debuts[i + 1];
        // A line ends with CR LF, LF or CR, except the last when the text
        // stops without one.
        if (fin > debut && (p[fin - 1] == '\n' || p[fin - 1] == '\r')) {
            --fin;
            if (p[fin] == '\n' && fin > debut && p[fin - 1] == '\r')
                --fin;
        }
        return {p + debut, fin - debut};
    }

    // Returns field c (0: entry, 1: definition) of record i.
    std::string_view champ(std::size_t i, int c) const
    {
        const Fiche& f = fiches[i];
        const std::uint16_t l = f.longueur[c];
        const char* const base = (l & bit_annexe) != 0 ? annexe.data() : octets.data();
        std::size_t n = l & longueur_longue;
        if (n == longueur_longue)
            n = longueur_de(2 * i + static_cast<std::size_t>(c));
        return {base + f.debut[c], n};
    }

    // Records field c of the record being built at index i.
    [[gnu::always_inline]] void placer(Fiche& f, std::size_t i, int c, std::size_t debut, std::size_t longueur,
                                       bool dans_annexe)
    {
        f.debut[c] = static_cast<std::uint32_t>(debut);
        const std::uint16_t bit = dans_annexe ? bit_annexe : 0;
        if (longueur < longueur_longue) {
            f.longueur[c] = static_cast<std::uint16_t>(longueur | bit);
            return;
        }
        placer_longue(f, i, c, longueur, bit);
    }

    // Returns the bytes that the store holds.
    std::size_t octets_tenus() const;

private:
    std::size_t longueur_de(std::size_t cle) const;
    // Records a length that does not fit in a record.
    void placer_longue(Fiche& f, std::size_t i, int c, std::size_t longueur, std::uint16_t bit);
};

}  // namespace details

class ListeChaines {
public:
    ListeChaines() = default;

    std::size_t size() const { return taille_; }
    bool empty() const { return taille_ == 0; }

    // Returns item i; the view stays valid while a list reads from the same store.
    std::string_view operator[](std::size_t i) const
    {
        const std::size_t j = selection_ ? (*selection_)[i] : i;
        switch (sorte_) {
        case Sorte::lignes:
            return stockage_->ligne(j);
        case Sorte::entrees:
            return stockage_->champ(j, 0);
        case Sorte::definitions:
            break;
        }
        return stockage_->champ(j, 1);
    }

    // Adds a text at the end (the text may be a view into this list).
    void push_back(std::string_view texte);

    // Empties the list; the store goes when no list reads from it any more.
    void clear();

    // Returns the items at the given indices of this list, in their order,
    // reading from the same store (nothing is copied but the indices).
    ListeChaines selection(std::vector<std::uint32_t> indices) const;

    // Returns true when both lists read the same items of the same store, so
    // hold the same texts, in time that does not depend on their size. A
    // store two lists read never changes in place: a copy kept stays the
    // same list as the one it was taken from until that one is changed.
    bool meme_liste(const ListeChaines& autre) const
    {
        return stockage_ == autre.stockage_ && selection_ == autre.selection_ && taille_ == autre.taille_
               && sorte_ == autre.sorte_;
    }

    // Returns the bytes that the list holds: its store (shared with the
    // lists read from the same file) and its own indices.
    std::size_t octets_utilises() const;

    // Returns the items as separate strings (for tests and small lists).
    std::vector<std::string> en_vecteur() const;

    // The three lists of a store just filled: raw lines, entries, definitions.
    static ListeChaines lignes_de(std::shared_ptr<const details::Stockage> stockage);
    static ListeChaines entrees_de(std::shared_ptr<const details::Stockage> stockage);
    static ListeChaines definitions_de(std::shared_ptr<const details::Stockage> stockage);

    // Calls f(i, item) for each item in order, without the per-item choice
    // of operator[] (for the scans over a whole list).
    template <class F>
    void pour_chaque(F&& f) const;

private:
    enum class Sorte : std::uint8_t { lignes, entrees, definitions };

    ListeChaines(std::shared_ptr<const details::Stockage> stockage, Sorte sorte, std::size_t taille)
        : stockage_(std::move(stockage)), taille_(taille), sorte_(sorte)
    {
    }

    std::shared_ptr<const details::Stockage> stockage_;
    std::shared_ptr<const std::vector<std::uint32_t>> selection_;  // null: every item of the store
    std::size_t taille_ = 0;
    Sorte sorte_ = Sorte::entrees;
};

template <class F>
void ListeChaines::pour_chaque(F&& f) const
{
    if (taille_ == 0)
        return;
    const details::Stockage& s = *stockage_;
    const std::uint32_t* const sel = selection_ ? selection_->data() : nullptr;
    auto parcourir = [&](auto lire) {
        for (std::size_t i = 0; i < taille_; ++i)
            f(i, lire(sel != nullptr ? sel[i] : i));
    };
    switch (sorte_) {
    case Sorte::lignes:
        parcourir([&s](std::size_t j) { return s.ligne(j); });
        break;
    case Sorte::entrees:
        parcourir([&s](std::size_t j) { return s.champ(j, 0); });
        break;
    case Sorte::definitions:
        parcourir([&s](std::size_t j) { return s.champ(j, 1); });
        break;
    }
}
