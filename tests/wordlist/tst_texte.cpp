// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text routines: field extraction, first-occurrence replacement, the
// encoding repair, accent folding, ASCII case and trimming.

#include "commun/octets.h"
#include "reference_litterale.h"
#include "wordlist/texte.h"
#include "wordlist/texte_details.h"

#include <QtTest>

#include <random>

// Checks the text routines on Windows-1252 bytes, from tables of cases and from random texts. Qt
// Test runs a slot that has a partner ending in _data once per row of that partner's table, and
// QFETCH reads the row's values by column name. Field extraction and the encoding repair are also
// compared with a second implementation in the namespace litteral. The tables hold that one to the
// same results, which lets the slots ending in comme_pas_a_pas take their expected values from it.
// The slots share no state, so each can run alone.
class TestTexte : public QObject {
    Q_OBJECT

private slots:
    void extraire_champ_data();
    void extraire_champ();
    void extraire_champ_comme_pas_a_pas();

    void remplacer_premier_data();
    void remplacer_premier();
    void remplacer_premier_depuis_le_texte();

    void corriger_encodage_data();
    void corriger_encodage();
    void corriger_encodage_comme_pas_a_pas();

    void sans_accents_data();
    void sans_accents();

    void casse_ascii_data();
    void casse_ascii();

    void rogner_controles_data();
    void rogner_controles();
};

void TestTexte::extraire_champ_data()
{
    // These names are the keys QFETCH looks up, and the types must match what each row streams in:
    // the number goes in as an int and is narrowed to eight bits only at the call.
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<int>("numero");
    QTest::addColumn<char>("delimiteur");
    QTest::addColumn<QByteArray>("attendu");

    QTest::newRow("first field") << octets("mot;def") << 1 << ';' << octets("mot");
    QTest::newRow("second field") << octets("mot;def") << 2 << ';' << octets("def");
    QTest::newRow("field past the last is empty") << octets("mot;def") << 3 << ';' << octets("");
    QTest::newRow("no delimiter: whole text") << octets("mot") << 1 << ';' << octets("mot");
    QTest::newRow("no delimiter: no second field") << octets("mot") << 2 << ';' << octets("");
    // A delimiter in first place opens field 1 instead of closing an empty one, so def is field 1
    // here. An empty field further on does count: in mot;;def below, def is field 3.
    QTest::newRow("leading delimiter opens field 1") << octets(";def") << 1 << ';' << octets("def");
    QTest::newRow("leading delimiter: no field 2") << octets(";def") << 2 << ';' << octets("");
    QTest::newRow("third of three") << octets("mot;def;x") << 3 << ';' << octets("x");
    QTest::newRow("trailing delimiter: empty field 2") << octets("mot;") << 2 << ';' << octets("");
    QTest::newRow("empty middle field") << octets("mot;;def") << 2 << ';' << octets("");
    QTest::newRow("field after an empty one") << octets("mot;;def") << 3 << ';' << octets("def");
    QTest::newRow("blanks around field 1 removed") << octets("  mot ; def  ") << 1 << ';' << octets("mot");
    QTest::newRow("blanks around field 2 removed") << octets("  mot ; def  ") << 2 << ';' << octets("def");
    // Only the space is trimmed: the leading tab stays while the space before the delimiter goes.
    QTest::newRow("tab is not a blank") << octets("\tmot ;x") << 1 << ';' << octets("\tmot");
    QTest::newRow("empty text") << octets("") << 1 << ';' << octets("");
    QTest::newRow("delimiter alone") << octets(";") << 1 << ';' << octets("");
    QTest::newRow("field 0") << octets("mot;def") << 0 << ';' << octets("");
    // The greatest number the eight-bit parameter holds; 256 would wrap to 0 in the test's cast.
    QTest::newRow("field 255") << octets("a;b") << 255 << ';' << octets("");
    // With a space as delimiter, the three spaces in the middle separate two neighbouring fields.
    // Under the rules for ';' each would close a field, and chat would be field 4 instead of 2.
    QTest::newRow("blank delimiter collapses runs: 1") << octets(" le   chat ") << 1 << ' ' << octets("le");
    QTest::newRow("blank delimiter collapses runs: 2") << octets(" le   chat ") << 2 << ' ' << octets("chat");
    QTest::newRow("blank delimiter collapses runs: 3") << octets(" le   chat ") << 3 << ' ' << octets("");
    QTest::newRow("blanks alone with blank delimiter") << octets("    ") << 1 << ' ' << octets("");
    QTest::newRow("> delimiter") << octets("mot>=3") << 1 << '>' << octets("mot");
    QTest::newRow("> delimiter, field 2") << octets("mot>=3") << 2 << '>' << octets("=3");
    // As a delimiter the double quote gives an empty result even for a text without quotes, where
    // ';' would give the whole text as field 1. Inside a field cut by ';' it is an ordinary byte.
    QTest::newRow("double quote delimiter: field 1 empty") << octets("a\"b\"c") << 1 << '"' << octets("");
    QTest::newRow("double quote delimiter: field 2 empty") << octets("a\"b\"c") << 2 << '"' << octets("");
    QTest::newRow("double quote delimiter without quotes") << octets("abc") << 1 << '"' << octets("");
    QTest::newRow("quotes in the text do not cut") << octets("a\"b;c") << 1 << ';' << octets("a\"b");
    QTest::newRow("bytes above 127 kept") << octets("\xE9t\xE9;saison") << 1 << ';' << octets("\xE9t\xE9");
}

