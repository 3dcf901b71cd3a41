#include "wordlist/liste_chaines.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

ListeChaines::ListeChaines(std::string tampon, std::vector<std::size_t> debuts, std::vector<std::size_t> longueurs)
    : tampon_(std::move(tampon)), debuts_(std::move(debuts)), longueurs_(std::move(longueurs))
{
    if (debuts_.size() != longueurs_.size())
        throw std::out_of_range("ListeChaines: as many starts as lengths are needed");
    for (std::size_t i = 0; i < debuts_.size(); ++i) {
        if (debuts_[i] > tampon_.size() || longueurs_[i] > tampon_.size() - debuts_[i])
            throw std::out_of_range("ListeChaines: a line leaves its buffer");
    }
}

void ListeChaines::push_back(std::string_view texte)
{
    const char* const base = tampon_.data();
    const bool interne = !texte.empty() && std::less_equal<>{}(base, texte.data())
                         && std::less<>{}(texte.data(), base + tampon_.size());
    const std::size_t debut = tampon_.size();
    if (interne) {
        // Growing the buffer may move it: find the text again afterwards.
        const auto decalage = static_cast<std::size_t>(texte.data() - base);
        if (tampon_.capacity() - debut < texte.size())
            tampon_.reserve(debut + texte.size());
        tampon_.append(tampon_.data() + decalage, texte.size());
    } else {
        tampon_.append(texte);
    }
    debuts_.push_back(debut);
    longueurs_.push_back(texte.size());
}

void ListeChaines::clear()
{
    std::string().swap(tampon_);
    std::vector<std::size_t>().swap(debuts_);
    std::vector<std::size_t>().swap(longueurs_);
}

void ListeChaines::reserve(std::size_t elements, std::size_t octets)
{
    // At least doubling, so that callers who reserve a little more before
    // each batch of additions still add in amortised constant time.
    if (elements > debuts_.capacity()) {
        const std::size_t capacite = std::max(elements, 2 * debuts_.capacity());
        debuts_.reserve(capacite);
        longueurs_.reserve(capacite);
    }
    tampon_.reserve(octets);
}

std::size_t ListeChaines::octets_utilises() const
{
    return tampon_.size() + (debuts_.size() + longueurs_.size()) * sizeof(std::size_t);
}

std::vector<std::string> ListeChaines::en_vecteur() const
{
    std::vector<std::string> v;
    v.reserve(size());
    for (std::size_t i = 0; i < size(); ++i)
        v.emplace_back((*this)[i]);
    return v;
}
