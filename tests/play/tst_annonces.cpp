// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told of a game: the mask read letter by letter,
// and what is said after a letter and at a new word, on games played by
// the rules themselves.

#include "play/annonces.h"
#include "play/motif.h"
#include "play/regles.h"

#include "commun/octets.h"
#include "partie_preparee.h"

#include <QByteArray>
#include <QTest>

#include <optional>
#include <string>

namespace {

// The mask that shows `montres`, one character per character of the word.
QByteArray masque_de(const QByteArray& montres)
{
    // Each character gets a space before it: "a-" becomes " a -", two bytes for each character of
    // the word.
    QByteArray m;
    for (char c : montres)
        m += ' ' + QByteArray(1, c);
    return m;
}

// "blanc, blanc, ..." n times.
QByteArray blancs(int n)
{
    QByteArrayList l;
    for (int i = 0; i < n; ++i)
        l << "blanc";
    return l.join(", ");
}

// Positions among the tries items. The rows below show what they give: 5, 7, the word's length
// with its blanks counted, one and a half times that length, or no limit. The word girafe gets 9
// at the fourth; a one-letter word gets 3 at the third, not 1.
constexpr int choix_5 = 0, choix_7 = 1, choix_longueur = 2, choix_longueur_et_demie = 3, choix_sans_limite = 4;

Pression presser(EtatJeu& etat, char legende)
{
    // The last argument is read from the state, so it agrees with the item the game was set up on.
    return presser_lettre(etat, legende, etat.essais_restants == sans_limite);
}

} // namespace

// The first test reads masks alone; the others set up a game with partie_preparee(), press
// captions through presser() and compare the words told with those of the row. A press made while
// a PressionsDuMotif exists counts as made for the pattern. The rows hold Latin-1 bytes, which
// pass through chaine() before they are compared.
class TestAnnonces : public QObject {
    Q_OBJECT

private slots:
    void lecture_du_masque_data();
    void lecture_du_masque();
    void apres_une_lettre_data();
    void apres_une_lettre();
    void nouveau_mot_data();
    void nouveau_mot();
    void annonce_differee_data();
    void annonce_differee();
};

void TestAnnonces::lecture_du_masque_data()
{
    QTest::addColumn<QByteArray>("masque");
    QTest::addColumn<QByteArray>("lecture");

    QTest::newRow("letters and blanks") << QByteArray(" c _ a _") << QByteArray("c, blanc, a, blanc");
    QTest::newRow("all hidden") << QByteArray(" _ _ _") << QByteArray("blanc, blanc, blanc");
    // In a mask every second character counts: of the three spaces between a and b, the middle one
    // is the word's blank and the others are separators.
    QTest::newRow("blank, hyphen, apostrophe named")
        << QByteArray(" a   b - c ' d") << QByteArray("a, espace, b, tiret, c, apostrophe, d");
    QTest::newRow("accented letters as written") << QByteArray(" \xE9 t \xE9") << QByteArray("\xE9, t, \xE9");
    QTest::newRow("text that is no mask reads as it is")
        << QByteArray("--------mot \xE0 deviner---") << QByteArray("--------mot \xE0 deviner---");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    // 63 blanks and a letter make 64, the longest mask read letter by letter; the next row has one
    // more and gets counts.
    QTest::newRow("64 characters still read one by one")
        << masque_de(QByteArray(63, '_') + 'a') << (blancs(63) + ", a");
    // The literal is cut after \xE9 because a hex escape takes in as many hex digits as follow,
    // and the e would join it. Zero takes the singular, as one does.
    QTest::newRow("65 characters told by their counts, none found")
        << masque_de(QByteArray(65, '_')) << QByteArray("0 lettre trouv\xE9" "e sur 65");
    QTest::newRow("counts: one found") << masque_de("a" + QByteArray(69, '_'))
                                       << QByteArray("1 lettre trouv\xE9" "e sur 70");
    // The mask has 68 characters, over the limit of 64, so counts are told. Less two blanks, a
    // hyphen and an apostrophe, 64 are left, and 4 of them show: the two accented letters, t and
    // 2. A digit thus counts as a letter.
    QTest::newRow("counts: blanks, hyphens and apostrophes are no letters")
        << masque_de(QByteArray(30, '_') + " - '" + QByteArray(30, '_') + "\xE9t\xE9" + "2")
        << QByteArray("4 lettres trouv\xE9" "es sur 64");
}

void TestAnnonces::lecture_du_masque()
{
    QFETCH(QByteArray, masque);
    QFETCH(QByteArray, lecture);
    QCOMPARE(lecture_masque(chaine(masque)), chaine(lecture));
}

