// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file: reading a line, rewriting one line of ten, the integer
// conversion of its numeric lines, and the five lines saved at close.

#include "persist/chemins.h"
#include "persist/parametres.h"

#include "commun/fichiers.h"
#include "commun/octets.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

// Checks the settings functions by their effect on a real file in a temporary folder. Most tests
// put raw bytes on disk, call one function, then compare what it returns and the whole file byte
// for byte, so line ends and stray tails count too. The line tests fix the format that the tests
// of SauverParametres build on: numbered lines, ten of them after a write. Text passes between
// std::string and QByteArray through chaine and octets, one byte per character. No test depends on
// another, because init replaces the shared folder before each run.
class TestParametres : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name. A slot ending in _data supplies the rows for the slot
    // with the same name minus the suffix, so the two must be renamed together.
    void init();
    void lecture_data();
    void lecture();
    void lecture_fichier_absent();
    void ecriture_data();
    void ecriture();
    void ecriture_hors_limites_data();
    void ecriture_hors_limites();
    void valeur_relue_telle_quelle_data();
    void valeur_relue_telle_quelle();
    void valeur_non_representable_data();
    void valeur_non_representable();
    void contenu_invalide_preserve_data();
    void contenu_invalide_preserve();
    void chemin_accentue();
    void message_max();
    void conversion_data();
    void conversion();
    void erreur_de_conversion_data();
    void erreur_de_conversion();
    void sauver_premier_demarrage();
    void sauver_garde_lignes_6_a_10();
    void sauver_garde_la_ligne_d_un_chemin_illisible();
    void sauver_garde_les_lignes_jamais_reprises_data();
    void sauver_garde_les_lignes_jamais_reprises();
    void chemin_dans_une_ligne_data();
    void chemin_dans_une_ligne();

private:
    // The path handed to the raw byte helpers; ini() gives the same path to the functions under
    // test, so both sides meet on one file.
    QString fichier() const { return dossier->filePath("talvoreen.ini"); }
    QString ini() const { return fichier(); }
    // Owns the folder of the current run. Replacing it destroys the previous QTemporaryDir, which
    // deletes that folder and the files left in it.
    std::unique_ptr<QTemporaryDir> dossier;
};

// Qt Test calls this before each test function and again before each row of one. A _data function
// runs before the init of its rows, so it must not use dossier.
void TestParametres::init()
{
    dossier = std::make_unique<QTemporaryDir>();
    // A failed check here makes Qt Test skip the test body, so no test goes on with an unusable
    // folder.
    QVERIFY(dossier->isValid());
}

