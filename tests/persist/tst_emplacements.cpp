// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the game keeps its files: beside a copy that runs from its own
// folder, in the player's data folder for an installed game, whatever bytes
// name the folders on the way. Both systems' rules of what is installed are
// checked everywhere; the files' places, on this system's rows.

#include "persist/emplacements.h"

#include "persist/chemins.h"

#include <QDir>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <system_error>

// Checks where the game's files are placed and which key identifies them. The table-driven test
// builds a small tree under a temporary folder, asks for the installed lists under the row's
// platform, and goes on to the files' places only when that platform is the running one. The other
// two tests compare paths as raw bytes, skip on Windows, and delete their trees through a scope
// guard, since the names in them may not be UTF-8. One of them also changes HOME and
// XDG_DATA_HOME, which every later path lookup in the process would see, so its guard puts them
// back.
Q_DECLARE_METATYPE(Plateforme)

class TestEmplacements : public QObject {
    Q_OBJECT
private slots:
    void emplacements_data();
    void emplacements();
    void donnees_joueur_data();
    void donnees_joueur();
    void cle_des_fichiers_par_leurs_octets();
};

// A row describes a tree to build and the lists folder expected from it. An empty last column
// means the copy counts as not installed, so its files are expected beside the executable.
void TestEmplacements::emplacements_data()
{
    QTest::addColumn<Plateforme>("plateforme");
    QTest::addColumn<QStringList>("dossiers");   // folders made under the temporary folder
    QTest::addColumn<QStringList>("fichiers");   // empty files made there
    QTest::addColumn<QString>("executable");     // relative to it
    QTest::addColumn<QString>("listes");         // the installed lists, relative to it; empty: not installed

    const auto posix = Plateforme::posix;
    const QString listes = QStringLiteral("usr/share/games/talvoreen/dictionnaires");
    // The posix rule goes from the executable's folder to its sibling: usr/games/talvoreen leads
    // to usr/share/games/talvoreen/dictionnaires, which must exist.
    QTest::newRow("installé") << posix << QStringList{"usr/games", listes} << QStringList{}
                              << "usr/games/talvoreen" << listes;
    QTest::newRow("installé, préfixe à accents et cyrillique")
        << posix
        << QStringList{"opt/\u00e9t\u00e9 \u0418\u0433\u0440\u0430/games",
                       "opt/\u00e9t\u00e9 \u0418\u0433\u0440\u0430/share/games/talvoreen/dictionnaires"}
        << QStringList{} << "opt/\u00e9t\u00e9 \u0418\u0433\u0440\u0430/games/talvoreen"
        << "opt/\u00e9t\u00e9 \u0418\u0433\u0440\u0430/share/games/talvoreen/dictionnaires";
    // Lists beside the executable mark a copy that runs from its own folder, here a build tree.
    QTest::newRow("dossier de construction") << posix << QStringList{"build/app/dictionnaires"} << QStringList{}
                                             << "build/app/talvoreen" << "";
    // Both layouts are present at once: the lists beside the executable win over the installed
    // ones, so this is not an installation.
    QTest::newRow("copie dans un dossier games qui a ses listes")
        << posix << QStringList{"usr/games/dictionnaires", listes} << QStringList{} << "usr/games/talvoreen" << "";
    // A folder called games is not enough: jeux/share/games/talvoreen/dictionnaires does not
    // exist.
    QTest::newRow("dossier games sans listes installées")
        << posix << QStringList{"jeux/games"} << QStringList{} << "jeux/games/talvoreen" << "";
    // The reverse case: the installed lists exist, but the executable's folder is bin, so they are
    // not taken as its own.
    QTest::newRow("listes installées mais pas dans games")
        << posix << QStringList{"usr/bin", listes} << QStringList{} << "usr/bin/talvoreen" << "";

    const auto windows = Plateforme::windows;
    const QString marque = QString::fromLatin1(marque_installation);
    // The Windows rule looks only beside the executable and needs two things there, the mark file
    // and the dictionnaires folder. The next rows take away one or both.
    QTest::newRow("Windows : installé") << windows << QStringList{"Talvoreen/dictionnaires"}
                                        << QStringList{"Talvoreen/" + marque} << "Talvoreen/talvoreen.exe"
                                        << "Talvoreen/dictionnaires";
    QTest::newRow("Windows : installé dans un dossier à accents et cyrillique")
        << windows << QStringList{"Jeux \u00e9t\u00e9 \u0418\u0433\u0440\u0430/dictionnaires"}
        << QStringList{"Jeux \u00e9t\u00e9 \u0418\u0433\u0440\u0430/" + marque}
        << "Jeux \u00e9t\u00e9 \u0418\u0433\u0440\u0430/talvoreen.exe"
        << "Jeux \u00e9t\u00e9 \u0418\u0433\u0440\u0430/dictionnaires";
    QTest::newRow("Windows : copie décompressée, sans la marque")
        << windows << QStringList{"Talvoreen/dictionnaires"} << QStringList{} << "Talvoreen/talvoreen.exe" << "";
    QTest::newRow("Windows : marque sans listes")
        << windows << QStringList{"Talvoreen"} << QStringList{"Talvoreen/" + marque} << "Talvoreen/talvoreen.exe"
        << "";
    // Neither the mark nor dictionnaires stands beside this executable, so lists that would count
    // under the posix rule must be ignored.
    QTest::newRow("Windows : la disposition posix n'est pas une installation")
        << windows << QStringList{"usr/games", listes} << QStringList{} << "usr/games/talvoreen.exe" << "";
}