void TestTexte::extraire_champ()
{
    QFETCH(QByteArray, texte);
    QFETCH(int, numero);
    QFETCH(char, delimiteur);
    QFETCH(QByteArray, attendu);
    QCOMPARE(octets(ExtraireChamp(chaine(texte), static_cast<std::uint8_t>(numero), delimiteur)), attendu);
    // The reference answers to the same table, so a mistake shared by both implementations still
    // shows against the hand-written value.
    QCOMPARE(octets(litteral::ExtraireChamp(chaine(texte), static_cast<std::uint8_t>(numero), delimiteur)), attendu);
}

void TestTexte::extraire_champ_comme_pas_a_pas()
{
    // Texts made of delimiters, blanks and letters, every delimiter that a
    // caller could pass, the first fields and a far one.
    const std::string alphabet = "ab ;>\",\t\xE9";
    // The seed is fixed and the C++ standard defines the generator's output, so a failing text
    // comes back at each run. Taking remainders keeps that true, since the standard distributions
    // may differ between libraries.
    std::mt19937 alea(1461);
    for (int essai = 0; essai < 3000; ++essai) {
        // Lengths run from 0 to 11, so the empty text is drawn too.
        std::string texte(alea() % 12, ' ');
        for (char& c : texte)
            c = alphabet[alea() % alphabet.size()];
        for (const char delimiteur : {';', ' ', '>', '"', ','}) {
            // 200 lies past the end of any of these texts: 11 bytes cannot hold more than 12
            // fields.
            for (const int numero : {0, 1, 2, 3, 4, 200}) {
                const auto n = static_cast<std::uint8_t>(numero);
                QCOMPARE(octets(ExtraireChamp(texte, n, delimiteur)), octets(litteral::ExtraireChamp(texte, n, delimiteur)));
            }
        }
    }
}

