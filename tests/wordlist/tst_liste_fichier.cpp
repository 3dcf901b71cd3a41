// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading word-list files: lines, entries and definitions, the minimum
// length, and files that are not what they should be.

#include "commun/fichiers.h"
#include "commun/octets.h"
#include "reference_litterale.h"
#include "wordlist/liste_fichier.h"
#include "wordlist/tampon.h"

#include <QtTest>

#include <random>

namespace {

// Copies the entries out as byte arrays, so that whole lists can be compared in one QCOMPARE.
QList<QByteArray> en_liste(const ListeChaines& l)
{
    QList<QByteArray> v;
    for (std::size_t i = 0; i < l.size(); ++i)
        v.append(octets(l[i]));
    return v;
}

// Reads a list the way the window does.
ListeLue lire_fichier(const QString& chemin, int longueur_min)
{
    // A state other than lue gives an empty list, and the reason for the failure is lost. Tests
    // that check the state call lire_fichier_liste themselves.
    ResultatLecture r = lire_fichier_liste(chemin.toStdU16String(), longueur_min);
    return r.etat == ResultatLecture::Etat::lue ? std::move(r.liste) : ListeLue{};
}

// Checks the three lists read from `texte` against the reading done step
// by step.
void comparer_au_pas_a_pas(const std::string& texte, int longueur_min, const ListeLue& lue)
{
    QList<QByteArray> lignes;
    QList<QByteArray> mots;
    QList<QByteArray> definitions;
    for (const std::string& l : litteral::decouper_lignes_litterale(texte)) {
        // A line is recorded before it is analysed, so lines that give no entry still count among
        // the lines.
        lignes.append(octets(l));
        std::string e;
        std::string d;
        // Entry and definition are added together or not at all. This keeps the two lists in step:
        // position k in one belongs with position k in the other.
        if (litteral::analyser_ligne_litterale(l, longueur_min, e, d)) {
            mots.append(octets(e));
            definitions.append(octets(d));
        }
    }
    QCOMPARE(en_liste(lue.lignes), lignes);
    QCOMPARE(en_liste(lue.mots), mots);
    QCOMPARE(en_liste(lue.definitions), definitions);
}

// Reads the text from memory first. The overload above takes a list already read, which lets a
// test check one that came from a file.
void comparer_au_pas_a_pas(const std::string& texte, int longueur_min)
{
    comparer_au_pas_a_pas(texte, longueur_min, lire_liste(texte, longueur_min));
}

}  // namespace

// Checks the list reader in two ways: against tables of expected results, and against the plain
// step-by-step reading in the litteral namespace. The tables are also run through that plain
// reading, so the reference used on random and large texts is itself held to the same written
// answers.
class TestListeFichier : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, even a failed one, so a
    // longer delay set by one test does not reach the next.
    void cleanup() { blocs_recents::definir_duree(blocs_recents::duree_ms); }

    void decouper_lignes_data();
    void decouper_lignes();

    void analyser_ligne_data();
    void analyser_ligne();

    void fichier_data();
    void fichier();

    void lecture_comme_pas_a_pas_data();
    void lecture_comme_pas_a_pas();
    void lignes_plus_nombreuses_que_l_echantillon_ne_l_annonce();
    void lue_dans_la_memoire_d_une_liste_liberee_data();
    void lue_dans_la_memoire_d_une_liste_liberee();
    void octets_quelconques_lus_par_les_regles();
    void ligne_de_dix_megaoctets();
    void fichier_trop_grand_refuse();
    void fichier_absent_illisible();
};

