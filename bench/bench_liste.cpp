// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading word lists. Debian's French dictionary (UTF-8 as shipped, and its
// Windows-1252 conversion made here) read file to lists, against the naive
// std::getline into a std::vector<std::string>; a made-up list of a million
// lines read warm against a bare memchr split of the same bytes; its first
// load in a fresh process against a warm load, and the memory it holds
// against the size of its file.
//
// Run with no argument. The first load is measured in a child process
// started with "--premier-chargement FILE".

#include "generer_liste.h"
#include "rapport_ratios.h"
#include "wordlist/cp1252.h"
#include "wordlist/liste_fichier.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <malloc.h>

namespace {

constexpr std::size_t nb_lignes = 1'000'000;
const char* const francais = "/usr/share/dict/french";

std::map<std::string, std::string> fichiers;  // name -> path, made by main

const std::string& liste(SorteListe sorte)
{
    static std::map<SorteListe, std::string> listes;
    auto it = listes.find(sorte);
    if (it == listes.end())
        it = listes.emplace(sorte, GenerateurListe(1461 + static_cast<int>(sorte)).liste(nb_lignes, sorte)).first;
    return it->second;
}

// The bytes held by the lists read from one file (they share one store).
std::size_t octets_tenus(const ListeLue& lue)
{
    return lue.mots.octets_utilises();
}

ListeLue lire(const std::string& chemin)
{
    ResultatLecture r = lire_fichier_liste(chemin, 1);
    return std::move(r.liste);
}

// The naive program: every line into its own std::string.
std::vector<std::string> lignes_naives(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::vector<std::string> lignes;
    std::string ligne;
    while (std::getline(f, ligne))
        lignes.push_back(ligne);
    return lignes;
}

void getline_vecteur(benchmark::State& etat, const char* nom)
{
    const std::string& chemin = fichiers[nom];
    benchmark::DoNotOptimize(lignes_naives(chemin));  // warm-up, not timed
    std::size_t n = 0;
    for (auto _ : etat) {
        std::vector<std::string> lignes = lignes_naives(chemin);
        n = lignes.size();
        benchmark::DoNotOptimize(lignes);
    }
    etat.counters["lignes"] = static_cast<double>(n);
}

// The game's reader, file to lists.
void lecteur_fichier(benchmark::State& etat, const char* nom)
{
    const std::string& chemin = fichiers[nom];
    benchmark::DoNotOptimize(lire(chemin));  // warm-up, not timed
    std::size_t n = 0;
    for (auto _ : etat) {
        ListeLue lue = lire(chemin);
        n = lue.mots.size();
        benchmark::DoNotOptimize(lue);
    }
    etat.counters["mots"] = static_cast<double>(n);
}

// The processor time of this thread, in milliseconds.
double ms_processeur()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The reader and the naive program on the same file, their loads taken in
// turns (each first in one pair out of two), so that both meet the same
// state of the machine: this virtual machine runs for seconds at a time
// markedly slower, which two benchmarks run one after the other may not
// share. Prints the median time of each and the median of the pairs'
// ratios.
void en_alternance(const char* titre, const char* nom)
{
    const std::string& chemin = fichiers[nom];
    auto naif = [&] { benchmark::DoNotOptimize(lignes_naives(chemin)); };
    auto jeu = [&] { benchmark::DoNotOptimize(lire(chemin)); };
    auto mesurer = [](auto&& charger) {
        const double debut = ms_processeur();
        charger();
        return ms_processeur() - debut;
    };
    naif();  // warm-up, not timed
    jeu();
    constexpr int paires = 21;
    std::vector<double> lecteur_ms, getline_ms, ratios;
    for (int k = 0; k < paires; ++k) {
        double l = 0;
        double g = 0;
        if (k % 2 == 0) {
            l = mesurer(jeu);
            g = mesurer(naif);
        } else {
            g = mesurer(naif);
            l = mesurer(jeu);
        }
        lecteur_ms.push_back(l);
        getline_ms.push_back(g);
        ratios.push_back(l / g);
    }
    auto mediane = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    std::printf("RATIO %s: %.2f  (median of %d pairs; medians %.3f / %.3f)\n", titre, mediane(ratios), paires,
                mediane(lecteur_ms), mediane(getline_ms));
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

// The reader on bytes already in memory (their copy into the reader's
// buffer is not timed).
void lecteur(benchmark::State& etat, SorteListe sorte)
{
    const std::string& octets = liste(sorte);
    std::size_t mots = 0;
    benchmark::DoNotOptimize(lire_liste(octets, 1));  // warm-up, not timed
    for (auto _ : etat) {
        etat.PauseTiming();
        Tampon copie = Tampon::copie_de(octets);
        etat.ResumeTiming();
        ListeLue lue = lire_tampon(std::move(copie), octets.size(), 1);
        mots = lue.mots.size();
        benchmark::DoNotOptimize(lue);
        etat.PauseTiming();
        lue = ListeLue{};
        etat.ResumeTiming();
    }
    etat.counters["mots"] = static_cast<double>(mots);
    etat.SetBytesProcessed(static_cast<std::int64_t>(etat.iterations() * octets.size()));
}

BENCHMARK_CAPTURE(getline_vecteur, francais_utf8, "francais_utf8")->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK_CAPTURE(lecteur_fichier, francais_utf8, "francais_utf8")->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK_CAPTURE(getline_vecteur, francais_cp1252, "francais_cp1252")->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK_CAPTURE(lecteur_fichier, francais_cp1252, "francais_cp1252")->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK_CAPTURE(lecteur_fichier, million, "million")->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK_CAPTURE(decoupage_memchr, melange, SorteListe::melange)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK_CAPTURE(lecteur, melange, SorteListe::melange)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK_CAPTURE(lecteur, simple, SorteListe::simple)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK_CAPTURE(lecteur, chapeau, SorteListe::chapeau)->Unit(benchmark::kMillisecond)->Iterations(8);

// Bad files, each of `taille` bytes: read by the rules in time linear in
// their size, so that twice the bytes take twice the time.
enum class Mauvais { dechets, ligne_unique, nuls, bom_utf8, cr_seuls };

std::string fichier_mauvais(Mauvais sorte, std::size_t taille)
{
    std::string s;
    s.reserve(taille);
    std::mt19937 alea(7);
    switch (sorte) {
    case Mauvais::dechets:  // any byte but NUL, which would end the text
        while (s.size() < taille)
            s.push_back(static_cast<char>(alea() % 255 + 1));
        break;
    case Mauvais::ligne_unique:  // one line full of sequences to repair
        while (s.size() < taille)
            s += "\xC3\xA9t\xC3\xA8 ";
        break;
    case Mauvais::nuls:
        s.assign(taille, '\0');
        break;
    case Mauvais::bom_utf8:
        s = "\xEF\xBB\xBF";
        while (s.size() < taille)
            s += "\xC3\xA9t\xC3\xA9;saison\r\n";
        break;
    case Mauvais::cr_seuls:
        while (s.size() < taille)
            s += "pomme;fruit\r";
        break;
    }
    s.resize(taille);
    return s;
}

void lecteur_mauvais(benchmark::State& etat, Mauvais sorte)
{
    const std::string octets = fichier_mauvais(sorte, static_cast<std::size_t>(etat.range(0)) << 20);
    for (auto _ : etat) {
        etat.PauseTiming();
        Tampon copie = Tampon::copie_de(octets);
        etat.ResumeTiming();
        ListeLue lue = lire_tampon(std::move(copie), octets.size(), 1);
        benchmark::DoNotOptimize(lue);
        etat.PauseTiming();
        lue = ListeLue{};
        etat.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(lecteur_mauvais, dechets, Mauvais::dechets)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lecteur_mauvais, ligne_unique, Mauvais::ligne_unique)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lecteur_mauvais, nuls, Mauvais::nuls)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lecteur_mauvais, bom_utf8, Mauvais::bom_utf8)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lecteur_mauvais, cr_seuls, Mauvais::cr_seuls)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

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

