#include "wordlist/extraits.h"

namespace {

template <class Prend>
std::size_t parcourir(const ListeChaines& mots, ListeChaines& extrait,
                      const std::function<void(std::size_t)>& progres, Prend prend)
{
    // At most every entry: room reserved and not written costs no memory,
    // and the extract need not grow (and copy itself) on the way.
    extrait.reserve(extrait.size() + mots.size(), extrait.octets_tampon() + mots.octets_tampon());
    std::size_t n = 0;
    for (std::size_t i = 0; i < mots.size(); ++i) {
        const std::string_view mot = mots[i];
        if (!prend(mot))
            continue;
        extrait.push_back(mot);
        ++n;
        if (n % 100 == 0 && progres)
            progres(n);
    }
    return n;
}

}  // namespace

std::size_t extraire(const ListeChaines& mots, std::string_view debut, std::string_view contenu,
                     ListeChaines& extrait, const std::function<void(std::size_t)>& progres)
{
    if (&mots == &extrait) {
        // Cutting a list into itself would read what it appends.
        const ListeChaines copie = mots;
        return extraire(copie, debut, contenu, extrait, progres);
    }
    if (!debut.empty())
        return parcourir(mots, extrait, progres, [debut](std::string_view mot) { return mot.starts_with(debut); });
    if (contenu.size() == 1) {
        // One byte: a search for that byte alone, without comparing the rest.
        return parcourir(mots, extrait, progres, [c = contenu[0]](std::string_view mot) {
            return mot.find(c) != std::string_view::npos;
        });
    }
    return parcourir(mots, extrait, progres,
                     [contenu](std::string_view mot) { return mot.find(contenu) != std::string_view::npos; });
}
