// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Requests to close the game on a real X server, each of which must end it
// with its saves: the window manager's close while a press is busy (the
// press ends a game, so that the request is read once the end-of-game dialog
// blocks the window, where Qt drops it), the same close at any moment of the
// start-up, and the end of the session (the session manager's on X11,
// Windows' own there).
#include "bureau.h"
#ifndef _WIN32
#include "gestionnaire_session.h"
#endif

#include "app/clavier_lettres.h"
#include "commun/fichiers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <string>

class TestFermetureBureau : public QObject {
    Q_OBJECT
private slots:
    void fermeture_pendant_une_pression();
    void fermeture_pendant_le_demarrage_data();
    void fermeture_pendant_le_demarrage();
    void fin_de_session_par_le_gestionnaire();
    void fin_de_session_sous_une_boite();
};

namespace {

// Waits up to `ms` for the program to end; kills it when it does not.
bool attendre_la_fin(QProcess& p, int ms)
{
    if (p.state() == QProcess::NotRunning || p.waitForFinished(ms))
        return true;
    p.kill();
    p.waitForFinished();
    return false;
}

} // namespace

void TestFermetureBureau::fermeture_pendant_une_pression()
{
    QTemporaryDir jeu, maison;
    // One long word of one letter: its first press wins the game.
    const std::string mot(300000, 'a');
    const QString executable =
        bureau::installer_jeu(QStringLiteral(TALVOREEN_EXECUTABLE), jeu.path(), mot + ";une lettre\r\n");
    QVERIFY(!executable.isEmpty());

    QProcess p;
    const bureau::Fenetre f = bureau::lancer_jeu(p, executable, maison.path(), 30000);
    QVERIFY(f);
    QVERIFY(bureau::cliquer(f, centre_lettre('a')));
    // The press is still busy while its end-of-game dialog is up.
    QVERIFY(bureau::attendre([&] { return bureau::fenetres_du_processus(p.processId()).size() == 2; }, 60000));
    bureau::fermer(f);

    QVERIFY2(attendre_la_fin(p, 60000), "the close request was lost: the game is still running");
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(lire_octets(jeu.filePath(QStringLiteral("mem_1.txt"))),
             QByteArray(("<" + mot + ">=300000\tgagn\xE9\t1 ok\t0 faux\r\n").c_str()));
    QVERIFY(QFile::exists(jeu.filePath(QStringLiteral("talvoreen.ini"))));
}

// A close asked at moments spread over the start-up, from the first map of
// the window on: every start ends, and writes its log. The close is asked
// of the window, as its close box does, or of the window Qt keeps unseen as
// the group leader: it too bears the game's name, and a tool that looks the
// game up by its name may find it first.
void TestFermetureBureau::fermeture_pendant_le_demarrage_data()
{
    QTest::addColumn<bool>("au_meneur");
    QTest::newRow("the window") << false;
#ifndef _WIN32
    QTest::newRow("the unseen group leader named after the game") << true;
#endif
}

void TestFermetureBureau::fermeture_pendant_le_demarrage()
{
    QFETCH(bool, au_meneur);
    QTemporaryDir jeu, maison;
    const QString executable =
        bureau::installer_jeu(QStringLiteral(TALVOREEN_EXECUTABLE), jeu.path(), "chat;animal\r\nchien;ami\r\n");
    QVERIFY(!executable.isEmpty());
    const QString mem = jeu.filePath(QStringLiteral("mem_1.txt"));

    QStringList perdues;
    for (int depart = 0; depart < 16; ++depart) {
        QFile::remove(mem);
        QProcess p;
        QVERIFY(bureau::demarrer_jeu(p, executable, maison.path()));
        const bureau::Fenetre f = bureau::premiere_fenetre_affichee(p.processId(), 30000);
        QVERIFY(f);
        const bureau::Fenetre cible = au_meneur ? bureau::meneur_du_groupe(f) : f;
        QVERIFY(cible);
        const int apres_ms = (depart % 8) * 40;
        QTest::qWait(apres_ms);
        bureau::demander_fermeture(cible);
        if (!attendre_la_fin(p, 20000) || !QFile::exists(mem)) {
            perdues << QString::number(apres_ms);
            break;  // one is enough, and each costs the whole wait
        }
    }
    QVERIFY2(perdues.isEmpty(), qPrintable(QStringLiteral("close lost, sent so many ms after the first map: ") +
                                           perdues.join(QStringLiteral(", "))));
}

