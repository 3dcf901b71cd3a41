#include "wordlist/liste_fichier.h"

#include "wordlist/texte.h"
#include "wordlist/texte_details.h"

#include <array>
#include <cstring>
#include <vector>

namespace {

std::size_t chercher_octet(const std::string& texte, char octet, std::size_t depuis)
{
    if (depuis >= texte.size())
        return texte.size();
    const void* trouve = std::memchr(texte.data() + depuis, octet, texte.size() - depuis);
    return trouve == nullptr ? texte.size() : static_cast<std::size_t>(static_cast<const char*>(trouve) - texte.data());
}

std::string_view sans_espaces(std::string_view texte)
{
    const std::size_t premier = texte.find_first_not_of(' ');
    if (premier == std::string_view::npos)
        return {};
    return texte.substr(premier, texte.find_last_not_of(' ') - premier + 1);
}

// The two fields of a line as the field extraction with ";" gives them once
// the line is trimmed and its first comma read as ";", without copying the
// line: the fields are the texts between the first three delimiters of the
// line opened and closed by one delimiter each.
struct Champs {
    std::string_view entree;
    std::string_view definition;
};

Champs champs_de_ligne(std::string_view ligne)
{
    const std::string_view t = rogner_controles(ligne);
    if (t.empty())
        return {};
    const std::size_t virgule = t.find(',');
    auto est_delimiteur = [&](std::size_t p) { return t[p] == ';' || p == virgule; };
    auto prochain = [&](std::size_t depuis) {
        const std::size_t p = t.find(';', depuis);
        return (virgule != std::string_view::npos && virgule >= depuis && virgule < p) ? virgule : p;
    };

    // -1 stands for the delimiter put in front, t.size() for the one at the end.
    std::array<std::ptrdiff_t, 3> bornes{};
    std::size_t nb = 0;
    if (!est_delimiteur(0))
        bornes[nb++] = -1;
    std::size_t depuis = 0;
    while (nb < bornes.size()) {
        const std::size_t p = prochain(depuis);
        if (p == std::string_view::npos) {
            if (!est_delimiteur(t.size() - 1))
                bornes[nb++] = static_cast<std::ptrdiff_t>(t.size());
            break;
        }
        bornes[nb++] = static_cast<std::ptrdiff_t>(p);
        depuis = p + 1;
    }

    auto champ = [&](std::size_t k) -> std::string_view {
        if (nb < k + 2)
            return {};
        const auto debut = static_cast<std::size_t>(bornes[k] + 1);
        return sans_espaces(t.substr(debut, static_cast<std::size_t>(bornes[k + 1]) - debut));
    };
    return {champ(0), champ(1)};
}

// Returns the field repaired; the view is the field itself when the repair
// would change nothing, else `copie`.
std::string_view repare(std::string_view champ, std::string& copie)
{
    if (!details::encodage_a_corriger(champ))
        return champ;
    copie.assign(champ);
    CorrigerEncodage(copie);
    return copie;
}

bool trop_court(std::string_view entree, int longueur_min)
{
    return static_cast<long long>(entree.size()) < static_cast<long long>(longueur_min);
}

}  // namespace

ListeChaines decouper_lignes(std::string octets)
{
    const std::size_t nul = octets.find('\0');
    if (nul != std::string::npos) {
        octets.resize(nul);
        if (octets.capacity() / 2 > nul)
            octets.shrink_to_fit();
    }

    const std::size_t n = octets.size();
    std::vector<std::size_t> debuts;
    std::vector<std::size_t> longueurs;
    std::size_t cr = chercher_octet(octets, '\r', 0);
    std::size_t lf = chercher_octet(octets, '\n', 0);
    std::size_t pos = 0;
    while (pos < n) {
        if (cr < pos)
            cr = chercher_octet(octets, '\r', pos);
        if (lf < pos)
            lf = chercher_octet(octets, '\n', pos);
        const std::size_t fin = std::min(cr, lf);
        debuts.push_back(pos);
        longueurs.push_back(fin - pos);
        if (fin == n)
            break;
        pos = fin + 1;
        if (octets[fin] == '\r' && pos < n && octets[pos] == '\n')
            ++pos;
    }
    return ListeChaines(std::move(octets), std::move(debuts), std::move(longueurs));
}

bool analyser_ligne(std::string_view ligne, int longueur_min, std::string& entree, std::string& definition)
{
    const Champs champs = champs_de_ligne(ligne);
    entree.assign(champs.entree);
    CorrigerEncodage(entree);
    if (trop_court(entree, longueur_min))
        return false;
    definition.assign(champs.definition);
    CorrigerEncodage(definition);
    return true;
}

void analyser_lignes(const ListeChaines& lignes, int longueur_min, ListeChaines& mots, ListeChaines& definitions)
{
    mots.reserve(mots.size() + lignes.size(), 0);
    definitions.reserve(definitions.size() + lignes.size(), 0);
    std::string copie_entree;
    std::string copie_definition;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const Champs champs = champs_de_ligne(lignes[i]);
        const std::string_view entree = repare(champs.entree, copie_entree);
        if (trop_court(entree, longueur_min))
            continue;
        mots.push_back(entree);
        definitions.push_back(repare(champs.definition, copie_definition));
    }
}

ListeLue lire_liste(std::string octets, int longueur_min)
{
    ListeLue lue;
    lue.lignes = decouper_lignes(std::move(octets));
    analyser_lignes(lue.lignes, longueur_min, lue.mots, lue.definitions);
    lue.lignes.ajuster();
    lue.mots.ajuster();
    lue.definitions.ajuster();
    return lue;
}

int longueur_min_pour_choix(int index)
{
    constexpr std::array<int, 4> longueurs{1, 5, 7, 9};
    if (index < 0 || index >= static_cast<int>(longueurs.size()))
        return 1;
    return longueurs[static_cast<std::size_t>(index)];
}

std::string format_nombre(std::size_t n)
{
    if (n < 1000)
        return " " + std::to_string(n);
    std::string bas = std::to_string(n % 1000);
    bas.insert(0, 3 - bas.size(), '0');
    return std::to_string(n / 1000) + " " + bas;
}

std::string texte_nombre_mots(std::size_t n)
{
    return format_nombre(n) + " mots ou expressions";
}
