// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlist/texte.h"

#include "wordlist/balayage.h"
#include "wordlist/texte_details.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace {

struct PaireReparation {
    std::string_view cherche;
    char remplacement;
};

// Applied in this order, each as one first-occurrence replacement per pass.
// The pair for ô stands twice, so that one pass repairs up to two of them.
constexpr std::array<PaireReparation, 20> paires_reparation{{
    {"\xC3\xA9", '\xE9'},          // é
    {"\xE2\x80\x9A", '\xE9'},      // U+201A read as é
    {"\xC3\x83\xC2\xA9", '\xE9'},  // é encoded twice
    {"\xC3\xAA", '\xEA'},          // ê
    {"\xC3\xA8", '\xE8'},          // è
    {"\xC3\xAB", '\xEB'},          // ë
    {"\xC2\xB0", '\xB0'},          // °
    {"\xC3\xB4", '\xF4'},          // ô
    {"\xC3\xA7", '\xE7'},          // ç
    {"\xC3\xA0", '\xE0'},          // à
    {"\xC3\xA2", '\xE2'},          // â
    {"\xC3\xAE", '\xEE'},          // î
    {"\xC3\xAF", '\xEF'},          // ï
    {"\xC3\xB4", '\xF4'},          // ô again
    {"\xC3\xBB", '\xFB'},          // û
    {"\xC3\xB9", '\xF9'},          // ù
    {"\xC3\xBC", '\xFC'},          // ü
    {"\xC3\xB8", '\xB0'},          // ø read as °
    {"\xC5\x93", '\x9C'},          // œ
    {"\xE2\x80\x93", '\x96'},      // en dash
}};

constexpr std::size_t nb_paires = paires_reparation.size();

// For each byte, the pairs whose searched text starts with it, one bit each.
constexpr std::array<std::uint32_t, 256> paires_par_tete = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::size_t k = 0; k < nb_paires; ++k)
        t[static_cast<unsigned char>(paires_reparation[k].cherche[0])] |= std::uint32_t{1} << k;
    return t;
}();

// The four bytes that begin a searched text, numbered 0 to 3.
constexpr std::size_t numero_de_tete(unsigned char c)
{
    return c == 0xC2 ? 0 : c == 0xC3 ? 1 : c == 0xC5 ? 2 : 3;
}

// For each first byte and second byte, the pairs whose searched text starts
// with both, one bit each: most often one pair, or none.
constexpr std::array<std::array<std::uint32_t, 256>, 4> paires_par_debut = [] {
    std::array<std::array<std::uint32_t, 256>, 4> t{};
    for (std::size_t k = 0; k < nb_paires; ++k) {
        const std::string_view c = paires_reparation[k].cherche;
        t[numero_de_tete(static_cast<unsigned char>(c[0]))][static_cast<unsigned char>(c[1])] |= std::uint32_t{1}
                                                                                                   << k;
    }
    return t;
}();

// The folding table: the character at place k of the first row becomes the
// character at place k of the second.
constexpr std::string_view lettres_accentuees =
    "\xC0\xC2\xC4\xC7\xC8\xC9\xCA\xCB\xCE\xCF\xD4\xD6\xD9\xDB\xDC"
    "\xE0\xE2\xE4\xE7\xE8\xE9\xEA\xEB\xEE\xEF\xF4\xF6\xF9\xFB\xFC"
    "\xFF\xF1\xD1";
constexpr std::string_view lettres_simples = "AAACEEEEIIOOUUUaaaceeeeiioouuuynN";
static_assert(lettres_accentuees.size() == 33 && lettres_simples.size() == 33);

constexpr std::array<char, 256> table_sans_accents = [] {
    std::array<char, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[c] = static_cast<char>(c);
    for (std::size_t k = 0; k < lettres_accentuees.size(); ++k)
        t[static_cast<unsigned char>(lettres_accentuees[k])] = lettres_simples[k];
    return t;
}();

// The scans look for the bytes that begin a searched text by their values.
static_assert([] {
    for (int c = 0; c < 256; ++c) {
        if ((paires_par_tete[c] != 0) != details::tete_de_sequence(static_cast<char>(c)))
            return false;
    }
    return true;
}());

// A sequence head is worth a look only before a byte from 80 to BF.
static_assert([] {
    for (const PaireReparation& paire : paires_reparation) {
        const auto suite = static_cast<unsigned char>(paire.cherche[1]);
        if (suite < 0x80 || suite > 0xBF)
            return false;
    }
    return true;
}());

using details::est_marqueur;

}  // namespace

