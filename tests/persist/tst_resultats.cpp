// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The results log: the line of a finished game and the file
// "mem_1.txt" read at start and written at close.

#include "persist/resultats.h"

#include "commun/fichiers.h"
#include "commun/octets.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Follows the results log from the text of one game line to the file on disk and back. The panel's
// text uses LF alone while the saved file ends its lines in CR LF, so loading and saving each
// convert, and most file tests check both directions. CompleterEspaces and ligne_resultat are
// tested on strings alone, the rest of the disk tests through charger_journal and sauver_journal
// in the folder that init renews for each run.
class TestResultats : public QObject {
    Q_OBJECT

private slots:
    void init();
    void completer_espaces_data();
    void completer_espaces();
    void ligne_de_partie_data();
    void ligne_de_partie();
    void fins_de_ligne_data();
    void fins_de_ligne();
    void journal_absent();
    void chargement_data();
    void chargement();
    void sauvegarde_puis_relecture_data();
    void sauvegarde_puis_relecture();
    void journal_de_50_mo();
    void chemin_du_journal();

private:
    QString fichier() const { return dossier->filePath("mem_1.txt"); }
    QString journal() const { return fichier(); }
    // Holds the folder of the current row; assigning a new one removes the old folder and its
    // files.
    std::unique_ptr<QTemporaryDir> dossier;
};

// Runs before every row, so a row that expects no log file really starts without one.
void TestResultats::init()
{
    dossier = std::make_unique<QTemporaryDir>();
    QVERIFY(dossier->isValid());
}

void TestResultats::completer_espaces_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<int>("n");
    QTest::addColumn<char>("c");
    QTest::addColumn<QByteArray>("attendu");
    // A text of at most n characters is filled up to n + 1. Here 8 characters with n = 15 get 8
    // blanks and end at 16; a text already longer than n is left as it is.
    QTest::newRow("8 characters get eight") << QByteArray("<chat>=4") << 15 << ' ' << QByteArray("<chat>=4        ");
    QTest::newRow("15 characters get one") << QByteArray(15, 'a') << 15 << ' ' << QByteArray(15, 'a') + ' ';
    QTest::newRow("16 characters unchanged") << QByteArray(16, 'a') << 15 << ' ' << QByteArray(16, 'a');
    QTest::newRow("30 characters unchanged") << QByteArray(30, 'a') << 15 << ' ' << QByteArray(30, 'a');
    QTest::newRow("empty text gets n + 1") << QByteArray() << 3 << '.' << QByteArray("....");
    QTest::newRow("other filler") << QByteArray("ab") << 4 << '-' << QByteArray("ab---");
    // Two characters are already more than -2, so nothing is added and nothing is cut.
    QTest::newRow("negative n") << QByteArray("ab") << -2 << ' ' << QByteArray("ab");
}

void TestResultats::completer_espaces()
{
    QFETCH(QByteArray, texte);
    QFETCH(int, n);
    QFETCH(char, c);
    QFETCH(QByteArray, attendu);
    QCOMPARE(octets(CompleterEspaces(chaine(texte), n, c)), attendu);
}

void TestResultats::ligne_de_partie_data()
{
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<QByteArray>("resultat");
    QTest::addColumn<int>("reussis");
    QTest::addColumn<int>("rates");
    QTest::addColumn<QByteArray>("attendu");
    // The first field, <chat>=4, has 8 characters and is padded to 16 before the first tab. The
    // number after the equals sign is the length of the word.
    QTest::newRow("chat won") << QByteArray("chat") << QByteArray("gagn\xE9") << 4 << 1
                              << QByteArray("<chat>=4        \tgagn\xE9\t4 ok\t1 faux");
    QTest::newRow("25 letters: no blank") << QByteArray("anticonstitutionnellement") << QByteArray("perdu") << 7 << 5
                                          << QByteArray("<anticonstitutionnellement>=25\tperdu\t7 ok\t5 faux");
    // Ten letters plus "<", ">=" and two digits make 15, the longest field that still gets a
    // blank. One letter more, as in the next row, makes 16 and gets none.
    QTest::newRow("field of 15 gets one blank") << QByteArray("abcdefghij") << QByteArray("perdu") << 3 << 7
                                                << QByteArray("<abcdefghij>=10 \tperdu\t3 ok\t7 faux");
    QTest::newRow("field of 16 gets none") << QByteArray("arc-en-ciel") << QByteArray("gagn\xE9") << 6 << 0
                                           << QByteArray("<arc-en-ciel>=11\tgagn\xE9\t6 ok\t0 faux");
    QTest::newRow("blanks counted") << QByteArray("pomme de terre") << QByteArray("gagn\xE9") << 8 << 2
                                    << QByteArray("<pomme de terre>=14\tgagn\xE9\t8 ok\t2 faux");
    // Three bytes for three letters, so the length is 3 and the field of 7 gets 9 blanks. Text in
    // UTF-8 would count 5 here.
    QTest::newRow("accents count one each") << QByteArray("\xE9t\xE9") << QByteArray("gagn\xE9") << 2 << 0
                                            << QByteArray("<\xE9t\xE9>=3         \tgagn\xE9\t2 ok\t0 faux");
    QTest::newRow("apostrophe counted") << QByteArray("aujourd'hui") << QByteArray("perdu") << 1 << 5
                                        << QByteArray("<aujourd'hui>=11\tperdu\t1 ok\t5 faux");
}