// The session manager ends the session (a logout) while the end-of-game
// dialog is up: the dialog closes unanswered, the game with its saves, all
// written before the game tells the session manager it has saved.
void TestFermetureBureau::fin_de_session_par_le_gestionnaire()
{
#ifdef _WIN32
    QSKIP("a Windows session's end is the system's own: fin_de_session_sous_une_boite");
#else
    bureau::GestionnaireSession gestionnaire;
    QVERIFY(!gestionnaire.adresse().isEmpty());
    QTemporaryDir jeu, maison;
    const QString executable =
        bureau::installer_jeu(QStringLiteral(TALVOREEN_EXECUTABLE), jeu.path(), "aaaa;une lettre\r\n");
    QVERIFY(!executable.isEmpty());

    qputenv("SESSION_MANAGER", gestionnaire.adresse().toLocal8Bit());
    QProcess p;
    const bureau::Fenetre f = bureau::lancer_jeu(p, executable, maison.path(), 30000);
    qunsetenv("SESSION_MANAGER");
    QVERIFY(f);
    QVERIFY(gestionnaire.attendre_inscription(10000));
    QVERIFY(bureau::cliquer(f, centre_lettre('a')));
    QVERIFY(bureau::attendre([&] { return bureau::fenetres_du_processus(p.processId()).size() == 2; }, 20000));

    QVERIFY(gestionnaire.demander_sauvegarde(20000));
    QCOMPARE(lire_octets(jeu.filePath(QStringLiteral("mem_1.txt"))),
             QByteArray("<aaaa>=4        \tgagn\xE9\t1 ok\t0 faux\r\n"));
    gestionnaire.terminer();
    QVERIFY2(attendre_la_fin(p, 20000), "the game outlived its session");
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
#endif
}

// The session ends while the end-of-game dialog is up: the system asks the
// window whether it may end, tells it that it ends, and ends the process as
// soon as it has answered. The saves are made in that answer.
void TestFermetureBureau::fin_de_session_sous_une_boite()
{
#ifndef _WIN32
    QSKIP("a session's end reaches the game by a signal on X11");
#else
    QTemporaryDir jeu, maison;
    const QString executable =
        bureau::installer_jeu(QStringLiteral(TALVOREEN_EXECUTABLE), jeu.path(), "chat;f\xE9lin\r\n");
    QVERIFY(!executable.isEmpty());
    QProcess p;
    const bureau::Fenetre f = bureau::lancer_jeu(p, executable, maison.path(), 30000);
    QVERIFY(f);
    for (char lettre : std::string("chat"))
        QVERIFY(bureau::cliquer(f, centre_lettre(lettre)));
    QVERIFY2(bureau::attendre([&] { return bureau::fenetres_du_processus(p.processId()).size() == 2; }, 20000),
             "no end-of-game dialog");

    const bool finie = bureau::finir_session(f);
    // As the system does once the window has answered.
    p.kill();
    p.waitForFinished();
    QVERIFY2(finie, "the window did not answer");
    QFile mem(jeu.filePath(QStringLiteral("mem_1.txt")));
    QVERIFY(mem.open(QIODevice::ReadOnly));
    QCOMPARE(mem.readAll(), QByteArray("<chat>=4        \tgagn\xE9\t4 ok\t0 faux\r\n"));
    QFile ini(jeu.filePath(QStringLiteral("talvoreen.ini")));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QCOMPARE(ini.readAll().count("\r\n"), 10);
#endif
}

QTEST_MAIN(TestFermetureBureau)
#include "tst_fermeture_bureau.moc"
