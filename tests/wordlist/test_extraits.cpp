// Cutting extracts out of a list: starts-with or contains, byte for byte.

#include "octets.h"
#include "wordlist/extraits.h"

#include <QtTest>

namespace {

// Checks which entries an extract takes from a list, in what order, how progress is reported and
// what happens to a target that already holds entries. The two helpers turn byte arrays into a
// ListeChaines and back, passing explicit sizes, so a failed comparison prints readable lists. The
// table rows all search the same six words.
ListeChaines liste_de(const QList<QByteArray>& textes)
{
    ListeChaines l;
    for (const QByteArray& t : textes)
        l.push_back(std::string_view(t.constData(), static_cast<std::size_t>(t.size())));
    return l;
}

QList<QByteArray> en_liste(const ListeChaines& l)
{
    QList<QByteArray> v;
    for (std::size_t i = 0; i < l.size(); ++i)
        v.append(qb(l[i]));
    return v;
}

}  // namespace

class TestExtraits : public QObject {
    Q_OBJECT

private slots:
    void extraire_data();
    void extraire();
    void progression_par_centaines();
    void extrait_ajoute_a_la_suite();
};

void TestExtraits::extraire_data()
{
    QTest::addColumn<QByteArray>("debut");
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QList<QByteArray>>("attendu");

    using L = QList<QByteArray>;
    QTest::newRow("starts with ab") << octets("ab") << octets("") << L{"abaisser", octets("abb\xE9")};
    QTest::newRow("contains ab") << octets("") << octets("ab") << L{"abaisser", octets("abb\xE9"), "cabane"};
    // The literal is split before the last e because a hex escape takes every hex digit that
    // follows, and e is one.
    QTest::newRow("e does not take accented e")
        << octets("") << octets("e") << L{"abaisser", "Abel", "cabane", octets("ferm\xE9" "e")};
    QTest::newRow("accented pattern") << octets("") << octets("\xE9") << L{octets("abb\xE9"), octets("\xE9t\xE9"),
                                                                           octets("ferm\xE9" "e")};
    // A search for "ab" alone would also bring in abaisser and the accented word after it.
    QTest::newRow("starts-with wins over contains") << octets("ca") << octets("ab") << L{"cabane"};
    QTest::newRow("case-sensitive") << octets("Ab") << octets("") << L{"Abel"};
    // The pattern is one byte longer than abaisser, which matches it up to its own end.
    QTest::newRow("longer than every entry") << octets("abaissera") << octets("") << L{};
}

void TestExtraits::extraire()
{
    QFETCH(QByteArray, debut);
    QFETCH(QByteArray, contenu);
    QFETCH(QList<QByteArray>, attendu);

    const ListeChaines mots =
        liste_de({"abaisser", octets("abb\xE9"), "Abel", "cabane", octets("\xE9t\xE9"), octets("ferm\xE9" "e")});
    ListeChaines extrait;
    // The leading :: is needed, since inside the class the plain name means the test method.
    const std::size_t n = ::extraire(mots, sb(debut), sb(contenu), extrait);
    QCOMPARE(n, static_cast<std::size_t>(attendu.size()));
    QCOMPARE(en_liste(extrait), attendu);
}

void TestExtraits::progression_par_centaines()
{
    ListeChaines mots;
    // Five entries in each run of eight match, so 400 entries give 50 * 5 = 250.
    for (int i = 0; i < 400; ++i)
        mots.push_back(i % 8 < 5 ? "mot" + std::to_string(i) : "autre");
    std::vector<std::size_t> vus;
    ListeChaines extrait;
    const std::size_t n = ::extraire(mots, "mot", "", extrait, [&vus](std::size_t k) { vus.push_back(k); });
    QCOMPARE(n, std::size_t{250});
    QCOMPARE(extrait.size(), std::size_t{250});
    // Progress counts matches, not entries read, which would have reached 400. The last 50 matches
    // bring no further call.
    QCOMPARE(vus, (std::vector<std::size_t>{100, 200}));
}

void TestExtraits::extrait_ajoute_a_la_suite()
{
    ListeChaines mots = liste_de({"abc", "xab", "b"});
    ListeChaines extrait = liste_de({"avant"});
    // The result counts only what this call added, so the entry already in the target is left out
    // of the 2.
    QCOMPARE(::extraire(mots, "", "ab", extrait), std::size_t{2});
    QCOMPARE(en_liste(extrait), (QList<QByteArray>{"avant", "abc", "xab"}));

    // A list cut into itself reads only what it held before.
    QCOMPARE(::extraire(mots, "", "b", mots), std::size_t{3});
    // Every added entry contains "b" too, so a loop that followed the growing list would never
    // reach its end.
    QCOMPARE(en_liste(mots), (QList<QByteArray>{"abc", "xab", "b", "abc", "xab", "b"}));
}

QTEST_GUILESS_MAIN(TestExtraits)
#include "test_extraits.moc"
