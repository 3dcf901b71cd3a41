// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as a screen reader gets it: every control named, the word told
// by none until the game ends, the letters as buttons that say whether they
// were played and how, the mask letter by letter, what the current letter
// tells of a new word and the letter just guessed of the game, and the
// end-of-game dialog's message and buttons. A press a screen reader asks for
// counts only while the game it was asked in goes on and no dialog is up.
#include "banc_fenetre.h"

#include "app/clavier_lettres.h"
#include "app/disposition.h"
#include "platform/widgets/controles.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class TestAccessibiliteFenetre : public QObject {
    Q_OBJECT
private slots:
    void chaque_controle_a_un_nom();
    void le_mot_reste_cache();
    void une_partie_lue();
    void une_partie_un_dialogue_data();
    void une_partie_un_dialogue();
    void pression_pendant_le_message_de_casse();
};

namespace {

// Asks for the press of a letter as a screen reader does: the action
// returns at once, the press comes from the event loop.
void presser_par_le_lecteur(TForm1& f, char lettre)
{
    Panneau* p = lettres(f).at(lettre - 'a');
    QAccessibleActionInterface* action = QAccessible::queryAccessibleInterface(p)->actionInterface();
    QVERIFY(action);
    action->doAction(QAccessibleActionInterface::pressAction());
}

// Stands for the modal loop of a dialog: shown modal as exec() shows it, or
// left unshown (the game's own rule then stands alone), the events handled
// while it is up, then closed with `reponse`.
int tenir_le_dialogue(QDialog& d, bool modal, int reponse)
{
    if (modal) {
        d.setWindowModality(Qt::ApplicationModal);
        d.show();
        if (QApplication::activeModalWidget() != &d)
            qWarning("the dialog is not the modal window");
    }
    QCoreApplication::processEvents();
    d.done(reponse);
    return reponse;
}

} // namespace

void TestAccessibiliteFenetre::chaque_controle_a_un_nom()
{
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), "chat;f\xE9lin\r\n");
    TForm1& f = banc.demarrer();
    // Opened, the extract panel shows its controls; the labels that stay
    // hidden tell nothing (next test).
    f.Button3Click();
    for (const Controle& c : controles_fenetre()) {
        auto* w = client(f)->findChild<QWidget*>(QString::fromUtf8(c.nom));
        QVERIFY2(w, c.nom);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(i, c.nom);
        if (w->isVisibleTo(&f))
            QVERIFY2(!i->text(QAccessible::Name).trimmed().isEmpty(), c.nom);
    }
    QAccessibleInterface* masque = QAccessible::queryAccessibleInterface(f.findChild<Etiquette*>("Label_masque"));
    QCOMPARE(masque->text(QAccessible::Description), QStringLiteral("mot \u00e0 deviner"));
    QCOMPARE(QAccessible::queryAccessibleInterface(f.findChild<ChampTexte*>("Edit_contenant"))->text(QAccessible::Name),
             QStringLiteral("mots contenant"));
    QCOMPARE(QAccessible::queryAccessibleInterface(f.findChild<Panneau*>("Panel_tirage_new_mot"))->role(), QAccessible::Button);
}

// The word and its definition are in hidden labels from the draw on: no
// control tells them to a screen reader, but while Ctrl+F12 shows the word.
void TestAccessibiliteFenetre::le_mot_reste_cache()
{
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), w("girafe;mammifère au long cou\r\n"));
    TForm1& f = banc.demarrer();
    const auto qui_le_dit = [&] {
        QStringList disent;
        for (QObject* o : f.findChildren<QObject*>()) {
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
            if (!i)
                continue;
            for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
                if (i->text(t).contains(QStringLiteral("girafe")) || i->text(t).contains(QStringLiteral("long cou")))
                    disent << o->objectName();
        }
        return disent;
    };
    QCOMPARE(qui_le_dit(), QStringList());
    banc.cliquer_lettre('g');
    QCOMPARE(qui_le_dit(), QStringList());

    f.FormKeyDown(Qt::Key_F12, Qt::ControlModifier);
    QCOMPARE(QAccessible::queryAccessibleInterface(f.findChild<Etiquette*>("Label_mot_a_deviner"))->text(QAccessible::Name),
             QStringLiteral("girafe"));
    f.FormKeyUp();
    QCOMPARE(qui_le_dit(), QStringList());
}