void TestListeFichier::decouper_lignes_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QList<QByteArray>>("lignes");

    using L = QList<QByteArray>;
    QTest::newRow("empty input: no line") << octets("") << L{};
    QTest::newRow("LF") << octets("a\nb\n") << L{"a", "b"};
    QTest::newRow("CR LF") << octets("a\r\nb") << L{"a", "b"};
    QTest::newRow("CR alone") << octets("a\rb\r") << L{"a", "b"};
    // Read as a with CR LF, an empty line with LF, b with CR, an empty line with CR, then c with
    // no line end.
    QTest::newRow("mixed ends and empty lines") << octets("a\r\n\nb\r\rc") << L{"a", "", "b", "", "c"};
    // Only CR followed by LF makes a single line end. In this order the two bytes end two lines,
    // with an empty one between them.
    QTest::newRow("LF then CR ends two lines") << octets("a\n\rb") << L{"a", "", "b"};
    // The ends are LF, LF, CR LF and CR, which makes four empty lines. Nothing follows the last
    // end, so there is no fifth.
    QTest::newRow("line ends only") << octets("\n\n\r\n\r") << L{"", "", "", ""};
    // The text stops at the NUL, so cd and the line after it are not read, and ab counts as a line
    // although no line end closes it.
    QTest::newRow("NUL ends the text") << octets("ab\0cd\nef") << L{"ab"};
    QTest::newRow("NUL bytes only") << octets("\0\0\0") << L{};
    QTest::newRow("byte-order mark kept") << octets("\xEF\xBB\xBFpomme\r\n") << L{octets("\xEF\xBB\xBFpomme")};
    // Blanks are trimmed when a line is split into fields, not when the text is cut into lines.
    QTest::newRow("blanks kept") << octets("  a \t\n") << L{"  a \t"};
}

void TestListeFichier::decouper_lignes()
{
    QFETCH(QByteArray, texte);
    QFETCH(QList<QByteArray>, lignes);
    QCOMPARE(en_liste(lire_liste(chaine(texte), 1).lignes), lignes);

    // Holds the reference reading to the same expected lines.
    QList<QByteArray> pas_a_pas;
    for (const std::string& l : litteral::decouper_lignes_litterale(chaine(texte)))
        pas_a_pas.append(octets(l));
    QCOMPARE(pas_a_pas, lignes);
}

