// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A list whose only entry is one huge word, against the shipped default
// list, in one run: the window built and shown (start-up, first word, first
// paint), and one letter pressed on a fresh word until the window has
// repainted; each with no screen reader, and again with accessibility on and
// a screen reader reading what it is told (the current letter's
// announcement, the mask). The ratios (RATIO lines) and the absolute times
// are printed at the end. `--court` runs each case fewer times and leaves
// out the 1 MB word, for a check that must be quick.
#include "app/Unit1.h"
#include "app/clavier_lettres.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/dialogues.h"

#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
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

// What a screen reader reads of the game when it is told of a change: the
// current letter (its announcement) and the mask, as a review of the window
// reads it.
void lire_comme_un_lecteur(TForm1& f)
{
    auto* clavier = f.findChild<ClavierLettres*>(QStringLiteral("PanelAlphabet"));
    auto* masque = f.findChild<Etiquette*>(QStringLiteral("Label_masque"));
    qsizetype lu = 0;
    if (PanneauLettre* lettre = clavier ? clavier->courante() : nullptr)
        lu += QAccessible::queryAccessibleInterface(lettre)->text(QAccessible::Description).size();
    if (masque)
        lu += QAccessible::queryAccessibleInterface(masque)->text(QAccessible::Name).size();
    benchmark::DoNotOptimize(lu);
}

// Accessibility on as a screen reader turns it on, the keyboard focused
// where such a player guesses; or off.
void accessibilite(TForm1* f, bool active)
{
    QAccessible::setActive(active);
    if (f && active)
        if (auto* clavier = f->findChild<ClavierLettres*>(QStringLiteral("PanelAlphabet")))
            clavier->setFocus();
}

// Arguments: 0 for the default list, otherwise the size of the one word in
// bytes; then 1 for accessibility on.
void BM_fenetre_montree(benchmark::State& state)
{
    const QString dossier = dossier_pour(long(state.range(0)));
    const bool lecteur = state.range(1) != 0;
    double cpu = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const double c0 = processeur();
        accessibilite(nullptr, lecteur);
        auto f = std::make_unique<TForm1>(dossier + QStringLiteral("/talvoreen"));
        montrer(*f);
        if (lecteur) {
            accessibilite(f.get(), true);
            lire_comme_un_lecteur(*f);
        }
        cpu += processeur() - c0;
        state.SetIterationTime(secondes(t));
        if (f->etat_du_jeu().mot_tire.empty())
            state.SkipWithError("no word was drawn");
        accessibilite(nullptr, false);
    }
    state.counters["cpu_s"] = cpu / double(state.iterations());
}

// One press of a letter that hits ("e"), on a new word each time, with the
// repaint that shows it. No word here is all "e", so no press ends a game
// and the new word is drawn with no game outcome to show.
void BM_pression(benchmark::State& state)
{
    const QString dossier = dossier_pour(long(state.range(0)));
    const bool lecteur = state.range(1) != 0;
    TForm1 f(dossier + QStringLiteral("/talvoreen"));
    montrer(f);
    accessibilite(&f, lecteur);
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
        if (lecteur)
            lire_comme_un_lecteur(f);
        cpu += processeur() - c0;
        state.SetIterationTime(secondes(t));
    }
    accessibilite(&f, false);
    state.counters["cpu_s"] = cpu / double(state.iterations());
}

} // namespace

int main(int argc, char** argv)
{
    bool court = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--court") == 0) {
            court = true;
            std::memmove(argv + i, argv + i + 1, sizeof(char*) * std::size_t(argc - i));
            --argc;
            break;
        }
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
    std::vector<long> mots{0, 10'000'000};
    if (!court)
        mots.insert(mots.begin() + 1, 1'000'000);
    for (auto [nom, fonction, fois] : {std::tuple{"BM_fenetre_montree", &BM_fenetre_montree, court ? 2 : 3},
                                       std::tuple{"BM_pression", &BM_pression, court ? 3 : 5}})
        for (long mot : mots)
            for (long lecteur : {0, 1})
                benchmark::RegisterBenchmark(nom, fonction)
                    ->Args({mot, lecteur})
                    ->UseManualTime()
                    ->Iterations(fois)
                    ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&rapporteur);
    benchmark::Shutdown();

    // The case of those arguments, whatever the run appended to its name.
    auto mesure = [](const std::map<std::string, double>& m, const std::string& nom) {
        for (const auto& [n, t] : m)
            if (n.rfind(nom + "/", 0) == 0)
                return t;
        return 0.0;
    };
    // Processor time first: on a busy machine the wall time also counts the
    // other programs' turns.
    auto ratio = [&](const char* titre, const std::string& a, const std::string& b) {
        const double ca = mesure(rapporteur.processeurs, a), cb = mesure(rapporteur.processeurs, b);
        const double ta = mesure(rapporteur.temps, a), tb = mesure(rapporteur.temps, b);
        if (ca <= 0 || cb <= 0 || ta <= 0 || tb <= 0) {
            std::printf("RATIO %s: not measured in this run\n", titre);
            return;
        }
        std::printf("RATIO %s: %.2f  (processor %.3f s / %.3f s; wall %.3f s / %.3f s, ratio %.2f)\n", titre,
                    ca / cb, ca, cb, ta, tb, ta / tb);
    };
    ratio("press on the 10 MB word against a press on the default list", "BM_pression/10000000/0",
          "BM_pression/0/0");
    ratio("start on the 10 MB word against the default start", "BM_fenetre_montree/10000000/0",
          "BM_fenetre_montree/0/0");
    ratio("press on the 10 MB word, accessibility on and read, against the same off (target <= 2)",
          "BM_pression/10000000/1", "BM_pression/10000000/0");
    ratio("start on the 10 MB word, accessibility on and read, against the same off (target <= 2)",
          "BM_fenetre_montree/10000000/1", "BM_fenetre_montree/10000000/0");
    ratio("press on the default list, accessibility on and read, against the same off",
          "BM_pression/0/1", "BM_pression/0/0");
    std::fflush(stdout);
    return 0;
}
