// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of one game: tries, mask, case check, judging, end of game.

#include "play/regles.h"
#include "wordlist/texte.h"

#include "commun/octets.h"
#include "partie_preparee.h"

#include <QByteArray>
#include <QTest>

#include <string>

namespace {

// Any index outside 0 to 4 would do as well: the tries rule falls back on the previous game's
// tries for an unknown item.
constexpr int aucun_choix = -1;
// Passed as the choice, it sets the tries to 9999. The press functions do not see the choice, so
// the tests also hand them a flag worked out from it.
constexpr int choix_sans_limite = 4;

} // namespace

// Needed for both enums to serve as column types in the data tables.
Q_DECLARE_METATYPE(Casse)
Q_DECLARE_METATYPE(Issue)

class TestRegles : public QObject {
    Q_OBJECT

private slots:
    void longueur_minimale_data();
    void longueur_minimale();
    void essais_data();
    void essais();
    void masque_data();
    void masque();
    void nouveau_mot_remet_la_partie_a_zero();
    void casse_data();
    void casse();
    void messages_de_casse();
    void casse_contredite_use_seulement_la_pression();
    void jugement_data();
    void jugement();
    void decision_data();
    void decision();
    void partie_data();
    void partie();
    void pression_compte_data();
    void pression_compte();
    void textes_de_fin();
};

void TestRegles::longueur_minimale_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("longueur");

    QTest::newRow("tous") << 0 << 1;
    QTest::newRow(">= 5 lettres") << 1 << 5;
    QTest::newRow(">= 7 lettres") << 2 << 7;
    QTest::newRow(">= 9 lettres") << 3 << 9;
    // Indexes on either side of the items fall back to a minimum of 1, which is the same as asking
    // for every word.
    QTest::newRow("none selected") << -1 << 1;
    QTest::newRow("beyond the items") << 4 << 1;
}

void TestRegles::longueur_minimale()
{
    QFETCH(int, index);
    QFETCH(int, longueur);
    QCOMPARE(::longueur_min_pour_choix(index), longueur);
}

void TestRegles::essais_data()
{
    QTest::addColumn<int>("choix");
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<int>("precedent");
    QTest::addColumn<int>("attendu");

    QTest::newRow("item 0 gives 5") << 0 << QByteArray("chat") << 0 << 5;
    QTest::newRow("item 1 gives 7") << 1 << QByteArray("chat") << 0 << 7;
    // Fifteen bytes: the length is that of the whole entry, with its apostrophe, two hyphens and
    // blank, not the number of letters to find.
    QTest::newRow("length counts blanks, apostrophes, hyphens")
        << 2 << QByteArray("c'est-\xE0-dire vu") << 0 << 15;
    // A length of 0 or 1 is raised to 3 tries, while 2 is kept as it is. An item 2 word of one
    // letter thus gets more tries than one of two letters.
    QTest::newRow("1-char word, item 2 gives 3") << 2 << QByteArray("a") << 0 << 3;
    QTest::newRow("1-char word, item 3 gives 3") << 3 << QByteArray("a") << 0 << 3;
    QTest::newRow("2-char word, item 2 keeps 2") << 2 << QByteArray("ab") << 0 << 2;
    QTest::newRow("2-char word, item 3 gives 3") << 3 << QByteArray("ab") << 0 << 3;
    // 5 and a half of 5 make 7.5, cut down to 7.
    QTest::newRow("5 chars, item 3 rounded down to 7") << 3 << QByteArray("abcde") << 0 << 7;
    QTest::newRow("empty word, item 2 gives 3") << 2 << QByteArray() << 0 << 3;
    QTest::newRow("25 chars, item 2 keeps 25") << 2 << QByteArray(25, 'a') << 0 << 25;
    QTest::newRow("26 chars, item 2 capped to 25") << 2 << QByteArray(26, 'a') << 0 << 25;
    // 17 and a half of 17 make 25.5, which gives 25; from 18 letters on, the upper bound does the
    // work, as 27 becomes 25.
    QTest::newRow("17 chars, item 3 capped to 25") << 3 << QByteArray(17, 'a') << 0 << 25;
    QTest::newRow("18 chars, item 3 (27) capped to 25") << 3 << QByteArray(18, 'a') << 0 << 25;
    QTest::newRow("30 chars, item 2 capped to 25") << 2 << QByteArray(30, 'a') << 0 << 25;
    // 9999 is also the number that stands for no limit. The bound of 25 keeps a very long word
    // from reaching it by its length; in the next row 6666 letters would get there through one and
    // a half times the length.
    QTest::newRow("9999 chars, item 2 is no 'no limit'") << 2 << QByteArray(9999, 'a') << 0 << 25;
    QTest::newRow("6666 chars, item 3 is no 'no limit'") << 3 << QByteArray(6666, 'a') << 0 << 25;
    QTest::newRow("item 4 gives 9999 on a long word") << choix_sans_limite << QByteArray(30, 'a') << 0 << 9999;
    QTest::newRow("item 4 gives 9999 on a short word") << choix_sans_limite << QByteArray("a") << 0 << 9999;
    QTest::newRow("no item keeps the previous game's") << aucun_choix << QByteArray("chat") << 7 << 7;
    QTest::newRow("no item before the first game gives 3") << aucun_choix << QByteArray("chat") << 0 << 3;
    // The previous value 9999 passes the bound untouched, whereas a previous 40 is brought down to
    // 25. Applying the bound without this exception would end a game without limit as soon as no
    // item is selected.
    QTest::newRow("no item keeps no limit") << aucun_choix << QByteArray("chat") << 9999 << 9999;
    QTest::newRow("no item, a previous 40 is capped") << aucun_choix << QByteArray("chat") << 40 << 25;
    QTest::newRow("unknown item acts as none") << 5 << QByteArray("chat") << 2 << 2;
}

