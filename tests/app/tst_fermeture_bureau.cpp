// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A close asked by the window manager while a press is busy, on a real X
// server with a window manager: the press ends a game, so that the request
// is read once the end-of-game dialog blocks the window, where Qt drops it.
// The game must still end, with its saves.
#include "bureau.h"

#include "app/disposition.h"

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
    void fin_de_session_sous_une_boite();
};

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
    QTest::qWait(20);
    bureau::fermer(f);

    const bool fini = p.waitForFinished(60000);
    if (!fini) {
        p.kill();
        p.waitForFinished();
    }
    QVERIFY2(fini, "the close request was lost: the game is still running");
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QFile mem(jeu.filePath(QStringLiteral("mem_1.txt")));
    QVERIFY(mem.open(QIODevice::ReadOnly));
    QCOMPARE(mem.readAll(), QByteArray(("<" + mot + ">=300000\tgagn\xE9\t1 ok\t0 faux\r\n").c_str()));
    QVERIFY(QFile::exists(jeu.filePath(QStringLiteral("talvoreen.ini"))));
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
