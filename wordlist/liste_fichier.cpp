// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlist/liste_fichier.h"

#include "wordlist/balayage.h"
#include "wordlist/liste_fichier_systeme.h"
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

namespace {

using details::sans_espaces;

// The two fields of a line as the field extraction with ";" gives them once
// the line is trimmed and its first comma read as ";", without copying the
// line: the fields are the texts between the first three delimiters of the
// line opened and closed by one delimiter each. The same pass over the line
// tells, for each field, whether the encoding repair might change it: when
// it holds a byte that begins a repaired sequence. (No repaired sequence
// holds a delimiter or a blank, so a sequence of the line lies in a field.)
struct Champs {
    std::string_view entree;
    std::string_view definition;
    std::array<bool, 2> a_reparer{};
};

// The bytes that matter in a line, met in order: the delimiters and the
// bytes that begin a repaired sequence. None of them is a blank or a
// control character, so none is trimmed off the line.
class DecoupeLigne {
public:
    // `texte` is the text the lines lie in.
    explicit DecoupeLigne(std::string_view texte) : texte_(texte) {}

    // Starts a line.
    void commencer()
    {
        nb_ = 0;
        virgule_vue_ = false;
        en_tete_ = false;
        tetes_ = 0;
    }

    // True once the three delimiters that count are found: the line's
    // other bytes change nothing.
    bool complete() const { return nb_ == delimiteurs_.size(); }

    // Takes the byte at place j of the text (";", "," or a sequence head)
    // in the line that begins at place `debut`.
    void octet(std::size_t debut, std::size_t j)
    {
        const char c = texte_[j];
        if (c == ';' || (c == ',' && !virgule_vue_)) {
            virgule_vue_ = virgule_vue_ || c == ',';
            if (nb_ == 0)
                en_tete_ = premier_visible(debut) == j;
            delimiteurs_[nb_++] = static_cast<std::uint32_t>(j);
        } else if (details::tete_de_sequence(c) && peut_commencer(j)) {
            // Field 1 runs up to the first delimiter, or to the second
            // when the line begins with one.
            const std::size_t champ = nb_ - (nb_ > 0 && en_tete_ ? 1 : 0);
            if (champ < 2)
                tetes_ |= 1u << champ;
        }
    }

    // True when nothing that matters was met in the line yet.
    bool vierge() const { return nb_ == 0 && tetes_ == 0; }

    // True when the line holds no delimiter: its entry is the whole line
    // trimmed, and it has no definition.
    bool sans_delimiteur() const { return nb_ == 0; }

    // True when the line holds one delimiter, after some text, and no
    // sequence head: its entry and definition lie on either side of it.
    bool un_delimiteur() const { return nb_ == 1 && !en_tete_ && tetes_ == 0; }

    // Returns the fields of such a line, [debut, fin) of the text.
    Champs deux_champs(std::size_t debut, std::size_t fin) const
    {
        const std::string_view t = rogner_controles(texte_.substr(debut, fin - debut));
        const char* const d = texte_.data() + delimiteurs_[0];
        const char* const f = t.data() + t.size();
        return {sans_espaces({t.data(), static_cast<std::size_t>(d - t.data())}),
                sans_espaces({d + 1, static_cast<std::size_t>(f - d - 1)}),
                {false, false}};
    }

    // Takes sequence heads that go on with a byte from 80 to BF, met
    // before any delimiter of the line.
    void tetes_dans_l_entree() { tetes_ |= 1u; }

    // True when the sequence head at place j may begin a repaired
    // sequence: every searched text goes on with a byte from 80 to BF. (A
    // field whose heads cannot is left as it is without trying.)
    bool peut_commencer(std::size_t j) const
    {
        return j + 1 < texte_.size() && static_cast<unsigned char>(static_cast<unsigned char>(texte_[j + 1]) - 0x80) < 0x40;
    }

    // True when field c holds a byte that begins a repaired sequence.
    bool a_reparer(unsigned c) const { return (tetes_ >> c & 1u) != 0; }