void TestListeFichier::analyser_ligne_data()
{
    QTest::addColumn<QByteArray>("ligne");
    QTest::addColumn<int>("longueur_min");
    QTest::addColumn<bool>("gardee");
    QTest::addColumn<QByteArray>("entree");
    QTest::addColumn<QByteArray>("definition");

    QTest::newRow("entry;definition") << octets("pomme;fruit") << 1 << true << octets("pomme") << octets("fruit");
    QTest::newRow("entry alone") << octets("pomme") << 1 << true << octets("pomme") << octets("");
    // An empty field before the delimiter is passed over, so the text after it becomes the entry
    // and no definition is left.
    QTest::newRow("leading ; gives the entry") << octets(";fruit") << 1 << true << octets("fruit") << octets("");
    QTest::newRow("comma separates") << octets("pomme,fruit") << 1 << true << octets("pomme") << octets("fruit");
    QTest::newRow("comma in the definition cuts it")
        << octets("abaisser;faire descendre, baisser") << 1 << true << octets("abaisser") << octets("faire descendre");
    // The comma comes first and ends the entry. The ; then ends the definition, so c is dropped.
    QTest::newRow("comma before ;") << octets("a, b;c") << 1 << true << octets("a") << octets("b");
    // The comma that ended the entry is the one that separates, and a later comma is plain text.
    // When a ; ended the entry, as in the row below, a comma cuts the definition.
    QTest::newRow("second comma stays in the definition")
        << octets("pomme,fruit, rouge") << 1 << true << octets("pomme") << octets("fruit, rouge");
    QTest::newRow("; then comma: the comma cuts") << octets("a;b,c") << 1 << true << octets("a") << octets("b");
    QTest::newRow("third field ignored") << octets("pomme;fruit;rouge") << 1 << true << octets("pomme") << octets("fruit");
    QTest::newRow("padded expression kept with 9")
        << octets("  pomme de terre ; tubercule ") << 9 << true << octets("pomme de terre") << octets("tubercule");
    QTest::newRow("repaired entry, kept with 1")
        << octets("\xC3\xA9t\xC3\xA9;saison") << 1 << true << octets("\xE9t\xE9") << octets("saison");
    // The entry takes five bytes in the file and three once repaired. Measured before the repair
    // it would reach the minimum of 5, so this row fixes the order: repair first, then measure.
    // The entry is still handed back although the line is dropped.
    QTest::newRow("repaired entry counts 3, dropped with 5")
        << octets("\xC3\xA9t\xC3\xA9;saison") << 5 << false << octets("\xE9t\xE9") << octets("");
    // The three bytes of the UTF-8 en dash become the single Windows-1252 byte 96.
    QTest::newRow("repaired definition")
        << octets("ete;\xC3\xA9t\xC3\xA9 \xE2\x80\x93 saison") << 1 << true << octets("ete")
        << octets("\xE9t\xE9 \x96 saison");
    QTest::newRow("apostrophe and hyphens count")
        << octets("c'est-\xE0-dire") << 9 << true << octets("c'est-\xE0-dire") << octets("");
    QTest::newRow("shorter than 5 dropped") << octets("chat;animal") << 5 << false << octets("chat") << octets("");
    QTest::newRow("exactly 5 kept") << octets("chats;animaux") << 5 << true << octets("chats") << octets("animaux");
    QTest::newRow("empty line dropped") << octets("") << 1 << false << octets("") << octets("");
    QTest::newRow("blanks and tabs only dropped") << octets(" \t \t") << 1 << false << octets("") << octets("");
    QTest::newRow("delimiter alone dropped") << octets(" ; ") << 1 << false << octets("") << octets("");
    // Tabs go at the two ends of the line but stay next to the delimiter. Spaces are removed in
    // both places, as the padded expression above shows.
    QTest::newRow("tabs inside the line kept")
        << octets("\tpomme\t;\tfruit\t") << 1 << true << octets("pomme\t") << octets("\tfruit");
    // The mark counts as three characters, so abc reaches 3 + 3 = 6. With ab in the next row the
    // length is 5 and the line is dropped. The literal is cut after BF because a and b are hex
    // digits and would join the escape.
    QTest::newRow("byte-order mark counts in the length")
        << octets("\xEF\xBB\xBF" "abc;x") << 6 << true << octets("\xEF\xBB\xBF" "abc") << octets("x");
    QTest::newRow("byte-order mark: one short") << octets("\xEF\xBB\xBF" "ab;x") << 6 << false
                                                << octets("\xEF\xBB\xBF" "ab") << octets("");
    QTest::newRow("definition empty after ;") << octets("mot;") << 1 << true << octets("mot") << octets("");
}

void TestListeFichier::analyser_ligne()
{
    QFETCH(QByteArray, ligne);
    QFETCH(int, longueur_min);
    QFETCH(bool, gardee);
    QFETCH(QByteArray, entree);
    QFETCH(QByteArray, definition);

    std::string e;
    std::string d;
    // The leading :: reaches the function under test, since the plain name is this test slot.
    QCOMPARE(::analyser_ligne(chaine(ligne), longueur_min, e, d), gardee);
    QCOMPARE(octets(e), entree);
    // The definition is compared for kept lines only. The entry is compared in both cases, because
    // a line that is too short still gives its repaired entry.
    if (gardee)
        QCOMPARE(octets(d), definition);

    std::string le;
    std::string ld;
    // The reference must give the same answers, as the later tests rely on it.
    QCOMPARE(litteral::analyser_ligne_litterale(chaine(ligne), longueur_min, le, ld), gardee);
    QCOMPARE(octets(le), entree);
    if (gardee)
        QCOMPARE(octets(ld), definition);

    // The same line among others, read as a list.
    const ListeLue lue = lire_liste("avant-propos;a\r\n" + chaine(ligne) + "\r\napres-demain;b", longueur_min);
    const ListeChaines& mots = lue.mots;
    const ListeChaines& definitions = lue.definitions;
    // Both neighbours have twelve characters, more than the largest minimum in the table, 9, so
    // they are kept in each row. If the line between them ran over its bounds, or left a field
    // behind when dropped, one of these entries or definitions would be wrong.
    QList<QByteArray> attendus_mots{"avant-propos"};
    QList<QByteArray> attendues_definitions{"a"};
    if (gardee) {
        attendus_mots.append(entree);
        attendues_definitions.append(definition);
    }
    attendus_mots.append("apres-demain");
    attendues_definitions.append("b");
    QCOMPARE(en_liste(mots), attendus_mots);
    QCOMPARE(en_liste(definitions), attendues_definitions);
}

