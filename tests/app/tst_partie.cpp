// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games played through the window: letter panels clicked, the end of a
// game with its banner, results line and dialog, the case check, and extracts.
#include "banc_fenetre.h"

#include "app/clavier_lettres.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/memo_liste.h"
#include "play/statut.h"
#include "wordlist/cp1252.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A bench whose default list holds the given lines.
void liste(BancFenetre& banc, const std::string& lignes)
{
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), lignes);
}

// The settings file whose list is the default one of `jeu`, with lines 3 to
// 5 as given and lines 6 to 10 as many as given.
std::string parametres(const QTemporaryDir& jeu, const std::string& l3_a_5, int lignes_vides)
{
    std::string t = QFile::encodeName(jeu.filePath(QStringLiteral("dictionnaires"))).toStdString() +
                    "\r\nmini liste 1461 mots.txt\r\n" + l3_a_5;
    for (int i = 0; i < lignes_vides; ++i)
        t += "\r\n";
    return t;
}

// Starts the game played without a player (partie_pilotee) with `arguments`,
// as if installed in `jeu` with "chat" and "chien" in its default list, for
// a player whose home is `maison`.
bool lancer_partie_pilotee(QProcess& p, const QTemporaryDir& jeu, const QTemporaryDir& maison,
                           const QStringList& arguments)
{
    return ecrire_octets(jeu.filePath(QStringLiteral("dictionnaires/mini liste 1461 mots.txt")), octets("chat;animal\r\nchien;ami\r\n")) &&
           maison.isValid() &&
           demarrer_hors_ecran(p, QStringLiteral(TALVOREEN_PARTIE_PILOTEE),
                               QStringList{jeu.filePath(QStringLiteral("talvoreen"))} + arguments, maison.path());
}

#ifdef Q_OS_UNIX
// Returns the signals the process `pid` ignores ("SigIgn") or catches
// ("SigCgt"), as the system shows them; 0 when it cannot be read.
qulonglong signaux_du_processus(qint64 pid, const char* champ)
{
    QFile etat(QStringLiteral("/proc/%1/status").arg(pid));
    if (!etat.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& ligne : etat.readAll().split('\n'))
        if (ligne.startsWith(QByteArray(champ) + ':'))
            return ligne.mid(qsizetype(std::strlen(champ)) + 1).trimmed().toULongLong(nullptr, 16);
    return 0;
}

qulonglong bit(int signal)
{
    return 1ull << (signal - 1);
}
#endif

} // namespace

class TestPartie : public QObject {
    Q_OBJECT
private slots:
    void partie_gagnee();
    void partie_perdue_data();
    void partie_perdue();
    void fin_de_partie_et_recherche_web();
    void panneau_utilise_et_cliquer_lettre();
    void casse_contredite();
    void changer_de_mot_abandonne_la_partie();
    void choisir_une_liste();
    void longueur_minimale_recharge();
    void mot_et_definition_tres_longs();
    void mot_geant_garde_l_ajustement();
    void extraits_commencant_et_contenant();
    void extrait_joue_puis_annule();
    void extrait_vide();
    void extrait_majuscules_et_caracteres_hors_liste();
    void extrait_decide_par_son_motif_data();
    void extrait_decide_par_son_motif();
    void quitter_pendant_une_chaine_de_victoires();
    void fin_de_session_data();
    void fin_de_session();
    void fin_de_session_pendant_le_demarrage_data();
    void fin_de_session_pendant_le_demarrage();
    void parties_sur_le_disque_des_leur_fin();
    void deux_comptes_sur_une_copie_partagee();
};

void TestPartie::partie_gagnee()
{
    BancFenetre banc;
    liste(banc, "chat;f\xE9lin domestique\r\n");
    TForm1& f = banc.demarrer();
    QCOMPARE(f.findChild<Etiquette*>("Label_masque")->text(), QStringLiteral(" _ _ _ _"));
    QCOMPARE(f.findChild<Etiquette*>("Label3")->text(), QStringLiteral("6"));  // 4 letters x 1.5
    QCOMPARE(f.findChild<Etiquette*>("Label11")->text(), QStringLiteral("4 lettres"));

    QString bandeau, definition;
    bool definition_visible = false;
    banc.repondre([&](QDialog&) {
        bandeau = f.findChild<Etiquette*>("Label5")->text();
        definition = f.findChild<Etiquette*>("Label_definition")->text();
        definition_visible = f.findChild<Etiquette*>("Label_definition")->isVisible() || !f.findChild<Etiquette*>("Label_definition")->isHidden();
        return 1;
    });
    banc.cliquer_lettre('e');
    QCOMPARE(f.findChild<Etiquette*>("Label4")->text(), QStringLiteral(" lettre incorrecte : e"));
    QCOMPARE(f.findChild<Etiquette*>("Label7")->text(), QStringLiteral("1"));
    for (char c : {'c', 'h', 'a'})
        banc.cliquer_lettre(c);
    QCOMPARE(f.findChild<Etiquette*>("Label_masque")->text(), QStringLiteral(" c h a _"));
    QCOMPARE(f.findChild<Etiquette*>("Label6")->text(), QStringLiteral("3"));
    banc.cliquer_lettre('t');

    QCOMPARE(banc.vus.size(), 1);
    QCOMPARE(banc.vus[0].titre, QStringLiteral("Talvoreen "));
    QCOMPARE(banc.vus[0].texte, QString::fromUtf8("\n  Partie gagnée __________________\n\navec : <chat>\n\nfélin domestique\n"));
    QCOMPARE(bandeau, QString::fromUtf8(" Partie gagnée avec <chat> "));
    QCOMPARE(definition, QString::fromUtf8("félin domestique"));
    QVERIFY(definition_visible);
    QCOMPARE(f.findChild<Memo*>("Memo1")->ligne(0), QString::fromUtf8("<chat>=4        \tgagné\t4 ok\t1 faux"));
    // The next word is set up: panels free, banner cleared, definition hidden.
    QCOMPARE(f.findChild<Etiquette*>("Label_masque")->text(), QStringLiteral(" _ _ _ _"));
    QVERIFY(f.findChild<Etiquette*>("Label_definition")->isHidden());
    QCOMPARE(f.findChild<Etiquette*>("Label5")->text(), QString());
    for (Panneau* p : lettres(f))
        QVERIFY(p->isEnabled());
    QVERIFY(f.etat_du_jeu().resultat_partie == "gagn\xE9");
}

