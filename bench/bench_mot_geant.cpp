// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A list whose only entry is one huge word, against the shipped default
// list, in one run: the window built and shown (start-up, first word, first
// paint), and one letter pressed on a fresh word until the window has
// repainted. The ratios and the absolute times are printed at the end; the
// aim is a window shown within 2 s more than the default start and a press
// answered within 0.5 s, for a word of 10 MB.
#include "app/Unit1.h"
#include "app/clavier_lettres.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/dialogues.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace {

QTemporaryDir* dossier_defaut = nullptr;  // the shipped lists
std::map<long, std::unique_ptr<QTemporaryDir>> dossiers_geants;

// A game folder whose default list holds one entry of `octets` small
// letters (a to y: the letter z never hits) and a short definition.
QString dossier_mot_geant(long octets)
{
    auto& d = dossiers_geants[octets];
    if (!d) {
        d = std::make_unique<QTemporaryDir>();
        QDir().mkpath(d->path() + QStringLiteral("/dictionnaires"));
        std::mt19937 alea(13);
        std::uniform_int_distribution<int> lettre('a', 'y');
        std::string ligne;
        ligne.reserve(std::size_t(octets) + 32);
        for (long i = 0; i < octets; ++i)
            ligne += char(lettre(alea));
        ligne += ";une d\xE9" "finition\r\n";
        QFile f(d->path() + QStringLiteral("/dictionnaires/mini liste 1461 mots.txt"));
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write(ligne.data(), qint64(ligne.size()));
    }
    return d->path();
}

QString dossier_pour(long octets)
{
    return octets == 0 ? dossier_defaut->path() : dossier_mot_geant(octets);
}

double secondes(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

// This thread's processor time, in seconds: on a busy machine the wall time
// also counts the other programs' turns.
double processeur()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Builds the window as the program does, shows it and paints it whole.
void montrer(TForm1& f)
{
    f.show();
    QCoreApplication::processEvents();
    f.repaint();
}

// Argument 0: the default list; otherwise the size of the one word in bytes.
void BM_fenetre_montree(benchmark::State& state)
{
    const QString dossier = dossier_pour(long(state.range(0)));
    double cpu = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const double c0 = processeur();
        auto f = std::make_unique<TForm1>(dossier + QStringLiteral("/talvoreen"));
        montrer(*f);
        cpu += processeur() - c0;
        state.SetIterationTime(secondes(t));
        if (f->etat_du_jeu().mot_tire.empty())
            state.SkipWithError("no word was drawn");
    }
    state.counters["cpu_s"] = cpu / double(state.iterations());
}

// One press of a letter that hits ("e"), on a new word each time, with the
// repaint that shows it. No word here is all "e", so no press ends a game
// and the new word is drawn with no game outcome to show.
void BM_pression(benchmark::State& state)
{
    const QString dossier = dossier_pour(long(state.range(0)));
    TForm1 f(dossier + QStringLiteral("/talvoreen"));
    montrer(f);
    Panneau* e = f.findChild<ClavierLettres*>("PanelAlphabet")->lettres().at('e' - 'a');
    double cpu = 0;
    for (auto _ : state) {
        if (!f.etat_du_jeu().resultat_partie.empty())
            state.SkipWithError("a press ended a game");
        f.Panel_tirage_new_motClick(&f);
        f.repaint();
        QElapsedTimer t;
        t.start();
        const double c0 = processeur();
        f.PanelClick(e);
        f.repaint();
        cpu += processeur() - c0;
        state.SetIterationTime(secondes(t));
    }
    state.counters["cpu_s"] = cpu / double(state.iterations());
}

} // namespace

BENCHMARK(BM_fenetre_montree)->Arg(0)->Arg(1'000'000)->Arg(10'000'000)
    ->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_pression)->Arg(0)->Arg(1'000'000)->Arg(10'000'000)
    ->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Every dialog is answered at once (the end-of-game dialog: "Continuer").
    dialogues::remplacer_executeur([](QDialog&) { return 1; });
    QTemporaryDir defaut;
    dossier_defaut = &defaut;
    QDir().mkpath(defaut.path() + QStringLiteral("/dictionnaires"));
    const QString source = QStringLiteral(TALVOREEN_DICTIONNAIRES);
    for (const QString& nom : QDir(source).entryList(QDir::Files))
        QFile::copy(source + QLatin1Char('/') + nom, defaut.path() + QStringLiteral("/dictionnaires/") + nom);

    struct Rapporteur : benchmark::ConsoleReporter {
        std::map<std::string, double> temps;        // mean wall time, seconds
        std::map<std::string, double> processeurs;  // mean processor time, seconds
        void ReportRuns(const std::vector<Run>& runs) override
        {
            ConsoleReporter::ReportRuns(runs);
            for (const Run& r : runs)
                if (!r.error_occurred) {
                    temps[r.benchmark_name()] = r.real_accumulated_time / double(r.iterations);
                    const auto c = r.counters.find("cpu_s");
                    if (c != r.counters.end())
                        processeurs[r.benchmark_name()] = c->second;
                }
            std::fflush(stdout);
        }
    } rapporteur;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&rapporteur);
    benchmark::Shutdown();

    auto mesure = [](const std::map<std::string, double>& m, const std::string& nom) {
        for (const auto& [n, t] : m)
            if (n.rfind(nom + "/", 0) == 0)
                return t;
        return 0.0;
    };
    for (const char* mot : {"1000000", "10000000"}) {
        for (const char* nom : {"BM_fenetre_montree", "BM_pression"}) {
            const std::string geant = std::string(nom) + "/" + mot, defaut_ = std::string(nom) + "/0";
            const double tg = mesure(rapporteur.temps, geant), td = mesure(rapporteur.temps, defaut_);
            const double cg = mesure(rapporteur.processeurs, geant), cd = mesure(rapporteur.processeurs, defaut_);
            if (tg > 0 && td > 0)
                std::printf("%s, word of %s bytes against the default list: wall %.3f s / %.3f s (ratio %.1f, "
                            "%.3f s more), processor %.3f s / %.3f s (ratio %.1f, %.3f s more)\n",
                            nom, mot, tg, td, tg / td, tg - td, cg, cd, cd > 0 ? cg / cd : 0.0, cg - cd);
        }
    }
    std::fflush(stdout);
    return 0;
}
