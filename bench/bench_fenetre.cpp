// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's costs against their bare baselines, in one run: start-up
// against a bare Qt Widgets program (both started as processes on the same
// platform plugin), a list load through the window against the reader alone,
// and showing an extract against one setPlainText of the same text.
#include "app/Unit1.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/dialogues.h"
#include "platform/widgets/memo_liste.h"
#include "wordlist/liste_fichier.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

QString dossier_binaires;
QTemporaryDir* jeu = nullptr;       // the game's folder: its settings, log and lists
QTemporaryDir* jeu_francais = nullptr;  // a game whose saved list is Debian's French list

double lancer(const QString& programme, const QStringList& arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    p.start(programme, arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return -1;
    return double(t.nsecsElapsed()) / 1e9;
}

void mesurer(benchmark::State& state, const QString& programme, const QStringList& arguments)
{
    for (auto _ : state) {
        const double s = lancer(programme, arguments);
        if (s < 0) {
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(s);
    }
}

void BM_demarrage_programme_nu(benchmark::State& state)
{
    mesurer(state, dossier_binaires + QStringLiteral("/programme_nu"), {});
}

void BM_demarrage_talvoreen(benchmark::State& state)
{
    mesurer(state, dossier_binaires + QStringLiteral("/demarrage_talvoreen"),
            {jeu->path() + QStringLiteral("/talvoreen")});
}

// The same start-up with Debian's French dictionary as the saved list.
void BM_demarrage_talvoreen_francais(benchmark::State& state)
{
    if (!QFileInfo::exists(QStringLiteral("/usr/share/dict/french"))) {
        state.SkipWithError("/usr/share/dict/french is missing (package wfrench)");
        return;
    }
    mesurer(state, dossier_binaires + QStringLiteral("/demarrage_talvoreen"),
            {jeu_francais->path() + QStringLiteral("/talvoreen")});
}

// A list of `n` lines, entries of 3 to 25 letters that all begin with "x",
// definitions of 20 to 80.
std::string liste_generee(int n)
{
    std::mt19937 g(7);
    std::uniform_int_distribution<int> lettre('a', 'z'), lm(2, 24), ld(20, 80);
    std::string s;
    s.reserve(std::size_t(n) * 70);
    for (int i = 0; i < n; ++i) {
        s += 'x';
        for (int k = lm(g); k > 0; --k)
            s += char(lettre(g));
        s += ';';
        for (int k = ld(g); k > 0; --k)
            s += (k % 7 == 0) ? ' ' : char(lettre(g));
        s += "\r\n";
    }
    return s;
}

QString fichier_liste(int n)
{
    const QString c = jeu->path() + QStringLiteral("/liste %1.txt").arg(n);
    if (!QFile::exists(c)) {
        QFile f(c);
        f.open(QIODevice::WriteOnly);
        const std::string s = liste_generee(n);
        f.write(s.data(), qint64(s.size()));
    }
    return c;
}

QString fichier_million()
{
    return fichier_liste(1'000'000);
}

// The loads before the timed ones, in milliseconds, printed on their own:
// they take memory the process never had, whose first touch costs far more
// than the work, and more on a virtual machine.
std::vector<double> premiers_lecteur, premiers_fenetre;

double millisecondes(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

void BM_lecteur_seul(benchmark::State& state)
{
    const std::string chemin = fichier_million().toStdString();
    // The reader alone holds one list at a time: one load warms it.
    premiers_lecteur.clear();
    {
        QElapsedTimer t;
        t.start();
        ResultatLecture l = lire_fichier_liste(chemin, 1);
        benchmark::DoNotOptimize(l.liste.mots.size());
        premiers_lecteur.push_back(millisecondes(t));
    }
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        ResultatLecture l = lire_fichier_liste(chemin, 1);
        benchmark::DoNotOptimize(l.liste.mots.size());
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    }
}

void BM_ChargerListe(benchmark::State& state)
{
    const QString chemin = fichier_million();
    TForm1 fenetre(jeu->path() + QStringLiteral("/talvoreen"));
    const QString natif = QDir::toNativeSeparators(chemin);
    // The window keeps the list it has until the new one is read whole, so
    // that a failed read loses nothing: it holds two lists during a load,
    // and its first two loads warm it.
    premiers_fenetre.clear();
    for (int i = 0; i < 2; ++i) {
        QElapsedTimer t;
        t.start();
        fenetre.ChargerListe(natif);
        premiers_fenetre.push_back(millisecondes(t));
    }
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        fenetre.ChargerListe(natif);
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        if (fenetre.etat_du_jeu().liste_mots.size() != 1'000'000)
            state.SkipWithError("the list was not loaded whole");
    }
}

// The windows that show extracts, by their list's length; closed before the
// application ends.
std::map<int, std::unique_ptr<TForm1>> fenetres_extraits;

// The window that shows extracts, on a list whose every entry begins with "x".
TForm1& fenetre_extraits(int n)
{
    auto& f = fenetres_extraits[n];
    if (!f) {
        f = std::make_unique<TForm1>(jeu->path() + QStringLiteral("/talvoreen"));
        f->ChargerListe(QDir::toNativeSeparators(fichier_liste(n)));
        f->findChild<ChampTexte*>("Edit_commencant_par")->setText(QStringLiteral("x"));
        // Shown, so that the timings include painting the entries in sight.
        f->show();
        f->findChild<Panneau*>("Panel2")->show();
    }
    return *f;
}

// Building and showing an extract of every entry of a list.
void BM_extrait_affiche(benchmark::State& state)
{
    TForm1& f = fenetre_extraits(int(state.range(0)));
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        f.Button_extraitClick(f.findChild<QPushButton*>("Button_extrait"));
        f.findChild<MemoListe*>("Memo2")->repaint();
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        if (f.etat_du_jeu().liste_extrait.size() != std::size_t(state.range(0)))
            state.SkipWithError("the extract is not whole");
    }
}