void TestPartie::partie_perdue_data()
{
    QTest::addColumn<QByteArray>("liste");
    QTest::addColumn<int>("essais");
    QTest::addColumn<QString>("lettres");
    QTest::addColumn<QString>("bandeau");
    QTest::addColumn<QByteArray>("ligne");  // as saved, in Windows-1252
    QTest::newRow("fifth miss loses with 5 lives")
        << QByteArray("chat;animal\r\n") << 0 << "bdfgi" << QStringLiteral(" Partie perdue avec <chat> ")
        << QByteArray("<chat>=4        \tperdu\t0 ok\t5 faux");
    QTest::newRow("26th press loses even when it uncovers the last letter")
        << QByteArray("chat;animal\r\n") << 4 << "bdefgijklmnopqrsuvwxyzcha" "t"
        << QStringLiteral(" Partie perdue avec <chat> ") << QByteArray("<chat>=4        \tperdu\t4 ok\t22 faux");
    QTest::newRow("accented word shown and logged as drawn, not folded")
        << QByteArray("\xE9t\xE9;saison chaude\r\n") << 0 << "ebdfgi" << QString::fromUtf8(" Partie perdue avec <été> ")
        << QByteArray("<\xE9t\xE9>=3         \tperdu\t1 ok\t5 faux");
}

void TestPartie::partie_perdue()
{
    QFETCH(QByteArray, liste);
    QFETCH(int, essais);
    QFETCH(QString, lettres);
    QFETCH(QByteArray, ligne);
    BancFenetre banc;
    ::liste(banc, liste.toStdString());
    TForm1& f = banc.demarrer();
    f.findChild<GroupeRadio*>("RadioGroup_nb_essais")->setItemIndex(essais);
    QString bandeau;
    banc.repondre([&](QDialog&) {
        bandeau = f.findChild<Etiquette*>("Label5")->text();
        return 1;
    });
    for (QChar c : lettres) {
        QVERIFY(banc.vus.isEmpty());
        banc.cliquer_lettre(c.toLatin1());
    }
    QCOMPARE(banc.vus.size(), 1);
    QVERIFY(banc.vus[0].texte.startsWith(QStringLiteral("\n  Partie perdue ")));
    QTEST(bandeau, "bandeau");
    banc.arreter();
    QCOMPARE(QByteArray::fromStdString(banc.lire(banc.fichier_mem())), ligne + "\r\n");
}

void TestPartie::fin_de_partie_et_recherche_web()
{
    BancFenetre banc;
    liste(banc, "chat;animal\r\n");
    TForm1& f = banc.demarrer();
    banc.repondre(2);  // "Recherche WEB du mot": no confirmation
    for (char c : {'c', 'h', 'a', 't'})
        banc.cliquer_lettre(c);
    QCOMPARE(banc.vus.size(), 1);
    QCOMPARE(banc.lances.size(), 1);
    QCOMPARE(banc.lances[0].cible, QString::fromUtf8("https://www.bing.com/search?q=définition+chat"));

    banc.repondre(3);                // "Quitter"
    banc.repondre(dialogues::Non);   // ... not confirmed
    for (char c : {'c', 'h', 'a', 't'})
        banc.cliquer_lettre(c);
    QCOMPARE(banc.vus.size(), 3);
    QCOMPARE(banc.vus[2].texte, QStringLiteral("  Quitter ?\n"));
    QCOMPARE(f.findChild<Memo*>("Memo1")->nombre_lignes(), 2);
}

void TestPartie::panneau_utilise_et_cliquer_lettre()
{
    BancFenetre banc;
    liste(banc, "anticonstitutionnellement;long\r\n");
    TForm1& f = banc.demarrer();
    banc.cliquer_lettre('n');
    Panneau* n = lettres(f)[13];
    QVERIFY(!n->isEnabled());
    QCOMPARE(n->couleur(), QColor(253, 137, 88));
    QCOMPARE(f.etat_du_jeu().lettres_restantes, 25);
    // The player cannot click it again ...
    QTest::mouseClick(n, Qt::LeftButton);
    QCOMPARE(f.etat_du_jeu().lettres_restantes, 25);
    QCOMPARE(f.etat_du_jeu().nb_reussis, 1);
    // ... the program can, and the press counts again in full.
    f.CliquerLettre('N');
    QCOMPARE(f.etat_du_jeu().lettres_restantes, 24);
    QCOMPARE(f.etat_du_jeu().nb_reussis, 2);
    QCOMPARE(f.etat_du_jeu().lettres_trouvees, std::string("nn"));
    // Characters without a panel press nothing.
    for (char c : {'\xE9', ' ', '7', '-'})
        f.CliquerLettre(c);
    QCOMPARE(f.etat_du_jeu().lettres_restantes, 24);
}

void TestPartie::casse_contredite()
{
    BancFenetre banc;
    liste(banc, "\xE0;pr\xE9position\r\n");  // no ASCII letter: judged upper case
    TForm1& f = banc.demarrer();
    QCOMPARE(f.findChild<Etiquette*>("Label1")->text(), QStringLiteral("TALVOREEN"));
    QCOMPARE(lettres(f)[0]->caption(), QStringLiteral("A"));
    banc.cliquer_lettre('A');
    QCOMPARE(banc.vus.size(), 1);
    QCOMPARE(banc.vus[0].titre, QStringLiteral("Erreur"));
    QCOMPARE(banc.vus[0].texte,
             QString::fromUtf8("  Il semble que le dictionnaire mini liste 1461 mots.txt\n\n  soit en MINUSCULE \n\n"
                               "   Veuillez passer en minuscule ...\n"));
    QVERIFY(!lettres(f)[0]->isEnabled());
    QCOMPARE(f.etat_du_jeu().lettres_restantes, 25);
    QCOMPARE(f.etat_du_jeu().nb_rates, 0);
}