// The processor time of the process, the system's included (page faults
// are paid there): the machine may be shared, and the load runs on one thread.
double temps_processeur_ms()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// In the child: the first load of the process, whose memory is fresh from
// the system, so that the load also pays the first touch of every page.
int premier_chargement(const std::string& chemin)
{
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak measures this load alone
    const std::size_t rss_avant = memoire_processus("VmRSS");
    const auto debut = std::chrono::steady_clock::now();
    const double cpu_debut = temps_processeur_ms();
    ListeLue lue = lire(chemin);
    const double cpu = temps_processeur_ms() - cpu_debut;
    const auto fin = std::chrono::steady_clock::now();
    const std::size_t rss_apres = memoire_processus("VmRSS");
    const std::size_t pic = memoire_processus("VmHWM");
    std::ifstream f(chemin, std::ios::binary | std::ios::ate);
    const double taille = static_cast<double>(f.tellg());
    std::printf("%.3f %.3f %zu %.4f %.4f %.4f\n", cpu, std::chrono::duration<double, std::milli>(fin - debut).count(),
                lue.lignes.size(), static_cast<double>(octets_tenus(lue)) / taille,
                static_cast<double>(rss_apres - rss_avant) / taille, static_cast<double>(pic - rss_avant) / taille);
    return 0;
}