void TestResultats::ligne_de_partie()
{
    QFETCH(QByteArray, mot);
    QFETCH(QByteArray, resultat);
    QFETCH(int, reussis);
    QFETCH(int, rates);
    QFETCH(QByteArray, attendu);
    QCOMPARE(octets(ligne_resultat(chaine(mot), chaine(resultat), reussis, rates)), attendu);
}

void TestResultats::fins_de_ligne_data()
{
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QByteArray>("attendu");
    QTest::newRow("LF only") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n");
    QTest::newRow("CR only") << QByteArray("a\rb\r") << QByteArray("a\r\nb\r\n");
    QTest::newRow("CR LF kept") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
    // A CR joins only with a LF that comes after it. In LF CR the order is reversed, so each one
    // is a break and an empty line appears.
    QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QByteArray("a\r\n\r\nb");
    QTest::newRow("CR CR LF is two breaks") << QByteArray("a\r\r\nb") << QByteArray("a\r\n\r\nb");
    QTest::newRow("mixed") << QByteArray("a\rb\nc\r\nd") << QByteArray("a\r\nb\r\nc\r\nd");
    QTest::newRow("no break") << QByteArray("a\tb\xE9") << QByteArray("a\tb\xE9");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestResultats::fins_de_ligne()
{
    QFETCH(QByteArray, texte);
    QFETCH(QByteArray, attendu);
    // What the panel gets holds no CR; the file it is saved to ends every
    // line, however the file read ended it, in CR LF.
    const std::string panneau = texte_du_panneau(chaine(texte));
    // A CR left in the panel's text would be a break that the conversion to LF had missed.
    QVERIFY(panneau.find('\r') == std::string::npos);
    QCOMPARE(octets(texte_du_fichier(panneau)), attendu);
}

void TestResultats::journal_absent()
{
    // Starts non-empty to show that a load which finds no file still clears the text.
    std::string texte = "reste";
    // absent differs from lu, which a zero-byte file gives, so a caller can tell a first start
    // from an empty log.
    QCOMPARE(charger_journal(journal(), texte), Lecture::absent);
    QVERIFY(texte.empty());
    QVERIFY(!QFileInfo::exists(fichier()));
}

void TestResultats::chargement_data()
{
    QTest::addColumn<QByteArray>("contenu");
    // Holds the bytes expected in the file after saving, so with CR LF; chargement() derives the
    // panel's LF form from it.
    QTest::addColumn<QByteArray>("panneau");
    const QByteArray ligne("<chat>=4        \tgagn\xE9\t4 ok\t1 faux");
    QTest::newRow("CR LF file") << ligne + "\r\n" + ligne + "\r\n" << ligne + "\r\n" + ligne + "\r\n";
    QTest::newRow("LF file") << ligne + "\n" + ligne + "\n" << ligne + "\r\n" + ligne + "\r\n";
    QTest::newRow("CR file") << ligne + "\r" + ligne << ligne + "\r\n" + ligne;
    QTest::newRow("zero-byte file") << QByteArray() << QByteArray();
    // Neither NUL nor character 26 ends the log, unlike character 26 in the settings file. The
    // length 7 keeps the literal from stopping at its NUL.
    QTest::newRow("NUL and character 26 kept") << QByteArray("a\0b\x1a" "c\r\n", 7) << QByteArray("a\0b\x1a" "c\r\n", 7);
}

// Loading reads every byte; saving writes the panel back with CR LF breaks.
void TestResultats::chargement()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QByteArray, panneau);
    QVERIFY(ecrire_octets(fichier(), contenu));
    std::string texte;
    QCOMPARE(charger_journal(journal(), texte), Lecture::lu);
    // QByteArray::replace changes its object, so it works on a copy and leaves panneau intact for
    // the comparison with the file.
    QCOMPARE(octets(texte), QByteArray(panneau).replace("\r\n", "\n"));
    QVERIFY(sauver_journal(journal(), texte));
    QCOMPARE(lire_octets(fichier()), panneau);
}

