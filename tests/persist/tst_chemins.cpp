// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Paths: folder, file name, settings file and joined paths, under the rules
// of both systems.

#include "persist/chemins.h"

#include <QTest>

Q_DECLARE_METATYPE(Plateforme)

class TestChemins : public QObject {
    Q_OBJECT

private slots:
    void dossier_data();
    void dossier();
    void nom_data();
    void nom();
    void parametres_data();
    void parametres();
    void joindre_data();
    void joindre();
    void plateforme_de_construction();
};

void TestChemins::dossier_data()
{
    QTest::addColumn<Plateforme>("plateforme");
    QTest::addColumn<QByteArray>("chemin");
    QTest::addColumn<QByteArray>("attendu");
    const auto w = Plateforme::windows;
    const auto u = Plateforme::posix;
    QTest::newRow("windows: separator dropped") << w << QByteArray("D:\\Talvoreen\\talvoreen.exe") << QByteArray("D:\\Talvoreen");
    QTest::newRow("windows: drive root keeps it") << w << QByteArray("D:\\talvoreen.exe") << QByteArray("D:\\");
    QTest::newRow("windows: drive without separator") << w << QByteArray("D:talvoreen.exe") << QByteArray("D:");
    QTest::newRow("windows: doubled separator kept") << w << QByteArray("D:\\jeux\\\\jeu.exe") << QByteArray("D:\\jeux\\\\");
    QTest::newRow("windows: network share") << w << QByteArray("\\\\serveur\\partage\\jeu.exe") << QByteArray("\\\\serveur\\partage");
    QTest::newRow("windows: root of the current drive") << w << QByteArray("\\jeu.exe") << QByteArray("\\");
    QTest::newRow("windows: trailing separator") << w << QByteArray("D:\\Talvoreen\\") << QByteArray("D:\\Talvoreen");
    QTest::newRow("windows: slash is a character") << w << QByteArray("D:/jeux/jeu.exe") << QByteArray("D:");
    QTest::newRow("windows: no folder") << w << QByteArray("jeu.exe") << QByteArray("");
    QTest::newRow("unix: separator dropped") << u << QByteArray("/opt/talvoreen/talvoreen") << QByteArray("/opt/talvoreen");
    QTest::newRow("unix: root keeps it") << u << QByteArray("/talvoreen") << QByteArray("/");
    QTest::newRow("unix: doubled separator kept") << u << QByteArray("/opt//talvoreen") << QByteArray("/opt//");
    QTest::newRow("unix: backslash and colon are characters") << u << QByteArray("/a:b\\c/jeu") << QByteArray("/a:b\\c");
    QTest::newRow("unix: relative") << u << QByteArray("jeux/talvoreen") << QByteArray("jeux");
    QTest::newRow("unix: no folder") << u << QByteArray("talvoreen") << QByteArray("");
    QTest::newRow("unix: empty path") << u << QByteArray("") << QByteArray("");
    QTest::newRow("unix: accented bytes") << u << QByteArray("/home/h\xE9l\xE8ne/jeu") << QByteArray("/home/h\xE9l\xE8ne");
}

void TestChemins::dossier()
{
    QFETCH(Plateforme, plateforme);
    QFETCH(QByteArray, chemin);
    QFETCH(QByteArray, attendu);
    QCOMPARE(QByteArray::fromStdString(dossier_de(chemin.toStdString(), plateforme)), attendu);
}

void TestChemins::nom_data()
{
    QTest::addColumn<Plateforme>("plateforme");
    QTest::addColumn<QByteArray>("chemin");
    QTest::addColumn<QByteArray>("attendu");
    const auto w = Plateforme::windows;
    const auto u = Plateforme::posix;
    QTest::newRow("windows: after the last separator") << w << QByteArray("D:\\Talvoreen\\talvoreen.exe") << QByteArray("talvoreen.exe");
    QTest::newRow("windows: after the drive") << w << QByteArray("D:jeu.exe") << QByteArray("jeu.exe");
    QTest::newRow("windows: ends with separator") << w << QByteArray("D:\\Talvoreen\\") << QByteArray("");
    QTest::newRow("unix: after the last separator") << u << QByteArray("/opt/talvoreen/talvoreen") << QByteArray("talvoreen");
    QTest::newRow("unix: backslash is a character") << u << QByteArray("/opt/a\\b") << QByteArray("a\\b");
    QTest::newRow("unix: no separator") << u << QByteArray("talvoreen") << QByteArray("talvoreen");
}