void TestTexte::remplacer_premier_data()
{
    QTest::addColumn<QByteArray>("cherche");
    QTest::addColumn<QByteArray>("remplacement");
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QByteArray>("attendu");

    const QByteArray queue(300, 'q');
    QTest::newRow("first comma only") << octets(",") << octets(";") << octets("a,b,c") << octets("a;b,c");
    // The + binds tighter than <<, so each sum is one column. The 302-byte text shows that what
    // follows the replacement is neither cut nor lost.
    QTest::newRow("long tail kept whole") << octets(",") << octets(";") << "a," + queue << "a;" + queue;
    // std::string::find would find an empty text at position 0, and a plain replacement would give
    // xabc; the routine has to treat this case apart.
    QTest::newRow("empty searched text never found") << octets("") << octets("x") << octets("abc") << octets("abc");
    QTest::newRow("absent: unchanged") << octets("z") << octets("x") << octets("abc") << octets("abc");
    QTest::newRow("case-sensitive") << octets("A") << octets("x") << octets("aA") << octets("ax");
    QTest::newRow("longer replacement") << octets("b") << octets("xyz") << octets("abc") << octets("axyzc");
    QTest::newRow("empty replacement") << octets("bc") << octets("") << octets("abcd") << octets("ad");
    QTest::newRow("at the end") << octets("d") << octets("!") << octets("abcd") << octets("abc!");
}

void TestTexte::remplacer_premier()
{
    QFETCH(QByteArray, cherche);
    QFETCH(QByteArray, remplacement);
    QFETCH(QByteArray, texte);
    QFETCH(QByteArray, attendu);
    std::string s = chaine(texte);
    RemplacerPremier(chaine(cherche), chaine(remplacement), s);
    QCOMPARE(octets(s), attendu);

}

void TestTexte::remplacer_premier_depuis_le_texte()
{
    // Both texts may be views into the text being changed.
    std::string texte = "abc,def";
    const std::string_view vue(texte);
    // Searches for "," and puts "abc" in its place, both read from texte itself. The text grows
    // from 7 to 9 bytes, so the routine must be done with the views before it moves or overwrites
    // those bytes. For the same reason vue must not be read after the call.
    RemplacerPremier(vue.substr(3, 1), vue.substr(0, 3), texte);
    QCOMPARE(octets(texte), octets("abcabcdef"));
}

void TestTexte::corriger_encodage_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QByteArray>("attendu");

    QTest::newRow("two copies, two passes") << octets("\xC3\xA9t\xC3\xA9") << octets("\xE9t\xE9");
    // Decoding the UTF-8 once gives C3 A9, which is itself the UTF-8 of e acute; decoding again
    // gives E9.
    QTest::newRow("e acute encoded twice") << octets("\xC3\x83\xC2\xA9") << octets("\xE9");
    // The result is not the character's own Windows-1252 byte, which is 82.
    QTest::newRow("U+201A read as e acute") << octets("\xE2\x80\x9A") << octets("\xE9");
    QTest::newRow("en dash") << octets("a \xE2\x80\x93 b") << octets("a \x96 b");
    // Not the plain decoding either: o slash is F8 in Windows-1252, but the repair gives B0.
    QTest::newRow("o slash becomes degree") << octets("\xC3\xB8") << octets("\xB0");
    QTest::newRow("degree") << octets("20\xC2\xB0") << octets("20\xB0");
    QTest::newRow("three o circumflex") << octets("\xC3\xB4\xC3\xB4\xC3\xB4") << octets("\xF4\xF4\xF4");
    // E2 is a circumflex in Windows-1252 and also the first byte of the dash sequence above.
    // Followed by t it begins no such sequence and must stay.
    QTest::newRow("correct a circumflex unchanged") << octets("ch\xE2teau") << octets("ch\xE2teau");
    // The literal is in two parts because B is a hexadecimal digit: written together, \xC3B would
    // be read as a single escape.
    QTest::newRow("lone A tilde unchanged") << octets("A\xC3" "B") << octets("A\xC3" "B");
    QTest::newRow("oe without marker unchanged") << octets("c\xC5\x93ur") << octets("c\xC5\x93ur");
    // The same C5 93 that the row above leaves alone becomes 9C here, because the text also holds
    // C3 A9.
    QTest::newRow("oe repaired beside a marker") << octets("s\xC5\x93ur \xC3\xA9") << octets("s\x9Cur \xE9");
    // C3 A2 becomes E2, which joins the 80 9A after it into the sequence that gives E9.
    QTest::newRow("a repair that makes another")
        << octets("\xC3\xA2\x80\x9A") << octets("\xE9");
    // Each repair turns the last C2 B0 into B0, which then meets the C2 before it. Six of the ten
    // C2 go: half of the 11 bytes, rounded down, plus one.
    QTest::newRow("the pass counter stops a chain")
        << octets("\xC2\xC2\xC2\xC2\xC2\xC2\xC2\xC2\xC2\xC2\xB0") << octets("\xC2\xC2\xC2\xC2\xB0");
    // The same count on 301 bytes: 150 plus one makes 151 repairs, and 149 of the 300 C2 remain.
    QTest::newRow("long chain stopped by the pass counter")
        << QByteArray(300, '\xC2') + '\xB0' << QByteArray(149, '\xC2') + '\xB0';
    QTest::newRow("long text, many copies")
        << QByteArray("\xC3\xA9t").repeated(400) << QByteArray("\xE9t").repeated(400);
    // E2 is the last byte, so a search for the rest of its sequence must stop at the end of the
    // text.
    QTest::newRow("long text, a correct a circumflex")
        << QByteArray(500, 'x') + "\xE2" << QByteArray(500, 'x') + "\xE2";
    QTest::newRow("empty") << octets("") << octets("");
}