// What the panel held is the whole file after a save, however the file
// was before, with nothing else left in the folder, and it reads back the
// same at the next start.
void TestResultats::sauvegarde_puis_relecture_data()
{
    // QByteArray() is null and means no file, while QByteArray("") would be empty but not null and
    // so would create a zero-byte file.
    QTest::addColumn<QByteArray>("avant");  // null: no file yet
    QTest::addColumn<QByteArray>("panneau");
    // The player's own text must survive next to a game line: an empty line, leading blanks, a
    // line starting with "<" and a last line without a break, which must not gain one.
    QTest::newRow("player's lines around a game line, the last without a break")
        << QByteArray() << octets("mes notes : \xE0 revoir\t\"tr\xE8s\" dur\r\n\r\n  <faux mot\r\n"
                                  + ligne_resultat("chat", "gagn\xE9", 4, 1) + "\r\nsans fin");
    QTest::newRow("empty panel gives an empty file") << QByteArray("ancien\r\n") << QByteArray("");
    // The new text is far shorter than the old one, so any byte left from the previous file would
    // show at the end.
    QTest::newRow("replaces a longer content") << QByteArray(100000, 'a') << QByteArray("court\r\n");
}

void TestResultats::sauvegarde_puis_relecture()
{
    QFETCH(QByteArray, avant);
    QFETCH(QByteArray, panneau);
    if (!avant.isNull())
        QVERIFY(ecrire_octets(fichier(), avant));
    // The panel's lines end in LF; the file's in CR LF.
    const QByteArray au_panneau = QByteArray(panneau).replace("\r\n", "\n");
    QVERIFY(sauver_journal(journal(), chaine(au_panneau)));
    QCOMPARE(lire_octets(fichier()), panneau);
    // Hidden files are listed too, so a leftover whose name starts with a dot would also fail the
    // test.
    QCOMPARE(QDir(dossier->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"mem_1.txt"});

    // The old content must be replaced and not added to, which an empty string at the start would
    // not reveal.
    std::string relu = "reste";
    QCOMPARE(charger_journal(journal(), relu), Lecture::lu);
    QCOMPARE(octets(relu), au_panneau);
}

void TestResultats::journal_de_50_mo()
{
    // Lines of every byte but CR and LF, so that the text has no other break
    // to normalise and must come back byte for byte.
    QByteArray ligne;
    // 254 byte values plus CR LF make lines of 256 bytes, with NUL and character 26 in each of
    // them.
    for (int c = 0; c < 256; ++c)
        if (c != '\r' && c != '\n')
            ligne += char(c);
    ligne += "\r\n";
    QByteArray contenu;
    // The loop can pass 50 MB by less than one line, so one line of spare room avoids a
    // reallocation while it fills.
    contenu.reserve(50 * 1024 * 1024 + ligne.size());
    while (contenu.size() < 50 * 1024 * 1024)
        contenu += ligne;
    contenu += "derni\xE8re ligne sans fin";
    QVERIFY(ecrire_octets(fichier(), contenu));

    std::string texte;
    QCOMPARE(charger_journal(journal(), texte), Lecture::lu);
    const QByteArray au_panneau = QByteArray(contenu).replace("\r\n", "\n");
    // Each CR LF loses one byte on loading. The sizes are compared first, so a wrong length is
    // reported with both numbers before the contents are checked.
    QCOMPARE(texte.size(), std::size_t(au_panneau.size()));
    QVERIFY(octets(texte) == au_panneau);

    // Saved under another name, so the bytes compared below come from the save and not from the
    // file written at the start.
    const QString copie = dossier->filePath("copie.txt");
    QVERIFY(sauver_journal(copie, texte));
    QVERIFY(lire_octets(copie) == contenu);
}

void TestResultats::chemin_du_journal()
{
    // The path is checked by use: text saved through it must turn up in the mem_1.txt that
    // fichier() reads.
    const QString chemin = chemin_journal(dossier->path());
    QVERIFY(sauver_journal(chemin, "x"));
    QCOMPARE(lire_octets(fichier()), QByteArray("x"));
}

// Each test file gets its own main from this macro, so the two cannot be linked into one program.
QTEST_GUILESS_MAIN(TestResultats)
#include "tst_resultats.moc"