void TestAnnonces::apres_une_lettre_data()
{
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<bool>("minuscules");
    QTest::addColumn<int>("choix");
    QTest::addColumn<QByteArray>("avant");  // captions pressed first
    QTest::addColumn<char>("lettre");       // the caption pressed last
    QTest::addColumn<bool>("motif");        // pressed for an extract's pattern
    QTest::addColumn<QByteArray>("attendu");

    QTest::newRow("hit: in the word, uncovered, tries kept")
        << QByteArray("girafe") << true << choix_5 << QByteArray() << 'g' << false
        << ("dans le mot. mot \xE0 deviner : g, " + blancs(5) + ". essais restants : 5");
    QTest::newRow("miss: not in the word, one try less")
        << QByteArray("girafe") << true << choix_5 << QByteArray("g") << 'x' << false
        << ("pas dans le mot. mot \xE0 deviner : g, " + blancs(5) + ". essais restants : 4");
    QTest::newRow("unlimited rule: tries without limit")
        << QByteArray("girafe") << true << choix_sans_limite << QByteArray("xyz") << 'w' << false
        << ("pas dans le mot. mot \xE0 deviner : " + blancs(6) + ". essais restants : sans limite");
    QTest::newRow("hyphen named, both letters uncovered")
        << QByteArray("porte-monnaie") << true << choix_7 << QByteArray() << 'o' << false
        << ("dans le mot. mot \xE0 deviner : blanc, o, " + blancs(3) + ", tiret, blanc, o, " + blancs(5)
            + ". essais restants : 7");
    // The word has 14 characters with its two blanks, hence 14 tries, and e shows at places 5, 8,
    // 11 and 14.
    QTest::newRow("blank named")
        << QByteArray("pomme de terre") << true << choix_longueur << QByteArray() << 'e' << false
        << ("dans le mot. mot \xE0 deviner : " + blancs(4) + ", e, espace, blanc, e, espace, blanc, e, "
            + blancs(2) + ", e. essais restants : 14");
    QTest::newRow("accented letter as the list writes it")
        << QByteArray("\xE9t\xE9") << true << choix_5 << QByteArray() << 'e' << false
        << QByteArray("dans le mot. mot \xE0 deviner : \xE9, blanc, \xE9. essais restants : 5");
    QTest::newRow("upper-case list")
        << QByteArray("CHAT") << false << choix_longueur_et_demie << QByteArray("Z") << 'A' << false
        << QByteArray("dans le mot. mot \xE0 deviner : blanc, blanc, A, blanc. essais restants : 5");
    QTest::newRow("the winning press tells nothing")
        << QByteArray("ab") << true << choix_5 << QByteArray("a") << 'b' << false << QByteArray();
    // Of the five tries, v, w, x and y use four and z the last, so the game is over and no
    // announcement is due.
    QTest::newRow("the losing press tells nothing")
        << QByteArray("ab") << true << choix_5 << QByteArray("vwxy") << 'z' << false << QByteArray();
    QTest::newRow("a press for the pattern tells nothing")
        << QByteArray("girafe") << true << choix_5 << QByteArray() << 'g' << true << QByteArray();
    // Each letter comes three times in the 78, so b and a together uncover 6.
    QTest::newRow("a long word: the mask by its counts")
        << QByteArray("abcdefghijklmnopqrstuvwxyz").repeated(3) << true << choix_5 << QByteArray("b") << 'a' << false
        << QByteArray("dans le mot. mot \xE0 deviner : 6 lettres trouv\xE9" "es sur 78. essais restants : 5");
    // The word is in capitals but the list is said to be in lower case, so the press is not judged
    // and there is nothing to tell.
    QTest::newRow("a letter not judged tells nothing")
        << QByteArray("CHAT") << true << choix_5 << QByteArray() << 'a' << false << QByteArray();
}

void TestAnnonces::apres_une_lettre()
{
    QFETCH(QByteArray, mot);
    QFETCH(bool, minuscules);
    QFETCH(int, choix);
    QFETCH(QByteArray, avant);
    QFETCH(char, lettre);
    QFETCH(bool, motif);
    QFETCH(QByteArray, attendu);

    EtatJeu etat = partie_preparee(mot, minuscules, choix);
    for (char c : avant)
        presser(etat, c);
    // The optional lets the object exist only in the rows that ask for it. It is made after the
    // first captions, which stay ordinary presses, and lives past the last one.
    std::optional<PressionsDuMotif> du_motif;
    if (motif)
        du_motif.emplace(etat);
    const Pression pression = presser(etat, lettre);
    QCOMPARE(annonce_lettre(etat, pression), chaine(attendu));
}

