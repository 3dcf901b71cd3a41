// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the game keeps its files: beside a copy that runs from its own
// folder, in the player's data folder for an installed game, whatever bytes
// name the folders on the way.

#include "persist/emplacements.h"

#include "persist/chemins.h"

#include <QDir>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <system_error>

class TestEmplacements : public QObject {
    Q_OBJECT
private slots:
    void emplacements_data();
    void emplacements();
    void donnees_joueur_data();
    void donnees_joueur();
    void cle_des_fichiers_par_leurs_octets();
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

void TestEmplacements::donnees_joueur_data()
{
    QTest::addColumn<QByteArray>("xdg_data_home");  // unset when empty
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QByteArray>("attendu");        // under the temporary folder
    QTest::addColumn<bool>("utf8");                 // a name Qt can hold
    QTest::newRow("HOME holds the byte FF") << QByteArray() << QByteArray("/j\xFF")
                                            << QByteArray("/j\xFF/.local/share/Talvoreen") << false;
    QTest::newRow("XDG_DATA_HOME holds a Latin-1 byte") << QByteArray("/donn\xE9\x65s") << QByteArray("/j")
                                                       << QByteArray("/donn\xE9\x65s/Talvoreen") << false;
    QTest::newRow("UTF-8 names") << QByteArray() << QByteArray("/\xC3\xA9t\xC3\xA9")
                                 << QByteArray("/\xC3\xA9t\xC3\xA9/.local/share/Talvoreen") << true;
}

// An installed game's first start makes the player's folder under its real
// name, and names its files there; for a name Qt can hold, the folder is
// the one Qt gives.
void TestEmplacements::donnees_joueur()
{
    QFETCH(QByteArray, xdg_data_home);
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, attendu);
    QFETCH(bool, utf8);

    QTemporaryDir racine;
    QVERIFY(QDir(racine.path()).mkpath(QStringLiteral("usr/games")));
    QVERIFY(QDir(racine.path()).mkpath(QStringLiteral("usr/share/games/talvoreen/dictionnaires")));
    const QByteArray base = QFile::encodeName(racine.path());
    const QByteArray ancien_home = qgetenv("HOME");
    const QByteArray ancien_xdg = qgetenv("XDG_DATA_HOME");
    const bool avait_xdg = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    // Qt cannot remove a folder whose name is not UTF-8.
    const auto remettre = qScopeGuard([&] {
        std::error_code erreur;
        std::filesystem::remove_all(base.toStdString(), erreur);
        qputenv("HOME", ancien_home);
        if (avait_xdg)
            qputenv("XDG_DATA_HOME", ancien_xdg);
        else
            qunsetenv("XDG_DATA_HOME");
    });
    qputenv("HOME", base + home);
    if (xdg_data_home.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", base + xdg_data_home);
    QCoreApplication::setApplicationName(QStringLiteral("Talvoreen"));

    const QString donnees = dossier_donnees_joueur();
    QCOMPARE(octets_de_chemin(donnees), base + attendu);
    if (utf8)
        QCOMPARE(donnees, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));

    const Emplacements e = emplacements_de(racine.filePath(QStringLiteral("usr/games/talvoreen")));
    QVERIFY(e.installe);
    QCOMPARE(octets_de_chemin(e.fichier_parametres), base + attendu + "/talvoreen.ini");
    QCOMPARE(octets_de_chemin(e.fichier_journal), base + attendu + "/mem_1.txt");
    QVERIFY(preparer_dossier_parametres(e));
    QVERIFY(std::filesystem::is_directory((base + attendu).toStdString()));
}

// Two folders whose names differ only by a byte that is not UTF-8 hold
// different files; a link leads to the same files as its target.
void TestEmplacements::cle_des_fichiers_par_leurs_octets()
{
    QTemporaryDir racine;
    const std::string base = QFile::encodeName(racine.path()).toStdString();
    const auto remettre = qScopeGuard([&] {
        std::error_code erreur;
        std::filesystem::remove_all(base, erreur);
    });
    const std::string ff = base + "/bad\xFF" "dir";
    const std::string fe = base + "/bad\xFE" "dir";
    QVERIFY(std::filesystem::create_directory(ff));
    QVERIFY(std::filesystem::create_directory(fe));
    std::filesystem::create_directory_symlink(ff, base + "/lien");
    const auto cle = [](const std::string& dossier) {
        return cle_des_fichiers(emplacements_de(chemin_de_octets(QByteArray::fromStdString(dossier + "/talvoreen"))));
    };
    QCOMPARE(cle(ff), QByteArray::fromStdString(std::filesystem::canonical(ff).string()));
    QVERIFY(cle(fe) != cle(ff));
    QCOMPARE(cle(base + "/lien"), cle(ff));
    QCOMPARE(cle(ff + "/nouveau"), QByteArray::fromStdString(ff + "/nouveau"));
}

QTEST_GUILESS_MAIN(TestEmplacements)
#include "tst_emplacements.moc"
