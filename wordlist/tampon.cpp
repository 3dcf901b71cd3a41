// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlist/tampon.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#ifndef _WIN32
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
    void* bloc = std::malloc(grand ? capacite + grande_page : capacite);
    if (bloc == nullptr)
        throw std::bad_alloc();
    bloc_ = static_cast<char*>(bloc);
    donnees_ = bloc_;
    if (grand) {
        donnees_ = debut_aligne(bloc_);
#ifdef MADV_HUGEPAGE
        madvise(donnees_, arrondi_page(capacite), MADV_HUGEPAGE);
#endif
    }
    capacite_ = capacite;
}

Tampon::~Tampon()
{
    std::free(bloc_);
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
        std::free(bloc_);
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
        std::free(std::exchange(bloc_, nullptr));
        donnees_ = nullptr;
        capacite_ = 0;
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
