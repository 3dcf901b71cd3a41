// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlist/extraits.h"

#include <cstdint>
#include <vector>

namespace {

// Cuts an extract in one pass over the list: each entry goes through a test chosen by extraire,
// and the indices of those that pass, in the order visited, are handed to selection.
template <class Prend>
ListeChaines parcourir(const ListeChaines& mots, const std::function<void(std::size_t)>& progres, Prend prend)
{
    std::vector<std::uint32_t> pris;
    mots.pour_chaque([&](std::size_t i, std::string_view mot) {
        if (!prend(mot))
            return;
        pris.push_back(static_cast<std::uint32_t>(i));
        // Checked only after an entry is taken, so 0 is never reported; 250 matches report 100 and
        // 200, but not the final 250.
        if (pris.size() % 100 == 0 && progres)
            progres(pris.size());
    });
    return mots.selection(std::move(pris));
}

}  // namespace

ListeChaines extraire(const ListeChaines& mots, std::string_view debut, std::string_view contenu,
                      const std::function<void(std::size_t)>& progres)
{
    if (!debut.empty())
        return parcourir(mots, progres, [debut](std::string_view mot) { return mot.starts_with(debut); });
    if (contenu.size() == 1) {
        // One byte: a search for that byte alone, without comparing the rest.
        return parcourir(mots, progres, [c = contenu[0]](std::string_view mot) {
            return mot.find(c) != std::string_view::npos;
        });
    }
    // An empty `contenu` is found at position 0 of any entry, so two empty texts select the whole
    // list.
    return parcourir(mots, progres,
                     [contenu](std::string_view mot) { return mot.find(contenu) != std::string_view::npos; });
}
