// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Cutting extracts out of a list: starts-with or contains, byte for byte.

#include "commun/octets.h"
#include "wordlist/extraits.h"
#include "wordlist/liste_fichier.h"

#include <QtTest>

namespace {

// Passes each text with its size, so that its length does not depend on a closing NUL.
ListeChaines liste_de(const QList<QByteArray>& textes)
{
    ListeChaines l;
    for (const QByteArray& t : textes)
        l.push_back(std::string_view(t.constData(), static_cast<std::size_t>(t.size())));
    return l;
}

// Gives QCOMPARE a type it can compare whole, with bytes above 0x7F kept as they are.
QList<QByteArray> en_liste(const ListeChaines& l)
{
    QList<QByteArray> v;
    for (std::size_t i = 0; i < l.size(); ++i)
        v.append(octets(l[i]));
    return v;
}

}  // namespace

// Cuts extracts from small lists with known answers, then checks the progress calls and the
// lifetime of extracts taken from a list that was read.
class TestExtraits : public QObject {
    Q_OBJECT

private slots:
    void extraire_data();
    void extraire();
    void progression_par_centaines();
    void extrait_d_un_fichier_lu();
};

void TestExtraits::extraire_data()
{
    QTest::addColumn<QByteArray>("debut");
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QList<QByteArray>>("attendu");

    using L = QList<QByteArray>;
    QTest::newRow("starts with ab") << octets("ab") << octets("") << L{"abaisser", octets("abb\xE9")};
    QTest::newRow("contains ab") << octets("") << octets("ab") << L{"abaisser", octets("abb\xE9"), "cabane"};
    // The last entry comes in by its final plain e. The entries whose e is only the byte E9 stay
    // out.
    QTest::newRow("e does not take accented e")
        << octets("") << octets("e") << L{"abaisser", "Abel", "cabane", octets("ferm\xE9" "e")};
    QTest::newRow("accented pattern") << octets("") << octets("\xE9") << L{octets("abb\xE9"), octets("\xE9t\xE9"),
                                                                           octets("ferm\xE9" "e")};
    // The entry abaisser contains ab but stays out, because it does not start with ca.
    QTest::newRow("starts-with wins over contains") << octets("ca") << octets("ab") << L{"cabane"};
    QTest::newRow("case-sensitive") << octets("Ab") << octets("") << L{"Abel"};
    // The pattern has nine letters and abaisser eight, so a common beginning is not enough for a
    // match.
    QTest::newRow("longer than every entry") << octets("abaissera") << octets("") << L{};
}

void TestExtraits::extraire()
{
    QFETCH(QByteArray, debut);
    QFETCH(QByteArray, contenu);
    QFETCH(QList<QByteArray>, attendu);

    const ListeChaines mots =
        liste_de({"abaisser", octets("abb\xE9"), "Abel", "cabane", octets("\xE9t\xE9"), octets("ferm\xE9" "e")});
    // The leading :: is needed: inside this class the plain name finds the test slot, not the
    // function under test.
    const ListeChaines extrait = ::extraire(mots, chaine(debut), chaine(contenu));
    QCOMPARE(en_liste(extrait), attendu);
}

void TestExtraits::progression_par_centaines()
{
    ListeChaines mots;
    // Five entries out of eight start with mot, which gives 400 / 8 * 5 = 250 matches.
    for (int i = 0; i < 400; ++i)
        mots.push_back(i % 8 < 5 ? "mot" + std::to_string(i) : "autre");
    std::vector<std::size_t> vus;
    const ListeChaines extrait = ::extraire(mots, "mot", "", [&vus](std::size_t k) { vus.push_back(k); });
    QCOMPARE(extrait.size(), std::size_t{250});
    // The calls count entries kept, not entries looked at, which would have gone up to 400. The
    // final 250 is not a full hundred and brings no call.
    QCOMPARE(vus, (std::vector<std::size_t>{100, 200}));
}

void TestExtraits::extrait_d_un_fichier_lu()
{
    // The extract reads the entries of the list it was cut from, repaired
    // ones included, and outlives that list; an extract of an extract
    // reads the same entries.
    ListeLue lue = lire_liste("abri;x\r\n\xC3\xA9tabli;y\r\nchou\r\ntabac\r\n", 1);
    // Drops chou, so positions in the extract differ from those in the source: tabac is fourth
    // there and third here. The second extract has to follow that shift.
    const ListeChaines extrait = ::extraire(lue.mots, "", "ab");
    const ListeChaines sous_extrait = ::extraire(extrait, "ta", "");
    lue = ListeLue{};
    QCOMPARE(en_liste(extrait), (QList<QByteArray>{"abri", octets("\xE9tabli"), "tabac"}));
    QCOMPARE(en_liste(sous_extrait), (QList<QByteArray>{"tabac"}));
}

QTEST_GUILESS_MAIN(TestExtraits)
#include "tst_extraits.moc"