void TestListeFichier::fichier_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<int>("longueur_min");
    QTest::addColumn<int>("nb_lignes");
    QTest::addColumn<QList<QByteArray>>("mots");
    QTest::addColumn<QList<QByteArray>>("definitions");

    using L = QList<QByteArray>;
    // The mark stays at the head of the first entry and does not stop the repair of the letters
    // after it.
    QTest::newRow("UTF-8 with byte-order mark")
        << octets("\xEF\xBB\xBF\xC3\xA9t\xC3\xA9;saison\r\nhiver;saison\r\n") << 1 << 2
        << L{octets("\xEF\xBB\xBF\xE9t\xE9"), "hiver"} << L{"saison", "saison"};
    // The cut line still counts and gives poi, without a definition since its ; lies beyond the
    // NUL. The third line is not read, hence two lines.
    QTest::newRow("NUL in the middle")
        << octets("pomme;fruit\r\npoi\0re;fruit\r\nchou;legume\r\n") << 1 << 2 << L{"pomme", "poi"}
        << L{"fruit", ""};
    QTest::newRow("CR-only line ends")
        << octets("pomme;fruit\rchou;legume\rpoire\r") << 1 << 3 << L{"pomme", "chou", "poire"}
        << L{"fruit", "legume", ""};
    // The three blank lines count among the five lines but give no entry. The second chou is kept
    // with its own definition.
    QTest::newRow("blank lines skipped, duplicates kept")
        << octets("chou\n\n   \n\t\nchou;x\n") << 1 << 5 << L{"chou", "chou"} << L{"", "x"};
    QTest::newRow("no line long enough")
        << octets("a;b\nbc;d\n") << 9 << 2 << L{} << L{};
}

void TestListeFichier::fichier()
{
    QFETCH(QByteArray, contenu);
    QFETCH(int, longueur_min);
    QFETCH(int, nb_lignes);
    QFETCH(QList<QByteArray>, mots);
    QFETCH(QList<QByteArray>, definitions);

    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("liste.txt"));
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(contenu), contenu.size());
    // Closing writes out what QFile still holds in its buffer, so the reader finds the whole file.
    f.close();

    const ListeLue lue = lire_fichier(chemin, longueur_min);
    QCOMPARE(lue.lignes.size(), static_cast<std::size_t>(nb_lignes));
    QCOMPARE(en_liste(lue.mots), mots);
    QCOMPARE(en_liste(lue.definitions), definitions);
}