void TestRegles::essais()
{
    QFETCH(int, choix);
    QFETCH(QByteArray, mot);
    QFETCH(int, precedent);
    QFETCH(int, attendu);
    QCOMPARE(essais_pour_choix(choix, chaine(mot), precedent), attendu);
}

void TestRegles::masque_data()
{
    QTest::addColumn<QByteArray>("mot_tire");
    QTest::addColumn<bool>("minuscules");
    QTest::addColumn<QByteArray>("trouvees");
    QTest::addColumn<QByteArray>("attendu");

    // Each character of the word takes two places in the mask, a blank and then the character or
    // an underscore, so chat gives eight.
    QTest::newRow("nothing found hides every letter")
        << QByteArray("chat") << true << QByteArray() << QByteArray(" _ _ _ _");
    // Letters are matched on the folded word but shown from the entry itself: e uncovers both
    // accented letters, with their accents.
    QTest::newRow("lower-case list shows the entry's accents")
        << QByteArray("\xE9t\xE9") << true << QByteArray("e") << QByteArray(" \xE9 _ \xE9");
    // In an upper-case list the folded letter is shown instead of the entry's own, so the accents
    // disappear from the mask.
    QTest::newRow("upper-case list shows plain capitals")
        << QByteArray("\xC9T\xC9") << false << QByteArray("E") << QByteArray(" E _ E");
    QTest::newRow("blanks, apostrophes and hyphens always shown")
        << QByteArray("c'est-\xE0-dire") << true << QByteArray()
        << QByteArray(" _ ' _ _ _ - _ - _ _ _ _");
    QTest::newRow("empty word gives an empty mask") << QByteArray() << true << QByteArray("a") << QByteArray();
    QTest::newRow("found letter's case is ignored")
        << QByteArray("CHAT") << false << QByteArray("c") << QByteArray(" C _ _ _");
    QTest::newRow("lower-case list shows the entry's capital")
        << QByteArray("Paris") << true << QByteArray("p") << QByteArray(" P _ _ _ _");
    QTest::newRow("digits and dots always shown")
        << QByteArray("r2d2.") << true << QByteArray("r") << QByteArray(" r 2 _ 2 .");
    // Folding does not turn this byte into a letter from A to Z. No press could uncover it, so
    // hiding it would make the word impossible to win.
    QTest::newRow("letter the folding leaves alone is shown")
        << QByteArray("c\x9Cur") << true << QByteArray() << QByteArray(" _ \x9C _ _");
    // Shown as it is, the word's underscore looks exactly like a hidden letter. That is why
    // decider_fin never finds such a word complete.
    QTest::newRow("underscore of the word stays")
        << QByteArray("a_b") << true << QByteArray("ab") << QByteArray(" a _ b");
}