namespace {

// Returns the index of the first pair whose searched text starts at place
// i, or -1. The first two bytes pick the candidates from a table; the
// longer texts compare their other bytes inline.
inline int paire_en(std::string_view texte, std::size_t i)
{
    const auto tete = static_cast<unsigned char>(texte[i]);
    const std::size_t reste = texte.size() - i;
    if (paires_par_tete[tete] == 0 || reste < 2)
        return -1;
    const char* const p = texte.data() + i;
    std::uint32_t paires = paires_par_debut[numero_de_tete(tete)][static_cast<unsigned char>(p[1])];
    while (paires != 0) {
        const int k = std::countr_zero(paires);
        const std::string_view cherche = paires_reparation[static_cast<std::size_t>(k)].cherche;
        if (cherche.size() <= reste) {
            std::size_t r = 2;  // the first two bytes matched by the table
            while (r < cherche.size() && p[r] == cherche[r])
                ++r;
            if (r == cherche.size())
                return k;
        }
        paires &= paires - 1;
    }
    return -1;
}

}  // namespace

namespace {

bool remplacer_premier(std::string& texte, const PaireReparation& paire)
{
    const std::size_t p = texte.find(paire.cherche);
    if (p == std::string::npos)
        return false;
    texte[p] = paire.remplacement;
    texte.erase(p + 1, paire.cherche.size() - 1);
    return true;
}

// The repair over a doubly linked copy of the text: a replacement writes its
// byte over the first byte of the sequence and unlinks the others, so it
// moves nothing. Each pair keeps the place of its first occurrence; after a
// replacement only the three bytes in front of it can start a new one.
template <class Index>
void corriger_par_curseurs(std::string& texte)
{
    constexpr Index aucun = std::numeric_limits<Index>::max();  // no byte before
    constexpr Index retire = aucun - 1;                           // unlinked byte
    const std::size_t n = texte.size();
    char* const d = texte.data();

    std::vector<Index> suivant(n);
    std::vector<Index> precedent(n);
    std::size_t marqueurs = 0;
    for (std::size_t i = 0; i < n; ++i) {
        suivant[i] = static_cast<Index>(i + 1);
        precedent[i] = i == 0 ? aucun : static_cast<Index>(i - 1);
        marqueurs += est_marqueur(d[i]);
    }
    std::size_t longueur = n;

    auto correspond = [&](std::size_t i, std::string_view motif) {
        for (const char c : motif) {
            if (i >= n || d[i] != c)
                return false;
            i = suivant[i];
        }
        return true;
    };
    auto chercher = [&](std::string_view motif, std::size_t depuis) -> std::size_t {
        while (depuis < n) {
            const void* trouve = std::memchr(d + depuis, motif[0], n - depuis);
            if (trouve == nullptr)
                return n;
            const std::size_t i = static_cast<std::size_t>(static_cast<const char*>(trouve) - d);
            if (precedent[i] != retire && correspond(i, motif))
                return i;
            depuis = i + 1;
        }
        return n;
    };

    std::array<std::size_t, nb_paires> premier{};  // n when the pair finds nothing
    for (std::size_t k = 0; k < nb_paires; ++k)
        premier[k] = chercher(paires_reparation[k].cherche, 0);

    auto remplacer = [&](std::size_t k) {
        const PaireReparation& paire = paires_reparation[k];
        const std::size_t i = premier[k];
        marqueurs -= est_marqueur(d[i]);
        d[i] = paire.remplacement;
        marqueurs += est_marqueur(d[i]);
        std::size_t j = suivant[i];
        for (std::size_t r = 1; r < paire.cherche.size(); ++r) {
            marqueurs -= est_marqueur(d[j]);
            const std::size_t apres = suivant[j];
            precedent[j] = retire;
            j = apres;
        }
        suivant[i] = static_cast<Index>(j);
        if (j < n)
            precedent[j] = static_cast<Index>(i);
        longueur -= paire.cherche.size() - 1;

        // The longest searched text has four bytes: a new occurrence starts
        // at most three bytes in front of i.
        std::size_t avant = i;
        for (int r = 0; r < 3 && precedent[avant] != aucun; ++r)
            avant = precedent[avant];
        for (std::size_t q = 0; q < nb_paires; ++q) {
            const std::string_view motif = paires_reparation[q].cherche;
            if (premier[q] < avant)
                continue;
            if (premier[q] >= j) {
                for (std::size_t s = avant;; s = suivant[s]) {
                    if (correspond(s, motif)) {
                        premier[q] = s;
                        break;
                    }
                    if (s == i)
                        break;
                }
            } else {
                premier[q] = chercher(motif, avant);
            }
        }
    };

    std::size_t passes = 0;
    while (marqueurs > 0 && passes < longueur) {
        ++passes;
        bool change = false;
        for (std::size_t k = 0; k < nb_paires; ++k) {
            if (premier[k] < n) {
                remplacer(k);
                change = true;
            }
        }
        if (!change)
            break;
    }

    // The first byte is never unlinked: bytes are unlinked only after the
    // byte that a replacement writes.
    std::size_t w = 0;
    for (std::size_t s = 0; s < n; s = suivant[s])
        d[w++] = d[s];
    texte.resize(w);
}

}  // namespace