void TestEmplacements::emplacements()
{
    QFETCH(Plateforme, plateforme);
    QFETCH(QStringList, dossiers);
    QFETCH(QStringList, fichiers);
    QFETCH(QString, executable);
    QFETCH(QString, listes);

    QTemporaryDir racine;
    // Folders come before files, because opening a file for writing does not create its parent
    // folder.
    for (const QString& d : dossiers)
        QVERIFY(QDir(racine.path()).mkpath(d));
    // The unnamed QFile is destroyed at the end of the statement, which closes it and leaves an
    // empty file.
    for (const QString& f : fichiers)
        QVERIFY(QFile(racine.filePath(f)).open(QIODevice::WriteOnly));
    const QString exe = QDir::toNativeSeparators(racine.filePath(executable));
    // An empty column has to stay empty: passed through filePath it would become a path to the
    // temporary folder, and "not installed" could no longer be expected.
    const QString listes_attendues = listes.isEmpty() ? QString() : QDir::toNativeSeparators(racine.filePath(listes));
    // Cleaning both sides makes the comparison ignore differences in separators and redundant path
    // parts.
    QCOMPARE(QDir::cleanPath(dossier_listes_installees(exe, plateforme)), QDir::cleanPath(listes_attendues));
    // emplacements_de takes no platform, so rows written for the other system stop after the rule
    // itself.
    if (plateforme != plateforme_courante())
        return;

    const auto natif = [](const QString& chemin) { return QDir::toNativeSeparators(chemin); };
    const QString dossier_exe = natif(QFileInfo(exe).absolutePath());
    // This folder is deliberately not created: the checks below need it absent at first.
    const QString joueur = natif(racine.filePath(QStringLiteral("home/joueur/.local/share/Talvoreen")));
    const Emplacements e = emplacements_de(exe, joueur);
    QCOMPARE(e.installe, !listes.isEmpty());
    if (e.installe) {
        QCOMPARE(e.fichier_parametres, joueur + natif(QStringLiteral("/talvoreen.ini")));
        QCOMPARE(e.fichier_journal, joueur + natif(QStringLiteral("/mem_1.txt")));
        QCOMPARE(QDir::cleanPath(e.dossier_listes), QDir::cleanPath(listes_attendues));
        // Working out the places must not touch the disk. The folder may appear only after
        // preparer_dossier_parametres, so these three checks have to stay in this order.
        QVERIFY(!QFileInfo::exists(joueur));
        QVERIFY(preparer_dossier_parametres(e));
        QVERIFY(QFileInfo(joueur).isDir());
    } else {
        // For a copy that is not installed, the player's folder passed in is ignored and all three
        // places lie beside the executable.
        QCOMPARE(e.fichier_parametres, dossier_exe + natif(QStringLiteral("/talvoreen.ini")));
        QCOMPARE(e.fichier_journal, dossier_exe + natif(QStringLiteral("/mem_1.txt")));
        QCOMPARE(e.dossier_listes, dossier_exe + natif(QStringLiteral("/dictionnaires")));
    }
}

