// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as a whole: its controls, the start-up and shutdown, the
// settings and results files, keys, colour, and the outside programs.
#include "banc_fenetre.h"
#include "commun/fichier_illisible.h"

#include "app/clavier_lettres.h"
#include "app/disposition.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/memo_liste.h"
#include "platform/system/systeme.h"
#include "wordlist/cp1252.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QClipboard>
#include <QColorDialog>
#include <QInputMethodEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

// Windows-1252 bytes, one "word;definition" a line, lines ended by CR LF. The tests lean on its
// contents: two words for the count shown under the list, both in lower case so that the letter
// keys turn to lower case, and either one may be drawn.
const std::string liste_simple = "chat;f\xE9lin domestique\r\nchien;ami fid\xE8le\r\n";

// The text the settings file must hold, byte for byte: the five lines given, then five empty ones,
// each ended by CR LF. The strings are compared as raw bytes, so `rep` must come in the encoding
// the file uses, which is why callers pass `dossier_octets`.
std::string ini_attendu(const std::string& rep, const std::string& nom, const std::string& l3,
                        const std::string& l4, const std::string& l5)
{
    std::string t = rep + "\r\n" + nom + "\r\n" + l3 + "\r\n" + l4 + "\r\n" + l5 + "\r\n";
    for (int i = 6; i <= 10; ++i)
        t += "\r\n";
    return t;
}

} // namespace

// Each window test makes its own `BancFenetre`, puts the files the game will find into the bench's
// folder, and only then calls `demarrer`, since the start itself reads them. Answers to dialogs
// that come up during an action are queued with `repondre` or `choisir_fichier` before that
// action. What was shown is then read from `banc.vus`, what was launched from `banc.lances`. Qt
// Test calls a slot once for each row its `_data` twin adds.
class TestFenetre : public QObject {
    Q_OBJECT
private slots:
    void controles_en_place_data();
    void controles_en_place();
    void fenetre_au_demarrage();
    void clavier_en_grille();
    void premier_demarrage_ecrit_les_parametres();
    void demarrage_restaure_les_parametres_data();
    void demarrage_restaure_les_parametres();
    void ligne_incorrecte_arrete_le_demarrage_data();
    void ligne_incorrecte_arrete_le_demarrage();
    void liste_manquante_ouvre_le_selecteur();
    void fermeture_sauve_journal_et_parametres();
    void journal_inaccessible_data();
    void journal_inaccessible();
    void journal_garde_chaque_octet();
    void saisie_montree_comme_enregistree_data();
    void saisie_montree_comme_enregistree();
    void quitter_demande_confirmation();
    void ctrl_f12_montre_le_mot();
    void couleur_du_fond();
    void recherche_web_depuis_le_journal();
    void moteur_de_recherche_des_parametres_data();
    void moteur_de_recherche_des_parametres();
    void visionneuse_de_liste();
    void liste_illisible_laisse_la_fenetre_utilisable_data();
    void liste_illisible_laisse_la_fenetre_utilisable();
    void effacer_les_resultats();
    void mot_centre_dans_la_zone_vue_data();
    void mot_centre_dans_la_zone_vue();
    void empilement_des_controles();
    void place_de_la_fenetre_data();
    void place_de_la_fenetre();
    void double_clic_et_choix_de_couleur_data();
    void double_clic_et_choix_de_couleur();
    void couleurs_a_l_abri_du_bureau();
    void colonnes_des_memos_data();
    void colonnes_des_memos();
};

// Every control of the layout, each row written from the window's design:
// parent, left, top, width, height, text, and what the start-up changes.
void TestFenetre::controles_en_place_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<int>("gauche");
    QTest::addColumn<int>("haut");
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::addColumn<QString>("texte");
    // "texte": the start-up sets the text; "place": it moves the control
    // (some labels are centred); "taille": it resizes it (the large labels
    // are fitted to the window).
    QTest::addColumn<QString>("au_demarrage");
    const QString p2 = QStringLiteral("Panel2");
    // One row for a control. An empty `parent` means the window's client area. The control's name
    // is the row's tag, and the test finds the widget by that tag, so a name must match the object
    // name exactly.
    const auto ligne = [](const char* nom, const QString& parent, int gauche, int haut, int largeur, int hauteur,
                          const char* texte, const char* change = "") {
        // The texts are UTF-8 literals and go through `fromUtf8`, or the accents of "Sélectionner"
        // would not compare equal.
        QTest::newRow(nom) << parent << gauche << haut << largeur << hauteur << QString::fromUtf8(texte)
                           << QString::fromLatin1(change);
    };
    ligne("Label1", {}, 24, 12, 173, 32, "Talvoreen", "texte");
    ligne("Label_masque", {}, 320, 112, 846, 75, "--------mot à deviner------------", "texte place taille");
    ligne("Label_mot_a_deviner", {}, 32, 225, 102, 13, "Label_mot_a_deviner", "texte");
    ligne("Label2", {}, 32, 209, 32, 13, "Label2", "texte");
    ligne("Label3", {}, 628, 262, 30, 32, "n0", "texte");
    ligne("Label4", {}, 400, 216, 250, 32, "Lettres incorrectes : ", "texte place");
    ligne("Label5", {}, 568, 15, 66, 45, "......", "texte place taille");
    ligne("Label6", {}, 628, 292, 30, 32, "n1", "texte");
    ligne("Label7", {}, 629, 321, 30, 32, "n2", "texte");
    ligne("Label8", {}, 513, 293, 111, 32, "réussis : ");
    ligne("Label9", {}, 538, 322, 85, 32, "ratés : ");
    ligne("Label10", {}, 416, 264, 208, 32, "essais restants : ");
    ligne("SpeedButton1", {}, 40, 655, 239, 30, "Sélectionner une liste de mots");
    ligne("Label13", {}, 1258, 736, 0, 13, "", "texte");
    ligne("Label14", {}, 291, 695, 47, 20, ".. mots", "texte");
    ligne("Label11", {}, 568, 191, 61, 18, "--- lettres", "texte place");
    ligne("Label15", {}, 179, 624, 124, 23, "Liste courante");
    ligne("Label_definition", {}, 580, 79, 128, 38, "definition", "texte place taille");
    ligne("Label16", {}, 23, 624, 142, 23, "liste de mots =>");
    ligne("Label17", {}, 1047, 604, 253, 13, "un double click sur le mot => recherche Web du mot  ");
    ligne("Label18", {}, 816, 736, 282, 13, "un double click sur ce fond pour changer la couleur du fond");
    ligne("Panel_tirage_new_mot", {}, 40, 320, 170, 41, "changer de mot");
    // The design says 641 by 225, and the start fits the keyboard to 640 by 220, hence "taille".
    // Its place is untouched and still compared.
    ligne("PanelAlphabet", {}, 328, 376, 641, 225, "", "taille");
    ligne("Memo1", {}, 1008, 320, 345, 281, "Memo1", "texte");
    ligne("RadioGroup_longueur_mot", {}, 40, 371, 170, 105, " longueur des mots ");
    ligne("RadioGroup_nb_essais", {}, 40, 488, 170, 116, " nombre de tentatives ");
    ligne("Button1", {}, 1008, 289, 345, 33, "effacer les résultats");
    ligne("Button2", {}, 40, 690, 239, 30, "Afficher les mots de la liste");
    ligne("Button_quitter", {}, 552, 722, 113, 30, "Quitter");
    ligne("Button_web_mot", {}, 1008, 248, 345, 33, "recherche web : définition ");
    // The start moves this panel from (232, 64) to (230, 64) and grows it from 65 by 49 to 1130 by
    // 600. Its width thus tells whether the start got that far, which the test of incorrect
    // settings lines uses.
    ligne("Panel1", {}, 232, 64, 65, 49, "patienter, lecture de la liste ...", "place taille");
    ligne("Button3", {}, 42, 725, 239, 30, "création d'extraits");
    ligne("Panel2", {}, 552, 160, 761, 393, "");
    // From here on the places count from the corner of Panel2, not from the window's client area.
    ligne("Label19", p2, 24, 16, 383, 24, "Création de listes d'extraits de la liste courante");
    ligne("Label21", p2, 88, 160, 22, 24, "ou");
    ligne("Label20", p2, 34, 128, 197, 24, "mots commençant par :");
    ligne("Label22", p2, 128, 184, 93, 24, "contenant :");
    ligne("Label23", p2, 21, 44, 124, 23, "Liste courante");
    ligne("Label24", p2, 525, 15, 32, 24, "n = ");
    ligne("Label25", p2, 560, 184, 90, 24, "patientez...");
    ligne("Label26", p2, 368, 221, 81, 32, "---------");
    ligne("Label12", p2, 449, 224, 16, 32, ">");
    ligne("Edit_commencant_par", p2, 248, 125, 121, 32, "");
    ligne("Edit_contenant", p2, 248, 181, 121, 32, "");
    ligne("Panel3", p2, 712, 8, 33, 33, "X");
    ligne("Button_extrait", p2, 249, 227, 112, 30, "1- Extraction");
    ligne("Memo2", p2, 488, 72, 249, 305, "Memo2", "texte");
    ligne("Button_jouer_avec_extrait", p2, 250, 280, 113, 30, "2- jouer avec");
    ligne("Button_annuler", p2, 250, 338, 113, 30, "annuler");
}

