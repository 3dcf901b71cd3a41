// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rule that leaves an extract whose pattern decides every game by its
// own presses: its answer against the games played press by press, and its
// answer kept for an extract and a pattern, given again only while nothing
// it was worked out from has changed.

#include "play/motif.h"
#include "play/regles.h"

#include "commun/octets.h"
#include "wordlist/texte.h"

#include <QByteArray>
#include <QTest>

#include <string>

namespace {

// The values are item indexes as the tries rule takes them: 5 tries, 7 tries, the word's length,
// one and a half times that length, no limit. With -1 the previous game's tries are used again.
constexpr int aucun_choix = -1, choix_5 = 0, choix_7 = 1, choix_longueur = 2, choix_longueur_et_demie = 3,
              choix_sans_limite = 4;

// An extract being played, as the new word finds it after a game that the
// pattern's presses decided.
EtatJeu etat_extrait(const QByteArrayList& mots, const QByteArray& motif, bool minuscules, int essais_precedents)
{
    EtatJeu etat;
    for (const QByteArray& m : mots)
        etat.liste_extrait.push_back(chaine(m));
    etat.liste_mots = etat.liste_extrait;
    etat.mode_extrait = true;
    etat.motif_extrait = chaine(motif);
    etat.liste_en_minuscules = minuscules;
    // Matters when no item is selected: the new game then takes its tries from this field.
    etat.nb_essais_max = essais_precedents;
    return etat;
}

bool quitter(EtatJeu& etat, int choix)
{
    // The object must have a name: it lives until the function returns, so the rule is asked while
    // the presses still count as the pattern's. An unnamed temporary would be gone before the next
    // line.
    const PressionsDuMotif du_motif(etat);
    return quitter_extrait_apres_la_partie(etat, choix);
}

// Whether one pass of the pattern decides the game on `mot`, played press
// by press as the window plays it.
bool decide_presse_par_presse(const QByteArray& mot, const QByteArray& motif, bool minuscules, int choix,
                              int essais_precedents)
{
    // Reference answer for a single word, obtained with the ordinary game functions: set up a
    // game, press the pattern's letters one after the other, and stop at the first press that ends
    // it.
    EtatJeu etat;
    etat.mot_tire = chaine(mot);
    etat.liste_en_minuscules = minuscules;
    etat.nb_essais_max = essais_precedents;
    // Comes after the three assignments, since the folded word, the mask and the tries are worked
    // out from them.
    preparer_nouveau_mot(etat, choix);
    for (char c : chaine(motif)) {
        const char majuscule = majuscules_ascii(std::string(1, c)).front();
        // Other characters cost neither a press nor a try. Of "c 1h\xE9" "at", the letters C, H, A
        // and T are left.
        if (majuscule < 'A' || majuscule > 'Z')
            continue;
        // The caption follows the case of the list: c for a lower-case list, C for an upper-case
        // one.
        const char legende = minuscules ? minuscules_ascii(std::string(1, majuscule)).front() : majuscule;
        if (presser_lettre(etat, legende, choix == choix_sans_limite).issue != Issue::en_cours)
            return true;
    }
    // The pattern ran out with the game still open. A word refused by the case check ends here
    // too, because its presses leave the issue at en_cours.
    return false;
}

// One value for each thing the kept answer depends on. A new dependency needs a value here, a row
// that turns the answer over, and a case in the switch.
enum class Changement { extrait_recoupe, mot_ajoute, motif, regle_7_vies, regle_sans_limite, casse, essais_precedents };

} // namespace

// Lets the enum travel through a test column and QFETCH; the macro has to stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Changement)

class TestQuitterExtrait : public QObject {
    Q_OBJECT

private slots:
    void une_passe_comme_presse_par_presse_data();
    void une_passe_comme_presse_par_presse();
    void reponse_gardee_tant_que_rien_ne_change_data();
    void reponse_gardee_tant_que_rien_ne_change();
};

