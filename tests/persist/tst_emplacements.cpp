// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the game keeps its files: beside a copy that runs from its own
// folder, in the player's data folder for an installed game.

#include "persist/emplacements.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestEmplacements : public QObject {
    Q_OBJECT
private slots:
    void emplacements_data();
    void emplacements();
};

void TestEmplacements::emplacements_data()
{
    QTest::addColumn<QStringList>("dossiers");   // folders made under the temporary folder
    QTest::addColumn<QString>("executable");     // relative to it
    QTest::addColumn<bool>("installe");

    const QString listes = QStringLiteral("usr/share/games/talvoreen/dictionnaires");
    QTest::newRow("installé") << QStringList{"usr/games", listes} << "usr/games/talvoreen" << true;
    QTest::newRow("installé, préfixe à accents et cyrillique")
        << QStringList{"opt/\u00e9t\u00e9 \u0418\u0433\u0440\u0430/games",
                       "opt/\u00e9t\u00e9 \u0418\u0433\u0440\u0430/share/games/talvoreen/dictionnaires"}
        << "opt/\u00e9t\u00e9 \u0418\u0433\u0440\u0430/games/talvoreen" << true;
    QTest::newRow("dossier de construction") << QStringList{"build/app/dictionnaires"} << "build/app/talvoreen"
                                             << false;
    QTest::newRow("copie dans un dossier games qui a ses listes")
        << QStringList{"usr/games/dictionnaires", listes} << "usr/games/talvoreen" << false;
    QTest::newRow("dossier games sans listes installées") << QStringList{"jeux/games"} << "jeux/games/talvoreen"
                                                         << false;
    QTest::newRow("listes installées mais pas dans games")
        << QStringList{"usr/bin", listes} << "usr/bin/talvoreen" << false;
}

void TestEmplacements::emplacements()
{
    QFETCH(QStringList, dossiers);
    QFETCH(QString, executable);
    QFETCH(bool, installe);

    QTemporaryDir racine;
    for (const QString& d : dossiers)
        QVERIFY(QDir(racine.path()).mkpath(d));
    const QString exe = QDir::toNativeSeparators(racine.filePath(executable));
    const QString dossier_exe = QFileInfo(exe).absolutePath();
    const QString joueur = racine.filePath(QStringLiteral("home/joueur/.local/share/Talvoreen"));

    const Emplacements e = emplacements_de(exe, joueur);
    QCOMPARE(e.installe, installe);
    if (installe) {
        QCOMPARE(e.fichier_parametres, joueur + QStringLiteral("/talvoreen.ini"));
        QCOMPARE(e.fichier_journal, joueur + QStringLiteral("/mem_1.txt"));
        QCOMPARE(e.dossier_listes,
                 QDir::cleanPath(dossier_exe + QStringLiteral("/../share/games/talvoreen/dictionnaires")));
        QVERIFY(!QFileInfo::exists(joueur));
        QVERIFY(preparer_dossier_parametres(e));
        QVERIFY(QFileInfo(joueur).isDir());
    } else {
        QCOMPARE(e.fichier_parametres, dossier_exe + QStringLiteral("/talvoreen.ini"));
        QCOMPARE(e.fichier_journal, dossier_exe + QStringLiteral("/mem_1.txt"));
        QCOMPARE(e.dossier_listes, dossier_exe + QStringLiteral("/dictionnaires"));
    }
}

QTEST_GUILESS_MAIN(TestEmplacements)
#include "tst_emplacements.moc"