void TestTexte::corriger_encodage()
{
    QFETCH(QByteArray, texte);
    QFETCH(QByteArray, attendu);

    std::string s = chaine(texte);
    CorrigerEncodage(s);
    QCOMPARE(octets(s), attendu);

    // Both routines of details are called directly, so each is checked on every row whatever
    // CorrigerEncodage does with the text.
    std::string par_passes = chaine(texte);
    details::corriger_encodage_par_passes(par_passes);
    QCOMPARE(octets(par_passes), attendu);

    std::string par_curseurs = chaine(texte);
    details::corriger_encodage_par_curseurs(par_curseurs);
    QCOMPARE(octets(par_curseurs), attendu);

    std::string pas_a_pas = chaine(texte);
    litteral::CorrigerEncodage(pas_a_pas);
    QCOMPARE(octets(pas_a_pas), attendu);
}

void TestTexte::corriger_encodage_comme_pas_a_pas()
{
    // Texts dense in the bytes of the repaired sequences, so that repairs
    // meet, chain and run into the pass counter.
    const std::string alphabet = "\xC2\xC3\xE2\xC5\xA9\x80\x9A\x83\xB0\xB4\xA2\x93\xB8x ";
    std::mt19937 alea(2024);
    for (int essai = 0; essai < 4000; ++essai) {
        std::string texte(alea() % 40, ' ');
        for (char& c : texte)
            c = alphabet[alea() % alphabet.size()];
        // The routines change their argument in place, so each one gets its own copy of the drawn
        // text.
        std::string attendu = texte;
        litteral::CorrigerEncodage(attendu);
        std::string a = texte;
        std::string b = texte;
        std::string c = texte;
        CorrigerEncodage(a);
        details::corriger_encodage_par_passes(b);
        details::corriger_encodage_par_curseurs(c);
        QCOMPARE(octets(a), octets(attendu));
        QCOMPARE(octets(b), octets(attendu));
        QCOMPARE(octets(c), octets(attendu));
    }
}

