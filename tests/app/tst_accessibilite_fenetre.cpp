// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as a screen reader gets it: every control named, the word told
// by none until the game ends, the letters as buttons that say whether they
// were played and how, the mask letter by letter, what the current letter
// tells of a new word and the letter just guessed of the game, and the
// end-of-game dialog's message and buttons.
#include "banc_fenetre.h"

#include "app/disposition.h"
#include "platform/controles.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class TestAccessibiliteFenetre : public QObject {
    Q_OBJECT
private slots:
    void chaque_controle_a_un_nom();
    void le_mot_reste_cache();
    void une_partie_lue();
};

void TestAccessibiliteFenetre::chaque_controle_a_un_nom()
{
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), "chat;f\xE9lin\r\n");
    TForm1& f = banc.demarrer();
    // Opened, the extract panel shows its controls; the labels that stay
    // hidden tell nothing (next test).
    f.Button3Click();
    for (const Controle& c : controles_fenetre()) {
        auto* w = f.client()->findChild<QWidget*>(QString::fromUtf8(c.nom));
        QVERIFY2(w, c.nom);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(i, c.nom);
        if (w->isVisibleTo(&f))
            QVERIFY2(!i->text(QAccessible::Name).trimmed().isEmpty(), c.nom);
    }
    QAccessibleInterface* masque = QAccessible::queryAccessibleInterface(f.Label_masque);
    QCOMPARE(masque->text(QAccessible::Description), QStringLiteral("mot \u00e0 deviner"));
    QCOMPARE(QAccessible::queryAccessibleInterface(f.Edit_contenant)->text(QAccessible::Name),
             QStringLiteral("mots contenant"));
    QCOMPARE(QAccessible::queryAccessibleInterface(f.Panel_tirage_new_mot)->role(), QAccessible::Button);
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
    QCOMPARE(QAccessible::queryAccessibleInterface(f.Label_mot_a_deviner)->text(QAccessible::Name),
             QStringLiteral("girafe"));
    f.FormKeyUp();
    QCOMPARE(qui_le_dit(), QStringList());
}

void TestAccessibiliteFenetre::une_partie_lue()
{
    BancFenetre banc;
    banc.ecrire(QStringLiteral("dictionnaires/mini liste 1461 mots.txt"), "chat;f\xE9lin\r\n");
    TForm1& f = banc.demarrer();

    QStringList lettres;
    for (Panneau* p : f.panneaux_lettres()) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(p);
        QCOMPARE(i->role(), QAccessible::Button);
        QVERIFY(!i->state().disabled);
        lettres << i->text(QAccessible::Name);
    }
    QCOMPARE(lettres.join(QString()), QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    const auto description_lettre = [&](int i) {
        return QAccessible::queryAccessibleInterface(f.panneaux_lettres()[i])->text(QAccessible::Description);
    };
    const QString nouveau_mot = QStringLiteral("nouveau mot de 4 lettres. essais restants : 6");
    QCOMPARE(description_lettre(0), nouveau_mot);

    QAccessibleInterface* masque = QAccessible::queryAccessibleInterface(f.Label_masque);
    QCOMPARE(masque->text(QAccessible::Name), QStringLiteral("blanc, blanc, blanc, blanc"));
    banc.cliquer_lettre('a');
    banc.cliquer_lettre('z');
    QCOMPARE(masque->text(QAccessible::Name), QStringLiteral("blanc, blanc, a, blanc"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f.panneaux_lettres()[0]);
    QVERIFY(a->state().disabled);
    QCOMPARE(a->text(QAccessible::Description), QStringLiteral("lettre jou\u00e9e, dans le mot"));
    QCOMPARE(description_lettre(25),
             QStringLiteral("pas dans le mot. mot \u00e0 deviner : blanc, blanc, a, blanc. essais restants : 5"));
    QCOMPARE(QAccessible::queryAccessibleInterface(f.Label7)->text(QAccessible::Name), QStringLiteral("1"));
    QCOMPARE(QAccessible::queryAccessibleInterface(f.Label7)->text(QAccessible::Description),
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
    QCOMPARE(description, message);
    QCOMPARE(boutons, (QStringList{"Continuer", "Recherche WEB du mot", "Quitter"}));
    // The next word is told from the current letter; the letter that ended
    // the game tells nothing more.
    QCOMPARE(description_lettre(0), nouveau_mot);
    QCOMPARE(description_lettre(19), QStringLiteral("lettre \u00e0 jouer"));
}

QTEST_MAIN(TestAccessibiliteFenetre)
#include "tst_accessibilite_fenetre.moc"
