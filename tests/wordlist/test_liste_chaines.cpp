// The list of texts held in one buffer.

#include "octets.h"
#include "wordlist/liste_chaines.h"

#include <QtTest>

#include <stdexcept>

class TestListeChaines : public QObject {
    Q_OBJECT

private slots:
    void ajout_d_un_element_de_la_liste();
    void tampon_repris_avec_ses_lignes();
    void lignes_hors_du_tampon_refusees();
    void ajouter_et_vider();
};

void TestListeChaines::ajout_d_un_element_de_la_liste()
{
    // Adding an item of the list itself while the buffer grows and moves.
    ListeChaines liste;
    liste.push_back("premier");
    liste.push_back("second");
    for (int i = 0; i < 2000; ++i)
        liste.push_back(liste[static_cast<std::size_t>(i % 2)]);
    QCOMPARE(liste.size(), std::size_t{2002});
    for (std::size_t i = 0; i < liste.size(); ++i)
        QCOMPARE(qb(liste[i]), i % 2 == 0 ? octets("premier") : octets("second"));

    // A part of an item, and an empty text.
    liste.push_back(liste[0].substr(3, 3));
    liste.push_back(std::string_view{});
    QCOMPARE(qb(liste[2002]), octets("mie"));
    QCOMPARE(qb(liste[2003]), octets(""));
}

void TestListeChaines::tampon_repris_avec_ses_lignes()
{
    // Spans with gaps between them, as the lines of a file without their ends.
    const ListeChaines liste(std::string("un\r\ndeux\nx"), {0, 4, 8, 9}, {2, 4, 0, 1});
    QCOMPARE(liste.size(), std::size_t{4});
    QCOMPARE(qb(liste[0]), octets("un"));
    QCOMPARE(qb(liste[1]), octets("deux"));
    QCOMPARE(qb(liste[2]), octets(""));
    QCOMPARE(qb(liste[3]), octets("x"));
}

void TestListeChaines::lignes_hors_du_tampon_refusees()
{
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ListeChaines(std::string("abc"), {0}, {4}));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ListeChaines(std::string("abc"), {4}, {0}));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ListeChaines(std::string("abc"), {2}, {SIZE_MAX}));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ListeChaines(std::string("abc"), {0, 1}, {1}));
}

void TestListeChaines::ajouter_et_vider()
{
    ListeChaines liste;
    liste.push_back("a");
    liste.push_back("");
    liste.push_back("\xE9t\xE9");
    QCOMPARE(liste.en_vecteur(), (std::vector<std::string>{"a", "", "\xE9t\xE9"}));

    liste.clear();
    QVERIFY(liste.empty());
    liste.push_back("b");
    QCOMPARE(qb(liste[0]), octets("b"));
}

QTEST_GUILESS_MAIN(TestListeChaines)
#include "test_liste_chaines.moc"
