#include "wordlist/liste_fichier.h"

#include "wordlist/balayage.h"
#include "wordlist/texte.h"
#include "wordlist/texte_details.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool trop_court(std::size_t longueur, int longueur_min)
{
    return static_cast<long long>(longueur) < static_cast<long long>(longueur_min);
}

// Appends the field, repaired, to `annexe`.
void reparer_dans(std::string_view champ, std::string& annexe)
{
    const std::size_t avant = annexe.size();
    if (details::corriger_en_un_passage(champ, annexe))
        return;
    annexe.resize(avant);
    std::string copie(champ);
    CorrigerEncodage(copie);
    annexe += copie;
}

// Builds the store of a text: its lines, and a record for each kept line.
class Lecteur {
public:
    Lecteur(details::Stockage& s, std::size_t n, int longueur_min)
        : s_(s), p_(s.octets.data()), longueur_min_(longueur_min)
    {
        // At most one line per byte, and one more: the tables are reserved
        // at that size, and only the part written becomes memory.
        s_.debuts = Tableau<std::uint32_t>(n + 2);
        s_.fiches = Tableau<details::Fiche>(n + 1);
    }

    void ligne(std::size_t debut, std::size_t fin)
    {
        s_.debuts.ajouter(static_cast<std::uint32_t>(debut));
        const Champs champs = champs_de_ligne(std::string_view(p_ + debut, fin - debut));
        details::Fiche f{};
        const std::size_t i = s_.fiches.size();
        const std::size_t avant = s_.annexe.size();
        if (!placer(f, i, 0, champs.entree, champs.a_reparer[0])) {
            s_.annexe.resize(avant);
            return;
        }
        placer(f, i, 1, champs.definition, champs.a_reparer[1]);
        s_.fiches.ajouter(f);
    }

    void finir(std::size_t n)
    {
        s_.debuts.ajouter(static_cast<std::uint32_t>(n));
        s_.debuts.ajuster();
        s_.fiches.ajuster();
        s_.annexe.shrink_to_fit();
        s_.longues.shrink_to_fit();
    }

private:
    // Records field c of record i; false when it is an entry too short.
    bool placer(details::Fiche& f, std::size_t i, int c, std::string_view champ, bool a_reparer)
    {
        std::size_t debut = 0;
        std::size_t longueur = champ.size();
        if (a_reparer) {
            debut = s_.annexe.size();
            reparer_dans(champ, s_.annexe);
            longueur = s_.annexe.size() - debut;
        } else if (!champ.empty()) {
            debut = static_cast<std::size_t>(champ.data() - p_);
        }
        if (c == 0 && trop_court(longueur, longueur_min_))
            return false;
        s_.placer(f, i, c, debut, longueur, a_reparer);
        return true;
    }

    details::Stockage& s_;
    const char* const p_;
    const int longueur_min_;
};

}  // namespace

bool analyser_ligne(std::string_view ligne, int longueur_min, std::string& entree, std::string& definition)
{
    const Champs champs = champs_de_ligne(ligne);
    entree.assign(champs.entree);
    if (champs.a_reparer[0])
        CorrigerEncodage(entree);
    if (trop_court(entree.size(), longueur_min))
        return false;
    definition.assign(champs.definition);
    if (champs.a_reparer[1])
        CorrigerEncodage(definition);
    return true;
}

ListeLue lire_tampon(Tampon octets, std::size_t taille, int longueur_min)
{
    auto s = std::make_shared<details::Stockage>();
    s->octets = std::move(octets);
    const char* const p = s->octets.data();
    std::size_t n = taille;
    Lecteur lecteur(*s, n, longueur_min);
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
            lecteur.ligne(debut, j);
            debut = j + 1;
            if (p[j] == '\r' && j + 1 < n && p[j + 1] == '\n') {
                lf_apres_cr = j + 1;
                debut = j + 2;
            }
        }
    }
    if (debut < n)
        lecteur.ligne(debut, n);
    lecteur.finir(n);
    s->taille_texte = n;
    // The bytes after a NUL are never read.
    s->octets.ajuster(n);

    ListeLue lue;
    lue.lignes = ListeChaines::lignes_de(s);
    lue.mots = ListeChaines::entrees_de(s);
    lue.definitions = ListeChaines::definitions_de(std::move(s));
    return lue;
}

ListeLue lire_liste(std::string_view octets, int longueur_min)
{
    if (octets.size() > taille_liste_max)
        throw std::length_error("lire_liste: more than 4 GiB");
    return lire_tampon(Tampon::copie_de(octets), octets.size(), longueur_min);
}

ResultatLecture lire_fichier_liste(const std::string& chemin, int longueur_min)
{
    ResultatLecture r;
    auto echec = [&r](ResultatLecture::Etat etat, int erreur) {
        r.etat = etat;
        if (erreur != 0)
            r.erreur = std::strerror(erreur);
        return std::move(r);
    };
    const int fd = open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return echec(ResultatLecture::Etat::illisible, errno);
    struct Fermeture {
        int fd;
        ~Fermeture() { close(fd); }
    } fermeture{fd};

    struct stat etat{};
    if (fstat(fd, &etat) != 0)
        return echec(ResultatLecture::Etat::illisible, errno);
    const auto annoncee = etat.st_size > 0 ? static_cast<std::uint64_t>(etat.st_size) : 0;
    if (annoncee > taille_liste_max)
        return echec(ResultatLecture::Etat::trop_grande, 0);
    try {
        // Read straight into the store's buffer, one byte of room more than
        // announced so that a file that grew is seen, and read whole.
        Tampon octets(static_cast<std::size_t>(annoncee) + 1);
        std::size_t lus = 0;
        for (;;) {
            if (lus == octets.capacite()) {
                if (lus > taille_liste_max)
                    return echec(ResultatLecture::Etat::trop_grande, 0);
                octets.agrandir(std::max<std::size_t>(2 * lus, 64 * 1024));
            }
            const ssize_t k = read(fd, octets.data() + lus, octets.capacite() - lus);
            if (k < 0) {
                if (errno == EINTR)
                    continue;
                return echec(ResultatLecture::Etat::illisible, errno);
            }
            if (k == 0)
                break;
            lus += static_cast<std::size_t>(k);
        }
        if (lus > taille_liste_max)
            return echec(ResultatLecture::Etat::trop_grande, 0);
        r.liste = lire_tampon(std::move(octets), lus, longueur_min);
    } catch (const std::bad_alloc&) {
        return echec(ResultatLecture::Etat::illisible, ENOMEM);
    }
    return r;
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