void TestAccessibiliteFenetre::une_partie_lue()
{
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), "chat;f\xE9lin\r\n");
    TForm1& f = banc.demarrer();

    QStringList noms;
    for (Panneau* p : lettres(f)) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(p);
        QCOMPARE(i->role(), QAccessible::Button);
        QVERIFY(!i->state().disabled);
        noms << i->text(QAccessible::Name);
    }
    QCOMPARE(noms.join(QString()), QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    const auto description_lettre = [&](int i) {
        return QAccessible::queryAccessibleInterface(lettres(f)[i])->text(QAccessible::Description);
    };
    const QString nouveau_mot = QStringLiteral("nouveau mot de 4 lettres. essais restants : 6");
    QCOMPARE(description_lettre(0), nouveau_mot);

    QAccessibleInterface* masque = QAccessible::queryAccessibleInterface(f.findChild<Etiquette*>("Label_masque"));
    QCOMPARE(masque->text(QAccessible::Name), QStringLiteral("blanc, blanc, blanc, blanc"));
    banc.cliquer_lettre('a');
    banc.cliquer_lettre('z');
    QCOMPARE(masque->text(QAccessible::Name), QStringLiteral("blanc, blanc, a, blanc"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(lettres(f)[0]);
    QVERIFY(a->state().disabled);
    QCOMPARE(a->text(QAccessible::Description), QStringLiteral("lettre jou\u00e9e, dans le mot"));
    QCOMPARE(description_lettre(25),
             QStringLiteral("pas dans le mot. mot \u00e0 deviner : blanc, blanc, a, blanc. essais restants : 5"));
    QCOMPARE(QAccessible::queryAccessibleInterface(f.findChild<Etiquette*>("Label7"))->text(QAccessible::Name), QStringLiteral("1"));
    QCOMPARE(QAccessible::queryAccessibleInterface(f.findChild<Etiquette*>("Label7"))->text(QAccessible::Description),
             QStringLiteral("lettres rat\u00e9es"));

    QString description, message;
    QStringList boutons;
    banc.repondre([&](QDialog& d) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&d);
        description = i->text(QAccessible::Description);
        for (int k = 0; k < i->childCount(); ++k) {
            QAccessibleInterface* enfant = i->child(k);
            if (enfant->role() == QAccessible::PushButton)
                boutons << enfant->text(QAccessible::Name);
            else if (qobject_cast<QLabel*>(enfant->object()) && !enfant->text(QAccessible::Name).isEmpty()
                     && enfant->text(QAccessible::Name) != QStringLiteral("information"))
                message = enfant->text(QAccessible::Name);
        }
        return 1;
    });
    for (char c : std::string("cht"))
        banc.cliquer_lettre(c);
    QVERIFY2(message.contains(QStringLiteral("chat")), qPrintable(message));
    // Told once, by its label: the dialog itself adds nothing.
    QCOMPARE(description, QString());
    QCOMPARE(boutons, (QStringList{"Continuer", "Recherche WEB du mot", "Quitter"}));
    // The next word is told from the current letter; the letter that ended
    // the game tells nothing more.
    QCOMPARE(description_lettre(0), nouveau_mot);
    QCOMPARE(description_lettre(19), QStringLiteral("lettre \u00e0 jouer"));
}

// The winning letter pressed by the screen reader, and another letter either
// asked for in the same turn or while the end-of-game dialog is up: one
// dialog, one results line, and the next game starts with nothing played.
void TestAccessibiliteFenetre::une_partie_un_dialogue_data()
{
    QTest::addColumn<bool>("pendant_le_dialogue");  // else asked in the same turn as the winning one
    QTest::addColumn<bool>("modal");                // the dialog shown modal, as exec() shows it
    QTest::newRow("two presses in one turn, the dialog modal") << false << true;
    QTest::newRow("two presses in one turn, the dialog unshown: the game is over") << false << false;
    QTest::newRow("a press while the dialog is up, modal") << true << true;
    QTest::newRow("a press while the dialog is up, unshown: the game is over") << true << false;
}

void TestAccessibiliteFenetre::une_partie_un_dialogue()
{
    QFETCH(bool, pendant_le_dialogue);
    QFETCH(bool, modal);
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), "chat;f\xE9lin\r\n");
    TForm1& f = banc.demarrer();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    for (char c : std::string("cha"))
        banc.cliquer_lettre(c);

    banc.repondre([&](QDialog& d) {
        if (pendant_le_dialogue)
            presser_par_le_lecteur(f, 'z');
        return tenir_le_dialogue(d, modal, 1);
    });
    presser_par_le_lecteur(f, 't');
    if (!pendant_le_dialogue)
        presser_par_le_lecteur(f, 'z');
    QTRY_VERIFY(f.findChild<Memo*>("Memo1")->nombre_lignes() >= 1);
    QTest::qWait(50);

    QStringList lignes;
    for (int i = 0; i < f.findChild<Memo*>("Memo1")->nombre_lignes(); ++i)
        lignes << f.findChild<Memo*>("Memo1")->ligne(i);
    QCOMPARE(lignes.join(u'|'), QString::fromUtf8("<chat>=4        \tgagn\u00e9\t4 ok\t0 faux"));
    int fins = 0;
    for (const DialogueVu& vu : std::as_const(banc.vus))
        fins += vu.classe == QStringLiteral("dialogues::DialogueInformation");
    QCOMPARE(fins, 1);
    QCOMPARE(f.etat_du_jeu().lettres_restantes, 26);
    QCOMPARE(f.etat_du_jeu().nb_rates, 0);
    QVERIFY(lettres(f).at('z' - 'a')->isEnabled());
}

// A game the list's case contradicts: the case message is modal too, and a
// press asked for while it is up makes no second message.
void TestAccessibiliteFenetre::pression_pendant_le_message_de_casse()
{
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), "\xE0;pr\xE9position\r\n");
    TForm1& f = banc.demarrer();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    banc.repondre([&](QDialog& d) {
        presser_par_le_lecteur(f, 'b');
        return tenir_le_dialogue(d, true, dialogues::Oui);
    });
    presser_par_le_lecteur(f, 'a');
    QTRY_VERIFY(!banc.vus.isEmpty());
    QTest::qWait(50);
    QCOMPARE(banc.vus.size(), 1);
    QCOMPARE(banc.vus[0].titre, QStringLiteral("Erreur"));
    QCOMPARE(f.etat_du_jeu().lettres_restantes, 25);
    QVERIFY(lettres(f).at('b' - 'a')->isEnabled());
}

QTEST_MAIN(TestAccessibiliteFenetre)
#include "tst_accessibilite_fenetre.moc"