// Compares one control with its row after a real start, leaving out what `au_demarrage` says the
// start changes. The list file is there so that the start finds its default list and opens no file
// chooser.
void TestFenetre::controles_en_place()
{
    QFETCH(QString, parent);
    QFETCH(int, gauche);
    QFETCH(int, haut);
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    QFETCH(QString, texte);
    QFETCH(QString, au_demarrage);
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), liste_simple);
    TForm1& f = banc.demarrer();

    // The row's tag is also the object name to look for.
    const QString nom = QString::fromLatin1(QTest::currentDataTag());
    QWidget* w = client(f)->findChild<QWidget*>(nom);
    // Stops the row here when no control bears the name. The lines below use the pointer without
    // another check.
    QVERIFY(w);
    QCOMPARE(w->parentWidget(), parent.isEmpty() ? client(f) : client(f)->findChild<QWidget*>(parent));
    // True when the start leaves the place alone, so that the design's value can still be
    // compared. `taille` reads the same way for the size.
    const bool place = !au_demarrage.contains(u"place");
    const bool taille = !au_demarrage.contains(u"taille");
    if (place)
        QCOMPARE(w->pos(), QPoint(gauche, haut));

    if (auto* e = qobject_cast<Etiquette*>(w)) {
        // A label sizes itself to its text in the fonts at hand, which stand
        // in for the design's with slightly other widths.
        const auto proche = [](int mesure, int dessin) { return std::abs(mesure - dessin) <= dessin / 10 + 2; };
        // The tolerance is a tenth of the design's measure plus 2 pixels, in whole numbers: a
        // label drawn 32 high may stand between 27 and 37.
        if (taille)
            QVERIFY2(proche(e->height(), hauteur), qPrintable(QString::number(e->height())));
        // The width of a label follows its text, so once the start has changed the text neither
        // can be compared with the design. Place and height were checked above where the row
        // allows it.
        if (au_demarrage.contains(u"texte"))
            return;
        QCOMPARE(e->text(), texte);
        QVERIFY2(proche(e->width(), largeur), qPrintable(QString::number(e->width())));
        return;
    }
    // Controls other than labels do not size themselves to their font, so they must match the
    // design to the pixel.
    if (taille)
        QCOMPARE(w->size(), QSize(largeur, hauteur));
    if (au_demarrage.contains(u"texte"))
        return;
    // The text sits in a different property for each kind of control. Memo1 and Memo2 do not come
    // this far, as their rows carry "texte". A kind not listed fails its row rather than passing
    // with its text unread.
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        QCOMPARE(b->text(), texte);
    else if (auto* p = qobject_cast<Panneau*>(w))
        QCOMPARE(p->caption(), texte);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        QCOMPARE(g->title(), texte);
    else if (auto* c = qobject_cast<QLineEdit*>(w))
        QCOMPARE(c->text(), texte);
    else
        QFAIL("a control of a kind this test does not know");
}

// Checks what the start leaves on screen when there is neither a settings file nor a results file.
// What can be read from hidden widgets comes first. Focus and the effect of a resize need the
// window shown.
void TestFenetre::fenetre_au_demarrage()
{
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), liste_simple);
    TForm1& f = banc.demarrer();

    QCOMPARE(f.windowTitle(), QStringLiteral("Talvoreen  v1.33"));
    QCOMPARE(f.windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    // Hidden by design (Label_definition is shown only at the end of a game).
    for (QWidget* w : {f.findChild<QWidget*>("Label_mot_a_deviner"), f.findChild<QWidget*>("Label2"),
                       f.findChild<QWidget*>("Label_definition"), f.findChild<QWidget*>("Button_web_mot"),
                       f.findChild<QWidget*>("Panel1"), f.findChild<QWidget*>("Panel2")})
        QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    QCOMPARE(f.findChild<Panneau*>("Panel1")->geometry(), QRect(230, 64, 1130, 600));
    QCOMPARE(f.findChild<Etiquette*>("Label8")->text(), QString::fromUtf8("réussis : "));
    QCOMPARE(f.findChild<GroupeRadio*>("RadioGroup_nb_essais")->itemIndex(), 3);
    QCOMPARE(f.findChild<QPushButton*>("SpeedButton1")->toolTip(), QStringLiteral(" pour changer de liste de mots contenus dans un fichier source  "));
    QCOMPARE(f.findChild<Memo*>("Memo1")->toPlainText(), QString());
    QCOMPARE(f.findChild<MemoListe*>("Memo2")->toPlainText(), QString());

    // The window is shown only after the `isHidden` checks. Those still tell a control hidden on
    // purpose from one whose window is not up yet, which `isVisible` would not.
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.focusWidget(), f.findChild<QWidget*>("Memo1"));

    // Label13 keeps its distance from the right edge; nothing else moves.
    const int avant = f.findChild<Etiquette*>("Label13")->x();
    const QPoint quitter = f.findChild<QPushButton*>("Button_quitter")->pos();
    f.resize(f.width() + 100, f.height());
    // The label may move only once the resize event has been handled, so the comparison is tried
    // again until it holds or times out. Button_quitter, read after that, must not have moved.
    QTRY_COMPARE(f.findChild<Etiquette*>("Label13")->x(), avant + 100);
    QCOMPARE(f.findChild<QPushButton*>("Button_quitter")->pos(), quitter);
}

// The 26 letter keys stand in rows of nine, 60 pixels wide, one every 70 pixels, after a margin of
// 10. This gives 10 + 9 x 70 = 640 for the width and 10 + 3 x 70 = 220 for the height.
void TestFenetre::clavier_en_grille()
{
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), liste_simple);
    TForm1& f = banc.demarrer();
    const auto& p = lettres(f);
    QCOMPARE(p.size(), 26);
    QCOMPARE(f.findChild<ClavierLettres*>("PanelAlphabet")->size(), QSize(640, 220));
    // Z is key 25, that is row 2, column 7 counted from 0: x = 10 + 7 x 70 = 500 and y = 10 + 2 x
    // 70 = 150. I, key 8, ends the first row, and S, key 18, starts the third.
    QCOMPARE(p[25]->geometry(), QRect(500, 150, 60, 60));  // Z
    QCOMPARE(p[8]->geometry(), QRect(570, 10, 60, 60));    // I
    QCOMPARE(p[18]->geometry(), QRect(10, 150, 60, 60));   // S
    // A lower-case list turns the captions to lower case.
    QCOMPARE(p[0]->caption(), QStringLiteral("a"));
    // The title label follows the case of the list as the keys do: its design text begins with a
    // capital T.
    QCOMPARE(f.findChild<Etiquette*>("Label1")->text(), QStringLiteral("talvoreen"));
}

