// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A block of raw memory owned by one object, for the bytes of a word-list
// file and the tables of places into them. A large block is asked for in
// large pages where the system offers them, so that filling fresh memory
// costs a page fault per 2 MiB instead of one per 4 KiB; a block reserved
// larger than needed is cut down in place once full. A large block freed is
// kept two seconds for the next load, which takes it instead of fresh
// memory: a player who changes the length of the words, or reloads the
// list, reads the same file again. A thread gives back what the next loads
// did not take; a large block cut down keeps its size but gives the pages
// past its bytes back, so that the next load can take it whole.
//
// What each saves, timed with it and without it on the 2-core virtual
// machine the project is built on, where a page fault is dear:
// - the large pages, switched on and off in turns in one benchmark run (a
//   switch that existed for that run only): the first load of a
//   million-line list (67 MB) through a new window took 108 ms with them
//   and 749 ms without (median of 10 pairs: 621 ms saved, 83 %); the
//   start-up on Debian's French list (4 MB), 304 ms with them and 364 ms
//   without (median of 21 pairs: 64 ms saved, 17 %) on the machine busy,
//   and 76 ms with them and 98 ms without on it quiet (median of 21 pairs:
//   26 ms saved, 26 %);
// - the keep, the game's window benchmark (bench_fenetre, BM_ChargerListe:
//   that list loaded again and again through the window, 10 loads a run)
//   built with it and without it and run in turns: 42 ms a load with it,
//   64 ms without (median of 9 runs each: 22 ms saved, 34 %). The start-up
//   has nothing to take from it.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

class Tampon {
public:
    Tampon() = default;
    // Reserves room for `capacite` bytes; none is written yet.
    explicit Tampon(std::size_t capacite);
    ~Tampon();
    Tampon(Tampon&& autre) noexcept;
    Tampon& operator=(Tampon&& autre) noexcept;
    Tampon(const Tampon&) = delete;
    Tampon& operator=(const Tampon&) = delete;

    // Returns a block holding a copy of the bytes.
    static Tampon copie_de(std::string_view octets);

    char* data() { return donnees_; }
    const char* data() const { return donnees_; }
    std::size_t capacite() const { return capacite_; }

    // Grows the room to at least `capacite` bytes, keeping the bytes; the
    // block may move.
    void agrandir(std::size_t capacite);
    // Gives back the room beyond the first `taille` bytes.
    void ajuster(std::size_t taille);

private:
    char* bloc_ = nullptr;     // as malloc gave it
    char* donnees_ = nullptr;  // the bytes, from a large-page boundary in a large block
    std::size_t capacite_ = 0;
};

// A table of trivially copyable items in a Tampon, reserved once at the
// size it may reach and cut down once filled.
template <class T>
class Tableau {
public:
    Tableau() = default;
    // Reserves room for `capacite` items.
    explicit Tableau(std::size_t capacite) : tampon_(capacite * sizeof(T)) {}

    T* data() { return reinterpret_cast<T*>(tampon_.data()); }
    const T* data() const { return reinterpret_cast<const T*>(tampon_.data()); }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    std::size_t size() const { return taille_; }

    // Adds an item; the room reserved must hold it.
    void ajouter(const T& t) { data()[taille_++] = t; }
    // Returns the place of the next item, to be filled there and then
    // kept by `garder`; the room reserved must hold it.
    T& suivant() { return data()[taille_]; }
    void garder() { ++taille_; }
    // Makes room for k items more, growing the room when short.
    void prevoir(std::size_t k)
    {
        if (taille_ + k > capacite())
            reserver(std::max(taille_ + k, 2 * capacite() + 16));
    }
    // Adds an item, growing the room when full.
    void ajouter_en_grandissant(const T& t)
    {
        prevoir(1);
        ajouter(t);
    }
    // Adds k items copied from t, growing the room when short (t must
    // not lie in this table's room).
    void ajouter(const T* t, std::size_t k)
    {
        prevoir(k);
        if (k != 0)
            std::memcpy(data() + taille_, t, k * sizeof(T));
        taille_ += k;
    }
    // Keeps the k items written after the last one (the room must hold them).
    void allonger(std::size_t k) { taille_ += k; }
    // Keeps only the first `taille` items.
    void couper(std::size_t taille) { taille_ = taille; }
    // Returns the number of items the room holds.
    std::size_t capacite() const { return tampon_.capacite() / sizeof(T); }
    // Grows the room to at least k items.
    void reserver(std::size_t k) { tampon_.agrandir(k * sizeof(T)); }
    // Gives back the room beyond the items added.
    void ajuster() { tampon_.ajuster(taille_ * sizeof(T)); }
    // Returns the bytes that the items take.
    std::size_t octets() const { return taille_ * sizeof(T); }

private:
    Tampon tampon_;
    std::size_t taille_ = 0;
};

// The large blocks freed lately, kept for the next load.
namespace blocs_recents {

// How long a freed block is kept for the next load, unless set otherwise.
inline constexpr int duree_ms = 2000;

// Sets how long the blocks kept from now on stay kept, in milliseconds (at
// least 1): a test keeps them for as long as it needs them, or sees them
// given back without waiting.
void definir_duree(int millisecondes);
// Frees every kept block now.
void vider();
// Returns the room of the blocks kept now.
std::size_t octets_gardes();

}  // namespace blocs_recents