void TestRegles::masque()
{
    QFETCH(QByteArray, mot_tire);
    QFETCH(bool, minuscules);
    QFETCH(QByteArray, trouvees);
    QFETCH(QByteArray, attendu);

    EtatJeu etat;
    etat.mot_tire = chaine(mot_tire);
    // The mask reads the folded word next to the entry, position by position. preparer_nouveau_mot
    // normally fills it; set by hand here, it has to be renewed whenever mot_tire changes.
    etat.mot_sans_accents = SansAccents(etat.mot_tire);
    etat.liste_en_minuscules = minuscules;
    etat.lettres_trouvees = chaine(trouvees);
    QCOMPARE(octets(ConstruireMasque(etat)), attendu);
}

void TestRegles::nouveau_mot_remet_la_partie_a_zero()
{
    EtatJeu etat;
    // The state of a game nearly over: each field below differs from what a new word must give, so
    // one that was not reset shows up.
    etat.mot_tire = "\xC9l\xE9phant";
    etat.liste_en_minuscules = true;
    etat.lettres_trouvees = "ae";
    etat.lettres_incorrectes = "x ,k";
    etat.nb_essais_max = 5;
    etat.essais_restants = 1;
    etat.nb_reussis = 2;
    etat.nb_rates = 2;
    etat.lettres_restantes = 22;

    // Item 3 on eight letters: 8 and 4 make the 12 tries expected below.
    preparer_nouveau_mot(etat, 3);
    // Folding removes the accents but keeps the capital, which the case check still needs.
    QCOMPARE(etat.mot_sans_accents, std::string("Elephant"));
    QVERIFY(etat.lettres_trouvees.empty());
    QVERIFY(etat.lettres_incorrectes.empty());
    QCOMPARE(etat.masque, std::string(" _ _ _ _ _ _ _ _"));
    QCOMPARE(etat.nb_essais_max, 12);
    QCOMPARE(etat.essais_restants, 12);
    QCOMPARE(etat.nb_reussis, 0);
    QCOMPARE(etat.nb_rates, 0);
    QCOMPARE(etat.lettres_restantes, 26);

    etat.mot_tire = "chat";
    // With no item selected the 12 tries stay. Worked out again from chat, they would be 4 by
    // length or 6 by length and a half.
    preparer_nouveau_mot(etat, aucun_choix);
    QCOMPARE(etat.nb_essais_max, 12);
    QCOMPARE(etat.essais_restants, 12);
}