void TestPartie::changer_de_mot_abandonne_la_partie()
{
    BancFenetre banc;
    liste(banc, "chat;animal\r\n");
    TForm1& f = banc.demarrer();
    banc.cliquer_lettre('c');
    QTest::mouseClick(f.findChild<Panneau*>("Panel_tirage_new_mot"), Qt::LeftButton);
    QVERIFY(banc.vus.isEmpty());
    QCOMPARE(f.findChild<Memo*>("Memo1")->nombre_lignes(), 0);
    QCOMPARE(f.etat_du_jeu().lettres_restantes, 26);
    QCOMPARE(f.findChild<Panneau*>("Panel_tirage_new_mot")->couleur(), lettres(f)[0]->couleur());
}

void TestPartie::choisir_une_liste()
{
    BancFenetre banc;
    liste(banc, "chat;animal\r\n");
    const QString autre = banc.ecrire(QStringLiteral("autres/LISTE MAJ.txt"), "MAISON;logis\r\n");
    TForm1& f = banc.demarrer();

    banc.repondre(0);  // cancelled: nothing changes
    QTest::mouseClick(f.findChild<QPushButton*>("SpeedButton1"), Qt::LeftButton);
    QCOMPARE(f.etat_du_jeu().mot_tire, std::string("chat"));

    banc.choisir_fichier(autre);
    QTest::mouseClick(f.findChild<QPushButton*>("SpeedButton1"), Qt::LeftButton);
    QCOMPARE(f.etat_du_jeu().mot_tire, std::string("MAISON"));
    QCOMPARE(f.findChild<Etiquette*>("Label15")->text(), QStringLiteral("LISTE MAJ.txt"));
    QCOMPARE(f.findChild<Etiquette*>("Label1")->text(), QStringLiteral("TALVOREEN"));
    QCOMPARE(lettres(f)[25]->caption(), QStringLiteral("Z"));
    QCOMPARE(f.findChild<Etiquette*>("Label_masque")->text(), QStringLiteral(" _ _ _ _ _ _"));
    QVERIFY(banc.lire(banc.fichier_ini()).rfind(banc.dossier_octets("autres") + "\r\nLISTE MAJ.txt\r\n", 0) == 0);
}

void TestPartie::longueur_minimale_recharge()
{
    BancFenetre banc;
    liste(banc, "chat;animal\r\npomme de terre;tubercule\r\n\xC3\xA9t\xC3\xA9;saison\r\n");
    TForm1& f = banc.demarrer();
    QCOMPARE(f.etat_du_jeu().liste_mots.size(), std::size_t(3));
    f.findChild<GroupeRadio*>("RadioGroup_longueur_mot")->setItemIndex(3);  // ">= 9 lettres"
    QCOMPARE(f.etat_du_jeu().liste_mots.size(), std::size_t(1));
    QCOMPARE(f.etat_du_jeu().mot_tire, std::string("pomme de terre"));
    QCOMPARE(f.findChild<Etiquette*>("Label14")->text(), QStringLiteral(" 1 mots ou expressions"));
    QCOMPARE(f.findChild<Etiquette*>("Label11")->text(), QStringLiteral("12 lettres"));
    QCOMPARE(f.findChild<Etiquette*>("Label_masque")->text(), QStringLiteral(" _ _ _ _ _   _ _   _ _ _ _ _"));
    // The same item again reloads nothing: the list changed on disk is not
    // read.
    liste(banc, "hippopotame\r\nrhinoc\xE9ros\r\n");
    f.findChild<GroupeRadio*>("RadioGroup_longueur_mot")->setItemIndex(3);
    QCOMPARE(f.etat_du_jeu().liste_mots.size(), std::size_t(1));
    QCOMPARE(f.findChild<Etiquette*>("Label14")->text(), QStringLiteral(" 1 mots ou expressions"));
}

void TestPartie::mot_et_definition_tres_longs()
{
    BancFenetre banc;
    const std::string mot(300, 'a');
    liste(banc, mot + ";" + std::string(2000, 'd') + "\r\n");
    TForm1& f = banc.demarrer();
    QCOMPARE(f.findChild<Etiquette*>("Label11")->text(), QStringLiteral("300 lettres"));
    // The fitting rule ends, at a small size, for a mask that cannot fit.
    QVERIFY(f.findChild<Etiquette*>("Label_masque")->font().pointSize() > 0);
    QVERIFY(f.findChild<Etiquette*>("Label_masque")->font().pointSize() < 50);
    QVERIFY(f.findChild<Etiquette*>("Label_definition")->font().pointSize() > 0);
    banc.repondre(1);
    banc.cliquer_lettre('a');
    QCOMPARE(banc.vus.size(), 1);
    QVERIFY(f.findChild<Etiquette*>("Label5")->font().pointSize() > 0);
}

