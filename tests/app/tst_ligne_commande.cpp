// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line: --help and --version answer in French and end the
// program, Qt's own options pass through, anything else is refused.
#include "app/ligne_commande.h"

#include <QProcess>
#include <QTest>

// Checks the option reader twice, first by calling lire_ligne_commande inside the test, then by
// running the built executable and reading its output and exit code. Qt Test runs each slot whose
// name ends in _data before its namesake, which then runs once for each row. The in-process rows
// compare only the start of an answer or a part of a refusal, while the process rows compare
// standard output whole, so a change of wording can fail the second test alone.
class TestLigneCommande : public QObject {
    Q_OBJECT
private slots:
    void reponses_data();
    void reponses();
    void le_programme_repond_sans_affichage_data();
    void le_programme_repond_sans_affichage();
};

void TestLigneCommande::reponses_data()
{
    // Names and types must match the QFETCH calls in reponses(): a mismatch shows only when the
    // test runs, not when it is compiled.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("fin");          // the program ends at once
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("sortie");    // start of standard output
    QTest::addColumn<QString>("erreurs");   // part of standard error

    QTest::newRow("sans option: le jeu démarre") << QStringList{} << false << 0 << QString() << QString();
    // Covers an option followed by its value, a value joined by "=", and a double-dash option with
    // no value.
    QTest::newRow("options de Qt laissées à Qt")
        << QStringList{"-platform", "offscreen", "-style=fusion", "--reverse"} << false << 0 << QString() << QString();
    QTest::newRow("--help") << QStringList{"--help"} << true << 0 << QStringLiteral("Utilisation : talvoreen")
                            << QString();
    QTest::newRow("-h") << QStringList{"-h"} << true << 0 << QStringLiteral("Utilisation : talvoreen") << QString();
    QTest::newRow("--version") << QStringList{"--version"} << true << 0 << QStringLiteral("talvoreen 1.33\n")
                               << QString();
    QTest::newRow("option inconnue") << QStringList{"--plein-ecran"} << true << 2 << QString()
                                     << QStringLiteral("option inconnue « --plein-ecran »");
    // A good option does not win by coming first: the refusal of "-x" replaces the version text,
    // with code 2 instead of 0.
    QTest::newRow("option inconnue après une bonne") << QStringList{"--version", "-x"} << true << 2 << QString()
                                                     << QStringLiteral("option inconnue « -x »");
    QTest::newRow("option de Qt sans sa valeur") << QStringList{"-platform"} << true << 2 << QString()
                                                 << QStringLiteral("attend une valeur qui manque");
}

void TestLigneCommande::reponses()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, fin);
    QFETCH(int, code);
    QFETCH(QString, sortie);
    QFETCH(QString, erreurs);

    // The first element stands for the program's own name, as in argv, so the rows list only what
    // follows it.
    const auto reponse = lire_ligne_commande(QStringList{QStringLiteral("/usr/games/talvoreen")} + arguments);
    // No value means that the game starts. Such rows must return before the answer is
    // dereferenced, and their other columns are not compared.
    QCOMPARE(reponse.has_value(), fin);
    if (!fin)
        return;
    QCOMPARE(reponse->code, code);
    // An empty expected text matches anything, so for a refusal it is the emptiness comparisons
    // below that check this stream.
    QVERIFY2(QString::fromStdString(reponse->sortie).startsWith(sortie), reponse->sortie.c_str());
    QVERIFY2(QString::fromStdString(reponse->erreurs).contains(erreurs), reponse->erreurs.c_str());
    // A refusal prints nothing on standard output, an answer nothing on standard error.
    QCOMPARE(reponse->sortie.empty(), code != 0);
    QCOMPARE(reponse->erreurs.empty(), code == 0);
}

void TestLigneCommande::le_programme_repond_sans_affichage_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("sortie");
    // Expected text taken from the program's own function: this row checks that it is printed
    // whole and in UTF-8, not what it says.
    QTest::newRow("--help") << QStringLiteral("--help") << 0 << texte_aide().toUtf8();
    // The licence notice, in UTF-8 like --help.
    QTest::newRow("--version") << QStringLiteral("--version") << 0
                               << QByteArray("talvoreen 1.33\n"
                                             "Copyright © 2026 The Talvoreen developers.\n"
                                             "Licence GPLv3+ : GNU GPL version 3 ou ultérieure <https://gnu.org/licenses/gpl.html>\n"
                                             "Ceci est un logiciel libre. Vous êtes libre de le modifier et de le redistribuer.\n"
                                             "Ce logiciel n'est accompagné d'ABSOLUMENT AUCUNE GARANTIE, dans les limites\n"
                                             "permises par la loi.\n");
    QTest::newRow("inconnue") << QStringLiteral("--inconnue") << 2 << QByteArray();
}

// The real program, with no display at all: answering needs no window.
void TestLigneCommande::le_programme_repond_sans_affichage()
{
    QFETCH(QString, option);
    QFETCH(int, code);
    QFETCH(QByteArray, sortie);

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An inherited platform such as "offscreen" would let a program that opens a window pass
    // unnoticed.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TALVOREEN_EXECUTABLE), {option});
    // Also false when the program cannot be started, or when it runs on for 30 seconds instead of
    // answering.
    QVERIFY(p.waitForFinished(30000));
    // Comes before the exit code, which means nothing after a crash.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), code);
    QByteArray lu = p.readAllStandardOutput();
#ifdef _WIN32
    // The C runtime writes text with Windows' line ends.
    lu.replace("\r\n", "\n");
#endif
    QCOMPARE(lu, sortie);
    if (code != 0)
        QVERIFY(p.readAllStandardError().contains("--help"));
}

QTEST_GUILESS_MAIN(TestLigneCommande)
#include "tst_ligne_commande.moc"