bool ecrire(const QString& chemin, const std::string& octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets.data(), qint64(octets.size())) == qint64(octets.size());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--premier-chargement") == 0)
        return premier_chargement(argv[2]);

    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    QTemporaryDir dossier;
    QFile source(QString::fromLatin1(francais));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s is missing: install the wfrench package (scripts/installer.sh)\n", francais);
        return 1;
    }
    const QByteArray utf8 = source.readAll();
    fichiers["francais_utf8"] = francais;
    fichiers["francais_cp1252"] = dossier.filePath(QStringLiteral("francais-cp1252.txt")).toStdString();
    fichiers["million"] = dossier.filePath(QStringLiteral("million.txt")).toStdString();
    if (!ecrire(QString::fromStdString(fichiers["francais_cp1252"]), depuis_qstring(QString::fromUtf8(utf8)))
        || !ecrire(QString::fromStdString(fichiers["million"]), liste(SorteListe::melange))) {
        std::fprintf(stderr, "cannot write the lists in %s\n", qPrintable(dossier.path()));
        return 1;
    }

    // The first load, in a fresh process, three times (the best is kept).
    double premier = std::numeric_limits<double>::max();
    std::string mesure;
    for (int i = 0; i < 3; ++i) {
        QProcess enfant;
        enfant.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--premier-chargement"), QString::fromStdString(fichiers["million"])});
        if (!enfant.waitForFinished(120000) || enfant.exitCode() != 0) {
            std::fprintf(stderr, "the first-load child failed\n");
            return 1;
        }
        const std::string sortie = enfant.readAllStandardOutput().toStdString();
        double ms = 0;
        if (std::sscanf(sortie.c_str(), "%lf", &ms) == 1 && ms < premier) {
            premier = ms;
            mesure = sortie;
        }
    }
    double ms = 0, mur = 0, tenus = 0, residents = 0, pic = 0;
    std::size_t lignes = 0;
    std::sscanf(mesure.c_str(), "%lf %lf %zu %lf %lf %lf", &ms, &mur, &lignes, &tenus, &residents, &pic);
    std::printf("FIRST LOAD in a fresh process, %zu lines, file %.1f MB: %.1f ms processor time (%.1f ms wall)\n",
                lignes, static_cast<double>(liste(SorteListe::melange).size()) / 1e6, ms, mur);
    std::printf("MEMORY bytes held by the loaded list / file: %.3f (target <= 1.3)\n", tenus);
    std::printf("MEMORY resident once loaded / file: %.3f, at the peak of the load: %.3f\n", residents, pic);
    std::fflush(stdout);

    // From here on freed memory stays in the process and is used again.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    RapportRatios rapport;
    benchmark::RunSpecifiedBenchmarks(&rapport);
    rapport.ratio("French list UTF-8, reader / getline (target <= 0.5)", "lecteur_fichier/francais_utf8",
                  "getline_vecteur/francais_utf8");
    rapport.ratio("French list Windows-1252, reader / getline (target <= 0.5)", "lecteur_fichier/francais_cp1252",
                  "getline_vecteur/francais_cp1252");
    if (rapport.mesure("lecteur_fichier/francais_utf8")) {
        en_alternance("French list UTF-8, reader / getline, loads in turns (target <= 0.5)", "francais_utf8");
        en_alternance("French list Windows-1252, reader / getline, loads in turns (target <= 0.5)",
                      "francais_cp1252");
    }
    rapport.ratio("warm reader / memchr split (target <= 4)", "lecteur/melange", "decoupage_memchr/melange");
    rapport.ratio("\"a-circumflex\" lines / plain lines (target <= 2)", "lecteur/chapeau", "lecteur/simple");
    rapport.premier("first load / warm load of the million lines (target <= 2)", ms, "lecteur_fichier/million");
    std::printf("RATIO memory held by the loaded million-line list / its file's size (target <= 1.3): %.3f\n",
                tenus);
    for (const char* sorte : {"dechets", "ligne_unique", "nuls", "bom_utf8", "cr_seuls"}) {
        const std::string nom = std::string("lecteur_mauvais/") + sorte;
        rapport.ratio(("bad file \"" + std::string(sorte) + "\", 16 MiB / 8 MiB (linear: about 2)").c_str(),
                      nom + "/16", nom + "/8");
    }
    benchmark::Shutdown();
    return 0;
}