// A word far too long for the window ends at the same size and place as
// measuring the whole mask would give.
void TestPartie::mot_geant_garde_l_ajustement()
{
    BancFenetre banc;
    std::string mot;
    for (int i = 0; i < 100000; ++i)
        mot += char('a' + i % 7);
    liste(banc, mot + ";" + std::string(50000, 'd') + "\r\n");
    TForm1& f = banc.demarrer();
    banc.cliquer_lettre('b');
    for (Etiquette* e : {f.findChild<Etiquette*>("Label_masque"), f.findChild<Etiquette*>("Label_definition")}) {
        const QString affiche = Etiquette::texte_affiche(e->text());
        const int depart = e == f.findChild<Etiquette*>("Label_masque") ? 50 : 20;
        const int pas = e == f.findChild<Etiquette*>("Label_masque") ? 5 : 2;
        QFont police = e->font();
        const Ajustement exact = ajuster_taille(f.width(), depart, pas, [&](int taille) {
            police.setPointSize(taille);
            return qint64(QFontMetrics(police).horizontalAdvance(affiche));
        });
        QCOMPARE(e->font().pointSize(), exact.taille);
        QVERIFY2(qAbs(e->gauche() - exact.gauche) <= 1, qPrintable(QString::number(e->gauche() - exact.gauche)));
    }
    QCOMPARE(f.findChild<Etiquette*>("Label11")->text(), QStringLiteral("100000 lettres"));
}

void TestPartie::extraits_commencant_et_contenant()
{
    BancFenetre banc;
    liste(banc, "abaisser;baisser\r\nabb\xE9;religieux\r\nAbel;pr\xE9nom\r\ncabane;abri\r\n\xE9t\xE9;saison\r\n");
    TForm1& f = banc.demarrer();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));

    QTest::mouseClick(f.findChild<QPushButton*>("Button3"), Qt::LeftButton);
    QVERIFY(f.findChild<Panneau*>("Panel2")->isVisible());
    QCOMPARE(f.findChild<Panneau*>("Panel2")->pos(), QPoint((f.frameGeometry().width() - 761) / 2, 208));
    QCOMPARE(f.findChild<Etiquette*>("Label23")->text(), f.findChild<Etiquette*>("Label15")->text());

    f.findChild<ChampTexte*>("Edit_commencant_par")->setFocus();
    QTest::keyClicks(f.findChild<ChampTexte*>("Edit_commencant_par"), QStringLiteral("ab"));
    QTest::keyClick(f.findChild<ChampTexte*>("Edit_commencant_par"), Qt::Key_Return);
    QCOMPARE(f.findChild<MemoListe*>("Memo2")->toPlainText(), QString::fromUtf8("abaisser\nabbé"));
    QCOMPARE(f.findChild<Etiquette*>("Label24")->text(), QStringLiteral("n = 2"));
    QVERIFY(!f.findChild<QPushButton*>("Button_extrait")->isEnabled());
    QCOMPARE(f.findChild<ChampTexte*>("Edit_commencant_par")->text(), QStringLiteral("ab"));

    // Entering the other field empties the first and enables the button.
    f.findChild<ChampTexte*>("Edit_contenant")->setFocus();
    QCOMPARE(f.findChild<ChampTexte*>("Edit_commencant_par")->text(), QString());
    QVERIFY(f.findChild<QPushButton*>("Button_extrait")->isEnabled());
    QTest::keyClicks(f.findChild<ChampTexte*>("Edit_contenant"), QStringLiteral("ab"));
    QTest::mouseClick(f.findChild<QPushButton*>("Button_extrait"), Qt::LeftButton);
    QCOMPARE(f.findChild<MemoListe*>("Memo2")->toPlainText(), QString::fromUtf8("abaisser\nabbé\ncabane"));

    f.findChild<ChampTexte*>("Edit_contenant")->setText(QStringLiteral("e"));
    QTest::mouseClick(f.findChild<QPushButton*>("Button_extrait"), Qt::LeftButton);
    QCOMPARE(f.findChild<MemoListe*>("Memo2")->toPlainText(), QString::fromUtf8("abaisser\nAbel\ncabane"));
    QCOMPARE(f.findChild<Etiquette*>("Label24")->text(), QStringLiteral("n = 3"));

    // Tab passes through the extract on its way, before and after an edit.
    for (bool edition : {false, true}) {
        if (edition) {
            f.findChild<MemoListe*>("Memo2")->setFocus();
            QTest::keyClick(f.focusWidget(), Qt::Key_X);
            QVERIFY(f.findChild<MemoListe*>("Memo2")->en_edition());
        }
        f.findChild<QPushButton*>("Button_extrait")->setFocus();
        QTest::keyClick(f.focusWidget(), Qt::Key_Tab);
        QVERIFY(f.findChild<MemoListe*>("Memo2")->hasFocus());
        QTest::keyClick(f.focusWidget(), Qt::Key_Tab);
        QCOMPARE(f.focusWidget(), f.findChild<QWidget*>("Button_jouer_avec_extrait"));
    }
}

