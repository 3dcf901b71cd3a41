#pragma once
// Cutting an extract out of a list: the entries that begin with a text, or
// the entries that contain it, compared byte for byte without folding.

#include "wordlist/liste_chaines.h"

#include <cstddef>
#include <functional>
#include <string_view>

// Appends to `extrait` the entries of `mots` that begin with `debut` when it
// is not empty, else the entries that contain `contenu`. `progres` is called
// each time the count reaches a multiple of 100. Returns the count.
std::size_t extraire(const ListeChaines& mots, std::string_view debut, std::string_view contenu,
                     ListeChaines& extrait,
                     const std::function<void(std::size_t)>& progres = {});
