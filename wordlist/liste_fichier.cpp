#include "wordlist/liste_fichier.h"

#include "wordlist/balayage.h"
#include "wordlist/texte.h"
#include "wordlist/texte_details.h"

#include <array>
#include <bit>
#include <cstring>
#include <vector>

namespace {

using details::sans_espaces;

// The two fields of a line as the field extraction with ";" gives them once
// the line is trimmed and its first comma read as ";", without copying the
// line: the fields are the texts between the first three delimiters of the
// line opened and closed by one delimiter each. The same pass over the line
// tells, for each field, whether the encoding repair would change it: when
// it holds a marker byte and a repaired sequence. (No repaired sequence
// holds a delimiter or a blank, so a sequence of the line lies in a field.)
struct Champs {
    std::string_view entree;
    std::string_view definition;
    std::array<bool, 2> a_reparer{};
};

Champs champs_de_ligne(std::string_view ligne)
{
    const std::string_view t = rogner_controles(ligne);
    if (t.empty())
        return {};
    const char* const p = t.data();
    const std::size_t n = t.size();

    // The first three delimiters: every ";" and the first ",".
    std::array<std::size_t, 3> delimiteurs{};
    std::size_t nb = 0;
    bool virgule_vue = false;
    std::array<bool, 2> marqueur{};
    std::array<bool, 2> sequence{};
    for (std::size_t i = 0; i < n && nb < delimiteurs.size(); i += balayage::largeur) {
        std::uint32_t vus = balayage::masque<';', ',', 0xC2, 0xC3, 0xE2, 0xC5>(p, i, n);
        while (vus != 0) {
            const std::size_t j = i + static_cast<std::size_t>(std::countr_zero(vus));
            vus &= vus - 1;
            const char c = p[j];
            if (c == ';' || (c == ',' && !virgule_vue)) {
                virgule_vue = virgule_vue || c == ',';
                delimiteurs[nb++] = j;
                if (nb == delimiteurs.size())
                    break;
            } else if (details::tete_de_sequence(c)) {
                // Field 1 runs up to the first delimiter, or to the second
                // when the line begins with one.
                const std::size_t champ = nb - (nb > 0 && delimiteurs[0] == 0 ? 1 : 0);
                if (champ < 2) {
                    marqueur[champ] = marqueur[champ] || details::est_marqueur(c);
                    sequence[champ] = sequence[champ] || details::sequence_en(t, j);
                }
            }
        }
    }

    // -1 stands for the delimiter put in front, n for the one at the end.
    // When fewer than three were found, all of them were.
    std::array<std::ptrdiff_t, 3> bornes{};
    std::size_t k = 0;
    if (nb == 0 || delimiteurs[0] != 0)
        bornes[k++] = -1;
    for (std::size_t d = 0; d < nb && k < bornes.size(); ++d)
        bornes[k++] = static_cast<std::ptrdiff_t>(delimiteurs[d]);
    if (k < bornes.size() && (nb == 0 || delimiteurs[nb - 1] != n - 1))
        bornes[k++] = static_cast<std::ptrdiff_t>(n);

    auto champ = [&](std::size_t c) -> std::string_view {
        if (k < c + 2)
            return {};
        const auto debut = static_cast<std::size_t>(bornes[c] + 1);
        return sans_espaces(t.substr(debut, static_cast<std::size_t>(bornes[c + 1]) - debut));
    };
    return {champ(0), champ(1), {marqueur[0] && sequence[0], marqueur[1] && sequence[1]}};
}

// Returns the field repaired: the field itself when the repair would change
// nothing, else `copie`.
std::string_view repare(std::string_view champ, bool a_reparer, std::string& copie)
{
    if (!a_reparer)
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
    const char* const p = octets.data();
    std::size_t n = octets.size();
    std::vector<std::size_t> debuts;
    std::vector<std::size_t> longueurs;
    std::size_t debut = 0;                          // of the line being read
    std::size_t lf_apres_cr = std::string::npos;    // already ended its line
    bool nul = false;
    for (std::size_t i = 0; i < n && !nul; i += balayage::largeur) {
        std::uint32_t fins = balayage::masque<'\r', '\n', '\0'>(p, i, n);
        while (fins != 0) {
            const std::size_t j = i + static_cast<std::size_t>(std::countr_zero(fins));
            fins &= fins - 1;
            if (p[j] == '\0') {
                n = j;
                nul = true;
                break;
            }
            if (j == lf_apres_cr)
                continue;
            debuts.push_back(debut);
            longueurs.push_back(j - debut);
            debut = j + 1;
            if (p[j] == '\r' && j + 1 < n && p[j + 1] == '\n') {
                lf_apres_cr = j + 1;
                debut = j + 2;
            }
        }
    }
    if (debut < n) {
        debuts.push_back(debut);
        longueurs.push_back(n - debut);
    }
    if (nul) {
        octets.resize(n);
        if (octets.capacity() / 2 > n)
            octets.shrink_to_fit();
    }
    return ListeChaines(std::move(octets), std::move(debuts), std::move(longueurs));
}

bool analyser_ligne(std::string_view ligne, int longueur_min, std::string& entree, std::string& definition)
{
    const Champs champs = champs_de_ligne(ligne);
    entree.assign(champs.entree);
    if (champs.a_reparer[0])
        CorrigerEncodage(entree);
    if (trop_court(entree, longueur_min))
        return false;
    definition.assign(champs.definition);
    if (champs.a_reparer[1])
        CorrigerEncodage(definition);
    return true;
}

void analyser_lignes(const ListeChaines& lignes, int longueur_min, ListeChaines& mots, ListeChaines& definitions)
{
    // A line gives each list at most its own bytes. The room reserved and
    // not written is never touched, so it costs no memory, and the lists
    // need not grow (and copy themselves) while the lines are read.
    mots.reserve(mots.size() + lignes.size(), mots.octets_tampon() + lignes.octets_tampon());
    definitions.reserve(definitions.size() + lignes.size(), definitions.octets_tampon() + lignes.octets_tampon());
    std::string copie_entree;
    std::string copie_definition;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const Champs champs = champs_de_ligne(lignes[i]);
        const std::string_view entree = repare(champs.entree, champs.a_reparer[0], copie_entree);
        if (trop_court(entree, longueur_min))
            continue;
        mots.push_back(entree);
        definitions.push_back(repare(champs.definition, champs.a_reparer[1], copie_definition));
    }
}

ListeLue lire_liste(std::string octets, int longueur_min)
{
    ListeLue lue;
    lue.lignes = decouper_lignes(std::move(octets));
    analyser_lignes(lue.lignes, longueur_min, lue.mots, lue.definitions);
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