void TestPartie::extrait_joue_puis_annule()
{
    BancFenetre banc;
    liste(banc, "abaisser;baisser\r\ncabane;abri\r\nchat;animal\r\n");
    TForm1& f = banc.demarrer();
    f.Button3Click();
    f.findChild<ChampTexte*>("Edit_contenant")->setText(QStringLiteral(" ab "));
    f.Button_extraitClick(f.findChild<QPushButton*>("Button_extrait"));
    QCOMPARE(f.findChild<Etiquette*>("Label24")->text(), QStringLiteral("n = 2"));

    QTest::mouseClick(f.findChild<QPushButton*>("Button_jouer_avec_extrait"), Qt::LeftButton);
    QVERIFY(f.etat_du_jeu().mode_extrait);
    QVERIFY(f.findChild<Panneau*>("Panel2")->isHidden());
    QCOMPARE(f.findChild<Etiquette*>("Label15")->text(), QStringLiteral("mini liste 1461 mots.txt extrait contenant < ab >   n = 2  mots"));
    QCOMPARE(f.etat_du_jeu().motif_extrait, std::string("ab"));
    QVERIFY(f.etat_du_jeu().mot_tire == "abaisser" || f.etat_du_jeu().mot_tire == "cabane");
    // First word: the pattern pressed twice, the hits of the second pass counted.
    QCOMPARE(f.etat_du_jeu().lettres_restantes, 22);
    QCOMPARE(f.etat_du_jeu().nb_reussis, 2);
    QVERIFY(f.etat_du_jeu().definition_mot.empty());

    // Later words: one pass.
    QTest::mouseClick(f.findChild<Panneau*>("Panel_tirage_new_mot"), Qt::LeftButton);
    QCOMPARE(f.etat_du_jeu().lettres_restantes, 24);
    QCOMPARE(f.etat_du_jeu().nb_reussis, 2);
    QVERIFY(f.findChild<Etiquette*>("Label_masque")->text().contains(QLatin1Char('a')));

    // "X" keeps the extract; "annuler" returns to the whole list.
    f.Button3Click();
    QTest::mouseClick(f.findChild<Panneau*>("Panel3"), Qt::LeftButton);
    QVERIFY(f.findChild<Panneau*>("Panel2")->isHidden());
    QVERIFY(f.etat_du_jeu().mode_extrait);
    f.Button3Click();
    QTest::mouseClick(f.findChild<QPushButton*>("Button_annuler"), Qt::LeftButton);
    QVERIFY(!f.etat_du_jeu().mode_extrait);
    QCOMPARE(f.findChild<Etiquette*>("Label15")->text(), QStringLiteral("mini liste 1461 mots.txt"));
    QCOMPARE(f.etat_du_jeu().lettres_restantes, 26);
    QCOMPARE(f.findChild<MemoListe*>("Memo2")->toPlainText(), QStringLiteral("abaisser\ncabane"));

    // A list load ends extract mode.
    f.Button_jouer_avec_extraitClick(f.findChild<QPushButton*>("Button_jouer_avec_extrait"));
    QVERIFY(f.etat_du_jeu().mode_extrait);
    f.findChild<GroupeRadio*>("RadioGroup_longueur_mot")->setItemIndex(1);
    QVERIFY(!f.etat_du_jeu().mode_extrait);
    QVERIFY(f.etat_du_jeu().motif_extrait.empty());
    // The load refilled liste_extrait; the panel still shows the extract.
    QCOMPARE(f.etat_du_jeu().liste_extrait.size(), std::size_t(3));
    f.Button3Click();
    f.findChild<MemoListe*>("Memo2")->repaint();
    QCOMPARE(f.findChild<MemoListe*>("Memo2")->toPlainText(), QStringLiteral("abaisser\ncabane"));
}

void TestPartie::extrait_vide()
{
    BancFenetre banc;
    liste(banc, "chat;animal\r\n");
    TForm1& f = banc.demarrer();
    f.Button3Click();
    f.findChild<ChampTexte*>("Edit_commencant_par")->setText(QStringLiteral("zz"));
    f.Button_extraitClick(f.findChild<QPushButton*>("Button_extrait"));
    QCOMPARE(f.findChild<Etiquette*>("Label24")->text(), QStringLiteral("n = 0"));
    QCOMPARE(f.findChild<MemoListe*>("Memo2")->toPlainText(), QString());
    f.Button_jouer_avec_extraitClick(f.findChild<QPushButton*>("Button_jouer_avec_extrait"));
    // Nothing to draw: the error message, then a case message for each of the
    // four presses of the pattern (two passes of "zz").
    QVERIFY(banc.vus.size() >= 1);
    QVERIFY(banc.vus[0].texte.startsWith(QStringLiteral("Erreur :\n\npas de mots ou fichier inexistant \n\n<")));
    QVERIFY(banc.vus[0].texte.endsWith(QStringLiteral(">\n\n nb mots = 1")));
    QCOMPARE(banc.vus.size(), 5);
    QVERIFY(f.etat_du_jeu().mot_tire.empty());
    QCOMPARE(f.findChild<Etiquette*>("Label_masque")->text(), QString());
}

void TestPartie::extrait_majuscules_et_caracteres_hors_liste()
{
    BancFenetre banc;
    liste(banc, "ABRI;refuge\r\nCABANE;abri\r\n");
    TForm1& f = banc.demarrer();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.Button3Click();
    f.findChild<ChampTexte*>("Edit_commencant_par")->setFocus();
    QTest::keyClicks(f.findChild<ChampTexte*>("Edit_commencant_par"), QStringLiteral("ab"));
    QKeyEvent e_aigu(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("é"));
    QApplication::sendEvent(f.findChild<ChampTexte*>("Edit_commencant_par"), &e_aigu);
    QCOMPARE(f.findChild<ChampTexte*>("Edit_commencant_par")->text(), QString::fromUtf8("ABé"));

    // A character the list's encoding cannot hold matches nothing.
    f.findChild<ChampTexte*>("Edit_commencant_par")->setText(QString::fromUtf8("AB\u4e2d"));
    f.Button_extraitClick(f.findChild<QPushButton*>("Button_extrait"));
    QCOMPARE(f.findChild<Etiquette*>("Label24")->text(), QStringLiteral("n = 0"));
    // Blanks only: ignored.
    f.findChild<ChampTexte*>("Edit_commencant_par")->setText(QStringLiteral("   "));
    f.Button_extraitClick(f.findChild<QPushButton*>("Button_extrait"));
    QCOMPARE(f.findChild<Etiquette*>("Label24")->text(), QStringLiteral("n = 0"));
    f.findChild<ChampTexte*>("Edit_commencant_par")->setText(QString(1000, QLatin1Char('A')));
    f.Button_extraitClick(f.findChild<QPushButton*>("Button_extrait"));
    QCOMPARE(f.findChild<Etiquette*>("Label24")->text(), QStringLiteral("n = 0"));
}

