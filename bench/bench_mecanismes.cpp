// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each speed mechanism of the word-list reader timed on and off in turns, in
// one run, on the operations a player meets: a million-line list loaded again
// through the window, its first load through the window in a fresh process,
// and the game's start-up on the default list and on Debian's French list.
#include "app/Unit1.h"
#include "generer_liste.h"
#include "platform/dialogues.h"
#include "wordlist/interrupteurs.h"
#include "wordlist/liberation.h"
#include "wordlist/liste_fichier.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace {

const char* const francais = "/usr/share/dict/french";

// Sets every switch from a comma-separated list of those switched off.
void appliquer(const std::string& sans)
{
    const std::string s = "," + sans + ",";
    auto off = [&s](const char* nom) { return s.find(std::string(",") + nom + ",") != std::string::npos; };
    interrupteurs::liberation = !off("liberation");
    interrupteurs::garde = !off("garde");
    interrupteurs::grandes_pages = !off("grandes_pages");
    interrupteurs::balayage = !off("balayage");
}

double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Times `mesurer(sans)` with every mechanism on and with `sans` off, in
// turns (each first in one pair out of two), after one warm-up of each;
// prints the medians and the median of the pairs' differences.
void paires(const char* operation, const std::string& sans, int n, const std::function<double(const std::string&)>& mesurer)
{
    mesurer("");
    mesurer(sans);
    std::vector<double> avec, sans_ms, ecarts;
    for (int k = 0; k < n; ++k) {
        double a = 0;
        double b = 0;
        if (k % 2 == 0) {
            a = mesurer("");
            b = mesurer(sans);
        } else {
            b = mesurer(sans);
            a = mesurer("");
        }
        avec.push_back(a);
        sans_ms.push_back(b);
        ecarts.push_back(b - a);
    }
    const double ma = mediane(avec);
    const double mb = mediane(sans_ms);
    const double e = mediane(ecarts);
    std::printf("MECANISME %-40s | %-52s | with %8.1f ms | without %8.1f ms | saving %7.1f ms (%5.1f %%) | %d pairs\n",
                sans.c_str(), operation, ma, mb, e, 100.0 * e / mb, n);
    std::fflush(stdout);
}

double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

QString dossier_binaires;

// In a child: the first load of the list through a window just built.
int premiere_charge(const std::string& sans, const QString& jeu, const QString& liste, int argc, char** argv)
{
    appliquer(sans);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    dialogues::remplacer_executeur([](QDialog&) { return 0; });
    TForm1 fenetre(jeu + QStringLiteral("/talvoreen"));
    QElapsedTimer t;
    t.start();
    fenetre.ChargerListe(QDir::toNativeSeparators(liste));
    const double d = ms(t);
    if (fenetre.etat.liste_mots.size() != 1'000'000)
        return 1;
    std::printf("%.3f\n", d);
    std::fflush(stdout);
    return 0;
}

double lancer(const QString& programme, const QStringList& arguments, bool sortie_en_ms)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    p.start(programme, arguments);
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        std::fprintf(stderr, "%s failed\n", qPrintable(programme));
        std::exit(1);
    }
    const double d = ms(t);
    return sortie_en_ms ? p.readAllStandardOutput().trimmed().toDouble() : d;
}

