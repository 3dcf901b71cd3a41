// The word-list reader on any bytes: lines cut by the rules, two parallel
// lists, every kept entry long enough, nothing read past a NUL byte. The
// first byte chooses the minimum length (item -1 to 4 of the length group).

#include "wordlist/liste_fichier.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    if (taille < 1)
        return 0;
    const int longueur_min = longueur_min_pour_choix(static_cast<int>(donnees[0] % 6) - 1);
    std::string octets(reinterpret_cast<const char*>(donnees + 1), taille - 1);
    const std::size_t fin = octets.find('\0') == std::string::npos ? octets.size() : octets.find('\0');

    const ListeChaines lignes = decouper_lignes(octets);
    std::size_t lus = 0;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const std::string_view l = lignes[i];
        if (l.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
            std::abort();
        lus += l.size();
    }
    if (lus > fin)
        std::abort();

    ListeChaines mots;
    ListeChaines definitions;
    analyser_lignes(lignes, longueur_min, mots, definitions);
    if (mots.size() != definitions.size() || mots.size() > lignes.size())
        std::abort();
    for (std::size_t i = 0; i < mots.size(); ++i) {
        if (static_cast<long long>(mots[i].size()) < longueur_min)
            std::abort();
    }

    const ListeLue lue = lire_liste(std::move(octets), longueur_min);
    if (lue.lignes.size() != lignes.size() || lue.mots.size() != mots.size())
        std::abort();
    return 0;
}