void TestListeFichier::lecture_comme_pas_a_pas_data()
{
    // Files drawn from pieces, read with every minimum length. The last
    // piece, a NUL, is drawn in one file out of two.
    QTest::addColumn<QList<QByteArray>>("morceaux");
    QTest::addColumn<int>("taille_max");
    using L = QList<QByteArray>;
    // Sequences are given here as single bytes, so that the draw also makes cut, misplaced and
    // doubled ones. A piece listed twice, such as ; or the line feed, is drawn twice as often.
    QTest::newRow("dense in delimiters, line ends, blanks and sequences")
        << L{"a", "b", " ", ";", ",", ";", "\t", "\r", "\n", "\n", "\xC3", "\xA9", "\xC2", "\xB0", "\xE2", "\x80",
             "\x93", "\xC5", "\x93", "\xA0", "\xEF", octets("\0")}
        << 400;
    // UTF-8 words as in a real list, with the sequences that need a look
    // around: "â" before 80, "ø" after C2, C3 before no letter, a second
    // "œ". Lines of all lengths lie across the 64-byte chunks of the scan.
    const L mots{"a", "e", "s", "t", "-", "'", "\xC3\xA9", "\xC3\xA9", "\xC3\xA8", "\xC3\xA2", "\xC3\xA7",
                 "\xC3\xB4", "\xC3\xAE", "\xC3\xBB", "\xC3\x89", "\xC3\xA2\x80\x9A", "\xC3\xB8", "\xC2",
                 "\xC3", "\xC5\x93", "\xE2\x80\x93", "\xC2\xB0", " "};
    QTest::newRow("UTF-8 words, short lines") << (mots + L{"\n", "\n", "\r\n", "\n", octets("\0")}) << 1500;
    // Without the NUL, one piece in 24 ends a line here, against four in 27 in the row above, so
    // lines come out several times longer.
    QTest::newRow("UTF-8 words, lines longer than a chunk") << (mots + L{"\n", octets("\0")}) << 4000;
}

void TestListeFichier::lecture_comme_pas_a_pas()
{
    QFETCH(QList<QByteArray>, morceaux);
    QFETCH(int, taille_max);
    // A fixed seed draws the same texts at each run, so a failure can be reproduced.
    std::mt19937 alea(7);
    for (int essai = 0; essai < 300; ++essai) {
        // Even rounds leave out the last piece, the NUL. Without them many texts would stop early
        // and their later bytes would go unread.
        const std::size_t sorte = essai % 2 == 0 ? morceaux.size() - 1 : morceaux.size();
        std::string texte;
        // The target size t is drawn once, before the loop. It may be 0, which gives an empty
        // text, and the last piece may carry the text a few bytes past it.
        for (std::size_t t = alea() % static_cast<unsigned>(taille_max); texte.size() < t;)
            texte += chaine(morceaux[static_cast<qsizetype>(alea() % sorte)]);
        for (const int longueur_min : {1, 5, 7, 9, 0}) {
            comparer_au_pas_a_pas(texte, longueur_min);
            // A failed QCOMPARE returns from the helper only, so the failure has to be looked up
            // here to stop the loops.
            if (QTest::currentTestFailed())
                return;
        }
    }
}

