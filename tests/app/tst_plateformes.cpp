// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting where the platform asked for cannot open the window: the game
// opens on the one the session offers besides, or says in one line that
// none is there (and, in a Wayland session whose Qt lacks its Wayland
// plugin, which package brings it) and ends with status 1, never with an
// abort.
#include "bureau.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Starts a copy of the game as a separate process under six environments and checks how it ends.
// The data method fills a row with the environment, whether a window should open, and the text
// expected on standard error. The test method installs the game into temporary folders, hides the
// Wayland plugin if the row says so, starts the game, and then closes its window or lets it end by
// itself. Both ways meet at the wait for the process, after which the exit status decides.
class TestPlateformes : public QObject {
    Q_OBJECT
private slots:
    void plateforme_absente_data();
    void plateforme_absente();
};

void TestPlateformes::plateforme_absente_data()
{
    QTest::addColumn<bool>("sans_greffon_wayland");
    // An entry "NAME=value" sets a variable and a lone "NAME" removes it; demarrer_jeu applies
    // them over the inherited environment.
    QTest::addColumn<QStringList>("environnement");
    QTest::addColumn<bool>("ouvre");
    QTest::addColumn<QString>("ligne");
    const QString aucun = QStringLiteral("talvoreen : impossible d'ouvrir la fen\u00eatre du jeu, aucun affichage "
                                         "(Wayland ou X11) n'est accessible.\n");
    const QString sans_greffon =
        QStringLiteral("talvoreen : impossible d'ouvrir la fen\u00eatre du jeu : la session est sous Wayland mais "
                       "Qt n'a pas son greffon Wayland, et aucun affichage X11 n'est accessible ; installez ce "
                       "greffon (paquet qt6-wayland sous Debian).\n");
    QTest::newRow("Wayland asked, its plugin missing, X11 there: opens on X11")
        << true << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland")} << true << QString();
    // DISPLAY is not mentioned, so the game inherits the X server the test itself runs on and can
    // fall back to it.
    QTest::newRow("Wayland asked, no compositor, X11 there: opens on X11")
        << false << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland"), QStringLiteral("WAYLAND_DISPLAY=absent")}
        << true << QString();
    QTest::newRow("Wayland asked, its plugin missing, no X11: one line naming the package")
        << true << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland"), QStringLiteral("DISPLAY")} << false
        << sans_greffon;
    // With QT_QPA_PLATFORM removed nothing is asked for; WAYLAND_DISPLAY alone marks the session
    // as a Wayland one.
    QTest::newRow("a Wayland session, its plugin missing, no X11: one line naming the package")
        << true
        << QStringList{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("DISPLAY"),
                       QStringLiteral("WAYLAND_DISPLAY=wayland-0")}
        << false << sans_greffon;
    QTest::newRow("a Wayland session whose compositor is gone, no X11: one line")
        << false
        << QStringList{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("DISPLAY"),
                       QStringLiteral("WAYLAND_DISPLAY=absent")}
        << false << aucun;
    QTest::newRow("nothing asked, no display at all: one line")
        << false
        << QStringList{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY")}
        << false << aucun;
}

void TestPlateformes::plateforme_absente()
{
    QFETCH(bool, sans_greffon_wayland);
    QFETCH(QStringList, environnement);
    QFETCH(bool, ouvre);
    QFETCH(QString, ligne);
    QTemporaryDir jeu, maison, greffons, execution;
    // The byte E9 is the Latin-1 e acute: the list is written as raw bytes, not as UTF-8.
    const QString executable =
        bureau::installer_jeu(QStringLiteral(TALVOREEN_EXECUTABLE), jeu.path(), "chat;f\xE9lin domestique\r\n");
    QVERIFY(!executable.isEmpty());
    if (sans_greffon_wayland) {
        // Qt as installed without its Wayland plugin: its plugins are read
        // from a folder that holds the X11 one alone.
        QVERIFY(QDir(greffons.path()).mkdir(QStringLiteral("platforms")));
        QVERIFY(QFile::link(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqxcb.so"),
                            greffons.filePath(QStringLiteral("platforms/libqxcb.so"))));
        // Qt reads qt.conf from the executable's own folder, so only this copy of the game is
        // affected. The file is flushed when conf leaves this block, before the game starts.
        QFile conf(jeu.filePath(QStringLiteral("qt.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[Paths]\nPlugins=" + QFile::encodeName(greffons.path()) + "\n");
    }
    // Wayland clients look up a relative WAYLAND_DISPLAY name in this folder. It is empty, so
    // neither "absent" nor "wayland-0" leads to a compositor, even when the test runs inside a
    // real Wayland session.
    environnement << QStringLiteral("XDG_RUNTIME_DIR=") + execution.path();

    QProcess p;
    if (ouvre) {
        const bureau::Fenetre f = bureau::lancer_jeu(p, executable, maison.path(), 20000, environnement);
        QVERIFY2(f, p.readAllStandardError().constData());
        bureau::fermer(f);
    } else {
        QVERIFY(bureau::demarrer_jeu(p, executable, maison.path(), environnement));
    }
    QVERIFY(p.waitForFinished(20000));
    // The exit code means something only after a normal exit; an abort would show here as a crash.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    if (ouvre) {
        QCOMPARE(p.exitCode(), 0);
        return;
    }
    QCOMPARE(p.exitCode(), 1);
    // The whole of standard error is compared, so one extra warning from Qt fails the row as well.
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()), ligne);
}

QTEST_MAIN(TestPlateformes)
#include "tst_plateformes.moc"