void TestTexte::sans_accents_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QByteArray>("attendu");

    QTest::newRow("capital E acute") << octets("\xC9v\xE9nement") << octets("Evenement");
    QTest::newRow("e diaeresis") << octets("No\xEBl") << octets("Noel");
    QTest::newRow("y diaeresis") << octets("\xFF") << octets("y");
    QTest::newRow("oe kept") << octets("c\x9C" "ur") << octets("c\x9C" "ur");
    // The 33 bytes and the 33 letters stand in the same order, so a wrong letter in the result
    // points to its byte.
    QTest::newRow("whole accented row")
        << octets("\xC0\xC2\xC4\xC7\xC8\xC9\xCA\xCB\xCE\xCF\xD4\xD6\xD9\xDB\xDC\xE0\xE2\xE4\xE7\xE8\xE9\xEA\xEB"
                  "\xEE\xEF\xF4\xF6\xF9\xFB\xFC\xFF\xF1\xD1")
        << octets("AAACEEEEIIOOUUUaaaceeeeiioouuuynN");
    // Folding covers a fixed set, not every accented letter: a acute (E1) stays though e acute
    // folds, and 9F, the capital of the FF folded above, stays too.
    QTest::newRow("letters outside the row kept")
        << octets("\xC1\xCD\xD3\xDA\xDD\xE1\xED\xF3\xFA\xFD\xE3\xF5\xC3\xD5\xEC\xF2\xCC\xD2\x8C\xE6\xC6\x9F\xF8\xDF")
        << octets("\xC1\xCD\xD3\xDA\xDD\xE1\xED\xF3\xFA\xFD\xE3\xF5\xC3\xD5\xEC\xF2\xCC\xD2\x8C\xE6\xC6\x9F\xF8\xDF");
    QTest::newRow("empty") << octets("") << octets("");
}

void TestTexte::sans_accents()
{
    QFETCH(QByteArray, texte);
    QFETCH(QByteArray, attendu);
    QCOMPARE(octets(SansAccents(chaine(texte))), attendu);
}

void TestTexte::casse_ascii_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QByteArray>("majuscules");
    QTest::addColumn<QByteArray>("minuscules");

    QTest::newRow("ASCII letters change") << octets("abcXYZ09") << octets("ABCXYZ09") << octets("abcxyz09");
    // Only A to Z and a to z change: t becomes T while the E9 on either side stays, where a
    // conversion following a Windows-1252 locale would give C9.
    QTest::newRow("accented letters keep their case")
        << octets("\xE9t\xE9 \xC9T\xC9") << octets("\xE9T\xE9 \xC9T\xC9") << octets("\xE9t\xE9 \xC9t\xC9");
    // These four bytes stand just outside the two ranges, so a bound off by one would turn @ into
    // ` or [ into {.
    QTest::newRow("bytes next to the letters") << octets("@[`{") << octets("@[`{") << octets("@[`{");
}

void TestTexte::casse_ascii()
{
    QFETCH(QByteArray, texte);
    QFETCH(QByteArray, majuscules);
    QFETCH(QByteArray, minuscules);
    QCOMPARE(octets(majuscules_ascii(chaine(texte))), majuscules);
    QCOMPARE(octets(minuscules_ascii(chaine(texte))), minuscules);
}

void TestTexte::rogner_controles_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QByteArray>("attendu");

    QTest::newRow("blanks and controls at both ends") << octets("\t\x01 mot \r\n") << octets("mot");
    QTest::newRow("inside kept") << octets(" a \t b ") << octets("a \t b");
    // The row needs octets() to take the literal's full length: read as a C string, it would end
    // at the first NUL and be empty.
    QTest::newRow("NUL trimmed") << octets("\0mot\0") << octets("mot");
    // A0 is negative where char is signed, so a plain comparison with the space would trim it by
    // mistake.
    QTest::newRow("DEL and no-break space kept") << octets("\x7Fmot\xA0") << octets("\x7Fmot\xA0");
    QTest::newRow("controls only") << octets(" \t\r\n\x1F ") << octets("");
}

void TestTexte::rogner_controles()
{
    QFETCH(QByteArray, texte);
    QFETCH(QByteArray, attendu);
    const std::string s = chaine(texte);
    // The leading :: is required: inside the class the bare name means this slot, which hides the
    // function under test.
    QCOMPARE(octets(::rogner_controles(s)), attendu);
}

// Runs with a QCoreApplication, so no display is needed. The .moc include that follows is required
// because a class with Q_OBJECT is defined in a .cpp.
QTEST_GUILESS_MAIN(TestTexte)
#include "tst_texte.moc"