void TestParametres::lecture_data()
{
    // The name and type of each column must match a QFETCH in lecture(), and each row streams its
    // values in this column order.
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<int>("N");
    QTest::addColumn<QByteArray>("attendu");
    const QByteArray trois("un\r\ndeux\r\ntrois\r\n");
    const QByteArray quatre("1\r\n2\r\n3\r\n4\r\n");
    QByteArray douze;
    for (int i = 1; i <= 12; ++i)
        douze += "ligne " + QByteArray::number(i) + "\r\n";

    QTest::newRow("three lines: line 2") << trois << 2 << QByteArray("deux");
    // A line number past the end, zero or negative reads as an empty value, the same result as a
    // line that is there but empty.
    QTest::newRow("three lines: line 4 empty") << trois << 4 << QByteArray();
    QTest::newRow("four lines: line 5 empty") << quatre << 5 << QByteArray();
    QTest::newRow("one line: line 5 empty") << QByteArray("seul") << 5 << QByteArray();
    QTest::newRow("line 0 empty") << quatre << 0 << QByteArray();
    QTest::newRow("negative line empty") << quatre << -3 << QByteArray();
    QTest::newRow("twelve lines: line 10") << douze << 10 << QByteArray("ligne 10");
    QTest::newRow("twelve lines: line 12") << douze << 12 << QByteArray("ligne 12");
    QTest::newRow("last line without end") << QByteArray("a\r\nb") << 2 << QByteArray("b");
    QTest::newRow("LF-only ends: one line") << QByteArray("a\nb\nc\n") << 1 << QByteArray("a\nb\nc\n");
    QTest::newRow("LF-only ends: no line 2") << QByteArray("a\nb\nc\n") << 2 << QByteArray();
    QTest::newRow("CR alone ends a line") << QByteArray("a\rb") << 2 << QByteArray("b");
    QTest::newRow("second LF is text") << QByteArray("a\r\n\nb") << 2 << QByteArray("\nb");
    QTest::newRow("CR CR LF: empty line between") << QByteArray("a\r\r\nb") << 2 << QByteArray();
    QTest::newRow("CR CR LF: then the next") << QByteArray("a\r\r\nb") << 3 << QByteArray("b");
    QTest::newRow("character 26 ends the line") << QByteArray("a\r\nb\x1a" "c\r\nd") << 2 << QByteArray("b");
    QTest::newRow("character 26: nothing after") << QByteArray("a\r\nb\x1a" "c\r\nd") << 3 << QByteArray();
    QTest::newRow("character 26 first") << QByteArray("\x1a" "a\r\n") << 1 << QByteArray();
    QTest::newRow("character 26 between CR and LF") << QByteArray("a\r\x1a\nb") << 2 << QByteArray();
    QTest::newRow("zero-byte file") << QByteArray() << 1 << QByteArray();
    QTest::newRow("Windows-1252 bytes kept") << QByteArray("\xE9t\xE9 \x80\r\n") << 1 << QByteArray("\xE9t\xE9 \x80");
    // The explicit lengths, 5 and 3, are needed: without them QByteArray would stop at the NUL and
    // the row would test a one-letter file.
    QTest::newRow("NUL is text") << QByteArray("a\0b\r\n", 5) << 1 << QByteArray("a\0b", 3);
    QTest::newRow("one line of 1 MB") << QByteArray(1 << 20, 'x') + "\r\nz" << 1 << QByteArray(1 << 20, 'x');
    QTest::newRow("after a line of 1 MB") << QByteArray(1 << 20, 'x') + "\r\nz" << 2 << QByteArray("z");
}

void TestParametres::lecture()
{
    QFETCH(QByteArray, contenu);
    QFETCH(int, N);
    QFETCH(QByteArray, attendu);
    QVERIFY(ecrire_octets(fichier(), contenu));
    QCOMPARE(octets(LireParametre(ini(), N)), attendu);
    // Reading must leave the file alone, even when its line ends are not the CR LF that a write
    // would produce.
    QCOMPARE(lire_octets(fichier()), contenu);
}

void TestParametres::lecture_fichier_absent()
{
    // A missing file reads like an empty line, and the read must not create it.
    QCOMPARE(octets(LireParametre(ini(), 1)), QByteArray());
    QVERIFY(!QFileInfo::exists(fichier()));
}

void TestParametres::ecriture_data()
{
    // Tells a missing file from a zero-byte one, which the empty "avant" of both rows cannot do.
    QTest::addColumn<bool>("existe");
    QTest::addColumn<QByteArray>("avant");
    QTest::addColumn<QByteArray>("valeur");
    QTest::addColumn<int>("N");
    QTest::addColumn<QByteArray>("apres");
    QByteArray douze;
    QList<QByteArray> dix;
    for (int i = 1; i <= 12; ++i) {
        douze += "ligne " + QByteArray::number(i) + "\r\n";
        if (i <= 10)
            dix << "ligne " + QByteArray::number(i);
    }
    QList<QByteArray> dix_modifiees = dix;
    dix_modifiees[0] = "X";

    QTest::newRow("missing file: ten lines made") << false << QByteArray() << QByteArray("x") << 3 << dix_lignes({"", "", "x"});
    QTest::newRow("zero-byte file") << true << QByteArray() << QByteArray("v") << 1 << dix_lignes({"v"});
    QTest::newRow("three lines grow to ten") << true << QByteArray("a\r\nb\r\nc\r\n") << QByteArray("B") << 2 << dix_lignes({"a", "B", "c"});
    QTest::newRow("twelve lines: 11 and 12 dropped") << true << douze << QByteArray("X") << 1 << dix_lignes(dix_modifiees);
    QTest::newRow("line 10") << true << QByteArray("a") << QByteArray("dix") << 10 << dix_lignes({"a", "", "", "", "", "", "", "", "", "dix"});
    QTest::newRow("empty value") << true << QByteArray("a\r\nb") << QByteArray() << 1 << dix_lignes({"", "b"});
    QTest::newRow("LF-only file stays line 1") << true << QByteArray("a\nb\n") << QByteArray("z") << 2 << dix_lignes({"a\nb\n", "z"});
    QTest::newRow("CR-only ends become CR LF") << true << QByteArray("a\rb\rc") << QByteArray("z") << 4 << dix_lignes({"a", "b", "c", "z"});
    // A write keeps only what a read can see. Lines "a" and "b" survive, while "c" and "d" after
    // character 26 are gone from the new file.
    QTest::newRow("text after character 26 dropped") << true << QByteArray("a\r\nb\x1a" "c\r\nd") << QByteArray("z") << 3 << dix_lignes({"a", "b", "z"});
}