bool memes_listes(const std::string& chemin)
{
    appliquer("");
    const ResultatLecture a = lire_fichier_liste(chemin, 1);
    appliquer("balayage");
    const ResultatLecture b = lire_fichier_liste(chemin, 1);
    appliquer("");
    return a.liste.lignes.en_vecteur() == b.liste.lignes.en_vecteur() && a.liste.mots.en_vecteur() == b.liste.mots.en_vecteur()
           && a.liste.definitions.en_vecteur() == b.liste.definitions.en_vecteur();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--premiere-charge") == 0)
        return premiere_charge(argv[2], QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]), 1, argv);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    dialogues::remplacer_executeur([](QDialog&) { return 0; });
    dossier_binaires = QApplication::applicationDirPath();
    const int n = argc > 1 ? std::atoi(argv[1]) : 11;
    // A second argument runs one part: "recharge", "premiere" or "demarrage".
    const std::string partie = argc > 2 ? argv[2] : "";
    auto faire = [&partie](const char* nom) { return partie.empty() || partie == nom; };

    QTemporaryDir jeu;
    QDir().mkpath(jeu.path() + QStringLiteral("/dictionnaires"));
    const QString source = QStringLiteral(TALVOREEN_DICTIONNAIRES);
    for (const QString& nom : QDir(source).entryList(QDir::Files))
        QFile::copy(source + QLatin1Char('/') + nom, jeu.path() + QStringLiteral("/dictionnaires/") + nom);
    QTemporaryDir jeu_francais;
    {
        QFile ini(jeu_francais.path() + QStringLiteral("/talvoreen.ini"));
        ini.open(QIODevice::WriteOnly);
        ini.write("/usr/share/dict\r\nfrench\r\n0\r\n0\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    }
    const QString million = jeu.path() + QStringLiteral("/million.txt");
    {
        const std::string octets = GenerateurListe(1461 + 2).liste(1'000'000, SorteListe::melange);
        QFile f(million);
        f.open(QIODevice::WriteOnly);
        f.write(octets.data(), qint64(octets.size()));
    }
    if (!memes_listes(million.toStdString()) || !memes_listes(francais)) {
        std::fprintf(stderr, "the two readers differ\n");
        return 1;
    }
    std::printf("the two readers give the same lists (million lines, French list)\n");

    // A list loaded again through the window, as a change of the length
    // group does: the window holds the list before.
    if (faire("recharge")) {
        TForm1 fenetre(jeu.path() + QStringLiteral("/talvoreen"));
        const QString natif = QDir::toNativeSeparators(million);
        fenetre.ChargerListe(natif);
        auto recharger = [&](const std::string& sans) {
            appliquer(sans);
            fenetre.ChargerListe(natif);  // under these switches since the load before
            QElapsedTimer t;
            t.start();
            fenetre.ChargerListe(natif);
            const double d = ms(t);
            appliquer("");
            blocs_recents::vider();
            return d;
        };
        for (const char* sans : {"liberation", "garde", "grandes_pages", "balayage", "liberation,garde",
                                 "liberation,garde,grandes_pages",
                                 "liberation,garde,grandes_pages,balayage"})
            paires("million lines loaded again through the window", sans, n, recharger);
    }

    // The first load through the window in a fresh process.
    auto premiere = [&](const std::string& sans) {
        return lancer(QApplication::applicationFilePath(),
                      {QStringLiteral("--premiere-charge"), QString::fromStdString(sans), jeu.path(), million}, true);
    };
    for (const char* sans : {"grandes_pages", "balayage", "liberation,garde,grandes_pages",
                             "liberation,garde,grandes_pages,balayage"})
        if (faire("premiere"))
            paires("million lines, first load through a new window", sans, std::max(5, n / 2), premiere);

    // The start-up as the player meets it, the window shown.
    const QString demarrage = dossier_binaires + QStringLiteral("/demarrage_talvoreen");
    for (const auto& [nom, dossier] : {std::pair{"default list", jeu.path()}, std::pair{"French list", jeu_francais.path()}}) {
        if (!faire("demarrage"))
            break;
        const std::string operation = std::string("start-up on the ") + nom;
        auto demarrer = [&, dossier = dossier](const std::string& sans) {
            return lancer(demarrage, {dossier + QStringLiteral("/talvoreen"), QString::fromStdString("--sans=" + sans)},
                          false);
        };
        for (const char* sans : {"lecture_anticipee", "balayage", "grandes_pages",
                                 "lecture_anticipee,liberation,garde,grandes_pages,balayage"})
            paires(operation.c_str(), sans, n, demarrer);
    }
    return 0;
}
