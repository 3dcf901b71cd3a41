// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Cutting an extract out of a million entries, against a bare scan of the
// same entries held as std::string.

#include "generer_liste.h"
#include "rapport_ratios.h"
#include "wordlist/extraits.h"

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

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    entrees();
    liste();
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
    benchmark::Shutdown();
    return 0;
}