// Without a settings file the start takes the default list and writes the settings at once. The
// file is read here while the window is still open.
void TestFenetre::premier_demarrage_ecrit_les_parametres()
{
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), liste_simple);
    TForm1& f = banc.demarrer();

    const std::string rep = banc.dossier_octets("dictionnaires");
    QCOMPARE(banc.lire(banc.fichier_ini()), ini_attendu(rep, "mini liste 1461 mots.txt", "0", "3", "11597567"));
    // On a first start the label keeps its design text. It shows a file name only when the list
    // came from the settings or from the chooser.
    QCOMPARE(f.findChild<Etiquette*>("Label15")->text(), QStringLiteral("Liste courante"));
    QCOMPARE(f.findChild<Etiquette*>("Label14")->text(), QStringLiteral(" 2 mots ou expressions"));
    // The word is drawn at random, so either word of the list is right.
    QVERIFY(f.etat_du_jeu().mot_tire == "chat" || f.etat_du_jeu().mot_tire == "chien");
    // The settings hold a colour as one number with red in the low byte: 11597567 is 176 x 65536 +
    // 246 x 256 + 255, hence red 255, green 246, blue 176.
    QCOMPARE(f.couleur_fond(), QColor(255, 246, 176));
    QCOMPARE(f.findChild<Etiquette*>("Label13")->couleurFond(), QColor(255, 246, 176));
    QVERIFY(banc.vus.isEmpty());
}

void TestFenetre::demarrage_restaure_les_parametres_data()
{
    QTest::addColumn<QString>("l3");
    QTest::addColumn<QString>("l4");
    QTest::addColumn<QString>("l5");
    QTest::addColumn<int>("longueur");
    QTest::addColumn<int>("essais");
    QTest::addColumn<QColor>("couleur");
    QTest::newRow("saved values") << "2" << "1" << "11597567" << 2 << 1 << QColor(255, 246, 176);
    QTest::newRow("empty lines take defaults") << "" << "" << "" << 0 << 0 << QColor(255, 246, 176);
    // The length group has 4 items and the tries group 5, so 7 comes down to 3 and 9 to 4. Colour
    // 0 is black, a real value and not a missing one.
    QTest::newRow("index above the items selects the last") << "7" << "9" << "0" << 3 << 4 << QColor(0, 0, 0);
    // Anything below -1 counts as -1, no item chosen. Colour 255 fills only the low byte, which is
    // red.
    QTest::newRow("index below -1 selects nothing") << "-4" << "-1" << "255" << -1 << -1 << QColor(255, 0, 0);
    // A leading "$" marks a hexadecimal number, so "$FF" is the same red as 255 in the row above.
    QTest::newRow("hexadecimal colour") << "0" << "3" << "$FF" << 0 << 3 << QColor(255, 0, 0);
}

void TestFenetre::demarrage_restaure_les_parametres()
{
    QFETCH(QString, l3);
    QFETCH(QString, l4);
    QFETCH(QString, l5);
    BancFenetre banc;
    // A short word and a very long one: the rows restore different length choices, and the test
    // expects a word to be drawn under each of them.
    banc.ecrire(QStringLiteral("listes/ma liste.txt"), "bonjour;salut\r\nanticonstitutionnellement;long\r\n");
    banc.ecrire_ini(banc.dossier_octets("listes"), "ma liste.txt", l3.toStdString(), l4.toStdString(),
                    l5.toStdString());
    TForm1& f = banc.demarrer();

    // `QTEST` compares with the row's column of that name, so the columns "longueur", "essais" and
    // "couleur" need no `QFETCH`.
    QTEST(f.findChild<GroupeRadio*>("RadioGroup_longueur_mot")->itemIndex(), "longueur");
    QTEST(f.findChild<GroupeRadio*>("RadioGroup_nb_essais")->itemIndex(), "essais");
    QTEST(f.couleur_fond(), "couleur");
    QCOMPARE(f.findChild<Etiquette*>("Label15")->text(), QStringLiteral("ma liste.txt"));
    QVERIFY(!f.etat_du_jeu().mot_tire.empty());
    QVERIFY(banc.vus.isEmpty());
}

void TestFenetre::ligne_incorrecte_arrete_le_demarrage_data()
{
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QString>("valeur");
    // Lines 3 to 5 written at the close: what was read before the bad line,
    // the layout's choice or the first colour in its place, and the lines
    // after it, never restored, as the file held them.
    QTest::addColumn<QString>("l3");
    QTest::addColumn<QString>("l4");
    QTest::addColumn<QString>("l5");
    QTest::newRow("line 3 not a number") << 3 << "abc" << "0" << "2" << "255";
    QTest::newRow("line 4 of blanks only") << 4 << "  " << "1" << "3" << "255";
    QTest::newRow("line 5 with trailing text") << 5 << "12x" << "1" << "2" << "11597567";
}

// Puts one bad value among good ones (1, 2 and 255) and checks three things: the error shown, how
// far the start went, and what a later close writes.
void TestFenetre::ligne_incorrecte_arrete_le_demarrage()
{
    QFETCH(int, ligne);
    QFETCH(QString, valeur);
    BancFenetre banc;
    banc.ecrire(QStringLiteral("listes/liste.txt"), liste_simple);
    const std::string v = valeur.toStdString();
    banc.ecrire_ini(banc.dossier_octets("listes"), "liste.txt", ligne == 3 ? v : "1", ligne == 4 ? v : "2",
                    ligne == 5 ? v : "255");
    TForm1& f = banc.demarrer();

    QCOMPARE(banc.vus.size(), 1);
    QCOMPARE(banc.vus[0].titre, QStringLiteral("Erreur"));
    // The message quotes the value as the file held it, blanks included.
    QCOMPARE(banc.vus[0].texte, QString::fromUtf8("'%1' n'est pas une valeur entière correcte.").arg(valeur));
    // Nothing after the bad line ran: no list load at step 12, no word, Memo2 untouched.
    QCOMPARE(f.findChild<MemoListe*>("Memo2")->toPlainText(), QStringLiteral("Memo2"));
    QCOMPARE(f.findChild<Panneau*>("Panel1")->geometry().width(), ligne == 5 ? 1130 : 65);
    if (ligne == 3)
        QVERIFY(f.etat_du_jeu().liste_mots.empty());
    // The window stays usable: a close writes the settings anew.
    f.close();
    QFETCH(QString, l3);
    QFETCH(QString, l4);
    QFETCH(QString, l5);
    QCOMPARE(banc.lire(banc.fichier_ini()), ini_attendu(banc.dossier_octets("listes"), "liste.txt", l3.toStdString(),
                                                         l4.toStdString(), l5.toStdString()));
}