void TestRegles::casse_data()
{
    QTest::addColumn<QByteArray>("mot_tire");
    QTest::addColumn<bool>("minuscules");
    QTest::addColumn<Casse>("attendu");

    QTest::newRow("lower word in a lower-case list") << QByteArray("chat") << true << Casse::correcte;
    // The check asks for one letter in the right case, not for a uniform word, so a capital at the
    // start of a lower-case entry does no harm.
    QTest::newRow("one small letter suffices") << QByteArray("Paris") << true << Casse::correcte;
    QTest::newRow("capitals in a lower-case list") << QByteArray("CHAT") << true << Casse::attendue_majuscule;
    // The answer names the case to change to: a word in capitals in a list held to be lower case
    // calls for capitals.
    QTest::newRow("accented capitals fold to capitals") << QByteArray("\xC9T\xC9") << true
                                                        << Casse::attendue_majuscule;
    // Without any letter there is no small letter either, so digits fail a lower-case list just as
    // capitals do.
    QTest::newRow("digits only in a lower-case list") << QByteArray("1984") << true << Casse::attendue_majuscule;
    QTest::newRow("capitals in an upper-case list") << QByteArray("CHAT") << false << Casse::correcte;
    QTest::newRow("no capital in an upper-case list") << QByteArray("chat") << false
                                                      << Casse::attendue_minuscule;
    // An empty word fails under both settings, each time with the other answer. pression_compte
    // relies on this: a game on an empty word is never decided.
    QTest::newRow("empty word fails a lower-case list") << QByteArray() << true << Casse::attendue_majuscule;
    QTest::newRow("empty word fails an upper-case list") << QByteArray() << false << Casse::attendue_minuscule;
}

void TestRegles::casse()
{
    QFETCH(QByteArray, mot_tire);
    QFETCH(bool, minuscules);
    QFETCH(Casse, attendu);
    QCOMPARE(verifier_casse(partie_preparee(mot_tire, minuscules, 0)), attendu);
}

void TestRegles::messages_de_casse()
{
    QCOMPARE(message_casse(Casse::attendue_majuscule, "liste.txt"),
             std::string("  Il semble que le dictionnaire liste.txt\n\n"
                         "  soit en MAJUSCULE \n\n"
                         "  Veuillez passer en majuscule ...\n"));
    // The texts are compared to the byte, and their last lines differ in the blanks in front: two
    // for capitals, three here.
    QCOMPARE(message_casse(Casse::attendue_minuscule, "liste.txt"),
             std::string("  Il semble que le dictionnaire liste.txt\n\n"
                         "  soit en MINUSCULE \n\n"
                         "   Veuillez passer en minuscule ...\n"));
    QVERIFY(message_casse(Casse::correcte, "liste.txt").empty());
}

void TestRegles::casse_contredite_use_seulement_la_pression()
{
    EtatJeu etat = partie_preparee("CHAT", true, 0);
    // A judged press empties this text. Finding it unchanged at the end shows that none of the 26
    // presses got as far as juger_lettre.
    etat.resultat_partie = "perdu";
    const EtatJeu avant = etat;
    // After the last turn no presses are left, which would lose an ordinary game. The issue must
    // still be en_cours, because a refused word returns before the end of the game is decided.
    for (int i = 1; i <= 26; ++i) {
        const Pression p = presser_lettre(etat, 'c', false);
        QCOMPARE(p.casse, Casse::attendue_majuscule);
        QCOMPARE(p.issue, Issue::en_cours);
        QVERIFY(!p.dans_le_mot);
        QCOMPARE(etat.lettres_restantes, 26 - i);
    }
    QCOMPARE(etat.lettres_trouvees, avant.lettres_trouvees);
    QCOMPARE(etat.masque, avant.masque);
    QCOMPARE(etat.nb_reussis, 0);
    QCOMPARE(etat.essais_restants, avant.essais_restants);
    QCOMPARE(etat.resultat_partie, avant.resultat_partie);
}