void TestParametres::ecriture()
{
    QFETCH(bool, existe);
    QFETCH(QByteArray, avant);
    QFETCH(QByteArray, valeur);
    QFETCH(int, N);
    QFETCH(QByteArray, apres);
    // Without this step the file is missing, since init has just made an empty folder.
    if (existe)
        QVERIFY(ecrire_octets(fichier(), avant));
    QCOMPARE(EcrireParametre(chaine(valeur), ini(), N), Ecriture::ecrite);
    // The raw comparison covers the nine other lines and the line ends; the read that follows
    // shows that the value comes back as it was given.
    QCOMPARE(lire_octets(fichier()), apres);
    QCOMPARE(octets(LireParametre(ini(), N)), valeur);
    // Nothing but the settings file is left in the folder.
    QCOMPARE(QDir(dossier->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"talvoreen.ini"});
}

void TestParametres::ecriture_hors_limites_data()
{
    QTest::addColumn<int>("N");
    // Valid numbers run from 1 to 10, so these rows sit just outside both ends. LireParametre
    // accepts such numbers and gives an empty value, but a write has to refuse them.
    QTest::newRow("line 11") << 11;
    QTest::newRow("line 0") << 0;
    QTest::newRow("negative line") << -1;
}

void TestParametres::ecriture_hors_limites()
{
    QFETCH(int, N);
    // Tried first with no file, then with one: a refused write must neither create the file nor
    // turn a short one into ten lines.
    QCOMPARE(EcrireParametre("v", ini(), N), Ecriture::hors_limites);
    QVERIFY(!QFileInfo::exists(fichier()));

    const QByteArray avant("a\r\nb\r\n");
    QVERIFY(ecrire_octets(fichier(), avant));
    QCOMPARE(EcrireParametre("v", ini(), N), Ecriture::hors_limites);
    QCOMPARE(lire_octets(fichier()), avant);
}

void TestParametres::valeur_relue_telle_quelle_data()
{
    QTest::addColumn<QByteArray>("valeur");
    QTest::newRow("folder with a LF") << QByteArray("/home/a\nb");
    QTest::newRow("LF first") << QByteArray("\nb");
    QTest::newRow("LF last") << QByteArray("b\n");
    QTest::newRow("every other byte") << [] {
        QByteArray b;
        // The counter is an int because a char cannot reach 256 and the loop would not end. CR and
        // character 26 are left out, as valeur_non_representable expects them to be refused.
        for (int c = 0; c < 256; ++c)
            if (c != '\r' && c != 26)
                b += char(c);
        return b;
    }();
}

// A value is read back as written, and the lines around it keep theirs.
void TestParametres::valeur_relue_telle_quelle()
{
    QFETCH(QByteArray, valeur);
    QVERIFY(ecrire_octets(fichier(), "un\r\ndeux\r\ntrois\r\nquatre\r\n"));
    QCOMPARE(EcrireParametre(chaine(valeur), ini(), 2), Ecriture::ecrite);
    QCOMPARE(octets(LireParametre(ini(), 1)), QByteArray("un"));
    QCOMPARE(octets(LireParametre(ini(), 2)), valeur);
    QCOMPARE(octets(LireParametre(ini(), 3)), QByteArray("trois"));
    QCOMPARE(octets(LireParametre(ini(), 4)), QByteArray("quatre"));
}