// The settings name a list that does not exist, so the start has to ask for one. Two benches play
// the two outcomes, a file chosen and the chooser cancelled.
void TestFenetre::liste_manquante_ouvre_le_selecteur()
{
    BancFenetre banc;
    banc.ecrire_ini(banc.dossier_octets("listes"), "partie.txt", "0", "3", "11597567");
    const QString autre = banc.ecrire(QStringLiteral("ailleurs/liste 2.txt"), "maison;logis\r\n");
    // Queued before `demarrer`, because the chooser opens during the start and waits there for its
    // answer.
    banc.choisir_fichier(autre);
    TForm1& f = banc.demarrer();

    // `value(0)` gives an empty entry when no dialog was seen, so that case fails the comparison
    // instead of reading past the end of the list.
    QCOMPARE(banc.vus.value(0).classe, QStringLiteral("QFileDialog"));
    QCOMPARE(banc.vus.value(0).titre, QStringLiteral("fichier source des mots"));
    QCOMPARE(f.etat_du_jeu().mot_tire, std::string("maison"));
    QCOMPARE(f.findChild<Etiquette*>("Label15")->text(), QStringLiteral("liste 2.txt"));
    // The chosen list is written at once as lines 1 and 2.
    const std::string ini = banc.lire(banc.fichier_ini());
    // `rfind` with position 0 can match only at the very beginning, so this asks whether the file
    // starts with these two lines.
    QVERIFY(ini.rfind(banc.dossier_octets("ailleurs") + "\r\nliste 2.txt\r\n", 0) == 0);

    // Cancelled: the window opens without a word.
    BancFenetre banc2;
    banc2.ecrire_ini(banc2.dossier_octets("listes"), "partie.txt", "0", "3", "11597567");
    TForm1& f2 = banc2.demarrer();
    QCOMPARE(banc2.vus.value(0).classe, QStringLiteral("QFileDialog"));
    // Nothing was loaded, so no word is drawn, while the label goes on showing the missing file's
    // name from the settings.
    QVERIFY(f2.etat_du_jeu().mot_tire.empty());
    QCOMPARE(f2.findChild<Etiquette*>("Label15")->text(), QStringLiteral("partie.txt"));
}

void TestFenetre::fermeture_sauve_journal_et_parametres()
{
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), liste_simple);
    // The three lines are parted by a lone LF and a lone CR, and the last has no line break. The
    // literal is cut after \xE9 because the "e" that follows is a hexadecimal digit and would be
    // taken into the escape.
    banc.ecrire(QStringLiteral("mem_1.txt"), "ligne tap\xE9" "e par le joueur\nautre\rtroisi\xE8me");
    {
        TForm1& f = banc.demarrer();
        QCOMPARE(f.findChild<Memo*>("Memo1")->nombre_lignes(), 3);
        f.findChild<GroupeRadio*>("RadioGroup_nb_essais")->setItemIndex(1);
        f.appliquer_couleur_fond(QColor(1, 2, 3));
        f.close();  // the close box: nothing asked
        QVERIFY(banc.vus.isEmpty());
    }
    // Both kinds of line break come back as CR LF, and no break is added after the last line.
    QCOMPARE(banc.lire(banc.fichier_mem()), std::string("ligne tap\xE9" "e par le joueur\r\nautre\r\ntroisi\xE8me"));
    QCOMPARE(banc.lire(banc.fichier_ini()),
             ini_attendu(banc.dossier_octets("dictionnaires"), "mini liste 1461 mots.txt", "0", "1",
                         std::to_string(1 + (2 << 8) + (3 << 16))));
    banc.arreter();
    TForm1& f = banc.demarrer();
    QCOMPARE(f.findChild<GroupeRadio*>("RadioGroup_nb_essais")->itemIndex(), 1);
    QCOMPARE(f.couleur_fond(), QColor(1, 2, 3));
    // Lines count from 0, so this is the third and last one.
    QCOMPARE(f.findChild<Memo*>("Memo1")->ligne(2), QString::fromUtf8("troisième"));
}

// A results file that cannot be read at the start, or written at the
// close, is said in an error box, and left as it is. The write as a game
// ends fails silently: the close writes again and says so.
void TestFenetre::journal_inaccessible_data()
{
    QTest::addColumn<bool>("illisible");  // at the start; else it cannot be written at the close
    QTest::addColumn<bool>("partie_jouee");
    QTest::addColumn<QStringList>("erreurs");  // %1: the file's path
    const QString non_lu = QString::fromUtf8("Le fichier des résultats n'a pas pu être lu :\n%1\n\n"
                                             "Il ne sera pas remplacé à la fermeture du jeu.");
    QTest::newRow("unreadable, nothing played: said at the start only") << true << false << QStringList{non_lu};
    // The first error comes at the start and the second at the close, and the test compares them
    // in that order.
    QTest::newRow("unreadable, a game played: its line said lost at the close")
        << true << true
        << QStringList{non_lu, QString::fromUtf8("Les résultats de cette partie n'ont pas été enregistrés : le "
                                                 "fichier\n%1\nn'a pas pu être lu au démarrage et reste tel quel.")};
    // The file is read without trouble at the start, so the only error expected is the one of the
    // close.
    QTest::newRow("unwritable as the game ends and at the close: said once, at the close")
        << false << true << QStringList{QString::fromUtf8("Impossible d'enregistrer les résultats dans le fichier :\n%1")};
}

void TestFenetre::journal_inaccessible()
{
    QFETCH(bool, illisible);
    QFETCH(bool, partie_jouee);
    QFETCH(QStringList, erreurs);
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), "chat;animal\r\n");
    // A folder where the file should be stops root as well as a player.
    const QString dedans = banc.fichier_mem() + QStringLiteral("/dedans");
    // The folder in the file's place holds another one, so it cannot be removed as an empty folder
    // could. The end of the test checks that the inner one is still there.
    if (illisible)
        QVERIFY(QDir().mkpath(dedans));
    else
        banc.ecrire(QStringLiteral("mem_1.txt"), "ancien\r\n");
    TForm1& f = banc.demarrer();
    // For a failed write the file must first be read normally. It is exchanged for the folder only
    // once the window is up.
    if (!illisible) {
        QCOMPARE(f.findChild<Memo*>("Memo1")->nombre_lignes(), 1);
        QVERIFY(QFile::remove(banc.fichier_mem()));
        QVERIFY(QDir().mkpath(dedans));
    }
    if (partie_jouee) {
        // The win opens the end-of-game dialog from inside the last click, so its answer has to be
        // waiting before the letters are played.
        banc.repondre(1);
        for (char c : {'c', 'h', 'a', 't'})
            banc.cliquer_lettre(c);
    }
    f.close();

    QStringList vues;
    // `vus` also holds the end-of-game dialog, so only the boxes titled "Erreur" are compared.
    for (const DialogueVu& v : std::as_const(banc.vus))
        if (v.titre == u"Erreur")
            vues.append(v.texte);
    // The rows are made before the bench and its folder exist, so the path takes the place of %1
    // only here.
    for (QString& e : erreurs)
        e = e.arg(QDir::toNativeSeparators(banc.fichier_mem()));
    QCOMPARE(vues, erreurs);
    QVERIFY(QFileInfo(dedans).isDir());
    // The settings are saved even when the results could not be.
    QVERIFY(banc.lire(banc.fichier_ini()).rfind(banc.dossier_octets("dictionnaires") + "\r\n", 0) == 0);
}

// Every byte value in the log (line breaks already CR LF) comes back
// unchanged through a start, a close and a second start and close: the
// no-break space (A0) included, which the panel's plain text turns into a
// blank.
void TestFenetre::journal_garde_chaque_octet()
{
    // 254 of the 256 byte values go on one line. CR and LF are left out as they would end it, and
    // they appear below as pairs. The zero byte is included, which a `std::string` can hold.
    std::string journal;
    for (int c = 0; c < 256; ++c)
        if (c != '\r' && c != '\n')
            journal += char(c);
    // The awkward cases: two no-break spaces before a tab, a line made of one alone, an empty
    // line, and a last line ending in one without a line break.
    journal += "\r\n<caf\xE9>=4\xA0\xA0\tgagn\xE9\t3 ok\t1 faux\r\n\xA0\r\n\r\nfin sans saut\xA0";
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), liste_simple);
    banc.ecrire(QStringLiteral("mem_1.txt"), journal);
    // The second round reads what the first close wrote, so a change that shows only after a
    // rewrite is caught too.
    for (int tour = 0; tour < 2; ++tour) {
        TForm1& f = banc.demarrer();
        // Index 1 is the line just after the 254 bytes. Finding it there also proves that none of
        // those bytes, the other control characters among them, cut the first line in two.
        QCOMPARE(f.findChild<Memo*>("Memo1")->ligne(1), vers_qstring("<caf\xE9>=4\xA0\xA0\tgagn\xE9\t3 ok\t1 faux"));
        banc.arreter();
        QVERIFY(banc.lire(banc.fichier_mem()) == journal);
    }
}