namespace details {

constexpr std::array<char, 256> remplacement_c3 = [] {
    std::array<char, 256> t{};
    for (const PaireReparation& paire : paires_reparation) {
        const char r = paire.remplacement;
        if (paire.cherche.size() == 2 && paire.cherche[0] == '\xC3' && r != '\xB0')
            t[static_cast<unsigned char>(paire.cherche[1])] = r;
    }
    return t;
}();

bool encodage_a_corriger(std::string_view texte)
{
    const char* const p = texte.data();
    const std::size_t n = texte.size();
    bool marqueur = false;
    bool sequence = false;
    for (std::size_t i = 0; i < n; i += balayage::largeur) {
        std::uint32_t tetes = balayage::masque<0xC2, 0xC3, 0xE2, 0xC5>(p, i, n);
        while (tetes != 0) {
            const std::size_t j = i + static_cast<std::size_t>(std::countr_zero(tetes));
            tetes &= tetes - 1;
            marqueur = marqueur || est_marqueur(p[j]);
            sequence = sequence || paire_en(texte, j) >= 0;
            if (marqueur && sequence)
                return true;
        }
    }
    return false;
}

static_assert(place_corriger_vers >= balayage::largeur);

std::size_t corriger_vers(std::string_view texte, char* d, std::size_t lisibles)
{
    // No searched text overlaps another, so replacing them all from left
    // to right gives what the passes give, each pass taking the next
    // occurrence of each pair, unless a replacement makes a new sequence
    // with its neighbours: a "\xE2" written before "\x80\x9A" or
    // "\x80\x93", a "\xB0" written after "\xC2". The passes go on while
    // the text holds a marker byte, and every searched text but the one of
    // "œ" holds one, so the first pass always runs, and the passes that a
    // second "œ" needs might not.
    const char* const p = texte.data();
    const std::size_t n = texte.size();
    lisibles = std::max(lisibles, n);
    std::size_t w = 0;      // bytes written
    std::size_t copie = 0;  // the bytes before it are written
    // Short runs are copied sixteen bytes at a time, into the room after
    // the text's length.
    auto copier = [&](std::size_t jusqu_a) {
        const std::size_t k = jusqu_a - copie;
        if (k <= balayage::largeur && copie + balayage::largeur <= lisibles)
            std::memcpy(d + w, p + copie, balayage::largeur);
        else if (k != 0)
            std::memcpy(d + w, p + copie, k);
        w += k;
    };
    bool marqueur = false;
    int oe = 0;
    for (std::size_t i = 0; i < n; i += balayage::largeur) {
        std::uint32_t tetes = balayage::masque<0xC2, 0xC3, 0xE2, 0xC5>(p, i, n, lisibles);
        while (tetes != 0) {
            const std::size_t j = i + static_cast<std::size_t>(std::countr_zero(tetes));
            tetes &= tetes - 1;
            if (j < copie) {
                marqueur = marqueur || est_marqueur(p[j]);
                continue;
            }
            // The common case first: C3 (a marker) before a letter that
            // needs no look around ("â" is left to the checks below).
            if (p[j] == '\xC3' && j + 1 < n) {
                if (const char r = remplacement_c3[static_cast<unsigned char>(p[j + 1])]; r != 0 && r != '\xE2') {
                    marqueur = true;
                    copier(j);
                    d[w++] = r;
                    copie = j + 2;
                    continue;
                }
            }
            marqueur = marqueur || est_marqueur(p[j]);
            const int k = paire_en(texte, j);
            if (k < 0)
                continue;
            const PaireReparation& paire = paires_reparation[static_cast<std::size_t>(k)];
            if (paire.remplacement == '\xB0' && j > 0 && p[j - 1] == '\xC2')
                return pas_en_un_passage;
            if (paire.remplacement == '\xE2') {
                const std::string_view suite = texte.substr(j + paire.cherche.size());
                if (suite.starts_with("\x80\x9A") || suite.starts_with("\x80\x93"))
                    return pas_en_un_passage;
            }
            if (paire.remplacement == '\x9C' && ++oe > 1)
                return pas_en_un_passage;
            copier(j);
            d[w++] = paire.remplacement;
            copie = j + paire.cherche.size();
        }
    }
    if (!marqueur) {
        // The passes never start.
        if (n != 0)
            std::memcpy(d, p, n);
        return n;
    }
    copier(n);
    return w;
}

bool corriger_en_un_passage(std::string_view texte, std::string& sortie)
{
    const std::size_t avant = sortie.size();
    sortie.resize(avant + texte.size() + place_corriger_vers);
    const std::size_t w = corriger_vers(texte, sortie.data() + avant, 0);
    if (w == pas_en_un_passage)
        return false;
    sortie.resize(avant + w);
    return true;
}

void corriger_encodage_par_passes(std::string& texte)
{
    // A pass that finds nothing leaves the text as it is, and so would every
    // pass after it: the loop stops there.
    std::size_t passes = 0;
    while (passes < texte.size() && encodage_a_corriger(texte)) {
        ++passes;
        for (const PaireReparation& paire : paires_reparation)
            remplacer_premier(texte, paire);
    }
}

void corriger_encodage_par_curseurs(std::string& texte)
{
    if (texte.size() < std::numeric_limits<std::uint32_t>::max() - 2)
        corriger_par_curseurs<std::uint32_t>(texte);
    else
        corriger_par_curseurs<std::size_t>(texte);
}

}  // namespace details

