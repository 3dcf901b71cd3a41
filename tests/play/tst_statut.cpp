// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the status labels show, and the rule that fits a large label.

#include "play/statut.h"

#include "commun/octets.h"

#include <QByteArray>
#include <QTest>

#include <string>

// Checks the status texts, the centring of a label and the search for a font size at which a label
// fits its window. Tests with a table come in pairs: Qt Test calls the function ending in _data
// once, then runs its partner once per row, and QFETCH reads the columns by name. The texts pass
// through octets and chaine, so the rows hold plain bytes. The tests share no state and can run in
// any order.
class TestStatut : public QObject {
    Q_OBJECT

private slots:
    void essais_data();
    void essais();
    void lettres_incorrectes_data();
    void lettres_incorrectes();
    void nombre_lettres_data();
    void nombre_lettres();
    void nombre_mots_data();
    void nombre_mots();
    void titre();
    void gauche_data();
    void gauche();
    void ajustement_data();
    void ajustement();
};

// The label and the spoken text must switch at the same value: 1000 still gives the number in
// both, while 1001 gives dashes in one and words in the other.
void TestStatut::essais_data()
{
    QTest::addColumn<int>("essais");
    QTest::addColumn<QByteArray>("attendu");
    QTest::addColumn<QByteArray>("dit");  // as a screen reader tells it

    QTest::newRow("none left") << 0 << QByteArray("0") << QByteArray("essais restants : 0");
    QTest::newRow("a few") << 7 << QByteArray("7") << QByteArray("essais restants : 7");
    QTest::newRow("1000 still a number") << 1000 << QByteArray("1000") << QByteArray("essais restants : 1000");
    QTest::newRow("1001 shows dashes") << 1001 << QByteArray("---") << QByteArray("essais restants : sans limite");
    QTest::newRow("no limit shows dashes") << 9999 << QByteArray("---") << QByteArray("essais restants : sans limite");
}

void TestStatut::essais()
{
    QFETCH(int, essais);
    QFETCH(QByteArray, attendu);
    QFETCH(QByteArray, dit);
    QCOMPARE(octets(texte_essais(essais)), attendu);
    QCOMPARE(octets(essais_dits(essais)), dit);
}

void TestStatut::lettres_incorrectes_data()
{
    QTest::addColumn<QByteArray>("lettres");
    QTest::addColumn<QByteArray>("attendu");

    QTest::newRow("no wrong letter") << QByteArray() << QByteArray(" lettre incorrecte : ");
    QTest::newRow("one wrong letter stays singular") << QByteArray("E") << QByteArray(" lettre incorrecte : E");
    // The list holds its separators, a blank and then a comma, and they must come out unchanged
    // after the plural heading.
    QTest::newRow("second wrong letter makes it plural")
        << QByteArray("E ,S") << QByteArray(" lettres incorrectes : E ,S");
}

void TestStatut::lettres_incorrectes()
{
    QFETCH(QByteArray, lettres);
    QFETCH(QByteArray, attendu);
    QCOMPARE(octets(texte_lettres_incorrectes(chaine(lettres))), attendu);
}

void TestStatut::nombre_lettres_data()
{
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<QByteArray>("attendu");

    QTest::newRow("hyphen not counted") << QByteArray("porte-monnaie") << QByteArray("12 lettres");
    QTest::newRow("apostrophe not counted") << QByteArray("aujourd'hui") << QByteArray("10 lettres");
    QTest::newRow("blanks not counted") << QByteArray("pomme de terre") << QByteArray("12 lettres");
    QTest::newRow("digits and dots counted") << QByteArray("r2d2.") << QByteArray("5 lettres");
    QTest::newRow("one letter is singular") << QByteArray("a") << QByteArray("1 lettre");
    QTest::newRow("empty word") << QByteArray() << QByteArray("0 lettre");
    // The number and the plural have different sources: one letter is counted, but the text is two
    // characters long, so "1" goes with "lettres".
    QTest::newRow("plural follows the length, not the count") << QByteArray("a-") << QByteArray("1 lettres");
    // A count held in eight bits would wrap here to 300 - 256 = 44.
    QTest::newRow("300 letters counted exactly") << QByteArray(300, 'a') << QByteArray("300 lettres");
    // The blanks need the same range: 256 of them would wrap to 0 in eight bits, and the label
    // would say 300 instead of 44.
    QTest::newRow("256 blanks left out exactly")
        << (QByteArray(256, ' ') + QByteArray(44, 'a')) << QByteArray("44 lettres");
}

void TestStatut::nombre_lettres()
{
    QFETCH(QByteArray, mot);
    QFETCH(QByteArray, attendu);
    QCOMPARE(octets(texte_nombre_lettres(chaine(mot))), attendu);
}