// The log is saved in Windows-1252. A character it cannot hold shows in the
// panel as the '?' it is saved as, however it got there; the others (the
// euro sign, accented letters) stay as they are.
void TestFenetre::saisie_montree_comme_enregistree_data()
{
    QTest::addColumn<QString>("facon");
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<QString>("montre");
    QTest::addColumn<QByteArray>("enregistre");
    // The Greek omega has no place in Windows-1252 and becomes "?". The euro sign is byte 80 there
    // and the accented e is byte E9.
    const QString tape = QStringLiteral("tape \u03a9 \u20ac \u00e9");
    QTest::newRow("typed") << "touches" << tape << QStringLiteral("tape ? \u20ac \u00e9")
                           << QByteArray("tape ? \x80 \xe9");
    // U+1F600 takes two UTF-16 units, yet it must give one "?" and not two. The ligature is byte
    // 9C, and the line break of the panel is CR LF in the file.
    QTest::newRow("pasted, a character in two halves") << "coller" << QStringLiteral("x \U0001F600 \u0153\ny")
                                                       << QStringLiteral("x ? \u0153\ny")
                                                       << QByteArray("x ? \x9c\r\ny");
    // The barred D is not in Windows-1252 while the accented a is, so one committed text holds
    // both cases.
    QTest::newRow("composed by an input method") << "methode" << QStringLiteral("\u0110\u00e0")
                                                 << QStringLiteral("?\u00e0") << QByteArray("?\xe0");
}

// Brings the same kind of text in by three roads, key events, the clipboard and an input method,
// and expects the panel and the saved file to agree whichever was taken.
void TestFenetre::saisie_montree_comme_enregistree()
{
    QFETCH(QString, facon);
    QFETCH(QString, saisi);
    QFETCH(QString, montre);
    QFETCH(QByteArray, enregistre);
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), liste_simple);
    TForm1& f = banc.demarrer();
    f.findChild<Memo*>("Memo1")->setFocus();
    if (facon == u"touches") {
        // One key event for each UTF-16 unit, carrying its text. The key code does not matter, as
        // the text is what gets inserted.
        for (const QChar c : saisi)
            QTest::sendKeyEvent(QTest::KeyAction::Click, f.findChild<Memo*>("Memo1"), Qt::Key_unknown, QString(c), Qt::NoModifier);
    } else if (facon == u"coller") {
        QGuiApplication::clipboard()->setText(saisi);
        f.findChild<Memo*>("Memo1")->paste();
    } else {
        QInputMethodEvent compose;
        compose.setCommitString(saisi);
        QCoreApplication::sendEvent(f.findChild<Memo*>("Memo1"), &compose);
    }
    // Read with `texte_exact`, since `toPlainText` would turn a no-break space into an ordinary
    // one.
    QCOMPARE(f.findChild<Memo*>("Memo1")->texte_exact(), montre);
    banc.arreter();
    QCOMPARE(QByteArray::fromStdString(banc.lire(banc.fichier_mem())), enregistre);
}

void TestFenetre::quitter_demande_confirmation()
{
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), liste_simple);
    TForm1& f = banc.demarrer();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));

    // The question comes with the pointer moved near the screen's middle,
    // over where the box's buttons stand.
    QPoint pointeur;
    // The pointer is read while the question is up, because its place at that moment is what
    // counts.
    banc.repondre([&](QDialog&) {
        pointeur = QCursor::pos();
        return int(dialogues::Non);
    });
    // Sends the pointer to the corner first, so that finding it near the middle afterwards can
    // only come from the click on the button.
    QCursor::setPos(0, 0);
    QTest::mouseClick(f.findChild<QPushButton*>("Button_quitter"), Qt::LeftButton);
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    // On a screen of 1920 by 1080 this is (960 - 50, 540 + 40) = (910, 580).
    QCOMPARE(pointeur, QPoint(ecran.width() / 2 - 50, ecran.height() / 2 + 40));
    QCOMPARE(banc.vus.last().texte, QStringLiteral("  Quitter ?\n"));
    QCOMPARE(banc.vus.last().titre, QStringLiteral("Confirmation"));
    QVERIFY(f.isVisible());
    // A refused exit saves nothing: the results file does not exist yet. After the accepted one
    // below it exists and is empty.
    QCOMPARE(banc.lire(banc.fichier_mem()), std::string("<absent>"));

    banc.repondre(dialogues::Oui);
    QTest::mouseClick(f.findChild<QPushButton*>("Button_quitter"), Qt::LeftButton);
    QVERIFY(!f.isVisible());
    QCOMPARE(banc.lire(banc.fichier_mem()), std::string());
}

void TestFenetre::ctrl_f12_montre_le_mot()
{
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), "\xE9t\xE9;saison chaude\r\n");
    TForm1& f = banc.demarrer();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.findChild<Etiquette*>("Label_mot_a_deviner")->text(), QString::fromUtf8("été"));
    // Label2 holds the word without its accents, the form beside the real word in
    // Label_mot_a_deviner.
    QCOMPARE(f.findChild<Etiquette*>("Label2")->text(), QStringLiteral("ete"));

    // F12 alone must show nothing.
    QTest::keyPress(f.findChild<Memo*>("Memo1"), Qt::Key_F12);
    QVERIFY(f.findChild<Etiquette*>("Label2")->isHidden());
    QTest::keyRelease(f.findChild<Memo*>("Memo1"), Qt::Key_F12);
    // Shift held as well does not prevent the word from showing.
    QTest::keyPress(f.findChild<Memo*>("Memo1"), Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(f.findChild<Etiquette*>("Label_mot_a_deviner")->isVisible());
    QVERIFY(f.findChild<Etiquette*>("Label2")->isVisible());
    // Letting go of Ctrl is enough to hide both labels. No release of F12 has been sent for this
    // press.
    QTest::keyRelease(f.findChild<Memo*>("Memo1"), Qt::Key_Control, Qt::ControlModifier);
    QVERIFY(f.findChild<Etiquette*>("Label_mot_a_deviner")->isHidden());
    QVERIFY(f.findChild<Etiquette*>("Label2")->isHidden());
    // The key still reached the focused results panel.
    QTest::keyClicks(f.findChild<Memo*>("Memo1"), QStringLiteral("ok"));
    QCOMPARE(f.findChild<Memo*>("Memo1")->toPlainText(), QStringLiteral("ok"));
}

