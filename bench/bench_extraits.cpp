// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Cutting an extract out of a million entries, against a bare scan of the
// same entries held as std::string; and a new word drawn in an extract whose
// pattern decides every game by its own presses, against a new word in an
// extract the player can play.

#include "generer_liste.h"
#include "rapport_ratios.h"
#include "play/liste_courante.h"
#include "play/motif.h"
#include "play/regles.h"
#include "wordlist/extraits.h"
#include "wordlist/texte.h"

#include <benchmark/benchmark.h>

#include <limits>

#include <malloc.h>

namespace {

constexpr std::size_t nb_entrees = 1'000'000;

const std::vector<std::string>& entrees()
{
    static const std::vector<std::string> v = GenerateurListe(33).entrees(nb_entrees);
    return v;
}

const ListeChaines& liste()
{
    static const ListeChaines l = [] {
        ListeChaines r;
        for (const std::string& e : entrees())
            r.push_back(e);
        return r;
    }();
    return l;
}

void extraction_contenant(benchmark::State& etat, const char* motif)
{
    std::size_t n = 0;
    for (auto _ : etat) {
        ListeChaines extrait = extraire(liste(), "", motif, [](std::size_t k) { benchmark::DoNotOptimize(k); });
        n = extrait.size();
        benchmark::DoNotOptimize(extrait);
    }
    etat.counters["pris"] = static_cast<double>(n);
}

void recherche_nue_contenant(benchmark::State& etat, const char* motif)
{
    const std::string m = motif;
    for (auto _ : etat) {
        std::size_t n = 0;
        for (const std::string& e : entrees())
            n += e.find(m) != std::string::npos;
        benchmark::DoNotOptimize(n);
    }
}

void extraction_commencant(benchmark::State& etat, const char* motif)
{
    std::size_t n = 0;
    for (auto _ : etat) {
        ListeChaines extrait = extraire(liste(), motif, "", [](std::size_t k) { benchmark::DoNotOptimize(k); });
        n = extrait.size();
        benchmark::DoNotOptimize(extrait);
    }
    etat.counters["pris"] = static_cast<double>(n);
}

void recherche_nue_commencant(benchmark::State& etat, const char* motif)
{
    const std::string m = motif;
    for (auto _ : etat) {
        std::size_t n = 0;
        for (const std::string& e : entrees())
            n += e.starts_with(m);
        benchmark::DoNotOptimize(n);
    }
}

BENCHMARK_CAPTURE(recherche_nue_contenant, ab, "ab")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(extraction_contenant, ab, "ab")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(recherche_nue_contenant, e, "e")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(extraction_contenant, e, "e")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(recherche_nue_commencant, ab, "ab")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(extraction_commencant, ab, "ab")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(recherche_nue_commencant, ma, "ma")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(extraction_commencant, ma, "ma")->Unit(benchmark::kMillisecond);

// A new word as the game sets it up in extract mode, without the window:
// the rule that may leave the extract, asked as it is after a game the
// pattern's presses decided, the draw, and one pass of the pattern.
constexpr std::size_t nb_entrees_extrait = 300'000;
// No limit to the tries: every pass below is pressed whole unless it wins.
constexpr int choix_sans_limite = 4;

EtatJeu& etat_extrait()
{
    static EtatJeu etat = [] {
        EtatJeu e;
        for (std::size_t i = 0; i < nb_entrees_extrait; ++i)
            e.liste_extrait.push_back(entrees()[i]);
        e.liste_mots = e.liste_extrait;
        e.liste_en_minuscules = true;
        e.mode_extrait = true;
        return e;
    }();
    return etat;
}

void nouveau_mot_extrait(EtatJeu& etat, std::uint32_t graine)
{
    {
        const PressionsDuMotif du_motif(etat);
        benchmark::DoNotOptimize(quitter_extrait_apres_la_partie(etat, choix_sans_limite));
    }
    etat.mot_tire = tirer_mot(etat, graine);
    preparer_nouveau_mot(etat, choix_sans_limite);
    const PressionsDuMotif du_motif(etat);
    for (char c : majuscules_ascii(etat.motif_extrait)) {
        const char legende = minuscules_ascii(std::string_view(&c, 1)).front();
        if (c >= 'A' && c <= 'Z' && presser_lettre(etat, legende, true).issue != Issue::en_cours)
            break;
    }
    benchmark::DoNotOptimize(etat.masque);
}

// `motifs`: the patterns played in turn, one per new word; two patterns
// that both decide every game make each new word meet a pattern just
// changed.
void nouveau_mot_dans_l_extrait(benchmark::State& state, std::vector<std::string> motifs)
{
    EtatJeu& etat = etat_extrait();
    std::uint32_t graine = 1;
    std::size_t k = 0;
    for (auto _ : state) {
        etat.motif_extrait = motifs[k++ % motifs.size()];
        nouveau_mot_extrait(etat, graine++);
    }
}

// The rule's answer as the game worked it out before it was kept: one pass
// of the pattern played press by press on each word of the extract, until
// one outlasts it.
void regle_presse_par_presse(benchmark::State& state)
{
    const EtatJeu& etat = etat_extrait();
    const std::string motif = "abcdefghijklmnopqrstuvwxyz";
    for (auto _ : state) {
        bool tous = true;
        EtatJeu essai;
        for (std::size_t i = 0; i < etat.liste_extrait.size() && tous; ++i) {
            essai.mot_tire = std::string(etat.liste_extrait[i]);
            essai.liste_en_minuscules = true;
            preparer_nouveau_mot(essai, choix_sans_limite);
            bool decide = false;
            for (char c : motif)
                if (presser_lettre(essai, c, true).issue != Issue::en_cours) {
                    decide = true;
                    break;
                }
            tous = decide;
        }
        benchmark::DoNotOptimize(tous);
    }
}
BENCHMARK(regle_presse_par_presse)->Unit(benchmark::kMillisecond);

const std::string alphabet = "abcdefghijklmnopqrstuvwxyz";
const std::string alphabet_inverse(alphabet.rbegin(), alphabet.rend());

// Playable: a word that holds a z outlasts the 25 other letters; its pass
// presses as many panels as the 26 letters' pass.
BENCHMARK_CAPTURE(nouveau_mot_dans_l_extrait, jouable, std::vector<std::string>{alphabet.substr(0, 25)})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(nouveau_mot_dans_l_extrait, motif_de_26_lettres, std::vector<std::string>{alphabet})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(nouveau_mot_dans_l_extrait, motif_de_26_lettres_change,
                  std::vector<std::string>{alphabet, alphabet_inverse})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    entrees();
    liste();
    etat_extrait();
    // Freed memory stays in the process and is used again, so that the
    // timings measure the extraction and not the system's first touch of
    // fresh pages (costly in a virtual machine).
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    RapportRatios rapport;
    benchmark::RunSpecifiedBenchmarks(&rapport);
    rapport.ratio("contains \"ab\" / bare find (target <= 1.5)", "extraction_contenant/ab", "recherche_nue_contenant/ab");
    rapport.ratio("contains \"e\" / bare find (target <= 1.5)", "extraction_contenant/e", "recherche_nue_contenant/e");
    rapport.ratio("starts with \"ab\" / bare starts_with (target <= 1.5)", "extraction_commencant/ab",
                  "recherche_nue_commencant/ab");
    rapport.ratio("starts with \"ma\" / bare starts_with (target <= 1.5)", "extraction_commencant/ma",
                  "recherche_nue_commencant/ma");
    rapport.ratio("new word in a 300,000-word extract whose 26-letter pattern decides every game / new word in a "
                  "playable extract (target <= 1.2)",
                  "nouveau_mot_dans_l_extrait/motif_de_26_lettres", "nouveau_mot_dans_l_extrait/jouable");
    rapport.ratio("the rule played press by press over that extract, as before it was kept / new word in a playable "
                  "extract",
                  "regle_presse_par_presse", "nouveau_mot_dans_l_extrait/jouable");
    rapport.ratio("the same, its pattern changed at every word / new word in a playable extract",
                  "nouveau_mot_dans_l_extrait/motif_de_26_lettres_change", "nouveau_mot_dans_l_extrait/jouable");
    benchmark::Shutdown();
    return 0;
}