void TestRegles::jugement_data()
{
    QTest::addColumn<QByteArray>("mot_tire");
    QTest::addColumn<bool>("minuscules");
    QTest::addColumn<int>("choix");
    QTest::addColumn<QByteArray>("legendes");
    QTest::addColumn<QByteArray>("trouvees");
    QTest::addColumn<QByteArray>("incorrectes");
    QTest::addColumn<int>("reussis");
    QTest::addColumn<int>("rates");
    QTest::addColumn<int>("essais");
    QTest::addColumn<QByteArray>("masque");

    QTest::newRow("repeated letter is one hit")
        << QByteArray("banane") << true << 1 << QByteArray("n") << QByteArray("n") << QByteArray() << 1 << 0
        << 7 << QByteArray(" _ _ n _ n _");
    // Wrong letters are joined with a blank and a comma, with nothing before the first. Three
    // misses bring 7 tries down to 4.
    QTest::newRow("wrong letters joined in the order pressed")
        << QByteArray("chat") << true << 1 << QByteArray("xkw") << QByteArray() << QByteArray("x ,k ,w") << 0
        << 3 << 4 << QByteArray(" _ _ _ _");
    // The hit is stored as c, in the case of the list, while the miss keeps the caption as
    // pressed, X.
    QTest::newRow("lower-case list lower-cases a capital caption")
        << QByteArray("chat") << true << 1 << QByteArray("CX") << QByteArray("c") << QByteArray("X") << 1 << 1
        << 6 << QByteArray(" c _ _ _");
    QTest::newRow("upper-case list compares the caption unchanged")
        << QByteArray("CHAT") << false << 1 << QByteArray("CX") << QByteArray("C") << QByteArray("X") << 1 << 1
        << 6 << QByteArray(" C _ _ _");
    QTest::newRow("plain E uncovers accented e")
        << QByteArray("\xE9l\xE8ve") << true << 1 << QByteArray("e") << QByteArray("e") << QByteArray() << 1
        << 0 << 7 << QByteArray(" \xE9 _ \xE8 _ e");
    // Judging does not look for earlier presses of the same letter: c counts as two hits and is
    // stored twice, and x costs two tries, leaving 5 of 7.
    QTest::newRow("a panel pressed again counts again")
        << QByteArray("chat") << true << 1 << QByteArray("ccxx") << QByteArray("cc") << QByteArray("x ,x") << 2
        << 2 << 5 << QByteArray(" c _ _ _");
    // Misses are still counted and listed without a limit; only the tries stay at 9999.
    QTest::newRow("sans limite: misses keep the tries")
        << QByteArray("chat") << true << choix_sans_limite << QByteArray("xyz") << QByteArray()
        << QByteArray("x ,y ,z") << 0 << 3 << 9999 << QByteArray(" _ _ _ _");
}

void TestRegles::jugement()
{
    QFETCH(QByteArray, mot_tire);
    QFETCH(bool, minuscules);
    QFETCH(int, choix);
    QFETCH(QByteArray, legendes);

    EtatJeu etat = partie_preparee(mot_tire, minuscules, choix);
    for (char legende : legendes) {
        // Put back before each letter, so the check after the call proves that juger_lettre itself
        // empties the last result.
        etat.resultat_partie = "gagn\xE9";
        // juger_lettre leaves the count of presses to its caller; presser_lettre takes it down in
        // a real game. The comparison after the loop would fail if judging lowered it as well.
        --etat.lettres_restantes;
        juger_lettre(etat, legende, choix == choix_sans_limite);
        QVERIFY(etat.resultat_partie.empty());
    }
    QTEST(octets(etat.lettres_trouvees), "trouvees");
    QTEST(octets(etat.lettres_incorrectes), "incorrectes");
    QTEST(etat.nb_reussis, "reussis");
    QTEST(etat.nb_rates, "rates");
    QTEST(etat.essais_restants, "essais");
    QTEST(octets(etat.masque), "masque");
    QCOMPARE(etat.lettres_restantes, 26 - static_cast<int>(legendes.size()));
}

void TestRegles::decision_data()
{
    QTest::addColumn<QByteArray>("masque");
    QTest::addColumn<int>("essais");
    QTest::addColumn<int>("restantes");
    QTest::addColumn<Issue>("attendu");

    QTest::newRow("hidden letter, tries and presses left") << QByteArray(" c _ a t") << 1 << 1 << Issue::en_cours;
    QTest::newRow("nothing hidden is won") << QByteArray(" c h a t") << 1 << 1 << Issue::gagnee;
    QTest::newRow("no tries left with a letter hidden") << QByteArray(" c _ a t") << 0 << 5 << Issue::perdue;
    QTest::newRow("no presses left with a letter hidden") << QByteArray(" c _ a t") << 5 << 0 << Issue::perdue;
    // The counters are looked at before the mask, so a complete word with no tries left is still
    // lost. Swapping the two checks would turn this row and the next into wins.
    QTest::newRow("last letter on the last try is lost") << QByteArray(" c h a t") << 0 << 5 << Issue::perdue;
    QTest::newRow("last letter on the 26th press is lost") << QByteArray(" c h a t") << 9999 << 0 << Issue::perdue;
    // The counters are compared with zero or less, not with zero alone, so a game that went past
    // it does not come back to life.
    QTest::newRow("counters past zero end the game") << QByteArray(" c _ a t") << -1 << -1 << Issue::perdue;
}

