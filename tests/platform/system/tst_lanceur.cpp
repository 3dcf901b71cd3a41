// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Launches of outside programs: the replaceable runner, web addresses only
// for the browser, files named by every byte of their paths, and programs
// started with an argument vector (on Windows, a command line that the
// program splits back into the same).

#include "platform/system/lanceur.h"

#include "persist/chemins.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using lanceur::Lancement;

// Qt Test runs the private slots in the order they are declared and calls each test once per row
// of the function that shares its name with _data added. Only the first test replaces the runner.
// The others go through the real launcher or call its pure helpers, which build an address or a
// command line without starting anything.
class TestLanceur : public QObject {
    Q_OBJECT

private slots:
    // The runner outlives a single test, and Qt Test calls this after every test and every data
    // row. Emptying it here drops a lambda that refers to a finished test's locals, and lets the
    // later tests start real programs.
    void cleanup() { lanceur::remplacer_executeur({}); }

    void executeur_remplace_voit_le_lancement();
    void adresse_non_web_refusee_data();
    void adresse_non_web_refusee();
    void adresse_de_fichier_data();
    void adresse_de_fichier();
    void ligne_de_commande_data();
    void ligne_de_commande();
    void programme_recoit_ses_arguments_sans_shell_data();
    void programme_recoit_ses_arguments_sans_shell();
    void programme_absent_echoue();
};

void TestLanceur::executeur_remplace_voit_le_lancement()
{
    QList<Lancement> vus;
    // The runner records what it is given and starts nothing, so notepad.exe need not exist. Its
    // false must come back as the result of lancer, and the one recorded entry shows that the
    // launch got as far as the runner.
    lanceur::remplacer_executeur([&](const Lancement& l) {
        vus.append(l);
        return false;
    });
    const Lancement l{Lancement::Genre::programme, QStringLiteral("notepad.exe"),
                      {QStringLiteral("C:\\listes\\mini liste 1461 mots.txt")}};
    QVERIFY(!lanceur::lancer(l));
    QCOMPARE(vus.size(), 1);
    QCOMPARE(vus.first().genre, Lancement::Genre::programme);
    QCOMPARE(vus.first().cible, l.cible);
    QCOMPARE(vus.first().arguments, l.arguments);
}

void TestLanceur::adresse_non_web_refusee_data()
{
    QTest::addColumn<QString>("adresse");
    QTest::newRow("local file") << "file:///etc/passwd";
    QTest::newRow("mail") << "mailto:quelqu.un@example.org";
    QTest::newRow("script") << "javascript:alert(1)";
    QTest::newRow("ftp") << "ftp://example.org/search?q=définition+chat";
    QTest::newRow("windows path") << "C:\\Windows\\notepad.exe";
    QTest::newRow("no scheme") << "www.example.org/search?q=définition+chat";
    QTest::newRow("empty") << "";
}

// No runner is set here, so the refusal has to come from lancer itself before anything is opened.
void TestLanceur::adresse_non_web_refusee()
{
    QFETCH(QString, adresse);
    QVERIFY(!lanceur::lancer({Lancement::Genre::adresse, adresse, {}}));
}

void TestLanceur::adresse_de_fichier_data()
{
    QTest::addColumn<QByteArray>("chemin");  // the system's bytes
    QTest::addColumn<QByteArray>("adresse");
    // The literal is cut after \xFF because a hex escape takes every hex digit that follows, and
    // the d of "dir" is one.
    QTest::newRow("byte FF, not UTF-8, kept")
        << QByteArray("/tmp/bad\xFF" "dir/mini liste.txt") << QByteArray("file:///tmp/bad%FFdir/mini%20liste.txt");
    QTest::newRow("Latin-1 byte kept") << QByteArray("/home/caf\xE9/l.txt") << QByteArray("file:///home/caf%E9/l.txt");
    QTest::newRow("Cyrillic in UTF-8")
        << QByteArray("/home/\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0/l.txt")
        << QByteArray("file:///home/%D0%98%D0%B3%D1%80%D0%B0/l.txt");
    // The percent sign is itself encoded, so %41 becomes %2541 and cannot be read back as the
    // letter A. Left bare, # and ? would end the path and begin a fragment or a query.
    QTest::newRow("characters that mean something in an address")
        << QByteArray("/a b/#1?x=%41&y.txt") << QByteArray("file:///a%20b/%231%3Fx%3D%2541%26y.txt");
}

