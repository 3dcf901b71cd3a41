// Reading a word list of a million lines: the reader against a bare split
// into lines, lines with a correct "â" against plain lines, and the memory
// that the loaded list holds against the size of its file.

#include "generer_liste.h"
#include "rapport_ratios.h"
#include "wordlist/liste_fichier.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>

#include <malloc.h>

namespace {

constexpr std::size_t nb_lignes = 1'000'000;

const std::string& liste(SorteListe sorte)
{
    static std::map<SorteListe, std::string> listes;
    auto it = listes.find(sorte);
    if (it == listes.end())
        it = listes.emplace(sorte, GenerateurListe(1461 + static_cast<int>(sorte)).liste(nb_lignes, sorte)).first;
    return it->second;
}

// The baseline: finding every line end with memchr, nothing kept.
void decoupage_memchr(benchmark::State& etat, SorteListe sorte)
{
    const std::string& octets = liste(sorte);
    for (auto _ : etat) {
        std::size_t lignes = 0;
        std::size_t total = 0;
        const char* p = octets.data();
        const char* const fin = p + octets.size();
        while (p < fin) {
            const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(fin - p));
            const char* e = lf == nullptr ? fin : static_cast<const char*>(lf);
            total += static_cast<std::size_t>(e - p);
            ++lignes;
            p = e + 1;
        }
        benchmark::DoNotOptimize(lignes);
        benchmark::DoNotOptimize(total);
    }
    etat.SetBytesProcessed(static_cast<std::int64_t>(etat.iterations() * octets.size()));
}

void lecteur(benchmark::State& etat, SorteListe sorte)
{
    const std::string& octets = liste(sorte);
    std::size_t mots = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        std::string copie = octets;
        etat.ResumeTiming();
        ListeLue lue = lire_liste(std::move(copie), 1);
        mots = lue.mots.size();
        benchmark::DoNotOptimize(lue);
        etat.PauseTiming();
        lue = ListeLue{};
        etat.ResumeTiming();
    }
    etat.counters["mots"] = static_cast<double>(mots);
    etat.SetBytesProcessed(static_cast<std::int64_t>(etat.iterations() * octets.size()));
}

BENCHMARK_CAPTURE(decoupage_memchr, melange, SorteListe::melange)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lecteur, melange, SorteListe::melange)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lecteur, simple, SorteListe::simple)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lecteur, chapeau, SorteListe::chapeau)->Unit(benchmark::kMillisecond);

// Returns a field of /proc/self/status in bytes ("VmRSS", "VmHWM").
std::size_t memoire_processus(const char* champ)
{
    std::ifstream f("/proc/self/status");
    std::string mot;
    while (f >> mot) {
        if (mot == std::string(champ) + ":") {
            std::size_t ko = 0;
            f >> ko;
            return ko * 1024;
        }
    }
    return 0;
}

// The first load of the process: its memory is fresh from the system, so
// that this load also pays the first touch of every page it writes.
void mesurer_premier_chargement()
{
    std::string octets = liste(SorteListe::melange);
    const double taille = static_cast<double>(octets.size());
    {
        // Resets the peak so that it measures this load alone.
        std::ofstream("/proc/self/clear_refs") << "5";
    }
    const std::size_t rss_avant = memoire_processus("VmRSS");
    const auto debut = std::chrono::steady_clock::now();
    ListeLue lue = lire_liste(std::move(octets), 1);
    const auto fin = std::chrono::steady_clock::now();
    const std::size_t rss_apres = memoire_processus("VmRSS");
    const std::size_t pic = memoire_processus("VmHWM");
    const std::size_t tenus = lue.lignes.octets_utilises() + lue.mots.octets_utilises() + lue.definitions.octets_utilises();
    std::printf("First load, %zu lines, file %.1f MB: %.0f ms (pages touched for the first time)\n", lue.lignes.size(),
                taille / 1e6, std::chrono::duration<double, std::milli>(fin - debut).count());
    std::printf("MEMORY bytes of the three lists (lines, entries, definitions) / file: %.2f  (%.1f MB)\n",
                static_cast<double>(tenus) / taille, static_cast<double>(tenus) / 1e6);
    std::printf("MEMORY resident once loaded / file: %.2f\n",
                (taille + static_cast<double>(rss_apres) - static_cast<double>(rss_avant)) / taille);
    std::printf("MEMORY resident at the peak of the load / file: %.2f\n",
                (taille + static_cast<double>(pic) - static_cast<double>(rss_avant)) / taille);
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    mesurer_premier_chargement();
    // From here on freed memory stays in the process and is used again, so
    // that the timings measure the reading and not the system's first touch
    // of fresh pages (costly in a virtual machine).
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    RapportRatios rapport;
    benchmark::RunSpecifiedBenchmarks(&rapport);
    rapport.ratio("reader / memchr split (target <= 8)", "lecteur/melange", "decoupage_memchr/melange");
    rapport.ratio("\"a-circumflex\" lines / plain lines (target <= 2)", "lecteur/chapeau", "lecteur/simple");
    benchmark::Shutdown();
    return 0;
}