void TestListeFichier::lignes_plus_nombreuses_que_l_echantillon_ne_l_annonce()
{
    // The tables are reserved from the lines of the first 64 KiB: here
    // they hold long lines, and the many short ones after them make the
    // tables grow on the way.
    std::string texte;
    // Each of these lines takes 2021 bytes, so the first 64 KiB hold about 32 of them and announce
    // far fewer lines than the 200,000 that follow.
    while (texte.size() < 80 * 1024)
        texte += std::string(2000, 'x') + ";longue d\xC3\xA9" "finition\r\n";
    // Takes turns between a repaired entry, an entry with a definition and a single letter, so
    // that the tables grow with each kind among their items.
    for (int i = 0; i < 200'000; ++i)
        texte += (i % 3 == 0) ? "\xC3\xA9t\xC3\xA9\n" : (i % 3 == 1) ? "mot;sens\n" : "a\n";
    comparer_au_pas_a_pas(texte, 1);
}

void TestListeFichier::lue_dans_la_memoire_d_une_liste_liberee_data()
{
    QTest::addColumn<int>("plus_court");
    QTest::addColumn<bool>("nul");
    QTest::newRow("same size") << 0 << false;
    // The first file keeps its 6 MiB, so its last 100,000 bytes may still lie in memory just past
    // the end of the second text. A scan that ran on would find plausible lines there.
    QTest::newRow("shorter, so the old bytes follow the text") << 100'000 << false;
    QTest::newRow("a NUL ends the text early") << 0 << true;
}

void TestListeFichier::lue_dans_la_memoire_d_une_liste_liberee()
{
    // A list freed just before leaves its blocks to the next load, with its
    // bytes still in them: the new list must read as if the memory were new.
    QFETCH(int, plus_court);
    QFETCH(bool, nul);
    std::mt19937 alea(3);
    // Builds a text of exactly the size asked for. The final resize may cut the last line
    // anywhere, even inside a sequence. The first line is the same in both files, which gives the
    // address check below a fixed entry to look at.
    auto liste = [&](std::size_t taille, const char* lignes[], std::size_t nombre) {
        std::string s = "premier;sens\n";
        while (s.size() < taille)
            s += lignes[alea() % nombre];
        s.resize(taille);
        return s;
    };
    // Long lines, so that only the file's bytes take a large block: the
    // second file's bytes can then only land in the first one's.
    const std::string l(80, 'l');
    const std::string avant_1 = "\xC3\xA9t\xC3\xA9;saison" + l + "\r\n", avant_2 = "abcdefghij;klm,nop" + l + "\n",
                      avant_3 = "x" + l + "\n", avant_4 = ";;" + l + "\r";
    const std::string apres_1 = "mot;d\xC3\xA9\xC3\xA9" "finition" + l + "\n", apres_2 = "chien" + l + "\r\n",
                      apres_3 = "a,b;c" + l + "\n", apres_4 = "  \xE2\x80\x93 ;" + l + "\n";
    const char* avant[] = {avant_1.c_str(), avant_2.c_str(), avant_3.c_str(), avant_4.c_str()};
    const char* apres[] = {apres_1.c_str(), apres_2.c_str(), apres_3.c_str(), apres_4.c_str()};
    const std::size_t taille = 6 * 1024 * 1024;
    blocs_recents::vider();  // nothing kept from the tests before
    blocs_recents::definir_duree(3600 * 1000);  // however slow the machine

    QTemporaryDir dossier;
    const QString premier = dossier.filePath(QStringLiteral("premier.txt"));
    const QString second = dossier.filePath(QStringLiteral("second.txt"));
    const std::string octets_premier = liste(taille, avant, std::size(avant));
    std::string octets_second = liste(taille - std::size_t(plus_court), apres, std::size(apres));
    // The place is three quarters of the full size. It lies inside the text because the row that
    // sets nul shortens nothing.
    if (nul)
        octets_second[taille / 4 * 3] = '\0';
    QVERIFY(ecrire_octets(premier, octets(octets_premier)));
    QVERIFY(ecrire_octets(second, octets(octets_second)));

    const char* place_premier = nullptr;
    {
        // The inner block frees this list before the second load starts, which is what leaves its
        // memory to be taken again.
        const ListeLue lue = lire_fichier(premier, 1);
        QCOMPARE(octets(lue.mots[0]), QByteArray("premier"));
        // The word premier needs no repair, so its address lies in the bytes read from the file.
        // The pointer outlives the list and serves only as an address to compare, without being
        // read through.
        place_premier = lue.mots[0].data();
    }
    const ListeLue lue = lire_fichier(second, 1);
    // The new bytes did land where the old ones were.
    QCOMPARE(static_cast<const void*>(lue.mots[0].data()), static_cast<const void*>(place_premier));
    // Compares all the lines, entries and definitions, since a stray old byte could show up
    // anywhere in the text.
    comparer_au_pas_a_pas(octets_second, 1, lue);
}

void TestListeFichier::octets_quelconques_lus_par_les_regles()
{
    // Random bytes: whatever comes out, it must be what the rules give.
    std::mt19937 alea(99);
    std::string texte(64 * 1024, '\0');
    // The remainder goes from 0 to 254, so adding 1 gives values from 1 to 255.
    for (char& c : texte)
        c = static_cast<char>(alea() % 255 + 1);  // no NUL, which would end the text
    const ListeLue lue = lire_liste(texte, 1);

    const std::vector<std::string> lignes = litteral::decouper_lignes_litterale(texte);
    QCOMPARE(lue.lignes.size(), lignes.size());
    // Counts the lines the reference keeps, which is also the position of the next entry expected
    // from the reader.
    std::size_t k = 0;
    for (const std::string& l : lignes) {
        std::string e;
        std::string d;
        if (!litteral::analyser_ligne_litterale(l, 1, e, d))
            continue;
        // Checked before the list is indexed, so a reader that returns too few entries fails here
        // and is not read past its end.
        QVERIFY(k < lue.mots.size());
        QCOMPARE(octets(lue.mots[k]), octets(e));
        QCOMPARE(octets(lue.definitions[k]), octets(d));
        ++k;
    }
    // Catches the opposite case, entries left over after the last one the rules give.
    QCOMPARE(lue.mots.size(), k);
}

void TestListeFichier::ligne_de_dix_megaoctets()
{
    // One line of ten megabytes without a delimiter, full of sequences to
    // repair: one entry, repaired whole.
    const std::string motif = "\xC3\xA9t\xC3\xA8 ";
    std::string contenu;
    // The pattern takes 6 bytes, so it is repeated 1,666,666 times, for 9,999,996 bytes in all.
    for (std::size_t i = 0; i < 10'000'000 / motif.size(); ++i)
        contenu += motif;
    const ListeLue lue = lire_liste(contenu + "\r\nfin;x\r\n", 9);
    QCOMPARE(lue.lignes.size(), std::size_t{2});
    // The second line counts as a line, but fin has three letters, below the minimum of 9, and
    // gives no entry.
    QCOMPARE(lue.mots.size(), std::size_t{1});
    const std::string_view entree = lue.mots[0];
    // Once repaired, the pattern takes 4 bytes, which makes 6,666,664 in all. The space that ends
    // the line is trimmed, hence the 1 taken off.
    QCOMPARE(entree.size(), 10'000'000 / motif.size() * 4 - 1);
    QCOMPARE(octets(entree.substr(0, 8)), octets("\xE9t\xE8 \xE9t\xE8 "));
    // No lead byte may be left anywhere in the entry, which the first eight bytes alone would not
    // show.
    QVERIFY(entree.find('\xC3') == std::string_view::npos);
    QCOMPARE(octets(lue.definitions[0]), octets(""));
}

void TestListeFichier::fichier_trop_grand_refuse()
{
    // A sparse file one byte beyond what the store's places can reach: it
    // is refused before anything is read.
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    QFile f(dossier.filePath(QStringLiteral("grande liste.txt")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The size is widened to 64 bits before 1 is added. Growing the file writes no data, and a
    // file system that refuses the size skips the test instead of failing it.
    if (!f.resize(qint64(taille_liste_max) + 1))
        QSKIP("this file system cannot hold a sparse file of 4 GiB");
    f.close();
    const ResultatLecture r = lire_fichier_liste(f.fileName().toStdU16String(), 1);
    // The states are compared as int, so that a failure prints their numbers.
    QCOMPARE(int(r.etat), int(ResultatLecture::Etat::trop_grande));
    QVERIFY(r.liste.lignes.empty());
}

void TestListeFichier::fichier_absent_illisible()
{
    QTemporaryDir dossier;
    // The folder is new and empty, so the name cannot belong to an existing file.
    const ResultatLecture r =
        lire_fichier_liste(dossier.filePath(QStringLiteral("absente.txt")).toStdU16String(), 1);
    QCOMPARE(int(r.etat), int(ResultatLecture::Etat::illisible));
    // An unreadable file must also come with an error text, not just a state.
    QVERIFY(!r.erreur.empty());
}

QTEST_GUILESS_MAIN(TestListeFichier)
#include "tst_liste_fichier.moc"
