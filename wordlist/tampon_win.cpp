// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlist/tampon_systeme.h"

#include <malloc.h>
#include <windows.h>

std::size_t tampon_systeme::taille_utilisable(void* bloc)
{
    return _msize(bloc);
}

void tampon_systeme::rendre_pages(std::uintptr_t debut, std::uintptr_t fin)
{
    VirtualAlloc(reinterpret_cast<void*>(debut), fin - debut, MEM_RESET, PAGE_READWRITE);
}

// Windows gives large pages only to a program that holds the right to lock
// memory, which a player's account lacks: the pages stay small.
void tampon_systeme::demander_grandes_pages(void*, std::size_t) {}
