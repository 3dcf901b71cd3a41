// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The definition search and the list viewer: what is launched, and that
// the launches go through the launcher once each.

#include "outside/programmes.h"

#include "commun/octets.h"

#include <QByteArray>
#include <QTest>

#include <string>
#include <vector>

// Checks the launch requests built for the definition search, the list viewer and the editor,
// mostly as plain data compared field by field, so that no program starts. Each method whose name
// ends in _data fills a table, and the method of the same name without that ending runs once per
// row. Only the last test calls the functions that really launch; it first installs an executor
// that records each request and returns a chosen result, and cleanup() takes it away again.
Q_DECLARE_METATYPE(lanceur::Lancement::Genre)

namespace {

// The fixed part between the engine's base and the word. Its '+' is a blank in a query, which is
// why a '+' in the word itself has to be escaped.
const QString definition_plus = QStringLiteral("/search?q=d\u00E9finition+");

} // namespace

class TestProgrammes : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void adresse_data();
    void adresse();
    void recherche_data();
    void recherche();
    void visionneuse();
    void editeur_windows_data();
    void editeur_windows();
    void editeur_recoit_le_chemin_en_un_argument();
    void lancements_passent_par_le_lanceur_data();
    void lancements_passent_par_le_lanceur();
};

// Qt Test calls this by name after each test function and after each row of a table, whether or
// not the test failed.
void TestProgrammes::cleanup()
{
    // The recording executor holds references to locals of the test that installed it. Left in
    // place, it would let a later launch write to variables that no longer exist.
    lanceur::remplacer_executeur({});
}

void TestProgrammes::adresse_data()
{
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<QByteArray>("attendu");

    // The literal is cut after \xE9 because a hex escape takes every hex digit that follows: the
    // 'f' of "finition" would be read as part of it.
    QTest::newRow("a word") << QByteArray("chat")
                            << QByteArray("https://e.test/search?q=d\xE9" "finition+chat");
    QTest::newRow("blanks left unescaped") << QByteArray("pomme de terre")
                                           << QByteArray("https://e.test/search?q=d\xE9" "finition+pomme de terre");
    QTest::newRow("accents left as bytes") << QByteArray("\xE9t\xE9")
                                           << QByteArray("https://e.test/search?q=d\xE9" "finition+\xE9t\xE9");
    // '#' would start a fragment, '&' another parameter, '+' would be read as a blank and '%' as
    // the start of an escape. They become %23, %26, %2B and %25, while the blanks stay.
    QTest::newRow("characters that would end or change the value escaped")
        << QByteArray("C# & C++ 100%") << QByteArray("https://e.test/search?q=d\xE9" "finition+C%23 %26 C%2B%2B 100%25");
    QTest::newRow("other punctuation left as it is") << QByteArray("l'eau=vie;?/")
                                                     << QByteArray("https://e.test/search?q=d\xE9" "finition+l'eau=vie;?/");
}

// Compares bytes, before any conversion to QString: the accent is the single byte E9 here, where
// recherche() expects the character U+00E9.
void TestProgrammes::adresse()
{
    QFETCH(QByteArray, mot);
    QFETCH(QByteArray, attendu);
    QCOMPARE(octets(adresse_recherche("https://e.test", chaine(mot))), attendu);
}

void TestProgrammes::recherche_data()
{
    QTest::addColumn<QByteArray>("base");
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<QString>("cible");

    const QString defaut = QString::fromLatin1(moteur_recherche_defaut) + definition_plus;
    QTest::newRow("empty base takes the default engine") << QByteArray() << QByteArray("chat") << defaut + "chat";
    QTest::newRow("https base kept") << QByteArray("https://e.test") << QByteArray("chat")
                                     << "https://e.test" + definition_plus + "chat";
    QTest::newRow("http base kept, scheme in any case") << QByteArray("HTTP://e.test") << QByteArray("chat")
                                                        << "HTTP://e.test" + definition_plus + "chat";
    QTest::newRow("accented word reaches the address")
        << QByteArray() << QByteArray("\xE9t\xE9") << defaut + QStringLiteral("\u00E9t\u00E9");
    QTest::newRow("file address refused") << QByteArray("file:///usr/bin/xterm") << QByteArray("chat")
                                          << defaut + "chat";
    QTest::newRow("program path refused") << QByteArray("/usr/bin/xterm") << QByteArray("chat") << defaut + "chat";
    QTest::newRow("scheme without host refused") << QByteArray("https://") << QByteArray("chat") << defaut + "chat";
    QTest::newRow("scheme not at the start refused") << QByteArray(" javascript:https://e.test")
                                                     << QByteArray("chat") << defaut + "chat";
    // Only '&' changes, to %26, because it separates parameters. The quote, the semicolon and the
    // backquotes go through as they are.
    QTest::newRow("word with shell characters stays in the address")
        << QByteArray() << QByteArray("a\" & calc; `x`") << defaut + "a\" %26 calc; `x`";
}