void TestFenetre::couleur_du_fond()
{
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), liste_simple);
    TForm1& f = banc.demarrer();
    QColor vue;
    // The handler plays the user inside the colour dialog: it notes the colour offered, picks
    // another one, and its return value closes the dialog as accepted or rejected.
    banc.repondre([&](QDialog& d) {
        auto& c = static_cast<QColorDialog&>(d);
        vue = c.currentColor();
        c.setCurrentColor(QColor(10, 20, 30));
        return int(QDialog::Accepted);
    });
    f.Label18DblClick();
    // The first opening offers black and not the colour of the window. After an accepted choice
    // the next opening offers that choice, as the second half of the test shows.
    QCOMPARE(vue, QColor(Qt::black));
    QCOMPARE(f.couleur_fond(), QColor(10, 20, 30));
    QCOMPARE(f.findChild<Etiquette*>("Label13")->couleurFond(), QColor(10, 20, 30));
    // The first background colour is among the custom colours of the dialog, in slot 4, so a
    // player can find it again.
    QCOMPARE(QColorDialog::customColor(4), QColor(255, 246, 176));

    banc.repondre([&](QDialog& d) {
        auto& c = static_cast<QColorDialog&>(d);
        vue = c.currentColor();
        c.setCurrentColor(QColor(200, 0, 0));
        return int(QDialog::Rejected);
    });
    QTest::mouseDClick(client(f), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(vue, QColor(10, 20, 30));
    // A colour picked and then cancelled must leave the background as it was.
    QCOMPARE(f.couleur_fond(), QColor(10, 20, 30));

    // Only the left button opens it.
    const qsizetype vus = banc.vus.size();
    QTest::mouseDClick(client(f), Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseDClick(f.findChild<Etiquette*>("Label18"), Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(banc.vus.size(), vus);
}

void TestFenetre::recherche_web_depuis_le_journal()
{
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), liste_simple);
    banc.ecrire(QStringLiteral("mem_1.txt"), "<pomme de terre>=14\tgagn\xE9\t5 ok\t1 faux\r\nbonjour\r\n");
    TForm1& f = banc.demarrer();

    // `Memo1DblClick` is called directly here, so no mouse moves the text cursor. The test puts it
    // on the line whose word is to be looked up.
    QTextCursor c = f.findChild<Memo*>("Memo1")->textCursor();
    c.movePosition(QTextCursor::Start);
    f.findChild<Memo*>("Memo1")->setTextCursor(c);
    banc.repondre(dialogues::Non);
    f.Memo1DblClick();
    QCOMPARE(banc.vus.last().texte, QString::fromUtf8("  recherche web : définition de <pomme de terre>"));
    QVERIFY(banc.lances.isEmpty());
    // The word is kept even when the search is refused. It is what stands between "<" and ">",
    // spaces included.
    QCOMPARE(f.etat_du_jeu().mot_recherche, std::string("pomme de terre"));

    c.movePosition(QTextCursor::Down);
    f.findChild<Memo*>("Memo1")->setTextCursor(c);
    banc.repondre(dialogues::Oui);
    f.Memo1DblClick();
    QCOMPARE(banc.lances.size(), 1);
    QCOMPARE(banc.lances[0].genre, lanceur::Lancement::Genre::adresse);
    QCOMPARE(banc.lances[0].cible, QString::fromUtf8("https://www.bing.com/search?q=définition+onjour"));

    // Only "&Non" (or Escape) stops: the box closed by its close box goes on.
    banc.repondre([](QDialog& d) {
        // The box is shown before it is closed so that `close` acts on a visible dialog, as its
        // close box would.
        d.show();
        d.close();
        return d.result();
    });
    f.Memo1DblClick();
    QCOMPARE(banc.lances.size(), 2);

    // Past the last line: nothing.
    c.movePosition(QTextCursor::End);
    // The log ends with a line break, so the end of the text is an empty line after the last
    // result. No question must come up there.
    f.findChild<Memo*>("Memo1")->setTextCursor(c);
    const int vus = banc.vus.size();
    f.Memo1DblClick();
    QCOMPARE(banc.vus.size(), vus);
    QCOMPARE(banc.lances.size(), 2);

    // The window closed while the box is up (the session ends): the box goes
    // unanswered, and nothing opens.
    c.movePosition(QTextCursor::Start);
    // Back on a line with a word, so that the question does open. The count would stay the same
    // for the wrong reason otherwise.
    f.findChild<Memo*>("Memo1")->setTextCursor(c);
    banc.repondre([&f](QDialog& d) {
        d.show();
        d.close();
        // This is the one difference from the close-box case above, where the search was launched.
        // With the window gone the count must stay at 2.
        f.close();
        return d.result();
    });
    f.Memo1DblClick();
    QCOMPARE(banc.lances.size(), 2);
}

// Line 6 of the settings names the search engine; without a web address
// there, the default one is used.
void TestFenetre::moteur_de_recherche_des_parametres_data()
{
    QTest::addColumn<QString>("ligne6");
    QTest::addColumn<QString>("adresse");
    QTest::newRow("engine of line 6") << "https://moteur.test"
                                      << QString::fromUtf8("https://moteur.test/search?q=définition+chat");
    QTest::newRow("empty line 6: the default engine")
        << "" << QString::fromUtf8("https://www.bing.com/search?q=définition+chat");
    QTest::newRow("no scheme: the default engine")
        << "moteur.test" << QString::fromUtf8("https://www.bing.com/search?q=définition+chat");
}

void TestFenetre::moteur_de_recherche_des_parametres()
{
    QFETCH(QString, ligne6);
    QFETCH(QString, adresse);
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), liste_simple);
    banc.ecrire(QStringLiteral("mem_1.txt"), "<chat>=4        \tgagn\xE9\t4 ok\t0 faux\r\n");
    banc.ecrire(QStringLiteral("talvoreen.ini"), banc.dossier_octets() + "/dictionnaires\r\nmini liste 1461 mots.txt\r\n"
                                                   "0\r\n3\r\n11597567\r\n" + ligne6.toStdString() + "\r\n\r\n\r\n\r\n\r\n");
    TForm1& f = banc.demarrer();
    QTextCursor c = f.findChild<Memo*>("Memo1")->textCursor();
    c.movePosition(QTextCursor::Start);
    f.findChild<Memo*>("Memo1")->setTextCursor(c);
    banc.repondre(dialogues::Oui);
    f.Memo1DblClick();
    QCOMPARE(banc.lances.size(), 1);
    QCOMPARE(banc.lances[0].cible, adresse);
}

void TestFenetre::visionneuse_de_liste()
{
    BancFenetre banc;
    const QString liste = banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), liste_simple);
    TForm1& f = banc.demarrer();
    QTest::mouseClick(f.findChild<QPushButton*>("Button2"), Qt::LeftButton);
    QCOMPARE(banc.lances.size(), 1);
    // The list's path whole: the file to open, or on Windows the editor's one argument.
    const lanceur::Lancement& l = banc.lances[0];
    // Which of the two fields holds the path depends on how the list is opened. `value(0)` gives
    // an empty string when there is no argument, which then fails the comparison.
    QCOMPARE(l.genre == lanceur::Lancement::Genre::programme ? l.arguments.value(0) : l.cible,
             QDir::toNativeSeparators(liste));
}

void TestFenetre::liste_illisible_laisse_la_fenetre_utilisable_data()
{
    QTest::addColumn<bool>("trop_grande");  // else a file that exists but fails when read
    QTest::addColumn<QString>("raison");
    QTest::newRow("read fails") << false << QStringLiteral("pas pu");
    QTest::newRow("beyond 4 GiB") << true << QStringLiteral("trop grande");
}

// Loads a list that cannot be read into a running game and checks that the earlier list, its
// count, the waiting panel and the pointer are all as before the attempt.
void TestFenetre::liste_illisible_laisse_la_fenetre_utilisable()
{
    QFETCH(bool, trop_grande);
    QFETCH(QString, raison);
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), liste_simple);
    FichierIllisible illisible;
    QString chemin = illisible.chemin();
    if (trop_grande) {
        chemin = banc.ecrire(QStringLiteral("dictionnaires/tr\u00e8s grande liste.txt"), "chat\r\n");
        QFile f(chemin);
        // 1 << 32 is 4294967296 bytes. `resize` sets the length without writing the contents, so
        // the file takes next to no room where sparse files exist. Where it is refused the row is
        // skipped.
        if (!f.resize(qint64(1) << 32))
            QSKIP("this file system cannot hold a sparse file of 4 GiB");
    }
    // Concerns the other row alone, as the path has been replaced when the list is too large.
    if (chemin.isEmpty())
        QSKIP("no file that exists but cannot be read on this system");
    TForm1& f = banc.demarrer();
    // Kept to show below that the failed load did not touch the word count.
    const QString compte = f.findChild<Etiquette*>("Label14")->text();
    f.ChargerListe(chemin);
    QCOMPARE(banc.vus.size(), 1);
    QCOMPARE(banc.vus[0].titre, QStringLiteral("Erreur"));
    QVERIFY(banc.vus[0].texte.contains(chemin));
    QVERIFY(banc.vus[0].texte.contains(raison));
    // The two words loaded at the start are still in play, not an empty or half-read list.
    QCOMPARE(f.etat_du_jeu().liste_mots.en_vecteur(), (std::vector<std::string>{"chat", "chien"}));
    QCOMPARE(f.findChild<Etiquette*>("Label14")->text(), compte);
    // A load shows the waiting panel and a busy pointer. A failed one has to take both away again,
    // or the window would stay covered.
    QVERIFY(f.findChild<Panneau*>("Panel1")->isHidden());
    QCOMPARE(systeme::curseur_ecran(), Qt::ArrowCursor);
}