// A game decided by the pattern's own presses was never the player's; it
// gets one dialog and one line. A pattern of 13 letters spends the first
// word's 26 presses in its two passes, but each later word gets one pass and
// leaves 13 presses to play: play goes on in the extract. A one-word extract
// whose word holds only the pattern's letters would win itself at every
// draw: play goes back to the whole list.
void TestPartie::extrait_decide_par_son_motif_data()
{
    QTest::addColumn<std::string>("liste_du_jeu");
    QTest::addColumn<QString>("motif");
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<bool>("reste_dans_l_extrait");
    QTest::addColumn<int>("lettres_restantes");
    QTest::addColumn<QString>("masque");  // of the word played next in the extract
    QTest::newRow("won by the presses made for every word: the whole list comes back")
        << std::string("chat;animal\r\nchien;ami\r\nloup;sauvage\r\n") << QStringLiteral("chat")
        << QString::fromUtf8("<chat>=4        \tgagné\t4 ok\t0 faux") << false << 26 << QString();
    QTest::newRow("lost by the second pass: the next word is played with 13 presses left")
        << std::string("dangereusement;avec danger\r\nchien;ami\r\nloup;sauvage\r\n")
        << QStringLiteral("dangereusemen") << QStringLiteral("<dangereusement>=14\tperdu\t13 ok\t0 faux") << true << 13
        << QStringLiteral(" d a n g e r e u s e m e n _");
    QTest::newRow("lost in the middle of the second pass: its rest is not pressed on the next word")
        << std::string("anticonstitutionnellement;contre\r\nchien;ami\r\n") << QStringLiteral("anticonstituti")
        << QStringLiteral("<anticonstitutionnellement>=25\tperdu\t12 ok\t0 faux") << true << 12
        << QStringLiteral(" a n t i c o n s t i t u t i o n n _ _ _ _ _ _ n t");
}

void TestPartie::extrait_decide_par_son_motif()
{
    QFETCH(std::string, liste_du_jeu);
    QFETCH(QString, motif);
    QFETCH(QString, ligne);
    QFETCH(bool, reste_dans_l_extrait);
    QFETCH(int, lettres_restantes);
    BancFenetre banc;
    liste(banc, liste_du_jeu);
    TForm1& f = banc.demarrer();
    f.findChild<ChampTexte*>("Edit_commencant_par")->setText(motif);
    f.Button_extraitClick(f.findChild<QPushButton*>("Button_extrait"));
    QCOMPARE(f.findChild<Etiquette*>("Label24")->text(), QStringLiteral("n = 1"));
    banc.repondre(1);  // "Continuer"
    f.Button_jouer_avec_extraitClick(f.findChild<QPushButton*>("Button_jouer_avec_extrait"));

    QCOMPARE(banc.vus.size(), 1);
    QCOMPARE(f.findChild<Memo*>("Memo1")->nombre_lignes(), 1);
    QCOMPARE(f.findChild<Memo*>("Memo1")->ligne(0), ligne);
    QCOMPARE(f.etat_du_jeu().mode_extrait, reste_dans_l_extrait);
    QCOMPARE(f.findChild<Etiquette*>("Label15")->text().startsWith(QStringLiteral("mini liste 1461 mots.txt extrait")), reste_dans_l_extrait);
    QCOMPARE(f.etat_du_jeu().lettres_restantes, lettres_restantes);
    if (reste_dans_l_extrait) {
        // The extract's word again, its pattern's letters pressed once.
        QFETCH(QString, masque);
        QCOMPARE(f.findChild<Etiquette*>("Label_masque")->text(), masque);
        QCOMPARE(f.etat_du_jeu().nb_rates, 0);
        QVERIFY(f.etat_du_jeu().resultat_partie.empty());
    } else {
        QVERIFY(f.etat_du_jeu().lettres_trouvees.empty());
    }
}

// "Quitter" then "&Oui" in the dialog of a game won by itself: the program
// ends, and the log holds that game's line.
void TestPartie::quitter_pendant_une_chaine_de_victoires()
{
    QTemporaryDir jeu, maison;
    QVERIFY(jeu.isValid() && maison.isValid());
    QDir(jeu.path()).mkdir(QStringLiteral("dictionnaires"));
    {
        QFile l(jeu.filePath(QStringLiteral("dictionnaires/mini liste 1461 mots.txt")));
        QVERIFY(l.open(QIODevice::WriteOnly));
        l.write("chat;animal\r\nchien;ami\r\n");
    }
    const PartiePilotee p = jouer_partie_pilotee(
        QStringLiteral(TALVOREEN_PARTIE_PILOTEE), {jeu.filePath(QStringLiteral("talvoreen")), QStringLiteral("chat")},
        maison.path());
    QVERIFY2(p.finie, "the program did not end");
    QCOMPARE(p.code, 0);
    QCOMPARE(p.sortie, QByteArray("1"));
    QFile mem(jeu.filePath(QStringLiteral("mem_1.txt")));
    QVERIFY(mem.open(QIODevice::ReadOnly));
    QCOMPARE(mem.readAll(), QByteArray("<chat>=4        \tgagn\xE9\t4 ok\t0 faux\r\n"));
}

void TestPartie::fin_de_session_data()
{
#ifndef Q_OS_UNIX
    QSKIP("signals are POSIX's: a Windows session's end is the desktop test fin_de_session_sous_une_boite");
#else
    QTest::addColumn<QList<int>>("signaux");
    QTest::addColumn<bool>("nohup");
    QTest::newRow("SIGTERM: logout or shutdown") << QList<int>{SIGTERM} << false;
    QTest::newRow("SIGHUP: its terminal closed") << QList<int>{SIGHUP} << false;
    QTest::newRow("SIGINT: Ctrl+C") << QList<int>{SIGINT} << false;
    QTest::newRow("SIGTERM twice") << QList<int>{SIGTERM, SIGTERM} << false;
    QTest::newRow("under nohup, SIGHUP stays ignored") << QList<int>{SIGHUP, SIGTERM} << true;
#endif
}

