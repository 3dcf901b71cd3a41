// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlist/liste_chaines.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>

using details::Fiche;
using details::Stockage;

// Binary search for the pair (cle, 0), which sorts at or before the one pair holding that key.
std::size_t Stockage::longueur_de(std::size_t cle) const
{
    // Records are built in order, so the table is sorted by key.
    const auto it = std::lower_bound(longues.begin(), longues.end(), std::pair<std::uint64_t, std::uint64_t>(cle, 0));
    // No test for a missing key: champ asks only when the fifteen length bits are all set, and
    // only placer_longue writes that mark, together with its pair.
    return static_cast<std::size_t>(it->second);
}

// Example: a 40000-byte definition of record 5 in the side buffer gets the length 0xFFFF and the
// pair (11, 40000). A length of exactly 32767 comes here too, since it equals the mark.
void Stockage::placer_longue(Fiche& f, std::size_t i, int c, std::size_t longueur, std::uint16_t bit)
{
    f.longueur[c] = static_cast<std::uint16_t>(longueur_longue | bit);
    // Keys must arrive in increasing order, field 0 before field 1, or the search in longueur_de
    // fails.
    longues.emplace_back(2 * i + static_cast<std::size_t>(c), longueur);
}

std::size_t Stockage::octets_tenus() const
{
    return octets.capacite() + annexe.capacite() + debuts.octets() + fiches.octets()
           + longues.capacity() * sizeof(longues[0]);
}

ListeChaines ListeChaines::lignes_de(std::shared_ptr<const Stockage> stockage)
{
    // Counted before the move: within one call, the pointer could be emptied before it is read.
    const std::size_t n = stockage->nb_lignes();
    return ListeChaines(std::move(stockage), Sorte::lignes, n);
}

// One item per record, so item i pairs with item i of definitions_de, but not with raw line i once
// a short line was skipped.
ListeChaines ListeChaines::entrees_de(std::shared_ptr<const Stockage> stockage)
{
    const std::size_t n = stockage->fiches.size();
    return ListeChaines(std::move(stockage), Sorte::entrees, n);
}

ListeChaines ListeChaines::definitions_de(std::shared_ptr<const Stockage> stockage)
{
    const std::size_t n = stockage->fiches.size();
    return ListeChaines(std::move(stockage), Sorte::definitions, n);
}

void ListeChaines::push_back(std::string_view texte)
{
    // A list that reads its store alone, as the entries of records of its
    // own, adds in place; any other first copies its items into a new store.
    const bool seule = stockage_ && stockage_.use_count() == 1 && !selection_ && sorte_ == Sorte::entrees
                       && stockage_->taille_texte == 0 && stockage_->nb_lignes() == 0;
    // A list without a store also comes here and gets its first one.
    if (!seule) {
        auto neuf = std::make_shared<Stockage>();
        std::size_t octets = texte.size();
        pour_chaque([&octets](std::size_t, std::string_view t) { octets += t.size(); });
        neuf->annexe.reserver(octets);
        std::shared_ptr<const Stockage> ancien = std::move(stockage_);
        const auto ancienne_selection = std::move(selection_);
        const Sorte ancienne_sorte = sorte_;
        const std::size_t n = taille_;
        // Read the old items through a list that keeps the old store alive,
        // the text to add included when it is one of them.
        ListeChaines vieux(ancien, ancienne_sorte, n);
        vieux.selection_ = ancienne_selection;
        stockage_ = std::move(neuf);
        sorte_ = Sorte::entrees;
        taille_ = 0;
        // The new store has one owner, no selection and no lines, so these calls add in place and
        // the recursion stops one level down.
        vieux.pour_chaque([this](std::size_t, std::string_view t) { push_back(t); });
        push_back(texte);
        return;
    }
    auto& s = const_cast<Stockage&>(*stockage_);
    // A record keeps its start in 32 bits; a place beyond that would be cut.
    if (s.annexe.size() + texte.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("ListeChaines: more than 4 GiB of text");
    const char* const base = s.annexe.data();
    // std::less orders unrelated pointers too, which the built-in < does not promise.
    const bool interne = !texte.empty() && std::less_equal<>{}(base, texte.data())
                         && std::less<>{}(texte.data(), base + s.annexe.size());
    const std::size_t debut = s.annexe.size();
    if (interne) {
        // Growing the buffer may move it: find the text again afterwards.
        const auto decalage = static_cast<std::size_t>(texte.data() - base);
        // At least doubling keeps repeated additions cheap: 100 bytes used of 104, plus 10, asks
        // for 208.
        if (s.annexe.capacite() - debut < texte.size())
            s.annexe.reserver(std::max(debut + texte.size(), 2 * s.annexe.capacite()));
        std::memmove(s.annexe.data() + debut, s.annexe.data() + decalage, texte.size());
        s.annexe.allonger(texte.size());
    } else {
        s.annexe.ajouter(texte.data(), texte.size());
    }
    Fiche f{};
    const std::size_t i = s.fiches.size();
    // The index is the record count before adding, as the key of a long text needs.
    s.placer(f, i, 0, debut, texte.size(), true);
    s.placer(f, i, 1, 0, 0, true);
    s.fiches.ajouter_en_grandissant(f);
    ++taille_;
}

void ListeChaines::clear()
{
    stockage_.reset();
    selection_.reset();
    taille_ = 0;
    sorte_ = Sorte::entrees;
}

ListeChaines ListeChaines::selection(std::vector<std::uint32_t> indices) const
{
    // The empty result holds no store, so it keeps none alive.
    if (indices.empty())
        return {};
    // Indices are composed, so reading goes through one table: [2, 0] over the selection [4, 7, 9]
    // becomes [9, 4]. They must be below size(); nothing checks it.
    if (selection_) {
        for (std::uint32_t& i : indices)
            i = (*selection_)[i];
    }
    ListeChaines l(stockage_, sorte_, indices.size());
    l.selection_ = std::make_shared<const std::vector<std::uint32_t>>(std::move(indices));
    return l;
}

std::size_t ListeChaines::octets_utilises() const
{
    // Lists sharing a store each count it whole, so their sums exceed the memory in use.
    return (stockage_ ? stockage_->octets_tenus() : 0) + (selection_ ? selection_->size() * sizeof(std::uint32_t) : 0);
}

std::vector<std::string> ListeChaines::en_vecteur() const
{
    std::vector<std::string> v;
    v.reserve(size());
    pour_chaque([&v](std::size_t, std::string_view t) { v.emplace_back(t); });
    return v;
}