std::string SupprimerEspacesFin(std::string_view texte)
{
    const std::size_t dernier = texte.find_last_not_of(' ');
    return std::string(dernier == std::string_view::npos ? std::string_view{} : texte.substr(0, dernier + 1));
}

std::string SupprimerEspacesDebut(std::string_view texte)
{
    const std::size_t premier = texte.find_first_not_of(' ');
    return std::string(premier == std::string_view::npos ? std::string_view{} : texte.substr(premier));
}

using details::sans_espaces;

std::string ExtraireChamp(std::string_view texte, std::uint8_t numero, char delimiteur)
{
    std::string resserre;
    std::string_view s = texte;
    if (delimiteur == ' ') {
        resserre.reserve(texte.size());
        for (const char c : texte) {
            if (c != ' ' || resserre.empty() || resserre.back() != ' ')
                resserre.push_back(c);
        }
        s = resserre;
    }
    // Marking a found double quote with a double quote marks nothing: with
    // that delimiter the field always ends where it begins.
    if (s.empty() || numero == 0 || delimiteur == '"')
        return {};

    // The delimiters of the text once opened and closed by one delimiter
    // each: -1 stands for the one put in front, s.size() for the one put at
    // the end.
    bool ouverture = s.front() != delimiteur;
    bool fermeture = s.back() != delimiteur;
    std::size_t depuis = 0;
    auto prochain = [&]() -> std::optional<std::ptrdiff_t> {
        if (ouverture) {
            ouverture = false;
            return -1;
        }
        const std::size_t p = depuis <= s.size() ? s.find(delimiteur, depuis) : std::string_view::npos;
        if (p != std::string_view::npos) {
            depuis = p + 1;
            return static_cast<std::ptrdiff_t>(p);
        }
        depuis = s.size() + 1;
        if (fermeture) {
            fermeture = false;
            return static_cast<std::ptrdiff_t>(s.size());
        }
        return std::nullopt;
    };

    std::optional<std::ptrdiff_t> debut;
    for (int k = 0; k < numero; ++k) {
        debut = prochain();
        if (!debut)
            return {};
    }
    const std::optional<std::ptrdiff_t> fin = prochain();
    if (!fin)
        return {};
    const auto depart = static_cast<std::size_t>(*debut + 1);
    return std::string(sans_espaces(s.substr(depart, static_cast<std::size_t>(*fin) - depart)));
}

void RemplacerPremier(std::string_view cherche, std::string_view remplacement, std::string& texte)
{
    if (cherche.empty())
        return;
    const std::size_t p = texte.find(cherche);
    if (p == std::string::npos)
        return;
    // The replacement may be a view into the text itself.
    const std::string copie(remplacement);
    texte.replace(p, cherche.size(), copie);
}

void CorrigerEncodage(std::string& texte)
{
    if (!details::encodage_a_corriger(texte))
        return;
    std::string un_passage;
    if (details::corriger_en_un_passage(texte, un_passage)) {
        texte.swap(un_passage);
        return;
    }
    if (texte.size() < details::seuil_curseurs)
        details::corriger_encodage_par_passes(texte);
    else
        details::corriger_encodage_par_curseurs(texte);
}

std::string SansAccents(std::string_view texte)
{
    std::string resultat(texte.size(), '\0');
    for (std::size_t i = 0; i < texte.size(); ++i)
        resultat[i] = table_sans_accents[static_cast<unsigned char>(texte[i])];
    return resultat;
}

char sans_accent(char c)
{
    return table_sans_accents[static_cast<unsigned char>(c)];
}

std::string majuscules_ascii(std::string_view texte)
{
    std::string resultat(texte);
    for (char& c : resultat) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return resultat;
}

std::string minuscules_ascii(std::string_view texte)
{
    std::string resultat(texte);
    for (char& c : resultat) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return resultat;
}