void TestRegles::decision()
{
    QFETCH(QByteArray, masque);
    QFETCH(int, essais);
    QFETCH(int, restantes);
    QFETCH(Issue, attendu);

    // The mask and the two counters are all that is set: the decision needs neither the word nor
    // the letters found.
    EtatJeu etat;
    etat.masque = chaine(masque);
    etat.essais_restants = essais;
    etat.lettres_restantes = restantes;
    QCOMPARE(decider_fin(etat), attendu);
}

void TestRegles::partie_data()
{
    QTest::addColumn<QByteArray>("mot_tire");
    QTest::addColumn<int>("choix");
    QTest::addColumn<QByteArray>("legendes");
    QTest::addColumn<Issue>("issue");  // of the last press; every earlier press goes on

    QTest::newRow("uncovering the last letter wins") << QByteArray("chat") << 0 << QByteArray("cxhat")
                                                     << Issue::gagnee;
    // Three letters give 3 tries, and z spends the last one while c is still hidden.
    QTest::newRow("3 tries: third miss loses with one letter hidden")
        << QByteArray("abc") << 2 << QByteArray("abxyz") << Issue::perdue;
    // w is the 25th press and z the 26th. It completes the word but leaves no presses, and that is
    // judged first.
    QTest::newRow("26th press loses even when it uncovers the last letter")
        << QByteArray("wz") << choix_sans_limite << QByteArray("abcdefghijklmnopqrstuvxywz") << Issue::perdue;
    // The same order without the a, a miss: z is now the 25th press, one is left, and the word is
    // won.
    QTest::newRow("25th press uncovering the last letter wins")
        << QByteArray("wz") << choix_sans_limite << QByteArray("bcdefghijklmnopqrstuvxywz") << Issue::gagnee;
    // a and b are hits, then c to g are five misses for 5 tries, so the loss falls on g, the last
    // press.
    QTest::newRow("a word with an underscore is never won")
        << QByteArray("a_b") << 0 << QByteArray("abcdefg") << Issue::perdue;
    QTest::newRow("a word with an underscore runs out of presses")
        << QByteArray("a_b") << choix_sans_limite << QByteArray("abcdefghijklmnopqrstuvwxyz") << Issue::perdue;
}

void TestRegles::partie()
{
    QFETCH(QByteArray, mot_tire);
    QFETCH(int, choix);
    QFETCH(QByteArray, legendes);
    QFETCH(Issue, issue);

    EtatJeu etat = partie_preparee(mot_tire, true, choix);
    for (qsizetype i = 0; i < legendes.size(); ++i) {
        const Pression p = presser_lettre(etat, legendes[i], choix == choix_sans_limite);
        QCOMPARE(p.casse, Casse::correcte);
        // A plain search in the word is enough, as the rows use unaccented small letters; an
        // accented entry would have to be folded first.
        QCOMPARE(p.dans_le_mot, mot_tire.contains(legendes[i]));
        const bool derniere = i + 1 == legendes.size();
        // Every press before the last has to leave the game open, so a row fails too when its game
        // ends early, and not only when it ends the wrong way.
        QCOMPARE(p.issue, derniere ? issue : Issue::en_cours);
        QCOMPARE(etat.resultat_partie, derniere ? texte_resultat(issue) : std::string());
    }
}