void TestQuitterExtrait::une_passe_comme_presse_par_presse_data()
{
    QTest::addColumn<QByteArrayList>("mots");
    QTest::addColumn<QByteArray>("motif");
    QTest::addColumn<bool>("minuscules");
    QTest::addColumn<int>("choix");
    QTest::addColumn<int>("essais_precedents");
    QTest::addColumn<bool>("quitte");

    const QByteArray alphabet("abcdefghijklmnopqrstuvwxyz");
    // The literal for the sixth word is cut after \xE8 because the b that follows is a hexadecimal
    // digit and would be read as part of the escape.
    const QByteArrayList mots{"chat", "porte-monnaie", "aujourd'hui", "pomme de terre", "\xE9t\xE9", "z\xE8" "bre",
                              "anticonstitutionnellement", "kiwi"};
    QTest::newRow("26 letters: every game ends on the 26th press")
        << mots << alphabet << true << choix_5 << 0 << true;
    // All three words are won on T, the 20th press, as the accented capital is uncovered by plain
    // E.
    QTest::newRow("26 letters without limit, upper-case list")
        << QByteArrayList{"CHAT", "\xC9T\xC9", "PORTE-MONNAIE"} << alphabet.toUpper() << false << choix_sans_limite
        << 0 << true;
    // One open word is enough for a no: kiwi takes four misses from c, h, a, t and still has one
    // try of five.
    QTest::newRow("a word with letters the pattern lacks is played") << mots << QByteArray("chat") << true << choix_5
                                                                      << 0 << false;
    // The blank in the pattern presses nothing. The word ah misses t and c, which seven tries
    // allow, and the capital of Chat is uncovered by c.
    QTest::newRow("every word holds only the pattern's letters: each wins by itself")
        << QByteArrayList{"chat", "tach", "ah", "Chat"} << QByteArray("tac h") << true << choix_7 << 0 << true;
    QTest::newRow("accented letters folded: \xE9t\xE9 is won by e and t")
        << QByteArrayList{"\xE9t\xE9", "t\xEAte"} << QByteArray("et") << true << choix_5 << 0 << true;
    QTest::newRow("five misses spend the five tries") << QByteArrayList{"chat", "loup"} << QByteArray("xyzwv")
                                                      << true << choix_5 << 0 << true;
    QTest::newRow("seven tries outlast five misses") << QByteArrayList{"chat", "loup"} << QByteArray("xyzwv")
                                                     << true << choix_7 << 0 << false;
    // The pattern holds the 22 letters that chat lacks, so 4 of the 26 presses are left and the
    // game stays open.
    QTest::newRow("no limit: misses never end a game")
        << QByteArrayList{"chat"} << QByteArray("bdefgijklmnopqrsuvwxyz") << true << choix_sans_limite << 0 << false;
    // ab has 2 tries and is lost on y; the 12-letter word has 9 tries left after three misses.
    QTest::newRow("tries by length: the short word loses, the long one goes on")
        << QByteArrayList{"ab", "abcdefghijkl"} << QByteArray("xyz") << true << choix_longueur << 0 << false;
    QTest::newRow("tries by length and a half: 3 for a 2-letter word")
        << QByteArrayList{"ab", "ba"} << QByteArray("xyz") << true << choix_longueur_et_demie << 0 << true;
    // The previous game's 4 tries are spent by four misses; with 9, as in the next row, 5 would be
    // left.
    QTest::newRow("no item selected: the previous game's tries")
        << QByteArrayList{"chat"} << QByteArray("xyzw") << true << aucun_choix << 4 << true;
    QTest::newRow("no item selected, more tries before") << QByteArrayList{"chat"} << QByteArray("xyzw") << true
                                                         << aucun_choix << 9 << false;
    // Both letters are found without a miss, but the mask still shows an underscore, which reads
    // as a hidden letter.
    QTest::newRow("an underscore in the word is never uncovered")
        << QByteArrayList{"a_b"} << QByteArray("ab") << true << choix_5 << 0 << false;
    QTest::newRow("a word the list's case contradicts is never decided")
        << QByteArrayList{"chat", "CHAT"} << alphabet << true << choix_5 << 0 << false;
    QTest::newRow("digits, blanks and accented letters of the pattern press nothing")
        << QByteArrayList{"chat"} << QByteArray("c 1h\xE9" "at") << true << choix_5 << 0 << true;
    // With no word to leave open, the answer is yes; the loop over single words then has nothing
    // to compare.
    QTest::newRow("an empty extract") << QByteArrayList{} << alphabet << true << choix_5 << 0 << true;
}