    // Returns the fields of the line, [debut, fin) of the text.
    Champs champs(std::size_t debut, std::size_t fin) const
    {
        const std::string_view t = rogner_controles(texte_.substr(debut, fin - debut));
        const auto tb = static_cast<std::ptrdiff_t>(t.data() - texte_.data());
        const auto te = tb + static_cast<std::ptrdiff_t>(t.size());
        // tb - 1 stands for the delimiter put in front, te for the one at
        // the end. When fewer than three were found, all of them were.
        std::array<std::ptrdiff_t, 3> bornes{};
        std::size_t k = 0;
        if (nb_ == 0 || !en_tete_)
            bornes[k++] = tb - 1;
        for (std::size_t d = 0; d < nb_ && k < bornes.size(); ++d)
            bornes[k++] = static_cast<std::ptrdiff_t>(delimiteurs_[d]);
        if (k < bornes.size() && (nb_ == 0 || static_cast<std::ptrdiff_t>(delimiteurs_[nb_ - 1]) != te - 1))
            bornes[k++] = te;

        auto champ = [&](std::size_t c) -> std::string_view {
            if (k < c + 2)
                return {};
            const auto premier = static_cast<std::size_t>(bornes[c] + 1);
            return sans_espaces(texte_.substr(premier, static_cast<std::size_t>(bornes[c + 1]) - premier));
        };
        return {champ(0), champ(1), {a_reparer(0), a_reparer(1)}};
    }

private:
    // Returns the place of the first byte that trimming keeps in the line
    // that begins at place `debut`.
    std::size_t premier_visible(std::size_t debut) const
    {
        std::size_t i = debut;
        while (static_cast<unsigned char>(texte_[i]) <= 32)
            ++i;
        return i;
    }

    std::string_view texte_;
    std::array<std::uint32_t, 3> delimiteurs_{};
    std::uint32_t nb_ = 0;
    bool virgule_vue_ = false;
    bool en_tete_ = false;  // the first delimiter opens the trimmed line
    unsigned tetes_ = 0;    // one bit per field: a sequence head in it
};

Champs champs_de_ligne(std::string_view ligne)
{
    DecoupeLigne decoupe(ligne);
    decoupe.commencer();
    const char* const p = ligne.data();
    const std::size_t n = ligne.size();
    for (std::size_t i = 0; i < n && !decoupe.complete(); i += balayage::largeur) {
        std::uint32_t vus = balayage::masque<';', ',', 0xC2, 0xC3, 0xE2, 0xC5>(p, i, n);
        while (vus != 0 && !decoupe.complete()) {
            decoupe.octet(0, i + static_cast<std::size_t>(std::countr_zero(vus)));
            vus &= vus - 1;
        }
    }
    return decoupe.champs(0, n);
}

bool trop_court(std::size_t longueur, int longueur_min)
{
    return static_cast<long long>(longueur) < static_cast<long long>(longueur_min);
}

// Builds the store of a text: its lines, and a record for each kept line.
class Lecteur {
public:
    // `n` bytes may be read; about `lignes` lines are expected.
    Lecteur(details::Stockage& s, std::size_t n, std::size_t lignes, int longueur_min)
        : s_(s), p_(s.octets.data()), fin_texte_(p_ + n), longueur_min_(longueur_min)
    {
        // The tables are reserved once at the size expected (grown if it
        // falls short, and cut down at the end). A guess the system cannot
        // reserve at once starts smaller and grows.
        try {
            s_.debuts = Tableau<std::uint32_t>(lignes + 2);
            s_.fiches = Tableau<details::Fiche>(lignes + 1);
        } catch (const std::bad_alloc&) {
            s_.debuts = Tableau<std::uint32_t>(std::min<std::size_t>(lignes, 1 << 20) + 2);
            s_.fiches = Tableau<details::Fiche>(std::min<std::size_t>(lignes, 1 << 20) + 1);
        }
        // Repaired fields are shorter than the parts of the text they come
        // from: the side buffer never needs to grow on the way. Room
        // reserved and not written is not memory yet.
        s_.annexe = Tableau<char>(n + details::place_corriger_vers);
    }