void TestFenetre::effacer_les_resultats()
{
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), liste_simple);
    banc.ecrire(QStringLiteral("mem_1.txt"), "un\r\ndeux\r\n");
    TForm1& f = banc.demarrer();
    banc.repondre(dialogues::Non);
    QTest::mouseClick(f.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    QCOMPARE(banc.vus.last().texte, QString::fromUtf8("  Effacer le contenu du mémo ?\n"));
    QCOMPARE(f.findChild<Memo*>("Memo1")->nombre_lignes(), 2);
    banc.repondre(dialogues::Oui);
    QTest::mouseClick(f.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    QCOMPARE(f.findChild<Memo*>("Memo1")->nombre_lignes(), 0);
    f.close();
    // The clearing reaches the file at the close: the two lines it held are replaced by nothing.
    QCOMPARE(banc.lire(banc.fichier_mem()), std::string());
}

// The mask, its letter count and the wrong-letters line stand in the middle
// of the client area the player sees: from the first word on, and also when
// the window is narrower than its controls (then with a scroll bar).
void TestFenetre::mot_centre_dans_la_zone_vue_data()
{
    QTest::addColumn<QSize>("taille");
    // A default `QSize` is not valid, which the test reads as "leave the window as built".
    QTest::newRow("first word, window as built") << QSize();
    QTest::newRow("window narrower and lower than its controls") << QSize(900, 500);
}

void TestFenetre::mot_centre_dans_la_zone_vue()
{
    QFETCH(QSize, taille);
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), liste_simple);
    TForm1& f = banc.demarrer();
    if (taille.isValid()) {
        f.resize(taille);
        // The labels are centred when a word is drawn, so a new one is asked for after the resize.
        f.Panel_tirage_new_motClick(&f);
    }
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // The width of the viewport and not of the window: a scroll bar at the side takes its share of
    // the area the player sees.
    const int vue = f.findChild<QScrollArea*>()->viewport()->width();
    QVERIFY(vue > 0);
    // With a viewport 880 wide, a label 300 wide must start at (880 - 300) / 2 = 290. The division
    // drops a half pixel, as the expected value does.
    for (Etiquette* e : {f.findChild<Etiquette*>("Label_masque"), f.findChild<Etiquette*>("Label11"), f.findChild<Etiquette*>("Label4")})
        QCOMPARE(e->x(), (vue - e->width()) / 2);
}

namespace {

// The layout's controls under `parent`, from the lowest to the highest.
QStringList empilement(QWidget* parent)
{
    QStringList noms;
    // Qt keeps sibling widgets in stacking order in `children()`, and raising one moves it to the
    // end. Unnamed helpers and the scroll area's own viewport are not part of the layout and are
    // left out.
    for (QObject* o : parent->children())
        if (o->isWidgetType() && !o->objectName().isEmpty() && o->objectName() != QLatin1String("qt_scrollarea_viewport"))
            noms.append(o->objectName());
    return noms;
}

// The order the layout table calls for: its controls under `parent`, shared out into two lists
// that each keep the table's order. Quick buttons go with the labels, in the lower of the two.
QStringList empilement_attendu(const char* parent)
{
    QStringList etiquettes, fenetres;
    for (const Controle& c : controles_fenetre()) {
        // A control without a parent in the table counts as standing on the client area, for which
        // callers pass "".
        if (qstrcmp(c.parent ? c.parent : "", parent) != 0)
            continue;
        (c.genre == Genre::etiquette || c.genre == Genre::bouton_rapide ? etiquettes : fenetres)
            .append(QString::fromUtf8(c.nom));
    }
    return etiquettes + fenetres;
}

} // namespace

// Labels lie below every windowed control, and among themselves in layout
// order, a later one above an earlier one; so do the windowed controls. A
// list load does not bring the waiting panel over the extract panel.
void TestFenetre::empilement_des_controles()
{
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), liste_simple);
    TForm1& f = banc.demarrer();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Opens the extract panel before the list is loaded again. If the load raised the waiting
    // panel, that panel would come last among the children and the comparison would fail.
    f.Button3Click();
    f.findChild<GroupeRadio*>("RadioGroup_longueur_mot")->setItemIndex(1);  // loads the list again
    QCOMPARE(empilement(client(f)), empilement_attendu(""));
    QCOMPARE(empilement(f.findChild<Panneau*>("Panel2")), empilement_attendu("Panel2"));
}

void TestFenetre::place_de_la_fenetre_data()
{
    QTest::addColumn<QSize>("exterieur");
    QTest::addColumn<QRect>("ecran");
    QTest::addColumn<QRect>("utile");
    QTest::addColumn<QRect>("attendue");
    const QSize cadre(1380, 784);
    const QRect hd(0, 0, 1920, 1080);
    // Across, (1920 - 1380) / 2 = 270. Down, (1080 - 784) / 2 - 100 = 48.
    QTest::newRow("fits: centred, 100 pixels higher") << cadre << hd << hd << QRect(270, 48, 1380, 784);
    // The middle is that of the whole screen. Taken from the usable area, the top would be 32 +
    // (1048 - 784) / 2 - 100 = 64 and not 48.
    QTest::newRow("fits under a top panel: same place") << cadre << hd << QRect(0, 32, 1920, 1048)
                                                        << QRect(270, 48, 1380, 784);
    // (900 - 784) / 2 - 100 is -42, above the screen, so the top is held at 0.
    QTest::newRow("fits, screen less than 200 higher: title bar kept on it")
        << cadre << QRect(0, 0, 1440, 900) << QRect(0, 0, 1440, 900) << QRect(30, 0, 1380, 784);
    // The same -42 is held at 27, where the usable area begins.
    QTest::newRow("fits, under a top panel: title bar kept below the panel")
        << cadre << QRect(0, 0, 1440, 900) << QRect(0, 27, 1440, 873) << QRect(30, 27, 1380, 784);
    // The width comes down to the 1280 available. The height still fits, so the top is (1024 -
    // 784) / 2 - 100 = 20.
    QTest::newRow("too wide only: reduced in width, same height")
        << cadre << QRect(0, 0, 1280, 1024) << QRect(0, 0, 1280, 1024) << QRect(0, 20, 1280, 784);
    // Neither measure fits, so the window takes exactly the usable area, 690 high and not the
    // screen's 720.
    QTest::newRow("larger than the screen (150 %): reduced to the area left to windows")
        << cadre << QRect(0, 0, 1280, 720) << QRect(0, 0, 1280, 690) << QRect(0, 0, 1280, 690);
    // The place counts from the corner of that screen, so the left edge is 1920 and not 0.
    QTest::newRow("second screen on the right") << cadre << QRect(1920, 0, 1280, 720) << QRect(1920, 0, 1280, 720)
                                                << QRect(1920, 0, 1280, 720);
}