// One setPlainText of the same text into a memo of the same kind.
void BM_setPlainText_seul(benchmark::State& state)
{
    TForm1& f = fenetre_extraits(int(state.range(0)));
    f.Button_extraitClick(f.findChild<QPushButton*>("Button_extrait"));
    const QString texte = f.findChild<MemoListe*>("Memo2")->toPlainText();
    QPlainTextEdit memo;
    memo.resize(f.findChild<MemoListe*>("Memo2")->size());
    memo.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo.show();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        memo.setPlainText(texte);
        memo.repaint();
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    }
}

} // namespace

BENCHMARK(BM_extrait_affiche)->Arg(100'000)->Arg(1'000'000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_setPlainText_seul)->Arg(100'000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_demarrage_programme_nu)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_demarrage_talvoreen)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_demarrage_talvoreen_francais)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_lecteur_seul)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChargerListe)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    dialogues::remplacer_executeur([](QDialog&) { return 0; });
    dossier_binaires = QApplication::applicationDirPath();
    QTemporaryDir dossier;
    jeu = &dossier;
    // The game's folder holds the shipped lists, as beside the real program.
    QDir().mkpath(dossier.path() + QStringLiteral("/dictionnaires"));
    const QString source = QStringLiteral(TALVOREEN_DICTIONNAIRES);
    for (const QString& nom : QDir(source).entryList(QDir::Files))
        QFile::copy(source + QLatin1Char('/') + nom, dossier.path() + QStringLiteral("/dictionnaires/") + nom);
    // The second game starts on the French list: its settings name it.
    QTemporaryDir dossier_francais;
    jeu_francais = &dossier_francais;
    {
        QFile ini(dossier_francais.path() + QStringLiteral("/talvoreen.ini"));
        ini.open(QIODevice::WriteOnly);
        ini.write("/usr/share/dict\r\nfrench\r\n0\r\n0\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    }

    // Keep each benchmark's mean for the ratios printed at the end.
    struct Rapporteur : benchmark::ConsoleReporter {
        std::map<std::string, double> temps;
        void ReportRuns(const std::vector<Run>& runs) override
        {
            ConsoleReporter::ReportRuns(runs);
            for (const Run& r : runs)
                temps[r.benchmark_name()] = r.GetAdjustedRealTime();
            std::fflush(stdout);
        }
    } rapporteur;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&rapporteur);
    benchmark::Shutdown();
    fenetres_extraits.clear();

    // Ratios of the means, matched by the start of the benchmark's name.
    auto temps = [&](const std::string& debut) {
        for (const auto& [nom, t] : rapporteur.temps)
            if (nom.rfind(debut, 0) == 0)
                return t;
        return 0.0;
    };
    auto ratio = [&](const char* a, const char* b) {
        const double ta = temps(a), tb = temps(b);
        if (ta > 0 && tb > 0)
            std::printf("%s / %s = %.2f\n", a, b, ta / tb);
    };
    ratio("BM_demarrage_talvoreen/", "BM_demarrage_programme_nu");
    ratio("BM_demarrage_talvoreen_francais", "BM_demarrage_talvoreen/");
    ratio("BM_ChargerListe", "BM_lecteur_seul");
    auto premiers = [](const char* titre, const std::vector<double>& ms) {
        if (ms.empty())
            return;
        std::printf("%s:", titre);
        for (double m : ms)
            std::printf(" %.1f ms", m);
        std::printf("\n");
    };
    premiers("first load of the reader alone (not timed above)", premiers_lecteur);
    premiers("first two loads through the window (not timed above)", premiers_fenetre);
    ratio("BM_extrait_affiche/100000", "BM_setPlainText_seul/100000");
    ratio("BM_extrait_affiche/1000000", "BM_ChargerListe");
    std::fflush(stdout);
    return 0;
}