void TestQuitterExtrait::une_passe_comme_presse_par_presse()
{
    QFETCH(QByteArrayList, mots);
    QFETCH(QByteArray, motif);
    QFETCH(bool, minuscules);
    QFETCH(int, choix);
    QFETCH(int, essais_precedents);
    QFETCH(bool, quitte);

    EtatJeu etat = etat_extrait(mots, motif, minuscules, essais_precedents);
    QCOMPARE(quitter(etat, choix), quitte);
    for (const QByteArray& mot : mots) {
        // A fresh state for each word, so that neither a kept answer nor the tries of one word
        // reach the next. Comparing word by word also names the one on which the rule and the
        // played game disagree.
        EtatJeu un_mot = etat_extrait({mot}, motif, minuscules, essais_precedents);
        QVERIFY2(quitter(un_mot, choix) == decide_presse_par_presse(mot, motif, minuscules, choix, essais_precedents),
                 mot.constData());
    }
}

void TestQuitterExtrait::reponse_gardee_tant_que_rien_ne_change_data()
{
    QTest::addColumn<QByteArrayList>("mots");
    QTest::addColumn<QByteArray>("motif");
    QTest::addColumn<int>("choix");
    QTest::addColumn<int>("essais_precedents");
    QTest::addColumn<Changement>("changement");
    QTest::addColumn<bool>("quitte_avant");

    // Each change turns the answer over.
    const QByteArrayList gagnes{"chat", "tach"};
    QTest::newRow("the extract cut again") << gagnes << QByteArray("chat") << choix_5 << 0
                                           << Changement::extrait_recoupe << true;
    QTest::newRow("a word added to the extract") << gagnes << QByteArray("chat") << choix_5 << 0
                                                 << Changement::mot_ajoute << true;
    QTest::newRow("the pattern changed") << gagnes << QByteArray("chat") << choix_5 << 0 << Changement::motif
                                         << true;
    // Five misses spend 5 tries but leave 2 of 7, so the same word goes from lost to open.
    QTest::newRow("the tries rule changed to 7") << QByteArrayList{"loup"} << QByteArray("xyzwv") << choix_5 << 0
                                                 << Changement::regle_7_vies << true;
    QTest::newRow("the tries rule changed to no limit") << QByteArrayList{"loup"} << QByteArray("xyzwv") << choix_5
                                                        << 0 << Changement::regle_sans_limite << true;
    // Once the list counts as upper case, chat has no capital and the case check refuses it; no
    // press can decide it any more.
    QTest::newRow("the case of the list changed") << gagnes << QByteArray("chat") << choix_5 << 0
                                                  << Changement::casse << true;
    QTest::newRow("no item selected: the previous game's tries changed")
        << QByteArrayList{"loup"} << QByteArray("xyz") << aucun_choix << 3 << Changement::essais_precedents << true;
}

void TestQuitterExtrait::reponse_gardee_tant_que_rien_ne_change()
{
    QFETCH(QByteArrayList, mots);
    QFETCH(QByteArray, motif);
    QFETCH(int, choix);
    QFETCH(int, essais_precedents);
    QFETCH(Changement, changement);
    QFETCH(bool, quitte_avant);

    EtatJeu etat = etat_extrait(mots, motif, true, essais_precedents);
    QCOMPARE(quitter(etat, choix), quitte_avant);
    // Asked again with nothing changed: the answer must be the same as when it was first worked
    // out.
    QCOMPARE(quitter(etat, choix), quitte_avant);
    switch (changement) {
    case Changement::extrait_recoupe:
        // The new extract has two words like the old one, so the number of words does not give the
        // change away. chien keeps i, e and n hidden after the pattern chat, with tries left.
        etat.liste_extrait = etat_extrait({"chat", "chien"}, motif, true, 0).liste_extrait;
        break;
    case Changement::mot_ajoute:
        // Unlike the case above, the list is changed in place instead of being assigned anew.
        etat.liste_extrait.push_back("chien");
        break;
    case Changement::motif:
        etat.motif_extrait = "cha";
        break;
    case Changement::regle_7_vies:
        // The state is untouched here; the change reaches the rule through its argument alone.
        choix = choix_7;
        break;
    case Changement::regle_sans_limite:
        choix = choix_sans_limite;
        break;
    case Changement::casse:
        etat.liste_en_minuscules = false;
        break;
    case Changement::essais_precedents:
        // Takes effect because this row selects no item: three misses spent the 3 tries of before,
        // but leave 4 of 7.
        etat.nb_essais_max = 7;
        break;
    }
    // Each row's change reverses the right answer, so an answer kept too long fails here.
    QCOMPARE(quitter(etat, choix), !quitte_avant);
}

QTEST_GUILESS_MAIN(TestQuitterExtrait)
#include "tst_quitter_extrait.moc"