    // The record is written in its place in the table, field by field:
    // building it apart and copying it whole would read back the halves
    // just written.
    [[gnu::noinline]] void ligne(std::size_t debut, const Champs& champs)
    {
        s_.debuts.ajouter(static_cast<std::uint32_t>(debut));
        details::Fiche& f = s_.fiches.suivant();
        const std::size_t i = s_.fiches.size();
        const std::size_t avant = s_.annexe.size();
        if (!placer(f, i, 0, champs.entree, champs.a_reparer[0])) {
            s_.annexe.couper(avant);
            return;
        }
        placer(f, i, 1, champs.definition, champs.a_reparer[1]);
        s_.fiches.garder();
    }

    // Records a line of one field that needs no repair: `entree` is the
    // line trimmed.
    [[gnu::always_inline]] void entree_seule(std::size_t debut, std::string_view entree)
    {
        s_.debuts.ajouter(static_cast<std::uint32_t>(debut));
        if (trop_court(entree.size(), longueur_min_))
            return;
        details::Fiche& f = s_.fiches.suivant();
        const std::size_t i = s_.fiches.size();
        s_.placer(f, i, 0, place(entree), entree.size(), false);
        s_.placer(f, i, 1, 0, 0, false);
        s_.fiches.garder();
    }

    // Records a line of one field that may need repair: `entree` is the
    // line trimmed.
    void entree_a_reparer(std::size_t debut, std::string_view entree)
    {
        std::size_t l = details::pas_en_un_passage;
        if (entree.size() < balayage::largeur_bloc) {
            // The chunk from the entry on; the bytes after it hold no head
            // that goes on with a byte from 80 to BF in the entry.
            const std::size_t e = place(entree);
            const std::uint64_t tetes = balayage::masque_bloc_tetes<0xC2, 0xC3, 0xE2, 0xC5>(
                p_, e, static_cast<std::size_t>(fin_texte_ - p_));
            l = reparer_par_tetes(entree, e, tetes & ((std::uint64_t{1} << entree.size()) - 1));
        }
        if (l == details::pas_en_un_passage)
            l = reparer(entree);
        entree_reparee(debut, entree, l);
    }

    // Records a line of one field with sequence heads at the set bits of
    // `plus_tot` from place i - 64 on and of `tetes` from place i on:
    // `entree` is the line trimmed.
    [[gnu::always_inline]] void entree_marquee(std::size_t debut, std::string_view entree, std::size_t i,
                                               std::uint64_t tetes, std::uint64_t plus_tot)
    {
        const std::size_t l = reparer_par_tetes(entree, i, tetes, plus_tot);
        if (l == details::pas_en_un_passage) [[unlikely]] {
            entree_a_reparer_a_part(debut, entree);
            return;
        }
        entree_reparee(debut, entree, l);
    }

    // Records a line whose fields need no repair.
    [[gnu::always_inline]] void sans_reparation(std::size_t debut, const Champs& champs)
    {
        s_.debuts.ajouter(static_cast<std::uint32_t>(debut));
        if (trop_court(champs.entree.size(), longueur_min_))
            return;
        details::Fiche& f = s_.fiches.suivant();
        const std::size_t i = s_.fiches.size();
        s_.placer(f, i, 0, place(champs.entree), champs.entree.size(), false);
        s_.placer(f, i, 1, place(champs.definition), champs.definition.size(), false);
        s_.fiches.garder();
    }

    // Makes room in the tables for k lines more: every record is written
    // in room made beforehand.
    void prevoir(std::size_t k)
    {
        s_.debuts.prevoir(k);
        s_.fiches.prevoir(k);
    }

    // Records the end of the text, which has room made for it.
    void finir(std::size_t n)
    {
        s_.debuts.ajouter(static_cast<std::uint32_t>(n));
        s_.debuts.ajuster();
        s_.fiches.ajuster();
        s_.annexe.ajuster();
        s_.longues.shrink_to_fit();
    }

private:
    // Returns the place of a field in the text (0 when it is empty).
    std::size_t place(std::string_view champ) const
    {
        return champ.empty() ? 0 : static_cast<std::size_t>(champ.data() - p_);
    }

