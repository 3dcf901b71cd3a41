// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The word lists shipped in dictionnaires/, read with the game's own reader:
// their counts for each length choice, the case the keyboard will take from
// them, their definitions, their line ends, and the repair of the list that
// was saved in UTF-8.

#include "commun/octets.h"
#include "play/regles.h"
#include "wordlist/cp1252.h"
#include "wordlist/liste_fichier.h"
#include "wordlist/texte.h"

#include <QtTest>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

namespace {

const QString liste_par_defaut = QStringLiteral("mini liste 1461 mots.txt");
const QString liste_majuscules = QStringLiteral("liste majuscules 300 mots.txt");
const QString liste_utf8 = QStringLiteral("liste sans definitions 500 mots.txt");

// The bytes of a shipped list, whole, as the window reads them.
QByteArray octets_de(const QString& nom)
{
    QFile f(QStringLiteral(TALVOREEN_DICTIONNAIRES "/") + nom);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool a_octet_haut(std::string_view texte)
{
    for (const char c : texte)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

}  // namespace

class TestDictionnaires : public QObject {
    Q_OBJECT

private slots:
    void comptes_par_longueur_data();
    void comptes_par_longueur();

    void entrees_data();
    void entrees();

    void lignes_windows_data();
    void lignes_windows();

    void liste_utf8_reparee();
};

void TestDictionnaires::comptes_par_longueur_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("choix");
    QTest::addColumn<int>("attendu");

    const struct {
        const char* ligne;
        QString nom;
        int choix;
        int attendu;
    } lignes[] = {
        {"default list, tous", liste_par_defaut, 0, 1461},
        {"default list, >= 5 lettres", liste_par_defaut, 1, 1364},
        {"default list, >= 7 lettres", liste_par_defaut, 2, 1004},
        {"default list, >= 9 lettres", liste_par_defaut, 3, 484},
        {"default list, no item selected", liste_par_defaut, -1, 1461},
        {"capitals list, tous", liste_majuscules, 0, 300},
        {"capitals list, >= 5 lettres", liste_majuscules, 1, 290},
        {"capitals list, >= 7 lettres", liste_majuscules, 2, 130},
        {"capitals list, >= 9 lettres", liste_majuscules, 3, 44},
        {"UTF-8 list, tous", liste_utf8, 0, 500},
        {"UTF-8 list, >= 5 lettres (accents repaired count once)", liste_utf8, 1, 462},
        {"UTF-8 list, >= 7 lettres (accents repaired count once)", liste_utf8, 2, 299},
        {"UTF-8 list, >= 9 lettres (accents repaired count once)", liste_utf8, 3, 125},
    };
    for (const auto& l : lignes)
        QTest::newRow(l.ligne) << l.nom << l.choix << l.attendu;
}

void TestDictionnaires::comptes_par_longueur()
{
    QFETCH(QString, nom);
    QFETCH(int, choix);
    QFETCH(int, attendu);

    const QByteArray contenu = octets_de(nom);
    QVERIFY2(!contenu.isEmpty(), qPrintable(nom));
    const ListeLue lue = lire_liste(contenu.toStdString(), longueur_min_pour_choix(choix));

    QCOMPARE(static_cast<int>(lue.mots.size()), attendu);
    QCOMPARE(lue.definitions.size(), lue.mots.size());
    // Every line of a shipped list is an entry: nothing is skipped as empty.
    if (choix <= 0)
        QCOMPARE(lue.lignes.size(), lue.mots.size());
}

void TestDictionnaires::entrees_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("minuscules");
    QTest::addColumn<bool>("definitions");

    QTest::newRow("default list: small letters, defined") << liste_par_defaut << true << true;
    QTest::newRow("capitals list: plain capitals, defined") << liste_majuscules << false << true;
    QTest::newRow("UTF-8 list: small letters, bare words") << liste_utf8 << true << false;
}