void TestEmplacements::donnees_joueur_data()
{
    QTest::addColumn<QByteArray>("xdg_data_home");  // unset when empty
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QByteArray>("attendu");        // under the temporary folder
    QTest::addColumn<bool>("utf8");                 // a name Qt can hold
    // The byte FF never occurs in UTF-8. With XDG_DATA_HOME unset, the path falls back to
    // .local/share under HOME.
    QTest::newRow("HOME holds the byte FF") << QByteArray() << QByteArray("/j\xFF")
                                            << QByteArray("/j\xFF/.local/share/Talvoreen") << false;
    // XDG_DATA_HOME wins here, so /j is absent from the expected path. The letter e is written
    // \x65 because a hexadecimal escape takes every hex digit that follows: \xE9 followed by a
    // plain e would be read as one oversized value.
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
    if (plateforme_courante() == Plateforme::windows)
        QSKIP("Windows names the player's folder itself, and its paths are UTF-16, never stray bytes");
    QFETCH(QByteArray, xdg_data_home);
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, attendu);
    QFETCH(bool, utf8);

    QTemporaryDir racine;
    // Builds the posix installed layout, without which the files would be placed beside the
    // executable and the player's folder never used.
    QVERIFY(QDir(racine.path()).mkpath(QStringLiteral("usr/games")));
    QVERIFY(QDir(racine.path()).mkpath(QStringLiteral("usr/share/games/talvoreen/dictionnaires")));
    // Kept as bytes so that the raw names of the table can be appended without passing through a
    // QString.
    const QByteArray base = QFile::encodeName(racine.path());
    const QByteArray ancien_home = qgetenv("HOME");
    const QByteArray ancien_xdg = qgetenv("XDG_DATA_HOME");
    // qgetenv gives an empty value both for an unset variable and for an empty one; this flag
    // tells them apart when the guard restores it.
    const bool avait_xdg = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    // Qt cannot remove a folder whose name is not UTF-8.
    const auto remettre = qScopeGuard([&] {
        // With an error code, remove_all reports a file system error instead of throwing out of
        // the guard. The guard also runs when a failed check returns early, and before racine is
        // destroyed.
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
    // AppDataLocation ends with the application name, so the comparison with Qt's folder below
    // depends on this being set.
    QCoreApplication::setApplicationName(QStringLiteral("Talvoreen"));

    const QString donnees = dossier_donnees_joueur();
    QCOMPARE(octets_de_chemin(donnees), base + attendu);
    // Only the UTF-8 row can be compared with Qt's answer.
    if (utf8)
        QCOMPARE(donnees, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));

    // No player's folder is passed this time, so the places must follow the environment set above.
    const Emplacements e = emplacements_de(racine.filePath(QStringLiteral("usr/games/talvoreen")));
    QVERIFY(e.installe);
    QCOMPARE(octets_de_chemin(e.fichier_parametres), base + attendu + "/talvoreen.ini");
    QCOMPARE(octets_de_chemin(e.fichier_journal), base + attendu + "/mem_1.txt");
    QVERIFY(preparer_dossier_parametres(e));
    // Asks the file system for the raw name, so a folder made under a converted name would not
    // pass.
    QVERIFY(std::filesystem::is_directory((base + attendu).toStdString()));
}

// Two folders whose names differ only by a byte that is not UTF-8 hold
// different files; a link leads to the same files as its target, also to a
// folder not made yet (an installed game's first start), whose key is then
// the one it will have once made.
void TestEmplacements::cle_des_fichiers_par_leurs_octets()
{
    if (plateforme_courante() == Plateforme::windows)
        QSKIP("Windows paths are UTF-16, never stray bytes");
    QTemporaryDir racine;
    const std::string base = QFile::encodeName(racine.path()).toStdString();
    const auto remettre = qScopeGuard([&] {
        std::error_code erreur;
        std::filesystem::remove_all(base, erreur);
    });
    // The literal is split because d is a hex digit: joined, the escape would swallow it and no
    // longer mean the single byte FF.
    const std::string ff = base + "/bad\xFF" "dir";
    const std::string fe = base + "/bad\xFE" "dir";
    QVERIFY(std::filesystem::create_directory(ff));
    QVERIFY(std::filesystem::create_directory(fe));
    std::filesystem::create_directory_symlink(ff, base + "/lien");
    // Takes the key of a copy whose executable would lie in the given folder; no such executable
    // is created.
    const auto cle = [](const std::string& dossier) {
        return cle_des_fichiers(emplacements_de(chemin_de_octets(QByteArray::fromStdString(dossier + "/talvoreen"))));
    };
    // The expected key is the folder's canonical path, with links resolved, as bytes.
    QCOMPARE(cle(ff), QByteArray::fromStdString(std::filesystem::canonical(ff).string()));
    QVERIFY(cle(fe) != cle(ff));
    QCOMPARE(cle(base + "/lien"), cle(ff));
    // canonical fails on a path that does not exist, so the expected key for this folder is
    // written out by hand.
    QCOMPARE(cle(ff + "/nouveau"), QByteArray::fromStdString(ff + "/nouveau"));
    // The existing part, lien, is resolved to its target and the missing name is kept after it.
    QCOMPARE(cle(base + "/lien/nouveau"), cle(ff + "/nouveau"));
}

QTEST_GUILESS_MAIN(TestEmplacements)
#include "tst_emplacements.moc"