    // Records an entry whose heads are not all simple letters.
    [[gnu::noinline]] void entree_a_reparer_a_part(std::size_t debut, std::string_view entree)
    {
        entree_reparee(debut, entree, reparer(entree));
    }

    // Records an entry that may need repair, whose repair is `l` bytes at
    // the end of the side buffer.
    [[gnu::always_inline]] void entree_reparee(std::size_t debut, std::string_view entree, std::size_t l)
    {
        s_.debuts.ajouter(static_cast<std::uint32_t>(debut));
        const bool repare = l != entree.size();
        if (trop_court(l, longueur_min_))
            return;
        details::Fiche& f = s_.fiches.suivant();
        const std::size_t k = s_.fiches.size();
        s_.placer(f, k, 0, repare ? s_.annexe.size() : place(entree), l, repare);
        s_.placer(f, k, 1, 0, 0, false);
        s_.fiches.garder();
        if (repare)
            s_.annexe.allonger(l);
    }

    // Writes a field repaired at the end of the side buffer, from its
    // sequence heads that go on with a byte from 80 to BF: the set bits of
    // `plus_tot` from place i - 64 on, then those of `tetes` from place i
    // on. Returns its length, or pas_en_un_passage when a head is not C3
    // before a letter repaired alone, as in most UTF-8 lists.
    [[gnu::always_inline]] std::size_t reparer_par_tetes(std::string_view champ, std::size_t i, std::uint64_t tetes,
                                                         std::uint64_t plus_tot = 0)
    {
        char* const d = s_.annexe.data() + s_.annexe.size();
        std::size_t w = 0;
        std::size_t copie = place(champ);
        auto remplacer = [&](std::size_t j) {
            const char r = remplacement_sans_regard(j);
            if (r == 0)
                return false;
            copier(d + w, copie, j);
            w += j - copie;
            d[w++] = r;
            copie = j + 2;
            return true;
        };
        for (; plus_tot != 0; plus_tot &= plus_tot - 1) {
            if (!remplacer(i - balayage::largeur_bloc + static_cast<std::size_t>(std::countr_zero(plus_tot))))
                return details::pas_en_un_passage;
        }
        for (; tetes != 0; tetes &= tetes - 1) {
            if (!remplacer(i + static_cast<std::size_t>(std::countr_zero(tetes))))
                return details::pas_en_un_passage;
        }
        const std::size_t fin = place(champ) + champ.size();
        copier(d + w, copie, fin);
        return w + fin - copie;
    }

    // Returns the byte that replaces the two-byte text at place j when it
    // needs no look around (see remplacement_c3), 0 otherwise.
    [[gnu::always_inline]] char remplacement_sans_regard(std::size_t j) const
    {
        if (p_[j] != '\xC3')
            return 0;
        const char r = details::remplacement_c3[static_cast<unsigned char>(p_[j + 1])];
        if (r == '\xE2' && p_ + j + 2 < fin_texte_ && p_[j + 2] == '\x80')
            return 0;
        return r;
    }

    // Copies the text's bytes [debut, fin) to `d`, sixteen at a time when
    // they are fewer and the text goes on that far (the side buffer has
    // room for sixteen bytes past any field).
    [[gnu::always_inline]] void copier(char* d, std::size_t debut, std::size_t fin) const
    {
        const std::size_t k = fin - debut;
        if (k <= balayage::largeur && static_cast<std::size_t>(fin_texte_ - p_) - debut >= balayage::largeur)
            std::memcpy(d, p_ + debut, balayage::largeur);
        else if (k != 0)
            std::memcpy(d, p_ + debut, k);
    }

