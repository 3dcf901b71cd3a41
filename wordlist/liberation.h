// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Freeing large lists away from the window's thread, and reusing their
// memory for the next load.
//
// A loaded word list holds tens of megabytes in a few blocks; giving them
// back to the system costs the thread that drops the last reference. The
// window hands the lists it replaces to one worker thread that destroys
// them there. The worker drains what it was given before the program ends.
//
// The large blocks of a list just freed are kept for a couple of seconds
// rather than given back at once: a player who changes the length of the
// words, or reloads the list, reads the same file again, and its bytes then
// land on memory already in use instead of fresh pages, which the system
// must clear first (and which a virtual machine may have to fetch from its
// host). The worker gives back what the next loads did not take.

#include "wordlist/interrupteurs.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace details {

// Queues `objet` for the worker, which drops this reference to it.
void confier_au_liberateur(std::shared_ptr<void> objet);

}  // namespace details

// Takes `objet` (moved in) and destroys it on the worker thread. The object
// must not need the caller's thread (no Qt object, no view into the caller).
template <class T>
void liberer_en_arriere_plan(T&& objet)
{
    static_assert(!std::is_lvalue_reference_v<T>, "the object is moved to the worker");
    if (!interrupteurs::liberation) {
        [[maybe_unused]] std::decay_t<T> ici(std::forward<T>(objet));
        return;
    }
    details::confier_au_liberateur(std::make_shared<std::decay_t<T>>(std::forward<T>(objet)));
}

// The large blocks freed lately, as malloc gave them, each with the room
// that its owner can use in it.
namespace blocs_recents {

// How long a freed block is kept for the next load, unless set otherwise.
inline constexpr int duree_ms = 2000;

// Sets how long the blocks kept from now on stay kept, in milliseconds (at
// least 1): a test keeps them for as long as it needs them, or sees them
// given back without waiting.
void definir_duree(int millisecondes);

// Keeps the malloc block `bloc`, which offers `place` bytes of room whose
// first `en_memoire` may be in memory, for the next load; returns false
// when it is not kept (mostly out of memory, or nobody to give it back
// later), and the caller frees it.
bool garder(void* bloc, std::size_t place, std::size_t en_memoire);
// Returns a kept block offering from `au_moins` to `au_plus` bytes of room,
// taken out of the keep; nullptr if none. Of those, the
// one with the most of the bytes asked for already in memory (fresh pages
// are what a load pays for), then the smallest. The lists handed to the
// worker are destroyed first, so that the load that follows the
// replacement of a list finds that list's blocks.
void* reprendre(std::size_t au_moins, std::size_t au_plus);
// Frees every kept block now.
void vider();
// Returns the room of the blocks kept now.
std::size_t octets_gardes();

}  // namespace blocs_recents