// The session ends after a finished game: the program closes as by its
// close box, the log and then the settings saved.
void TestPartie::fin_de_session()
{
#ifndef Q_OS_UNIX
    QSKIP("signals are POSIX's: a Windows session's end is the desktop test fin_de_session_sous_une_boite");
#else
    QFETCH(QList<int>, signaux);
    QFETCH(bool, nohup);
    QTemporaryDir jeu, maison;
    QVERIFY(ecrire_octets(jeu.filePath(QStringLiteral("mem_1.txt")), octets("ancienne partie\r\n")));
    // As an older copy left them, five lines: a close writes all ten.
    QVERIFY(ecrire_octets(jeu.filePath(QStringLiteral("talvoreen.ini")), octets(parametres(jeu, "0\r\n3\r\n11597567\r\n", 0))));
    QProcess p;
    if (nohup)
        p.setChildProcessModifier([] { ::signal(SIGHUP, SIG_IGN); });
    QVERIFY(lancer_partie_pilotee(p, jeu, maison, {QStringLiteral("chat"), QStringLiteral("continuer")}));
    QVERIFY(QTest::qWaitFor([&] { return p.canReadLine() || p.state() == QProcess::NotRunning; }, 30000));
    QCOMPARE(p.readLine(), QByteArray("pret\n"));
    if (nohup)
        QVERIFY(signaux_du_processus(p.processId(), "SigIgn") & bit(SIGHUP));

    for (const int s : std::as_const(signaux))
        QCOMPARE(::kill(pid_t(p.processId()), s), 0);
    QVERIFY2(attendre_la_fin(p), "the program did not end");
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(p.readAllStandardOutput(), QByteArray("1\n"));
    QFile mem(jeu.filePath(QStringLiteral("mem_1.txt")));
    QVERIFY(mem.open(QIODevice::ReadOnly));
    QCOMPARE(mem.readAll(), QByteArray("ancienne partie\r\n<chat>=4        \tgagn\xE9\t4 ok\t0 faux\r\n"));
    QFile ini(jeu.filePath(QStringLiteral("talvoreen.ini")));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QCOMPARE(ini.readAll(), QByteArray::fromStdString(parametres(jeu, "0\r\n3\r\n11597567\r\n", 5)));
#endif
}

void TestPartie::fin_de_session_pendant_le_demarrage_data()
{
    QTest::addColumn<bool>("fichier_vide");
    QTest::addColumn<std::string>("nom_liste");
    QTest::addColumn<std::string>("lignes_3_a_5");
    QTest::addColumn<std::string>("lignes_3_a_5_ecrites");
    // The bad line is replaced by the window's value; the line after it,
    // never restored, stays the player's.
    QTest::newRow("line 4 no number: the error box")
        << false << std::string("mini liste 1461 mots.txt") << std::string("0\r\nx\r\n255\r\n")
        << std::string("0\r\n3\r\n255\r\n");
    QTest::newRow("saved list missing: the list chooser, lines 3 to 5 kept")
        << false << std::string("absente.txt") << std::string("2\r\n1\r\n255\r\n") << std::string("2\r\n1\r\n255\r\n");
    QTest::newRow("zero-byte settings file: the list chooser, empty lines kept")
        << true << std::string() << std::string() << std::string();
}

// The session ends while a dialog of the start-up is up, before the window
// was ever shown: the program closes with its saves instead of showing it,
// and the settings it never got to restore are written back as they were.
void TestPartie::fin_de_session_pendant_le_demarrage()
{
#ifndef Q_OS_UNIX
    QSKIP("signals are POSIX's: a Windows session's end is the desktop test fin_de_session_sous_une_boite");
#else
    QFETCH(bool, fichier_vide);
    QFETCH(std::string, nom_liste);
    QFETCH(std::string, lignes_3_a_5);
    QFETCH(std::string, lignes_3_a_5_ecrites);
    QTemporaryDir jeu, maison;
    QVERIFY(ecrire_octets(jeu.filePath(QStringLiteral("dictionnaires/mini liste 1461 mots.txt")), octets("chat;animal\r\n")));
    const std::string dossier = QFile::encodeName(jeu.filePath(QStringLiteral("dictionnaires"))).toStdString();
    const std::string lignes_1_et_2 = dossier + "\r\n" + nom_liste + "\r\n";
    QVERIFY(ecrire_octets(jeu.filePath(QStringLiteral("talvoreen.ini")), octets(fichier_vide ? std::string() : lignes_1_et_2 + lignes_3_a_5)));
    QVERIFY(QFile::copy(QStringLiteral(TALVOREEN_EXECUTABLE), jeu.filePath(QStringLiteral("talvoreen"))));
    QProcess p;
    QVERIFY(demarrer_hors_ecran(p, jeu.filePath(QStringLiteral("talvoreen")), {}, maison.path()));
    // The window watches the session from before its start-up runs.
    QVERIFY(QTest::qWaitFor([&p] { return signaux_du_processus(p.processId(), "SigCgt") & bit(SIGTERM); }, 30000));
    QCOMPARE(::kill(pid_t(p.processId()), SIGTERM), 0);

    QVERIFY2(attendre_la_fin(p), "the window was shown after the session ended");
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QFile ini(jeu.filePath(QStringLiteral("talvoreen.ini")));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    // Ten lines; an empty file's lines 1 and 2 stay empty too.
    QByteArray attendu = QByteArray::fromStdString(fichier_vide ? std::string() : lignes_1_et_2 + lignes_3_a_5_ecrites);
    while (attendu.count('\n') < 10)
        attendu += "\r\n";
    QCOMPARE(ini.readAll(), attendu);
#endif
}