    // Records field c of record i; false when it is an entry too short. A
    // field that may need repair is repaired into the side buffer, and
    // kept there only when the repair changed it (it is then shorter).
    bool placer(details::Fiche& f, std::size_t i, int c, std::string_view champ, bool a_reparer)
    {
        std::size_t debut = place(champ);
        std::size_t longueur = champ.size();
        bool repare = false;
        if (a_reparer) {
            const std::size_t l = reparer(champ);
            repare = l != longueur;
            if (repare) {
                debut = s_.annexe.size();
                longueur = l;
                s_.annexe.allonger(l);
            }
        }
        if (c == 0 && trop_court(longueur, longueur_min_))
            return false;
        s_.placer(f, i, c, debut, longueur, repare);
        return true;
    }

    // Writes the field repaired at the end of the side buffer, without
    // keeping it yet, and returns its length. The kept fields and this one
    // are distinct parts of the text, so the room reserved holds them.
    std::size_t reparer(std::string_view champ)
    {
        char* const d = s_.annexe.data() + s_.annexe.size();
        const std::size_t l = details::corriger_vers(champ, d, static_cast<std::size_t>(fin_texte_ - champ.data()));
        if (l != details::pas_en_un_passage)
            return l;
        std::string copie(champ);
        CorrigerEncodage(copie);
        std::memcpy(d, copie.data(), copie.size());
        return copie.size();
    }