void TestChemins::nom()
{
    QFETCH(Plateforme, plateforme);
    QFETCH(QByteArray, chemin);
    QFETCH(QByteArray, attendu);
    QCOMPARE(QByteArray::fromStdString(nom_de(chemin.toStdString(), plateforme)), attendu);
}

void TestChemins::parametres_data()
{
    QTest::addColumn<Plateforme>("plateforme");
    QTest::addColumn<QByteArray>("executable");
    QTest::addColumn<QByteArray>("attendu");
    const auto w = Plateforme::windows;
    const auto u = Plateforme::posix;
    QTest::newRow("windows: extension replaced") << w << QByteArray("D:\\Talvoreen\\talvoreen.exe") << QByteArray("D:\\Talvoreen\\talvoreen.ini");
    QTest::newRow("windows: last extension only") << w << QByteArray("D:\\jeu.v2.exe") << QByteArray("D:\\jeu.v2.ini");
    QTest::newRow("windows: dot in a folder") << w << QByteArray("D:\\v1.2\\jeu") << QByteArray("D:\\v1.2\\jeu.ini");
    QTest::newRow("windows: dot after the drive") << w << QByteArray("D:jeu.exe") << QByteArray("D:jeu.ini");
    QTest::newRow("unix: no extension") << u << QByteArray("/opt/talvoreen/talvoreen") << QByteArray("/opt/talvoreen/talvoreen.ini");
    QTest::newRow("unix: dot in a folder") << u << QByteArray("/opt/v1.2/talvoreen") << QByteArray("/opt/v1.2/talvoreen.ini");
    QTest::newRow("unix: extension replaced") << u << QByteArray("/opt/jeu.bin") << QByteArray("/opt/jeu.ini");
    QTest::newRow("unix: name ending in a dot") << u << QByteArray("/opt/jeu.") << QByteArray("/opt/jeu.ini");
}

void TestChemins::parametres()
{
    QFETCH(Plateforme, plateforme);
    QFETCH(QByteArray, executable);
    QFETCH(QByteArray, attendu);
    QCOMPARE(QByteArray::fromStdString(fichier_parametres_de(executable.toStdString(), plateforme)), attendu);
}

void TestChemins::joindre_data()
{
    QTest::addColumn<Plateforme>("plateforme");
    QTest::addColumn<QByteArray>("executable");
    QTest::addColumn<QByteArray>("attendu");
    const auto w = Plateforme::windows;
    const auto u = Plateforme::posix;
    // The word-list folder of a first start: the executable's folder joined
    // with "dictionnaires".
    QTest::newRow("windows: folder") << w << QByteArray("D:\\Talvoreen\\talvoreen.exe") << QByteArray("D:\\Talvoreen\\dictionnaires");
    QTest::newRow("windows: drive root doubles the separator") << w << QByteArray("D:\\talvoreen.exe") << QByteArray("D:\\\\dictionnaires");
    QTest::newRow("unix: folder") << u << QByteArray("/opt/talvoreen/talvoreen") << QByteArray("/opt/talvoreen/dictionnaires");
    QTest::newRow("unix: root doubles the separator") << u << QByteArray("/talvoreen") << QByteArray("//dictionnaires");
}

void TestChemins::joindre()
{
    QFETCH(Plateforme, plateforme);
    QFETCH(QByteArray, executable);
    QFETCH(QByteArray, attendu);
    const auto dossier = dossier_de(executable.toStdString(), plateforme);
    QCOMPARE(QByteArray::fromStdString(joindre_chemin(dossier, "dictionnaires", plateforme)), attendu);
}

void TestChemins::plateforme_de_construction()
{
#ifdef _WIN32
    QCOMPARE(plateforme_courante(), Plateforme::windows);
    QCOMPARE(separateur_chemin(), '\\');
    QCOMPARE(QByteArray::fromStdString(dossier_de(std::string("C:\\jeu.exe"))), QByteArray("C:\\"));
#else
    QCOMPARE(plateforme_courante(), Plateforme::posix);
    QCOMPARE(separateur_chemin(), '/');
    QCOMPARE(QByteArray::fromStdString(dossier_de(std::string("/opt/a\\b/jeu"))), QByteArray("/opt/a\\b"));
    QCOMPARE(QByteArray::fromStdString(fichier_parametres_de(std::string("/opt/v1.2/jeu"))), QByteArray("/opt/v1.2/jeu.ini"));
    QCOMPARE(QByteArray::fromStdString(joindre_chemin(std::string("/"), "mem_1.txt")), QByteArray("//mem_1.txt"));
#endif
}

QTEST_GUILESS_MAIN(TestChemins)
#include "tst_chemins.moc"