// Whether a press still counts, after the presses of `legendes`: while the
// game goes on, never once it is decided, always on a word the case check
// refuses (which is never decided, however many presses).
void TestRegles::pression_compte_data()
{
    QTest::addColumn<QByteArray>("mot_tire");
    QTest::addColumn<bool>("minuscules");
    QTest::addColumn<int>("choix");
    QTest::addColumn<QByteArray>("legendes");
    QTest::addColumn<bool>("compte");

    const QByteArray toutes("abcdefghijklmnopqrstuvwxyz");
    QTest::newRow("a new word") << QByteArray("chat") << true << 0 << QByteArray() << true;
    QTest::newRow("a hit and a miss: still going") << QByteArray("chat") << true << 0 << QByteArray("cx") << true;
    QTest::newRow("won") << QByteArray("chat") << true << 0 << QByteArray("chat") << false;
    // None of the five letters is in chat, and item 0 gives 5 tries, so z ends the game with 21
    // presses unused.
    QTest::newRow("lost by the tries") << QByteArray("chat") << true << 0 << QByteArray("vwxyz") << false;
    QTest::newRow("lost by the 26th press") << QByteArray("wz") << true << choix_sans_limite
                                            << QByteArray("abcdefghijklmnopqrstuvxywz") << false;
    QTest::newRow("case contradicted, 26 presses spent")
        << QByteArray("CHAT") << true << 0 << toutes << true;
    // 28 presses take the count below zero. The case check refuses the empty word at each of them,
    // so the game stays open all the same.
    QTest::newRow("empty word (an empty extract), past 26 presses")
        << QByteArray() << false << 2 << toutes + "ab" << true;
}

void TestRegles::pression_compte()
{
    QFETCH(QByteArray, mot_tire);
    QFETCH(bool, minuscules);
    QFETCH(int, choix);
    QFETCH(QByteArray, legendes);
    QFETCH(bool, compte);

    EtatJeu etat = partie_preparee(mot_tire, minuscules, choix);
    for (char c : legendes)
        presser_lettre(etat, c, choix == choix_sans_limite);
    // The answer is read from the state the presses left behind, not from what presser_lettre
    // returned.
    QCOMPARE(partie_en_cours(etat), compte);
}

void TestRegles::textes_de_fin()
{
    QCOMPARE(texte_resultat(Issue::gagnee), std::string("gagn\xE9"));
    QCOMPARE(texte_resultat(Issue::perdue), std::string("perdu"));
    QVERIFY(texte_resultat(Issue::en_cours).empty());

    // The literal is cut after \xE9 because the e that follows is a hexadecimal digit and would be
    // taken into the escape.
    QCOMPARE(texte_bandeau(Issue::gagnee, "chat"), std::string(" Partie gagn\xE9" "e avec <chat> "));
    QCOMPARE(texte_bandeau(Issue::perdue, "pomme de terre"), std::string(" Partie perdue avec <pomme de terre> "));
    QVERIFY(texte_bandeau(Issue::en_cours, "chat").empty());

    EtatJeu etat;
    // The end message takes the outcome from this text, along with the word and its definition, so
    // all three must be in the state before it is built.
    etat.resultat_partie = texte_resultat(Issue::gagnee);
    etat.mot_tire = "\xE9t\xE9";
    etat.definition_mot = "saison chaude";
    const std::string soulignement(18, '_');
    QCOMPARE(message_fin_partie(etat),
             "\n  Partie gagn\xE9" "e " + soulignement + "\n\navec : <\xE9t\xE9>\n\nsaison chaude\n");

    etat.resultat_partie = texte_resultat(Issue::perdue);
    // An empty definition leaves its line in place: the message then ends in three line feeds,
    // with nothing between the last two.
    etat.definition_mot.clear();
    QCOMPARE(message_fin_partie(etat), "\n  Partie perdue " + soulignement + "\n\navec : <\xE9t\xE9>\n\n\n");
}

QTEST_GUILESS_MAIN(TestRegles)
#include "tst_regles.moc"