    details::Stockage& s_;
    const char* const p_;
    const char* const fin_texte_;  // the fields may be read up to there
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

namespace {

// Returns the number of lines a text of `n` bytes is expected to hold, from
// the line ends of its first 64 KiB (all of them when it is that short).
std::size_t lignes_attendues(const char* p, std::size_t n)
{
    const std::size_t echantillon = std::min<std::size_t>(n, 64 * 1024);
    std::size_t cr = 0;
    std::size_t lf = 0;
    for (std::size_t i = 0; i < echantillon; ++i) {
        cr += p[i] == '\r';
        lf += p[i] == '\n';
    }
    // A line ends with CR, LF or both: the larger count is the lines'.
    const std::size_t fins = std::max(cr, lf);
    if (echantillon == n)
        return cr + lf + 1;
    // A quarter more, since the sample may hold longer lines than the rest
    // (room reserved and never written costs no memory), but never more
    // lines than the text has bytes, and one.
    return std::min(fins * (n / echantillon + 1) / 4 * 5 + 1024, n + 1);
}

}  // namespace

ListeLue lire_tampon(Tampon octets, std::size_t taille, int longueur_min)
{
    auto s = std::make_shared<details::Stockage>();
    s->octets = std::move(octets);
    const char* const p = s->octets.data();
    Lecteur lecteur(*s, taille, lignes_attendues(p, taille), longueur_min);
    const std::string_view texte(p, taille);
    // One pass over the text: each line end closes the line whose
    // delimiters and sequence heads were met on the way. A NUL byte ends
    // the text: n becomes its place.
    std::size_t n = taille;
    bool nul = false;
    std::size_t debut = 0;  // of the line being read: a line end before it is a CR LF's LF
    DecoupeLigne decoupe(texte);
    decoupe.commencer();
    auto fin_de_ligne = [&](std::size_t fin) __attribute__((always_inline)) {
        if (decoupe.un_delimiteur())
            lecteur.sans_reparation(debut, decoupe.deux_champs(debut, fin));
        else if (!decoupe.sans_delimiteur())
            lecteur.ligne(debut, decoupe.champs(debut, fin));
        else if (decoupe.a_reparer(0))
            lecteur.entree_a_reparer(debut, rogner_controles({p + debut, fin - debut}));
        else
            lecteur.entree_seule(debut, rogner_controles({p + debut, fin - debut}));
    };
    // The bytes of the line being read met in one chunk: delimiters and
    // sequence heads, in order. Without a delimiter among them, a head can
    // only lie in the entry.
    auto prendre = [&](std::size_t i, std::uint64_t delimiteurs, std::uint64_t tetes) {
        if (delimiteurs == 0 && decoupe.sans_delimiteur()) {
            if (tetes != 0)
                decoupe.tetes_dans_l_entree();
            return;
        }
        std::uint64_t vus = delimiteurs | tetes;
        while (vus != 0 && !decoupe.complete()) {
            decoupe.octet(debut, i + static_cast<std::size_t>(std::countr_zero(vus)));
            vus &= vus - 1;
        }
    };
    // The heads met in the chunk before, of a line without delimiter so
    // far: they are given with the line when it ends in this chunk.
    std::uint64_t plus_tot = 0;
    auto garder_plus_tot = [&] {
        if (plus_tot != 0)
            decoupe.tetes_dans_l_entree();
        plus_tot = 0;
    };
    for (std::size_t i = 0; i < n; i += balayage::largeur_bloc) {
        // Room for as many lines as the chunk has bytes.
        lecteur.prevoir(balayage::largeur_bloc);
        std::uint64_t fins = balayage::masque_bloc<'\r', '\n', '\0'>(p, i, n);
        std::uint64_t delimiteurs = balayage::masque_bloc<';', ','>(p, i, n);
        std::uint64_t tetes = balayage::masque_bloc_tetes<0xC2, 0xC3, 0xE2, 0xC5>(p, i, n);
        while (fins != 0) {
            const std::uint64_t avant = (fins & (std::uint64_t{0} - fins)) - 1;  // the bits before the first line end
            const std::uint64_t jusqu_a = avant | (avant + 1);                   // and the line end's
            const std::size_t j = i + static_cast<std::size_t>(std::countr_zero(fins));
            const char c = p[j];
            fins &= fins - 1;
            const std::uint64_t d = delimiteurs & avant;
            const std::uint64_t t = tetes & avant;
            delimiteurs &= ~jusqu_a;
            tetes &= ~jusqu_a;
            if (c == '\0') {
                garder_plus_tot();
                if ((d | t) != 0)
                    prendre(i, d, t);
                n = j;
                nul = true;
                break;
            }
            // The LF of a CR LF: its line has ended.
            if (j < debut)
                continue;
            if (d == 0 && decoupe.vierge()) {
                // Most often: a line without delimiter, whose heads, if
                // any, lie in this chunk or the one before. Its entry is
                // the line trimmed.
                const std::string_view entree = rogner_controles({p + debut, j - debut});
                if ((t | plus_tot) != 0)
                    lecteur.entree_marquee(debut, entree, i, t, plus_tot);
                else
                    lecteur.entree_seule(debut, entree);
                plus_tot = 0;
            } else {
                garder_plus_tot();
                if ((d | t) != 0)
                    prendre(i, d, t);
                fin_de_ligne(j);
                decoupe.commencer();
            }
            debut = j + 1;
            if (c == '\r' && j + 1 < n && p[j + 1] == '\n')
                debut = j + 2;
        }
        if (nul)
            break;
        // A line longer than a chunk is followed step by step.
        garder_plus_tot();
        if ((delimiteurs | tetes) != 0) {
            if (delimiteurs == 0 && decoupe.vierge())
                plus_tot = tetes;
            else
                prendre(i, delimiteurs, tetes);
        }
    }
    garder_plus_tot();
    // Room for the last line and the end of the text.
    lecteur.prevoir(2);
    if (debut < n)
        fin_de_ligne(n);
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

ResultatLecture lire_fichier_liste(const std::filesystem::path& chemin, int longueur_min)
{
    ResultatLecture r;
    auto echec = [&r](ResultatLecture::Etat etat, int erreur) {
        r.etat = etat;
        if (erreur != 0)
            r.erreur = std::strerror(erreur);
        return std::move(r);
    };
    const int fd = fichier_systeme::ouvrir_en_lecture(chemin);
    if (fd < 0)
        return echec(ResultatLecture::Etat::illisible, errno);
    struct Fermeture {
        int fd;
        ~Fermeture() { fichier_systeme::fermer(fd); }
    } fermeture{fd};

    std::int64_t taille = 0;
    if (!fichier_systeme::taille_de(fd, taille))
        return echec(ResultatLecture::Etat::illisible, errno);
    const auto annoncee = taille > 0 ? static_cast<std::uint64_t>(taille) : 0;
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
            const std::int64_t k = fichier_systeme::lire_au_plus(fd, octets.data() + lus, octets.capacite() - lus);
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