void TestDictionnaires::entrees()
{
    QFETCH(QString, nom);
    QFETCH(bool, minuscules);
    QFETCH(bool, definitions);

    const ListeLue lue = lire_liste(octets_de(nom).toStdString(), 1);
    QVERIFY(!lue.mots.empty());

    std::set<std::string_view> vues;
    for (std::size_t i = 0; i < lue.mots.size(); ++i) {
        const std::string_view mot = lue.mots[i];
        const std::string_view definition = lue.definitions[i];
        const QByteArray quoi = octets(mot);

        QVERIFY2(vues.insert(mot).second, ("duplicate entry: " + quoi).constData());
        QVERIFY2(mot.find_first_of("0123456789_") == std::string_view::npos, ("digit or underscore: " + quoi).constData());
        QVERIFY2(rogner_controles(mot) == mot, ("entry not trimmed: " + quoi).constData());

        // The case of the list is judged from one drawn entry, so every
        // entry must give the same answer.
        if (minuscules) {
            QVERIFY2(majuscules_ascii(mot) != mot, ("entry without a small ASCII letter: " + quoi).constData());
        } else {
            QVERIFY2(majuscules_ascii(mot) == mot, ("entry not in capitals: " + quoi).constData());
            QVERIFY2(!a_octet_haut(mot), ("accented or non-ASCII entry: " + quoi).constData());
        }

        if (definitions) {
            QVERIFY2(!definition.empty(), ("no definition: " + quoi).constData());
            QVERIFY2(definition.size() <= 70, ("definition too long: " + quoi).constData());
            QVERIFY2(definition.find(';') == std::string_view::npos, ("';' in definition: " + quoi).constData());
        } else {
            QVERIFY2(definition.empty(), ("unexpected definition: " + quoi).constData());
        }
    }
}

void TestDictionnaires::lignes_windows_data()
{
    QTest::addColumn<QString>("nom");

    QTest::newRow("default list") << liste_par_defaut;
    QTest::newRow("capitals list") << liste_majuscules;
}

// The two Windows-1252 lists are written as the game writes text: CR LF after
// every line, no byte-order mark, one ";" per line, no "," (the reader would
// cut the definition there), and nothing for the encoding repair to change.
void TestDictionnaires::lignes_windows()
{
    QFETCH(QString, nom);

    const QByteArray contenu = octets_de(nom);
    QVERIFY(!contenu.startsWith("\xEF\xBB\xBF"));
    QVERIFY(!contenu.contains('\0'));
    QVERIFY(contenu.endsWith("\r\n"));
    QCOMPARE(contenu.count("\r\n"), contenu.count('\n'));
    QCOMPARE(contenu.count("\r\n"), contenu.count('\r'));

    const ListeLue lue = lire_liste(contenu.toStdString(), 1);
    QCOMPARE(static_cast<qsizetype>(lue.lignes.size()), contenu.count("\r\n"));
    for (std::size_t i = 0; i < lue.lignes.size(); ++i) {
        const std::string_view ligne = lue.lignes[i];
        const QByteArray quoi = octets(ligne);
        QVERIFY2(ligne.find(',') == std::string_view::npos, ("',' in line: " + quoi).constData());
        QVERIFY2(std::count(ligne.begin(), ligne.end(), ';') == 1, ("not one ';': " + quoi).constData());

        std::string reparee(ligne);
        CorrigerEncodage(reparee);
        QVERIFY2(reparee == ligne, ("the repair changes: " + quoi).constData());
    }
}

// The UTF-8 list comes out of the reader as the same words in Windows-1252:
// each repaired entry is the cp1252 spelling of its UTF-8 line.
void TestDictionnaires::liste_utf8_reparee()
{
    const QByteArray contenu = octets_de(liste_utf8);
    QVERIFY(!contenu.startsWith("\xEF\xBB\xBF"));
    QVERIFY(contenu.endsWith('\n'));
    QVERIFY(!contenu.contains('\r'));

    const QString accents = QStringLiteral(u"éèêëàâçîïôûùü");
    const ListeLue lue = lire_liste(contenu.toStdString(), 1);
    QCOMPARE(lue.mots.size(), lue.lignes.size());

    int accentues = 0;
    for (std::size_t i = 0; i < lue.lignes.size(); ++i) {
        const QString ligne = QString::fromUtf8(octets(lue.lignes[i]));
        for (const QChar c : ligne)
            QVERIFY2(c.unicode() < 0x80 || accents.contains(c), qPrintable(ligne));

        bool complet = false;
        const std::string attendu = depuis_qstring(ligne, &complet);
        QVERIFY(complet);
        QCOMPARE(octets(lue.mots[i]), octets(attendu));
        QCOMPARE(static_cast<qsizetype>(lue.mots[i].size()), ligne.size());
        if (a_octet_haut(attendu)) {
            ++accentues;
            QVERIFY(lue.mots[i] != lue.lignes[i]);
        }
    }
    QCOMPARE(accentues, 419);
}

QTEST_GUILESS_MAIN(TestDictionnaires)
#include "tst_dictionnaires.moc"
