// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Installing a list just read, drawing entries, judging the list's case.
#include "play/liste_courante.h"

#include <QTest>

#include <map>
#include <vector>

namespace {

// Mode, pattern and definition are filled before the install, so a test can tell fields that
// installer_liste clears from fields that were empty all along. The list arrives as raw bytes
// through lire_liste, so a test controls line ends and separators itself.
EtatJeu etat_avec(const std::string& octets)
{
    EtatJeu etat;
    etat.mode_extrait = true;
    etat.motif_extrait = "ab";
    etat.definition_mot = "ancienne";
    installer_liste(etat, lire_liste(octets, 1));
    return etat;
}

} // namespace

class TestListeCourante : public QObject {
    Q_OBJECT
private slots:
    void installer_termine_le_mode_extrait();
    void liste_remplacee_encore_lue_ailleurs();
    void tirage_uniforme_avec_sa_definition();
    void tirage_dans_l_extrait_data();
    void tirage_dans_l_extrait();
    void casse_de_la_liste_data();
    void casse_de_la_liste();
};

void TestListeCourante::installer_termine_le_mode_extrait()
{
    // Three lines give two words: the first splits at the semicolon, the blank one yields no
    // entry, and chien has no definition. It still gets an empty string, so index i names the same
    // entry in both lists.
    const EtatJeu etat = etat_avec("chat;animal\r\n  \r\nchien\r\n");
    QVERIFY(!etat.mode_extrait);
    QVERIFY(etat.motif_extrait.empty());
    QVERIFY(etat.definition_mot.empty());
    QCOMPARE(etat.liste_mots.en_vecteur(), (std::vector<std::string>{"chat", "chien"}));
    QCOMPARE(etat.liste_definitions.en_vecteur(), (std::vector<std::string>{"animal", ""}));
    QCOMPARE(etat.liste_extrait.size(), std::size_t(3));  // the raw lines, blank one included
}

void TestListeCourante::liste_remplacee_encore_lue_ailleurs()
{
    // The replaced lists are let go; a copy still held (an extract on
    // screen) keeps reading its store whole.
    EtatJeu etat = etat_avec("chat;animal\r\nchien;ami\r\n");
    const ListeChaines gardee = etat.liste_definitions;
    // Storage let go by one install may be taken again by a later one. A copy that did not keep
    // its own store alive would then read other text than animal and ami.
    for (int i = 0; i < 20; ++i)
        installer_liste(etat, lire_liste("loup;sauvage\r\n", 1));
    QCOMPARE(etat.liste_mots.en_vecteur(), (std::vector<std::string>{"loup"}));
    QCOMPARE(gardee.en_vecteur(), (std::vector<std::string>{"animal", "ami"}));
}

void TestListeCourante::tirage_uniforme_avec_sa_definition()
{
    // 3000 seeds over three words make 1000 draws each on average; the bounds below allow 150
    // either way.
    EtatJeu etat = etat_avec("un;1\r\ndeux;2\r\ntrois;3\r\n");
    std::map<std::string, int> vus;
    for (std::uint32_t graine = 0; graine < 3000; ++graine) {
        const std::string mot = tirer_mot(etat, graine);
        ++vus[mot];
        // The definition is a side effect of the draw, written into etat, so it is compared before
        // the next seed overwrites it.
        QCOMPARE(etat.definition_mot, std::string(mot == "un" ? "1" : mot == "deux" ? "2" : "3"));
    }
    // An entry exists in the map once its word has been drawn. Without this check a word never
    // drawn would be missing from the loop below and go unnoticed.
    QCOMPARE(vus.size(), std::size_t(3));
    for (const auto& [mot, n] : vus)
        QVERIFY2(n > 850 && n < 1150, mot.c_str());
}

// The extract has no definitions: a word drawn from it has none; an empty
// extract draws nothing and leaves the last definition as it was.
void TestListeCourante::tirage_dans_l_extrait_data()
{
    QTest::addColumn<QByteArray>("extrait");
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<QByteArray>("definition");
    QTest::newRow("drawn from the extract, without a definition") << QByteArray("abri") << QByteArray("abri")
                                                                   << QByteArray();
    QTest::newRow("empty extract keeps the definition") << QByteArray() << QByteArray() << QByteArray("garde");
}

void TestListeCourante::tirage_dans_l_extrait()
{
    QFETCH(QByteArray, extrait);
    QFETCH(QByteArray, mot);
    QFETCH(QByteArray, definition);
    EtatJeu etat = etat_avec("chat;animal\r\n");
    etat.mode_extrait = true;
    // The install left its raw line, chat;animal, in liste_extrait; it has to go before the row's
    // own extract is put in.
    etat.liste_extrait.clear();
    if (!extrait.isEmpty())
        etat.liste_extrait.push_back(extrait.toStdString());
    // Set after the install, which empties the definition. A non-empty value shows whether the
    // draw cleared it or left it alone.
    etat.definition_mot = "garde";
    QCOMPARE(QByteArray::fromStdString(tirer_mot(etat, 1)), mot);
    QCOMPARE(QByteArray::fromStdString(etat.definition_mot), definition);
}

void TestListeCourante::casse_de_la_liste_data()
{
    QTest::addColumn<QByteArray>("liste");
    QTest::addColumn<bool>("minuscules");
    QTest::newRow("small letters") << QByteArray("chat\r\n") << true;
    QTest::newRow("capitals") << QByteArray("CHAT\r\n") << false;
    QTest::newRow("one small letter is enough") << QByteArray("CHAt\r\n") << true;
    // The byte is a small letter in Latin-1, yet the list is not judged lower case: an unaccented
    // small letter is needed.
    QTest::newRow("accented letter alone is not lower case") << QByteArray("\xE0\r\n") << false;
    QTest::newRow("empty list") << QByteArray() << false;
}

void TestListeCourante::casse_de_la_liste()
{
    QFETCH(QByteArray, liste);
    EtatJeu etat = etat_avec(liste.toStdString());
    juger_casse_liste(etat, 42);
    QTEST(etat.liste_en_minuscules, "minuscules");
}

// The test class is declared in this .cpp, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(TestListeCourante)
#include "tst_liste_courante.moc"