void TestAnnonces::nouveau_mot_data()
{
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<int>("choix");
    QTest::addColumn<QByteArray>("motif");  // pressed for an extract's pattern
    QTest::addColumn<QByteArray>("attendu");

    // With no letter or sign to show yet, the mask is left out; 6 letters at one and a half give 9
    // tries.
    QTest::newRow("letters only: their count and the tries")
        << QByteArray("girafe") << choix_longueur_et_demie << QByteArray()
        << QByteArray("nouveau mot de 6 lettres. essais restants : 9");
    QTest::newRow("one letter") << QByteArray("a") << choix_longueur << QByteArray()
                                << QByteArray("nouveau mot de 1 lettre. essais restants : 3");
    QTest::newRow("unlimited rule") << QByteArray("girafe") << choix_sans_limite << QByteArray()
                                    << QByteArray("nouveau mot de 6 lettres. essais restants : sans limite");
    // 13 characters, 12 of them letters: the hyphen is not counted but, being visible from the
    // start, brings the mask into the announcement.
    QTest::newRow("a hyphen shows in the mask")
        << QByteArray("porte-monnaie") << choix_7 << QByteArray()
        << ("nouveau mot de 12 lettres. mot \xE0 deviner : " + blancs(5) + ", tiret, " + blancs(7)
            + ". essais restants : 7");
    QTest::newRow("blanks and an apostrophe show in the mask")
        << QByteArray("c'est la vie") << choix_5 << QByteArray()
        << ("nouveau mot de 9 lettres. mot \xE0 deviner : blanc, apostrophe, " + blancs(3) + ", espace, "
            + blancs(2) + ", espace, " + blancs(3) + ". essais restants : 5");
    QTest::newRow("a long word with a hyphen: the mask by its counts")
        << (QByteArray(40, 'a') + '-' + QByteArray(40, 'b')) << choix_7 << QByteArray()
        << QByteArray("nouveau mot de 80 lettres. mot \xE0 deviner : 0 lettre trouv\xE9" "e sur 80. essais restants : 7");
    QTest::newRow("the pattern's letters show in the mask")
        << QByteArray("girafe") << choix_longueur_et_demie << QByteArray("gi")
        << ("nouveau mot de 6 lettres. mot \xE0 deviner : g, i, " + blancs(4) + ". essais restants : 9");
}

void TestAnnonces::nouveau_mot()
{
    QFETCH(QByteArray, mot);
    QFETCH(int, choix);
    QFETCH(QByteArray, motif);
    QFETCH(QByteArray, attendu);

    EtatJeu etat = partie_preparee(mot, true, choix);
    {
        // The object goes at the end of the block, so the announcement is made once the pattern's
        // presses are over.
        const PressionsDuMotif du_motif(etat);
        for (char c : motif)
            presser(etat, c);
    }
    QCOMPARE(annonce_nouveau_mot(etat), chaine(attendu));
}

// An announcement put into words when asked tells what was told when it was
// made, and nothing once the game has moved on.
void TestAnnonces::annonce_differee_data()
{
    QTest::addColumn<bool>("apres_lettre");  // else at the new word
    QTest::addColumn<QByteArray>("ensuite");  // what happens before it is asked: captions pressed, "*" a new word
    QTest::addColumn<QByteArray>("attendu");

    QTest::newRow("after a letter, asked at once")
        << true << QByteArray() << ("dans le mot. mot \xE0 deviner : g, " + blancs(5) + ". essais restants : 5");
    QTest::newRow("after a letter, asked after the next press") << true << QByteArray("x") << QByteArray();
    QTest::newRow("after a letter, asked after a new word") << true << QByteArray("*") << QByteArray();
    QTest::newRow("at the new word, asked at once")
        << false << QByteArray() << QByteArray("nouveau mot de 6 lettres. essais restants : 5");
    QTest::newRow("at the new word, asked after a press") << false << QByteArray("g") << QByteArray();
    QTest::newRow("at the new word, asked after the next word") << false << QByteArray("*") << QByteArray();
}

void TestAnnonces::annonce_differee()
{
    QFETCH(bool, apres_lettre);
    QFETCH(QByteArray, ensuite);
    QFETCH(QByteArray, attendu);

    EtatJeu etat = partie_preparee("girafe", true, choix_5);
    // texte() is given no state, yet must notice what happens to etat later, so etat has to
    // outlive the announcement. Declared first, it is destroyed last.
    const AnnonceDifferee annonce =
        apres_lettre ? AnnonceDifferee::apres_lettre(etat, presser(etat, 'g')) : AnnonceDifferee::nouveau_mot(etat);
    // Asked before the game moves on, so it holds also in the rows that expect no text: there the
    // text is lost by what follows.
    QVERIFY(!annonce.vide());
    for (char c : ensuite) {
        if (c == '*')
            preparer_nouveau_mot(etat, choix_5);
        else
            presser(etat, c);
    }
    QCOMPARE(annonce.texte(), chaine(attendu));
}

// The announcements need no window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestAnnonces)
#include "tst_annonces.moc"