// Every finished game reaches the disk as it ends: a process killed after
// three games (no close, no saves) leaves their three lines, the bytes a
// close would have written (the old log's last line had no line end).
void TestPartie::parties_sur_le_disque_des_leur_fin()
{
    QTemporaryDir jeu, maison;
    QVERIFY(ecrire_octets(jeu.filePath(QStringLiteral("mem_1.txt")), octets("ancienne partie")));
    QProcess p;
    QVERIFY(ecrire_octets(jeu.filePath(QStringLiteral("dictionnaires/mini liste 1461 mots.txt")), octets("chat;animal\r\n")));
    QVERIFY(demarrer_hors_ecran(p, QStringLiteral(TALVOREEN_PARTIE_PILOTEE),
                                {jeu.filePath(QStringLiteral("talvoreen")), QString(), QStringLiteral("continuer"),
                                 QStringLiteral("parties=3")},
                                maison.path()));
    // Its lines end in CR LF on Windows.
    p.setTextModeEnabled(true);
    QVERIFY(QTest::qWaitFor([&] { return p.canReadLine() || p.state() == QProcess::NotRunning; }, 30000));
    QCOMPARE(p.readLine(), QByteArray("pret\n"));
    QVERIFY(QTest::qWaitFor([&] { return p.canReadLine() || p.state() == QProcess::NotRunning; }, 30000));
    QCOMPARE(p.readLine(), QByteArray("joue\n"));
    p.kill();
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::CrashExit);

    // A, C and H hit; B, D, E, F, G and I miss, the sixth miss ending the game.
    const QByteArray ligne("\r\n<chat>=4        \tperdu\t3 ok\t6 faux");
    QFile mem(jeu.filePath(QStringLiteral("mem_1.txt")));
    QVERIFY(mem.open(QIODevice::ReadOnly));
    QCOMPARE(mem.readAll(), "ancienne partie" + ligne + ligne + ligne);
}

// A copy in a folder every account of the machine writes, played by two
// accounts at once (the other one played by root through setpriv): each
// account's game ends once it has played, and the log keeps every game
// either played, byte for byte. A start refused while the other account
// plays says so, and is played again once that game is closed.
void TestPartie::deux_comptes_sur_une_copie_partagee()
{
#ifndef Q_OS_LINUX
    QSKIP("another account is played through setpriv, on Linux");
#else
    if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("another account is played by root through setpriv");
    QTemporaryDir jeu, maison, maison_autre, execution, execution_autre;
    QVERIFY(ecrire_octets(jeu.filePath(QStringLiteral("mem_1.txt")), octets("ancienne partie\r\n")));
    QVERIFY(ecrire_octets(jeu.filePath(QStringLiteral("dictionnaires/mini liste 1461 mots.txt")), octets("chat;animal\r\n")));
    // The folder and the log every account writes: a game replaces the log
    // with the same permissions.
    QCOMPARE(::chmod(QFile::encodeName(jeu.path()).constData(), 0777), 0);
    QCOMPARE(::chmod(QFile::encodeName(jeu.filePath(QStringLiteral("mem_1.txt"))).constData(), 0666), 0);
    for (const QTemporaryDir* d : {&maison_autre, &execution_autre})
        QCOMPARE(::chown(QFile::encodeName(d->path()).constData(), 65534, 65534), 0);
    const QStringList arguments{jeu.filePath(QStringLiteral("talvoreen")), QString(), QStringLiteral("continuer"),
                                QStringLiteral("parties=1")};
    const auto demarrer = [&](QProcess& p, bool autre_compte) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), (autre_compte ? maison_autre : maison).path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), (autre_compte ? execution_autre : execution).path());
        p.setProcessEnvironment(env);
        if (autre_compte)
            p.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                                           QStringLiteral("--clear-groups"),
                                                           QStringLiteral(TALVOREEN_PARTIE_PILOTEE)} +
                                                   arguments);
        else
            p.start(QStringLiteral(TALVOREEN_PARTIE_PILOTEE), arguments);
        return p.waitForStarted();
    };
    // Returns whether the game played its game and stays open.
    const auto a_joue = [](QProcess& p) {
        for (const QByteArray& attendu : {QByteArray("pret\n"), QByteArray("joue\n")}) {
            if (!QTest::qWaitFor([&] { return p.canReadLine() || p.state() == QProcess::NotRunning; }, 30000) ||
                p.readLine() != attendu)
                return false;
        }
        return true;
    };
    const auto fermer = [](QProcess& p) {
        return ::kill(pid_t(p.processId()), SIGTERM) == 0 && attendre_la_fin(p) && p.exitCode() == 0;
    };

    QProcess a, b;
    QVERIFY(demarrer(a, false));
    QVERIFY(a_joue(a));
    // What the other account's game draws, told apart in the log.
    QVERIFY(ecrire_octets(jeu.filePath(QStringLiteral("dictionnaires/mini liste 1461 mots.txt")), octets("chien;ami\r\n")));
    QVERIFY(demarrer(b, true));
    const bool deux_fenetres = a_joue(b);
    if (deux_fenetres) {
        QVERIFY(fermer(b));
    } else {
        QVERIFY(attendre_la_fin(b));
        QCOMPARE(b.exitCode(), 1);
        const QString erreurs = QString::fromLocal8Bit(b.readAllStandardError());
        QVERIFY2(erreurs.startsWith(QStringLiteral("talvoreen : ")) && erreurs.contains(QStringLiteral("autre compte")) &&
                     erreurs.contains(jeu.path()),
                 qPrintable(erreurs));
    }
    QVERIFY(fermer(a));
    if (!deux_fenetres) {
        QVERIFY(demarrer(b, true));
        QVERIFY2(a_joue(b), b.readAllStandardError().constData());
        QVERIFY(fermer(b));
    }
    QFile mem(jeu.filePath(QStringLiteral("mem_1.txt")));
    QVERIFY(mem.open(QIODevice::ReadOnly));
    QCOMPARE(mem.readAll(), QByteArray("ancienne partie\r\n<chat>=4        \tperdu\t3 ok\t6 faux\r\n"
                                       "<chien>=5       \tperdu\t4 ok\t7 faux\r\n"));
#endif
}

QTEST_MAIN(TestPartie)
#include "tst_partie.moc"