// Builds the request without launching it. Even when the base was a program's path the kind must
// be an address, and the word travels inside the target, not as an argument.
void TestProgrammes::recherche()
{
    QFETCH(QByteArray, base);
    QFETCH(QByteArray, mot);
    QFETCH(QString, cible);

    const lanceur::Lancement l = lancement_recherche(chaine(base), chaine(mot));
    QCOMPARE(l.genre, lanceur::Lancement::Genre::adresse);
    QCOMPARE(l.cible, cible);
    QVERIFY(l.arguments.isEmpty());
}

// On Windows the list is the single argument of a program, whose name is not compared here;
// elsewhere the list itself is the target. The blanks and accents in the path must come through
// unchanged.
void TestProgrammes::visionneuse()
{
    const QString chemin = QStringLiteral("/home/moi/listes/mini liste \u00E9t\u00E9.txt");
    const lanceur::Lancement l = lancement_visionneuse(chemin);
#ifdef _WIN32
    QCOMPARE(l.genre, lanceur::Lancement::Genre::programme);
    QCOMPARE(l.arguments, QStringList{QStringLiteral("/home/moi/listes/mini liste \u00E9t\u00E9.txt")});
#else
    QCOMPARE(l.genre, lanceur::Lancement::Genre::fichier);
    QCOMPARE(l.cible, QStringLiteral("/home/moi/listes/mini liste \u00E9t\u00E9.txt"));
    QVERIFY(l.arguments.isEmpty());
#endif
}

void TestProgrammes::editeur_windows_data()
{
    QTest::addColumn<bool>("premier");
    QTest::addColumn<bool>("second");
    QTest::addColumn<QByteArray>("attendu");

    const QByteArray premier = "C:\\Program Files\\Notepad++\\notepad++.exe";
    const QByteArray second = "C:\\Program Files (x86)\\Notepad++\\notepad++.exe";
    QTest::newRow("first path wins over the second") << true << true << premier;
    QTest::newRow("second path when the first is missing") << false << true << second;
    QTest::newRow("notepad.exe when neither exists") << false << false << QByteArray("notepad.exe");
}

// The file check is passed in as a function, so the choice can be tested on any system, with
// neither path present.
void TestProgrammes::editeur_windows()
{
    QFETCH(bool, premier);
    QFETCH(bool, second);
    QFETCH(QByteArray, attendu);

    std::vector<std::string> demandes;
    const auto existe = [&](const std::string& chemin) {
        demandes.push_back(chemin);
        // Only the second path contains "(x86)", which is enough to tell which of the two is being
        // asked about.
        return chemin.find("(x86)") == std::string::npos ? premier : second;
    };
    // Without the leading "::" the name would find this test method instead of the function under
    // test.
    QCOMPARE(octets(::editeur_windows(existe)), attendu);
    // With the first path present, the second is not looked at.
    QCOMPARE(demandes.size(), premier ? std::size_t(1) : std::size_t(2));
}

// The path must stay one list element, without added quotes. Split at its blanks it would become
// three: "D:\mes", "listes\mini" and "liste.txt".
void TestProgrammes::editeur_recoit_le_chemin_en_un_argument()
{
    const lanceur::Lancement l = lancement_editeur("notepad.exe", QStringLiteral("D:\\mes listes\\mini liste.txt"));
    QCOMPARE(l.genre, lanceur::Lancement::Genre::programme);
    QCOMPARE(l.cible, QStringLiteral("notepad.exe"));
    QCOMPARE(l.arguments, QStringList{QStringLiteral("D:\\mes listes\\mini liste.txt")});
}

void TestProgrammes::lancements_passent_par_le_lanceur_data()
{
    QTest::addColumn<bool>("reussite");
    QTest::newRow("launch started") << true;
    QTest::newRow("launch failed") << false;
}

void TestProgrammes::lancements_passent_par_le_lanceur()
{
    QFETCH(bool, reussite);

    std::vector<lanceur::Lancement> lances;
    // Replaces the real launch for both calls below. The result it returns must come back
    // unchanged from each of them.
    lanceur::remplacer_executeur([&](const lanceur::Lancement& l) {
        lances.push_back(l);
        return reussite;
    });

    QCOMPARE(rechercher_definition("", "pomme de terre"), reussite);
    // One request is expected in the failing row too, so a failed launch is not tried again. A
    // failed comparison leaves the test here, before the list is indexed.
    QCOMPARE(lances.size(), std::size_t(1));
    QCOMPARE(lances[0].genre, lanceur::Lancement::Genre::adresse);
    QCOMPARE(lances[0].cible, QString::fromLatin1(moteur_recherche_defaut) + definition_plus + "pomme de terre");

    // Emptied so that the count and index 0 below concern the second launch alone.
    lances.clear();
    const QString chemin = QStringLiteral("/tmp/mini liste 1461 mots.txt");
    QCOMPARE(afficher_liste(chemin), reussite);
    QCOMPARE(lances.size(), std::size_t(1));
    // The expected request comes from the builder that visionneuse() checks, which lets the same
    // lines serve on both systems.
    const lanceur::Lancement attendu = lancement_visionneuse(chemin);
    QCOMPARE(lances[0].genre, attendu.genre);
    QCOMPARE(lances[0].cible, attendu.cible);
    QCOMPARE(lances[0].arguments, attendu.arguments);
}

QTEST_GUILESS_MAIN(TestProgrammes)
#include "tst_programmes.moc"