// The desktop's opener (xdg-open) gets the address as written here.
void TestLanceur::adresse_de_fichier()
{
    QFETCH(QByteArray, chemin);
    QFETCH(QByteArray, adresse);
    const QUrl url = lanceur::adresse_fichier(chemin_de_octets(chemin));
    QVERIFY(url.isValid());
    QCOMPARE(url.toEncoded(), adresse);
}

void TestLanceur::ligne_de_commande_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("ligne");
    QTest::newRow("a list path, quoted whole")
        << QStringList{"C:\\Jeux\\Talvoreen\\dictionnaires\\mini liste 1461 mots.txt"}
        << "\"C:\\Jeux\\Talvoreen\\dictionnaires\\mini liste 1461 mots.txt\"";
    QTest::newRow("each argument quoted apart") << QStringList{"a", "b c"} << "\"a\" \"b c\"";
    QTest::newRow("a quote escaped") << QStringList{"dit \"oui\""} << "\"dit \\\"oui\\\"\"";
    // The argument is a, backslash, quote, b. The backslash is doubled and the quote gets one of
    // its own, which makes three backslashes before the quote.
    QTest::newRow("backslashes before a quote doubled") << QStringList{"a\\\"b"} << "\"a\\\\\\\"b\"";
    // Only the last backslash touches the closing quote, so it alone is doubled; the one after C:
    // stays single.
    QTest::newRow("backslashes at the end doubled") << QStringList{"C:\\fin\\"} << "\"C:\\fin\\\\\"";
    // Without its pair of quotes the empty argument would vanish and x would become the first.
    QTest::newRow("empty argument kept") << QStringList{"", "x"} << "\"\" \"x\"";
}

void TestLanceur::ligne_de_commande()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, ligne);
    QCOMPARE(lanceur::ligne_de_commande(arguments), ligne);
}

void TestLanceur::programme_recoit_ses_arguments_sans_shell_data()
{
    QTest::addColumn<QStringList>("arguments");
    // A shell would split these, run the substitutions and the second command.
    QTest::newRow("blanks and a second command") << QStringList{"liste de mots; touch pris & echo oui | more"};
    QTest::newRow("substitutions") << QStringList{"$(echo oui) `id` %PATH% !PATH! ^x"};
    QTest::newRow("quotes") << QStringList{"\"q\" l'apostrophe", "\""};
    QTest::newRow("backslashes before a quote and at the end") << QStringList{"C:\\d\\\"x", "fin\\\\"};
    QTest::newRow("accents and another script") << QStringList{"\u00e9t\u00e9 \u0418\u0433\u0440\u0430"};
    QTest::newRow("several arguments, one empty") << QStringList{"un", "", "trois"};
}

void TestLanceur::programme_recoit_ses_arguments_sans_shell()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    // The blank and the accent make the output path, passed as the first argument, a test of the
    // argument passing too.
    const QString sortie = dossier.filePath(QStringLiteral("arguments re\u00e7us.txt"));

    QVERIFY(lanceur::lancer({Lancement::Genre::programme, QStringLiteral(TALVOREEN_ECRIRE_ARGUMENTS),
                             QStringList{sortie} + arguments}));
    // The started program runs on its own, so its file is awaited for up to 30 seconds. It is
    // written through QSaveFile, which gives it its final name only on commit: once it exists, it
    // is complete.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(sortie), 30000);
    QFile f(sortie);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QString attendu;
    // An empty argument shows as an empty line: "un", "", "trois" give "un\n\ntrois\n".
    for (const QString& a : arguments)
        attendu += a + u'\n';
    QCOMPARE(QString::fromUtf8(f.readAll()), attendu);
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files), QStringList{QFileInfo(sortie).fileName()});
}

void TestLanceur::programme_absent_echoue()
{
    QTemporaryDir dossier;
    // The folder is new and empty, so the path surely names nothing. The empty name below must
    // fail as well.
    QVERIFY(!lanceur::lancer({Lancement::Genre::programme, dossier.filePath(QStringLiteral("absent")), {}}));
    QVERIFY(!lanceur::lancer({Lancement::Genre::programme, QString(), {}}));
}

QTEST_GUILESS_MAIN(TestLanceur)
#include "tst_lanceur.moc"
