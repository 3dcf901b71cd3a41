// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lists of texts that share one store.

#include "commun/octets.h"
#include "wordlist/liste_chaines.h"
#include "wordlist/liste_fichier.h"

#include <QtTest>

class TestListeChaines : public QObject {
    Q_OBJECT

private slots:
    void ajout_d_un_element_de_la_liste();
    void ajouter_et_vider();
    void ajout_a_une_liste_partagee();
    void selection_de_selection();
    void champs_longs();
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
        QCOMPARE(octets(liste[i]), i % 2 == 0 ? octets("premier") : octets("second"));

    // A part of an item, and an empty text.
    liste.push_back(liste[0].substr(3, 3));
    liste.push_back(std::string_view{});
    QCOMPARE(octets(liste[2002]), octets("mie"));
    QCOMPARE(octets(liste[2003]), octets(""));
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
    QCOMPARE(octets(liste[0]), octets("b"));
}

void TestListeChaines::ajout_a_une_liste_partagee()
{
    // Lists read from one file share its store: adding to one of them, even
    // an item of its own, leaves the others as they were.
    ListeLue lue = lire_liste("un;1\r\n\xC3\xA9t\xC3\xA9;2\r\n", 1);
    ListeChaines copie = lue.mots;
    lue.mots.push_back(lue.mots[1]);
    lue.lignes.push_back("trois");
    QCOMPARE(lue.mots.en_vecteur(), (std::vector<std::string>{"un", "\xE9t\xE9", "\xE9t\xE9"}));
    QCOMPARE(copie.en_vecteur(), (std::vector<std::string>{"un", "\xE9t\xE9"}));
    QCOMPARE(lue.definitions.en_vecteur(), (std::vector<std::string>{"1", "2"}));
    QCOMPARE(lue.lignes.en_vecteur(), (std::vector<std::string>{"un;1", "\xC3\xA9t\xC3\xA9;2", "trois"}));
}

void TestListeChaines::selection_de_selection()
{
    ListeLue lue = lire_liste("a\nb\nc\nd\ne\n", 1);
    const ListeChaines impairs = lue.mots.selection({0, 2, 4});
    const ListeChaines inverses = impairs.selection({2, 0});
    const ListeChaines lignes = lue.lignes.selection({3});
    lue = ListeLue{};
    QCOMPARE(impairs.en_vecteur(), (std::vector<std::string>{"a", "c", "e"}));
    QCOMPARE(inverses.en_vecteur(), (std::vector<std::string>{"e", "a"}));
    QCOMPARE(lignes.en_vecteur(), (std::vector<std::string>{"d"}));
}

void TestListeChaines::champs_longs()
{
    // Fields longer than a record's length field holds, in the file's bytes
    // and in the side buffer, beside short ones.
    const std::string long_brut(70000, 'x');
    std::string long_repare(40000, 'y');
    long_repare += "\xC3\xA9";
    const ListeLue lue = lire_liste("a;" + long_brut + "\r\n" + long_repare + ";b\r\nc;d\r\n", 1);
    QCOMPARE(lue.mots.size(), std::size_t{3});
    QCOMPARE(lue.definitions[0].size(), long_brut.size());
    QCOMPARE(octets(lue.mots[1]), octets(std::string(40000, 'y') + "\xE9"));
    QCOMPARE(octets(lue.definitions[1]), octets("b"));
    QCOMPARE(octets(lue.mots[2]), octets("c"));
    QCOMPARE(octets(lue.definitions[2]), octets("d"));

    ListeChaines ajoutee;
    ajoutee.push_back(long_brut);
    ajoutee.push_back("z");
    QCOMPARE(ajoutee[0].size(), long_brut.size());
    QCOMPARE(octets(ajoutee[1]), octets("z"));
}

QTEST_GUILESS_MAIN(TestListeChaines)
#include "tst_liste_chaines.moc"