void TestParametres::valeur_non_representable_data()
{
    QTest::addColumn<QByteArray>("valeur");
    QTest::newRow("CR in the value") << QByteArray("a\rb");
    QTest::newRow("CR LF in the value") << QByteArray("a\r\nb");
    QTest::newRow("character 26 in the value") << QByteArray("a\x1a" "b");
}

// Such a value would shift or cut the lines after it at the next start, so
// the file is left as it was.
void TestParametres::valeur_non_representable()
{
    QFETCH(QByteArray, valeur);
    const QByteArray avant = dix_lignes({"dossier", "liste.txt", "1", "2", "255"});
    QVERIFY(ecrire_octets(fichier(), avant));
    // The line number is valid here, so the result is echec and not hors_limites: the value is
    // what cannot be stored.
    QCOMPARE(EcrireParametre(chaine(valeur), ini(), 1), Ecriture::echec);
    QCOMPARE(lire_octets(fichier()), avant);
}

void TestParametres::contenu_invalide_preserve_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<int>("N");
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    QRandomGenerator aleatoire(1234);
    QByteArray bruit(64 * 1024, '\0');
    for (auto& c : bruit)
        c = char(aleatoire.bounded(256));
    // Keep character 26 out of the first lines so that several lines exist.
    QByteArray bruit_sans_fin = bruit;
    bruit_sans_fin.replace('\x1a', 'Z');

    QTest::newRow("binary garbage") << bruit << 1;
    QTest::newRow("binary garbage without character 26") << bruit_sans_fin << 4;
    QTest::newRow("one line of 1 MB") << QByteArray(1 << 20, '\xE9') << 2;
    QTest::newRow("character 26 inside a line") << QByteArray("ab\x1a" "cd\r\nef\r\n") << 3;
    QTest::newRow("character 26 after a CR") << QByteArray("ab\r\x1a\ncd\r\n") << 1;
}

// Bad content never breaks a write: the other lines (as they read) stay
// exactly, and the file becomes ten clean lines.
void TestParametres::contenu_invalide_preserve()
{
    QFETCH(QByteArray, contenu);
    QFETCH(int, N);
    QVERIFY(ecrire_octets(fichier(), contenu));
    // The expected lines are taken from LireParametre before the write, so the test needs no
    // parser of its own for the noise. It checks that a write keeps what a read saw, whatever that
    // was.
    QList<QByteArray> lignes;
    for (int i = 1; i <= 10; ++i)
        lignes << octets(LireParametre(ini(), i));

    QCOMPARE(EcrireParametre("nouveau", ini(), N), Ecriture::ecrite);
    // Lines count from 1 and the list from 0. The rows must keep N between 1 and 10, or this index
    // leaves the list.
    lignes[N - 1] = "nouveau";
    for (int i = 1; i <= 10; ++i)
        QCOMPARE(octets(LireParametre(ini(), i)), lignes[i - 1]);
    QCOMPARE(lire_octets(fichier()), dix_lignes(lignes));
}

void TestParametres::chemin_accentue()
{
    const QString sous_dossier = dossier->filePath(QStringLiteral("Jeux d\u00E9j\u00E0 vus"));
    QVERIFY(QDir().mkpath(sous_dossier));
    const QString ini_accentue = sous_dossier + QStringLiteral("/talvor\u00E9en.ini");
    const QString& chemin = ini_accentue;

    QCOMPARE(EcrireParametre("valeur", chemin, 1), Ecriture::ecrite);
    QCOMPARE(lire_octets(ini_accentue), dix_lignes({"valeur"}));
    QCOMPARE(octets(LireParametre(chemin, 1)), QByteArray("valeur"));
}

void TestParametres::message_max()
{
    QCOMPARE(octets(message_max_parametre()),
             QByteArray(" max_parametre = 10\n augmenter ce nombre dans le source..."));
}

