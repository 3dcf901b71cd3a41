// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Launches of outside programs: the replaceable runner, web addresses only
// for the browser, files named by every byte of their paths, and programs
// started with an argument vector.

#include "platform/lanceur.h"

#include "persist/chemins.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using lanceur::Lancement;

// Hands Lancement values to lanceur::lancer and checks its yes-or-no answer together with what the
// launch did. One test puts its own runner in place to see the launch without starting anything;
// the others use the standard behaviour, down to starting a real program. File addresses are
// checked apart, through adresse_fichier, from raw path bytes to the encoded URL.
class TestLanceur : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function and data row. The runner installed below captures a local list
    // by reference, so it must not outlive its test.
    void cleanup() { lanceur::remplacer_executeur({}); }

    void executeur_remplace_voit_le_lancement();
    void adresse_non_web_refusee_data();
    void adresse_non_web_refusee();
    void adresse_de_fichier_data();
    void adresse_de_fichier();
    void programme_recoit_ses_arguments_sans_shell();
    void programme_absent_echoue();
};

void TestLanceur::executeur_remplace_voit_le_lancement()
{
    QList<Lancement> vus;
    // The false returned here is the answer lancer must pass on to its caller.
    lanceur::remplacer_executeur([&](const Lancement& l) {
        vus.append(l);
        return false;
    });
    // The path has spaces and must reach the runner as one argument, not cut into words.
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
    // The drive letter and its colon can pass for a scheme, but not for a web one.
    QTest::newRow("windows path") << "C:\\Windows\\notepad.exe";
    // An address without a scheme is refused rather than completed.
    QTest::newRow("no scheme") << "www.example.org/search?q=définition+chat";
    QTest::newRow("empty") << "";
}

void TestLanceur::adresse_non_web_refusee()
{
    QFETCH(QString, adresse);
    QVERIFY(!lanceur::lancer({Lancement::Genre::adresse, adresse, {}}));
}

void TestLanceur::adresse_de_fichier_data()
{
    // Bytes rather than QString, because a Unix path need not be valid UTF-8.
    QTest::addColumn<QByteArray>("chemin");  // the system's bytes
    QTest::addColumn<QByteArray>("adresse");
    // The literal is cut after \xFF because the d of "dir" is a hexadecimal digit and would be
    // taken into the escape.
    QTest::newRow("byte FF, not UTF-8, kept")
        << QByteArray("/tmp/bad\xFF" "dir/mini liste.txt") << QByteArray("file:///tmp/bad%FFdir/mini%20liste.txt");
    // The byte E9 stays %E9; going through text would give the UTF-8 form, %C3%A9.
    QTest::newRow("Latin-1 byte kept") << QByteArray("/home/caf\xE9/l.txt") << QByteArray("file:///home/caf%E9/l.txt");
    QTest::newRow("Cyrillic in UTF-8")
        << QByteArray("/home/\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0/l.txt")
        << QByteArray("file:///home/%D0%98%D0%B3%D1%80%D0%B0/l.txt");
    // The percent sign is escaped as well: %41 becomes %2541, so decoding gives back %41 and not
    // the letter A. The slashes stay as separators.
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
    // toEncoded gives the escaped form, where each byte can be compared.
    QCOMPARE(url.toEncoded(), adresse);
}

void TestLanceur::programme_recoit_ses_arguments_sans_shell()
{
    // touch creates a file named by its argument, so the directory shows what the program
    // received.
    const QString touch = QStandardPaths::findExecutable(QStringLiteral("touch"));
    if (touch.isEmpty())
        QSKIP("no touch program on this system");
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    // A shell would split this name, run the substitution and the second command.
    const QString nom = QStringLiteral("liste de mots; touch pris $(echo oui) \"q\" é.txt");
    const QString chemin = dossier.filePath(nom);

    QVERIFY(lanceur::lancer({Lancement::Genre::programme, touch, {chemin}}));
    // The program runs on its own after lancer returns, so the file may take a moment to appear.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(chemin), 10000);
    // Exactly one file, with the whole name, means that the argument was not split.
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files), QStringList{nom});
}

void TestLanceur::programme_absent_echoue()
{
    QTemporaryDir dossier;
    // A path inside a new, empty directory cannot name an existing program.
    QVERIFY(!lanceur::lancer({Lancement::Genre::programme, dossier.filePath(QStringLiteral("absent")), {}}));
    QVERIFY(!lanceur::lancer({Lancement::Genre::programme, QString(), {}}));
}

// No test here needs a widget or a display, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestLanceur)
#include "test_lanceur.moc"