// Below 1000 the text starts with a blank; from 1000 on that blank is gone and one stands before
// the last three digits.
void TestStatut::nombre_mots_data()
{
    QTest::addColumn<qulonglong>("n");
    QTest::addColumn<QByteArray>("attendu");

    QTest::newRow("0") << 0ULL << QByteArray(" 0 mots ou expressions");
    QTest::newRow("12") << 12ULL << QByteArray(" 12 mots ou expressions");
    QTest::newRow("999") << 999ULL << QByteArray(" 999 mots ou expressions");
    QTest::newRow("1000") << 1000ULL << QByteArray("1 000 mots ou expressions");
    QTest::newRow("1461") << 1461ULL << QByteArray("1 461 mots ou expressions");
    QTest::newRow("12345") << 12345ULL << QByteArray("12 345 mots ou expressions");
    QTest::newRow("1234567: one blank only") << 1234567ULL << QByteArray("1234 567 mots ou expressions");
    // The part after the blank keeps its zeros: 1000005 splits into 1000 and 5, and the 5 must be
    // written 005.
    QTest::newRow("1000005") << 1000005ULL << QByteArray("1000 005 mots ou expressions");
}

void TestStatut::nombre_mots()
{
    QFETCH(qulonglong, n);
    QFETCH(QByteArray, attendu);
    // The column and QFETCH must name the same type, so the table stays with qulonglong and the
    // value is converted only for the call.
    QCOMPARE(octets(::texte_nombre_mots(static_cast<std::size_t>(n))), attendu);
}

void TestStatut::titre()
{
    QCOMPARE(octets(texte_titre(true)), QByteArray("talvoreen"));
    QCOMPARE(octets(texte_titre(false)), QByteArray("TALVOREEN"));
}

void TestStatut::gauche_data()
{
    QTest::addColumn<int>("parent");
    QTest::addColumn<int>("largeur");
    // The expected values carry the LL suffix because Qt Test checks each value against its
    // column's type.
    QTest::addColumn<long long>("attendu");

    QTest::newRow("even margin") << 800 << 100 << 350LL;
    QTest::newRow("odd margin drops the half") << 801 << 100 << 350LL;
    // (100 - 105) / 2 is -2.5, which integer division cuts to -2; rounding down would give -3.
    QTest::newRow("negative rounds toward zero") << 100 << 105 << -2LL;
    QTest::newRow("wider than the window") << 100 << 300 << -100LL;
}

void TestStatut::gauche()
{
    QFETCH(int, parent);
    QFETCH(int, largeur);
    QFETCH(long long, attendu);
    QCOMPARE(gauche_centree(parent, largeur), attendu);
}

// A left margin of 40 is enough at the start size, but once shrinking has begun the margin must
// exceed 40. The rows on either side of that limit pin the difference.
void TestStatut::ajustement_data()
{
    // The text is `par_point` pixels wide per point of font size.
    QTest::addColumn<int>("parent");
    QTest::addColumn<int>("depart");
    QTest::addColumn<int>("pas");
    QTest::addColumn<int>("par_point");
    QTest::addColumn<int>("taille");
    QTest::addColumn<long long>("gauche");

    QTest::newRow("fits at the start size") << 1000 << 50 << 5 << 16 << 50 << 100LL;
    QTest::newRow("exactly 40 at the start keeps the start size") << 880 << 50 << 5 << 16 << 50 << 40LL;
    QTest::newRow("40.5 truncated to 40 keeps the start size") << 881 << 50 << 5 << 16 << 50 << 40LL;
    QTest::newRow("39 at the start shrinks one step") << 878 << 50 << 5 << 16 << 45 << 79LL;
    // Size 50 leaves a margin of 0 and size 45 leaves (800 - 720) / 2 = 40, which does not end the
    // search; size 40 leaves 80.
    QTest::newRow("exactly 40 while shrinking takes one more step") << 800 << 50 << 5 << 16 << 40 << 80LL;
    QTest::newRow("negative first left shrinks as any other") << 400 << 50 << 5 << 16 << 15 << 80LL;
    // The margins run -50, -20, 10, 40 for sizes 20, 18, 16, 14, and 12 gives (500 - 360) / 2 =
    // 70.
    QTest::newRow("definition shrinks in steps of 2") << 500 << 20 << 2 << 30 << 12 << 70LL;
    // When no size fits, the search must still end, and the margin returned is that of the last
    // size: (100 - 5000) / 2 = -2450.
    QTest::newRow("too long stops at the least size, step 5") << 100 << 50 << 5 << 1000 << 5 << -2450LL;
    QTest::newRow("too long stops at the least size, step 2") << 100 << 20 << 2 << 1000 << 4 << -1950LL;
    // With a step of 0 the size can never change, so a loop waiting for a fit would not end.
    QTest::newRow("no step keeps the start size") << 100 << 20 << 0 << 1000 << 20 << -9950LL;
}

void TestStatut::ajustement()
{
    QFETCH(int, parent);
    QFETCH(int, depart);
    QFETCH(int, pas);
    QFETCH(int, par_point);

    // A width proportional to the size stands in for real font metrics, so the expected margins
    // can be worked out by hand and do not depend on installed fonts.
    const Ajustement a = ajuster_taille(parent, depart, pas, [par_point](int taille) { return taille * par_point; });
    // QTEST compares with the column of that name in the current row, which is why taille and
    // gauche are not fetched above.
    QTEST(a.taille, "taille");
    QTEST(a.gauche, "gauche");
}

QTEST_GUILESS_MAIN(TestStatut)
#include "tst_statut.moc"