void TestParametres::conversion_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<int>("valeur");
    // Only a text of no characters at all gives the default, the second argument passed in
    // conversion(). Two blanks are an error further down.
    QTest::newRow("empty gives the default") << QByteArray() << true << 11597567;
    QTest::newRow("decimal") << QByteArray("255") << true << 255;
    QTest::newRow("plus sign") << QByteArray("+12") << true << 12;
    QTest::newRow("minus sign") << QByteArray("-4") << true << -4;
    QTest::newRow("leading spaces") << QByteArray(" 12") << true << 12;
    QTest::newRow("leading spaces then sign") << QByteArray("  -5") << true << -5;
    QTest::newRow("leading zeros") << QByteArray("007") << true << 7;
    QTest::newRow("zero") << QByteArray("0") << true << 0;
    QTest::newRow("dollar hex") << QByteArray("$FF") << true << 255;
    QTest::newRow("0x hex lower case") << QByteArray("0xff") << true << 255;
    QTest::newRow("0X hex") << QByteArray("0X1f") << true << 31;
    QTest::newRow("x hex") << QByteArray("x1F") << true << 31;
    QTest::newRow("X hex") << QByteArray("X10") << true << 16;
    QTest::newRow("spaces before hex") << QByteArray(" $a") << true << 10;
    QTest::newRow("largest") << QByteArray("2147483647") << true << 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int before the minus sign is
    // applied.
    QTest::newRow("smallest") << QByteArray("-2147483648") << true << int(-2147483647 - 1);
    // Hex digits give the 32 bits of the result, so values from $80000000 up are negative. A
    // decimal is taken as a signed number instead, and 2147483648 is refused.
    QTest::newRow("hex all ones is -1") << QByteArray("$FFFFFFFF") << true << -1;
    QTest::newRow("hex sign bit") << QByteArray("0x80000000") << true << int(-2147483647 - 1);
    // The limit is on the value, not on the number of digits: eleven digits pass here, while nine
    // fail in $100000000, which needs 33 bits.
    QTest::newRow("hex leading zeros") << QByteArray("$000000000FF") << true << 255;
    // In the rows marked false the last column only fills the place; conversion() does not compare
    // it.
    QTest::newRow("overflow 2147483648") << QByteArray("2147483648") << false << 0;
    QTest::newRow("overflow below") << QByteArray("-2147483649") << false << 0;
    QTest::newRow("overflow far") << QByteArray("99999999999999999999999") << false << 0;
    QTest::newRow("hex over 32 bits") << QByteArray("$100000000") << false << 0;
    QTest::newRow("spaces only") << QByteArray("  ") << false << 0;
    QTest::newRow("trailing space") << QByteArray("12 ") << false << 0;
    QTest::newRow("two signs") << QByteArray("+-3") << false << 0;
    // A sign goes with decimal digits only, so negative numbers in hex have to be written by their
    // bits, as $FFFFFFFF is for -1.
    QTest::newRow("sign before dollar") << QByteArray("-$1") << false << 0;
    QTest::newRow("sign before 0x") << QByteArray("+0x1") << false << 0;
    QTest::newRow("space after sign") << QByteArray("- 1") << false << 0;
    QTest::newRow("space after prefix") << QByteArray("$ 1") << false << 0;
    QTest::newRow("sign alone") << QByteArray("-") << false << 0;
    QTest::newRow("prefix alone") << QByteArray("$") << false << 0;
    QTest::newRow("0x alone") << QByteArray("0x") << false << 0;
    QTest::newRow("hex digit in decimal") << QByteArray("1F") << false << 0;
    QTest::newRow("hex digit past F") << QByteArray("$FG") << false << 0;
    // Leading blanks are skipped but a leading tab is not.
    QTest::newRow("leading tab") << QByteArray("\t1") << false << 0;
    QTest::newRow("word") << QByteArray("rouge") << false << 0;
    QTest::newRow("decimal comma") << QByteArray("1,5") << false << 0;
}

