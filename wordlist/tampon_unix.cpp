// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlist/tampon_systeme.h"

#include <malloc.h>
#include <sys/mman.h>

// Wraps malloc_usable_size and madvise, keeping no state between calls.
std::size_t tampon_systeme::taille_utilisable(void* bloc)
{
    return malloc_usable_size(bloc);
}

void tampon_systeme::rendre_pages(std::uintptr_t debut, std::uintptr_t fin)
{
    // The range stays mapped, so the block remains the caller's to free; madvise requires `debut`
    // to be page-aligned.
    madvise(reinterpret_cast<void*>(debut), fin - debut, MADV_DONTNEED);
}

// Without MADV_HUGEPAGE the body is empty, hence the maybe_unused parameters.
void tampon_systeme::demander_grandes_pages([[maybe_unused]] void* debut, [[maybe_unused]] std::size_t taille)
{
#ifdef MADV_HUGEPAGE
    madvise(debut, taille, MADV_HUGEPAGE);
#endif
}
