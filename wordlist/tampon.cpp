// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlist/tampon.h"

#include "wordlist/interrupteurs.h"
#include "wordlist/liberation.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include <malloc.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#endif

namespace {

// From this size on a block is asked for in large pages.
constexpr std::size_t grande_page = std::size_t{2} << 20;

std::size_t arrondi_page(std::size_t n)
{
    constexpr std::size_t page = 4096;
    return (n + page - 1) / page * page;
}

// Returns the first large-page boundary in a block.
char* debut_aligne(char* bloc)
{
    const auto debut = (reinterpret_cast<std::uintptr_t>(bloc) + grande_page - 1) / grande_page * grande_page;
    return reinterpret_cast<char*>(debut);
}

std::size_t taille_utilisable(void* bloc)
{
#ifdef _WIN32
    return _msize(bloc);
#else
    return malloc_usable_size(bloc);
#endif
}

// Returns the room of a large block from `donnees`, its large-page
// boundary, to the block's end.
std::size_t place_du_bloc(char* bloc, char* donnees)
{
    return static_cast<std::size_t>(bloc + taille_utilisable(bloc) - donnees);
}

// Gives whole pages inside a malloc block back to the system; they read as
// anything once touched again.
void rendre_pages(std::uintptr_t debut, std::uintptr_t fin)
{
#ifdef _WIN32
    VirtualAlloc(reinterpret_cast<void*>(debut), fin - debut, MEM_RESET, PAGE_READWRITE);
#else
    madvise(reinterpret_cast<void*>(debut), fin - debut, MADV_DONTNEED);
#endif
}

// Gives a block back: a large one is kept a moment for the next load
// (`donnees` is where its room starts, and the first `capacite` bytes of
// that room may be in memory), any other is freed.
void rendre(char* bloc, char* donnees, std::size_t capacite)
{
    if (bloc == nullptr)
        return;
    if (donnees != bloc) {
        const std::size_t place = place_du_bloc(bloc, donnees);
        if (place >= grande_page && blocs_recents::garder(bloc, place, capacite))
            return;
    }
    std::free(bloc);
}

}  // namespace

// A large block is taken from malloc with one large page of slack and used
// from its first large-page boundary on, so that every large page of it can
// be one: fresh memory then costs one fault per 2 MiB, which matters most
// on a virtual machine, where each fault may reach the host. (An aligned
// allocation would do the same, but leaves fragments in the heap that make
// the next load fall on fresh pages.)
Tampon::Tampon(std::size_t capacite)
{
    if (capacite == 0)
        return;
    const bool grand = capacite >= grande_page;
    if (grand) {
        // A block freed lately, if one fits without wasting much.
        if (void* garde = blocs_recents::reprendre(capacite, capacite + capacite / 8 + grande_page)) {
            bloc_ = static_cast<char*>(garde);
            donnees_ = interrupteurs::grandes_pages ? debut_aligne(bloc_) : bloc_ + 64;
            capacite_ = capacite;
            return;
        }
    }
    const std::size_t taille = grand ? capacite + grande_page : capacite;
    void* bloc = std::malloc(taille);
    if (bloc == nullptr) {
        // What is kept for later is better spent now.
        blocs_recents::vider();
        bloc = std::malloc(taille);
    }
    if (bloc == nullptr)
        throw std::bad_alloc();
    bloc_ = static_cast<char*>(bloc);
    donnees_ = bloc_;
    if (grand && !interrupteurs::grandes_pages) {
        donnees_ = bloc_ + 64;
    } else if (grand) {
        donnees_ = debut_aligne(bloc_);
#ifdef MADV_HUGEPAGE
        madvise(donnees_, arrondi_page(capacite), MADV_HUGEPAGE);
#endif
    }
    capacite_ = capacite;
}

Tampon::~Tampon()
{
    rendre(bloc_, donnees_, capacite_);
}

Tampon::Tampon(Tampon&& autre) noexcept
    : bloc_(std::exchange(autre.bloc_, nullptr)),
      donnees_(std::exchange(autre.donnees_, nullptr)),
      capacite_(std::exchange(autre.capacite_, 0))
{
}

Tampon& Tampon::operator=(Tampon&& autre) noexcept
{
    if (this != &autre) {
        rendre(bloc_, donnees_, capacite_);
        bloc_ = std::exchange(autre.bloc_, nullptr);
        donnees_ = std::exchange(autre.donnees_, nullptr);
        capacite_ = std::exchange(autre.capacite_, 0);
    }
    return *this;
}

Tampon Tampon::copie_de(std::string_view octets)
{
    Tampon t(octets.size());
    if (!octets.empty())
        std::memcpy(t.data(), octets.data(), octets.size());
    return t;
}

void Tampon::agrandir(std::size_t capacite)
{
    if (capacite <= capacite_)
        return;
    if (capacite < grande_page && donnees_ == bloc_) {
        void* p = std::realloc(bloc_, capacite);
        if (p == nullptr)
            throw std::bad_alloc();
        bloc_ = static_cast<char*>(p);
        donnees_ = bloc_;
        capacite_ = capacite;
        return;
    }
    Tampon plus(capacite);
    if (capacite_ != 0)
        std::memcpy(plus.data(), donnees_, capacite_);
    *this = std::move(plus);
}

void Tampon::ajuster(std::size_t taille)
{
    if (taille >= capacite_)
        return;
    if (taille == 0) {
        rendre(std::exchange(bloc_, nullptr), donnees_, 0);
        donnees_ = nullptr;
        capacite_ = 0;
        return;
    }
    const std::size_t place = donnees_ != bloc_ ? place_du_bloc(bloc_, donnees_) : 0;
    if (taille >= place / 2 && donnees_ != bloc_) {
        // A large block that stays worth keeping keeps its size, so that
        // the next load can take it whole once it is freed; only the pages
        // past the bytes kept go back to the system. (Not the page that
        // holds the block's last bytes, which may hold the heap's own
        // record of the next block.)
        constexpr std::uintptr_t page = 4096;
        const auto debut = (reinterpret_cast<std::uintptr_t>(donnees_ + taille) + page - 1) & ~(page - 1);
        const auto fin = (reinterpret_cast<std::uintptr_t>(donnees_ + place) - 16) & ~(page - 1);
        if (fin > debut)
            rendre_pages(debut, fin);
        capacite_ = taille;
        return;
    }
    // Shrinking gives the end back in place: the bytes keep their place in
    // the block (realloc keeps a block's start, and copies from it if it
    // ever moves the block).
    const auto decalage = static_cast<std::size_t>(donnees_ - bloc_);
    if (void* p = std::realloc(bloc_, decalage + taille)) {
        bloc_ = static_cast<char*>(p);
        donnees_ = bloc_ + decalage;
        capacite_ = taille;
    }
}
