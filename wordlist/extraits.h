// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Cutting an extract out of a list: the entries that begin with a text, or
// the entries that contain it, compared byte for byte without folding.

#include "wordlist/liste_chaines.h"

#include <cstddef>
#include <functional>
#include <string_view>

// Returns the entries of `mots` that begin with `debut` when it is not
// empty, else the entries that contain `contenu`, in order; the extract
// reads them from the store of `mots` (nothing is copied but their indices).
// `progres` is called each time the count reaches a multiple of 100.
ListeChaines extraire(const ListeChaines& mots, std::string_view debut, std::string_view contenu,
                      const std::function<void(std::size_t)>& progres = {});