void TestParametres::conversion()
{
    QFETCH(QByteArray, texte);
    QFETCH(bool, correct);
    QFETCH(int, valeur);
    const auto resultat = convertir_entier(chaine(texte), 11597567);
    // A failed QCOMPARE returns from the function, so the optional is dereferenced below only when
    // it holds a value.
    QCOMPARE(resultat.has_value(), correct);
    if (correct) {
        QCOMPARE(*resultat, valeur);
        // EntierOuDefaut must agree with convertir_entier on every valid text; its behaviour on
        // the others is tested in erreur_de_conversion.
        QCOMPARE(EntierOuDefaut(chaine(texte), 11597567), valeur);
    }
}

void TestParametres::erreur_de_conversion_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::newRow("spaces only") << QByteArray("  ");
    QTest::newRow("word with accents") << QByteArray("bleu \xE9t\xE9");
}

void TestParametres::erreur_de_conversion()
{
    QFETCH(QByteArray, texte);
    try {
        EntierOuDefaut(chaine(texte), 0);
        // Reached only if the call above did not throw. QFAIL records the failure and returns.
        QFAIL("no error for a text that is not an integer");
    } catch (const ErreurEntier& e) {
        // The message quotes the text as it was given, blanks and accents included: two blanks
        // give '  ' at its start.
        QCOMPARE(octets(e.message), "'" + texte + "' n'est pas une valeur enti\xE8re correcte");
    }
}

// The file of a first start holds the design-time choices and the colour.
void TestParametres::sauver_premier_demarrage()
{
    // couleur is left alone on purpose: the fifth line expected below, 11597567, is the value a
    // new Parametres already holds.
    Parametres p;
    p.repertoire_liste = "D:\\Talvoreen\\dictionnaires";
    p.nom_liste = "mini liste 1461 mots.txt";
    // Zero is a real value and is written as "0". Only an empty optional leaves its line as it
    // was.
    p.longueur = 0;
    p.essais = 3;
    SauverParametres(ini(), p);
    QCOMPARE(lire_octets(fichier()),
             dix_lignes({"D:\\Talvoreen\\dictionnaires", "mini liste 1461 mots.txt", "0", "3", "11597567"}));
}

void TestParametres::sauver_garde_lignes_6_a_10()
{
    QVERIFY(ecrire_octets(fichier(), dix_lignes({"a", "b", "c", "d", "e", "six", "", "huit", "neuf", "dix"})
                                         + "onze\r\n"));
    Parametres p;
    p.repertoire_liste = QStringLiteral("/home/h\u00e9l\u00e8ne/listes");
    p.nom_liste = "noms.txt";
    p.longueur = 2;
    p.essais = -1;
    p.couleur = -16777216;
    SauverParametres(ini(), p);
    // The accented letters of the folder name take one byte each, and negative numbers are written
    // in decimal with their sign, a form that convertir_entier accepts.
    QCOMPARE(lire_octets(fichier()),
             dix_lignes({"/home/h\xE9l\xE8ne/listes", "noms.txt", "2", "-1", "-16777216", "six", "", "huit", "neuf", "dix"}));
}

// A folder name holding a CR would not read back as one line: that line
// keeps what it held, and the other four are written all the same.
void TestParametres::sauver_garde_la_ligne_d_un_chemin_illisible()
{
    QVERIFY(ecrire_octets(fichier(), dix_lignes({"/ancien", "ancienne.txt", "1", "1", "0"})));
    Parametres p;
    // The same kind of value that makes EcrireParametre return echec; here it must cost only its
    // own line.
    p.repertoire_liste = QStringLiteral("/home/a\rb");
    p.nom_liste = "noms.txt";
    p.longueur = 3;
    p.essais = 4;
    p.couleur = 255;
    SauverParametres(ini(), p);
    QCOMPARE(lire_octets(fichier()), dix_lignes({"/ancien", "noms.txt", "3", "4", "255"}));
}