void TestFenetre::place_de_la_fenetre()
{
    QFETCH(QSize, exterieur);
    QFETCH(QRect, ecran);
    QFETCH(QRect, utile);
    QFETCH(QRect, attendue);
    // `place_fenetre` works on sizes alone, so screens the test machine does not have can be tried
    // without a window.
    QCOMPARE(place_fenetre(exterieur, ecran, utile), attendue);
}

// Only the window's background and Label18 open the colour chooser, however
// the double click comes down through the controls above them.
void TestFenetre::double_clic_et_choix_de_couleur_data()
{
    QTest::addColumn<QString>("controle");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("ouvre");
    QTest::newRow("window background") << "client" << QPoint(5, 5) << true;
    QTest::newRow("Label18") << "Label18" << QPoint(5, 5) << true;
    QTest::newRow("title of a radio group") << "RadioGroup_longueur_mot" << QPoint(40, 4) << false;
    QTest::newRow("empty part of a radio group") << "RadioGroup_nb_essais" << QPoint(160, 112) << false;
    // The part after the slash is the text of the item inside the group. The point is 8 pixels in
    // from the item's right edge, and a negative y stands for half its height.
    QTest::newRow("right of a radio item's text") << "RadioGroup_longueur_mot/tous" << QPoint(-8, -1) << false;
}

void TestFenetre::double_clic_et_choix_de_couleur()
{
    QFETCH(QString, controle);
    QFETCH(QPoint, point);
    QFETCH(bool, ouvre);
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), liste_simple);
    TForm1& f = banc.demarrer();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));

    QWidget* cible = client(f);
    if (controle == u"Label18") {
        cible = f.findChild<Etiquette*>("Label18");
    } else if (controle.startsWith(u"Radio")) {
        const QStringList noms = controle.split(u'/');
        cible = client(f)->findChild<QWidget*>(noms.first());
        if (noms.size() > 1)
            for (auto* b : cible->findChildren<QAbstractButton*>())
                if (b->text() == noms.last())
                    cible = b;
    }
    QVERIFY(cible);
    // Negative coordinates count from the right and the bottom.
    const QPoint dans(point.x() < 0 ? cible->width() + point.x() : point.x(),
                      point.y() < 0 ? cible->height() / 2 : point.y());
    // Makes sure the point falls on the control itself. A child under it would get the click and
    // the row would test something else.
    QCOMPARE(cible->childAt(dans), nullptr);
    // Sent to the native window and not to the widget, so that Qt finds the control under the
    // point and passes an ignored event on to its parents, as with a real mouse.
    QTest::mouseDClick(f.windowHandle(), Qt::LeftButton, {}, cible->mapTo(&f, dans));
    // Only colour dialogs are counted, so another box would not pass for one.
    const auto choix = std::count_if(banc.vus.cbegin(), banc.vus.cend(),
                                     [](const DialogueVu& v) { return v.classe == u"QColorDialog"; });
    QCOMPARE(choix, ouvre ? 1 : 0);
}

// A dark desktop palette, set before the window is made or while it runs,
// changes none of its pixels.
void TestFenetre::couleurs_a_l_abri_du_bureau()
{
    // Kept to be put back, since the palette belongs to the whole application and would reach the
    // tests that follow.
    const QPalette bureau = QApplication::palette();
    QPalette sombre(QColor(53, 53, 53), QColor(35, 35, 35));
    sombre.setColor(QPalette::WindowText, QColor(254, 252, 235));
    sombre.setColor(QPalette::Text, QColor(254, 252, 235));
    sombre.setColor(QPalette::ButtonText, QColor(254, 252, 235));
    sombre.setColor(QPalette::Base, QColor(30, 30, 30));

    bool actives = true;
    // Takes the picture of a window in a fixed state: shown, active, and with the focus on a
    // button. Three pictures can be compared only if nothing but the palette differs.
    const auto image = [&actives](TForm1& f) {
        f.show();
        f.activateWindow();
        // The wait stands first in the expression so that it runs for each window, even after an
        // earlier one has failed to become active.
        actives = QTest::qWaitForWindowActive(&f) && actives;
        // The caret would blink between two pictures.
        f.findChild<QPushButton*>("Button1")->setFocus();
        return f.grab().toImage();
    };
    BancFenetre clair;
    // A list of one word, so that both windows draw the same one. A random word would make the
    // pictures differ.
    clair.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), "bac;bateau plat\r\n");
    clair.ecrire(QStringLiteral("mem_1.txt"), "<chat>=4        \tgagn\xE9\t4 ok\t0 faux\r\n");
    const QImage reference = image(clair.demarrer());

    QApplication::setPalette(sombre);
    // The window made under the first palette is pictured again, now that the palette has changed
    // under it.
    const QImage apres_changement = image(clair.fenetre());
    BancFenetre sous_le_sombre;
    sous_le_sombre.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), "bac;bateau plat\r\n");
    sous_le_sombre.ecrire(QStringLiteral("mem_1.txt"), "<chat>=4        \tgagn\xE9\t4 ok\t0 faux\r\n");
    const QImage fait_sous_le_sombre = image(sous_le_sombre.demarrer());
    // Put back before the checks: a failing one leaves the function at once and would keep the
    // dark palette for later tests.
    QApplication::setPalette(bureau);

    // Checked first, as a window that is not active may be painted differently and the comparisons
    // would then say nothing about the palette.
    QVERIFY(actives);
    QCOMPARE(apres_changement, reference);
    QCOMPARE(fait_sous_le_sombre, reference);
}

// A tab stops every 8 average characters of the memo's font, as in a
// Windows multi-line edit: results lines whose padded fields differ in width
// put their outcome at one place, and a field past two stops at a later
// one. The results log read from mem_1.txt needs no horizontal scrolling;
// the extract's list, drawn by hand, stops its tabs at the same places.
void TestFenetre::colonnes_des_memos_data()
{
    QTest::addColumn<bool>("liste_d_extrait");
    QTest::newRow("results log (Memo1)") << false;
    QTest::newRow("extract list (Memo2)") << true;
}

void TestFenetre::colonnes_des_memos()
{
    QFETCH(bool, liste_d_extrait);
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), liste_simple);
    banc.ecrire(QStringLiteral("mem_1.txt"), lignes_a_colonnes());
    TForm1& f = banc.demarrer();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));

    QList<Colonnes> colonnes;
    QFont police;
    int defilement = 0;
    if (!liste_d_extrait) {
        auto* memo = f.findChild<Memo*>(QStringLiteral("Memo1"));
        colonnes = colonnes_du_memo(*memo);
        police = memo->font();
        // 0 means that there is nothing to scroll to. It is measured for the results log alone and
        // keeps its 0 in the other row.
        defilement = memo->horizontalScrollBar()->maximum();
    } else {
        // Opens the extract panel, as Memo2 must be on screen to be measured.
        f.findChild<QPushButton*>(QStringLiteral("Button3"))->click();
        auto* memo = f.findChild<MemoListe*>(QStringLiteral("Memo2"));
        // The lines are drawn by an inner view that takes the focus for the memo. Its font and its
        // viewport are the ones to measure.
        const auto* vue = qobject_cast<QAbstractScrollArea*>(memo->focusProxy());
        QVERIFY(vue);
        police = vue->font();
        // One line at a time: the memo wraps them at its width.
        for (const QString& ligne : vers_qstring(lignes_a_colonnes()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            memo->setPlainText(ligne);
            // There is no text layout to ask here, so the columns are found in a picture of the
            // view, given the background colour to tell the text from.
            colonnes.append(colonnes_de_ligne(vue->viewport()->grab().toImage(), vue->palette().color(QPalette::Base)));
        }
    }
    const QString erreur = erreur_de_colonnes(colonnes, police);
    QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
    QCOMPARE(defilement, 0);
}

// Makes the application object the widgets need and runs the slots. The moc file is included after
// it because the `Q_OBJECT` class is defined in this source file and not in a header.
QTEST_MAIN(TestFenetre)
#include "tst_fenetre.moc"