// Lines the window never took over are written back as the file held them:
// a player's choices (or empty lines) are not replaced by design values.
void TestParametres::sauver_garde_les_lignes_jamais_reprises_data()
{
    QTest::addColumn<QByteArray>("avant");
    QTest::addColumn<bool>("longueur_reprise");
    QTest::addColumn<QByteArray>("apres");
    QTest::newRow("none taken over")
        << dix_lignes({"/l", "a.txt", "2", "1", "255", "six"}) << false << dix_lignes({"/l", "a.txt", "2", "1", "255", "six"});
    QTest::newRow("zero-byte file: empty lines stay empty") << QByteArray() << false << dix_lignes({"/l", "a.txt"});
    QTest::newRow("line 3 taken over, 4 and 5 kept")
        << dix_lignes({"/l", "a.txt", "x", "1", "255"}) << true << dix_lignes({"/l", "a.txt", "3", "1", "255"});
}

void TestParametres::sauver_garde_les_lignes_jamais_reprises()
{
    QFETCH(QByteArray, avant);
    QFETCH(bool, longueur_reprise);
    QFETCH(QByteArray, apres);
    QVERIFY(ecrire_octets(fichier(), avant));
    Parametres p;
    p.repertoire_liste = QStringLiteral("/l");
    p.nom_liste = QStringLiteral("a.txt");
    // Both branches must give one type, and an int and std::nullopt have none in common, hence the
    // explicit optional.
    p.longueur = longueur_reprise ? std::optional<int>(3) : std::nullopt;
    p.essais = std::nullopt;
    p.couleur = std::nullopt;
    SauverParametres(ini(), p);
    QCOMPARE(lire_octets(fichier()), apres);
}

void TestParametres::chemin_dans_une_ligne_data()
{
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QByteArray>("ligne");
    const QByteArray marque("\xEF\xBB\xBF");
    QTest::newRow("ascii") << QStringLiteral("/home/jean/jeux") << QByteArray("/home/jean/jeux");
    // Each of these characters, the ligature and the euro sign too, has a Windows-1252 byte, so
    // the line needs no mark.
    QTest::newRow("accents en Windows-1252")
        << QStringLiteral("/home/h\u00e9l\u00e8ne/\u0152uvres \u20ac") << QByteArray("/home/h\xE9l\xE8ne/\x8Cuvres \x80");
    QTest::newRow("cyrillique en UTF-8 marqué")
        << QStringLiteral("/home/\u0418\u0433\u0440\u0430") << marque + QStringLiteral("/home/\u0418\u0433\u0440\u0430").toUtf8();
    QTest::newRow("un seul caractère hors Windows-1252 suffit")
        << QStringLiteral("/home/\u00e9t\u00e9 \u2603") << marque + QStringLiteral("/home/\u00e9t\u00e9 \u2603").toUtf8();
    // Its Windows-1252 bytes would read back as a marked line.
    QTest::newRow("commence comme la marque")
        << QStringLiteral("\u00ef\u00bb\u00bf/x") << marque + QStringLiteral("\u00ef\u00bb\u00bf/x").toUtf8();
    // The system's own bytes after the mark, where a byte is not UTF-8.
    QTest::newRow("octet FF d'un nom de dossier")
        << chemin_de_octets("/home/bad\xFF" "dir") << marque + "/home/bad\xFF" "dir";
    // E9 is a letter in Windows-1252, but this path was made from a raw system byte. It needs the
    // mark to come back as that byte and not as the accented character.
    QTest::newRow("octet Latin-1 seul") << chemin_de_octets("/home/caf\xE9") << marque + "/home/caf\xE9";
    QTest::newRow("vide") << QString() << QByteArray();
}

// A path goes into line 1 or 2 and comes back the same, through the file.
void TestParametres::chemin_dans_une_ligne()
{
    QFETCH(QString, chemin);
    QFETCH(QByteArray, ligne);
    Parametres p;
    p.repertoire_liste = chemin;
    p.nom_liste = chemin + QStringLiteral("/liste.txt");
    SauverParametres(ini(), p);
    QCOMPARE(lire_octets(fichier()).split('\r').first(), ligne);
    QCOMPARE(chemin_de_valeur(LireParametre(ini(), 1)), chemin);
    QCOMPARE(chemin_de_valeur(LireParametre(ini(), 2)), p.nom_liste);
}

QTEST_GUILESS_MAIN(TestParametres)
#include "tst_parametres.moc"
