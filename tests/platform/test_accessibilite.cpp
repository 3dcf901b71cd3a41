// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader gets from the game's own labels and panels, read
// through Qt's accessibility interfaces.
#include "platform/accessibilite.h"
#include "platform/controles.h"

#include <QAccessible>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

// Builds small widget trees, asks Qt for each widget's QAccessibleInterface and compares role,
// name, description and state with what a screen reader should hear. initTestCase comes first and
// installs the program's accessibility support, on which the later queries rely. The lire_en_
// calls then mark single widgets as a mask or a letter, and the tests change text, state or
// visibility to see the reading follow. The top-level windows are never shown, so the expected
// readings must not depend on a window being on screen.
class TestAccessibilite : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void lecture_du_masque_data();
    void lecture_du_masque();
    void etiquette();
    void panneau_bouton_de_lettre();
    void panneau_sans_clic();
    void cache_ne_dit_rien();
    void elements_du_groupe_radio();
};

void TestAccessibilite::initTestCase()
{
    // Qt Test runs this once before the first test function, so no test installs anything itself.
    accessibilite::installer();
}

void TestAccessibilite::lecture_du_masque_data()
{
    // masque is the text as a label holds it, lecture the words expected from it.
    QTest::addColumn<QString>("masque");
    QTest::addColumn<QString>("lecture");
    // A mask puts one space before each sign, so this one splits into c, _, a, _; an underscore is
    // read "blanc" and the readings are joined with a comma and a space.
    QTest::newRow("lettres et blancs") << " c _ a _" << "c, blanc, a, blanc";
    QTest::newRow("tout caché") << " _ _ _" << "blanc, blanc, blanc";
    // Of the three spaces between a and b, the first and last are the ones put before a sign; the
    // middle one is itself a sign, read "espace".
    QTest::newRow("espace, tiret, apostrophe")
        << " a   b - c ' d" << "a, espace, b, tiret, c, apostrophe, d";
    QTest::newRow("accent") << QStringLiteral(" \u00e9 t \u00e9") << QStringLiteral("\u00e9, t, \u00e9");
    // This text does not alternate a space and a sign, so it must come back unchanged, its dashes
    // not turned into "tiret".
    QTest::newRow("texte qui n'est pas un masque")
        << QStringLiteral("--------mot \u00e0 deviner---") << QStringLiteral("--------mot \u00e0 deviner---");
    // No sign gives no word, not even a "blanc".
    QTest::newRow("vide") << "" << "";
}

void TestAccessibilite::lecture_du_masque()
{
    QFETCH(QString, masque);
    QFETCH(QString, lecture);
    QCOMPARE(accessibilite::lecture_masque(masque), lecture);
}

void TestAccessibilite::etiquette()
{
    QWidget fenetre;
    // Declared after their parent, the children are destroyed before it and leave its child list,
    // so the parent never deletes these stack objects.
    Etiquette simple(&fenetre), masque(&fenetre), nommee(&fenetre);
    // A single & marks the shortcut letter and && stands for a real one; the spoken name drops the
    // first and keeps one of the second.
    simple.setText(QStringLiteral("&Oui && non"));
    masque.setText(QStringLiteral(" _ h _"));
    // The mark is set once and must outlast the text: the second setText below is read as a mask
    // without another call.
    accessibilite::lire_en_masque(&masque);
    nommee.setText(QStringLiteral("7"));
    // A name given explicitly wins over the text, otherwise only "7" would be heard.
    nommee.setAccessibleName(QStringLiteral("essais restants"));

    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&simple);
    QVERIFY(i);
    QCOMPARE(i->role(), QAccessible::StaticText);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Oui & non"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&masque)->text(QAccessible::Name),
             QStringLiteral("blanc, h, blanc"));
    masque.setText(QStringLiteral(" c h _"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&masque)->text(QAccessible::Name), QStringLiteral("c, h, blanc"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&nommee)->text(QAccessible::Name),
             QStringLiteral("essais restants"));
}

void TestAccessibilite::panneau_bouton_de_lettre()
{
    QWidget fenetre;
    Panneau lettre(&fenetre);
    lettre.setCaption(QStringLiteral("E"));
    QSignalSpy clics(&lettre, &Panneau::clic);
    // This mark makes the panel a button for the reader; in panneau_sans_clic, an unmarked panel
    // with a caption is plain static text.
    accessibilite::lire_en_lettre(&lettre);

    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&lettre);
    QVERIFY(i);
    QCOMPARE(i->role(), QAccessible::Button);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("E"));
    QCOMPARE(i->text(QAccessible::Description), QStringLiteral("lettre \u00e0 jouer"));
    QVERIFY(!i->state().disabled);
    QAccessibleActionInterface* action = i->actionInterface();
    QVERIFY(action);
    QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // The action returns before the press, which comes from the event loop.
    action->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clics.size(), 0);
    // Runs the event loop until the click arrives, whereas the QCOMPARE before it does not; the
    // pair shows that the press was deferred.
    QTRY_COMPARE(clics.size(), 1);

    // Played: the panel says so, and how it went; pressing it does nothing,
    // even when the action was asked before it was played.
    action->doAction(QAccessibleActionInterface::pressAction());
    // No event has been handled since doAction, so the second press is still waiting when the
    // panel is disabled.
    lettre.setEnabled(false);
    QVERIFY(i->state().disabled);
    QCOMPARE(i->text(QAccessible::Description), QStringLiteral("lettre d\u00e9j\u00e0 jou\u00e9e"));
    // The outcome replaces the general wording of the description; the interface obtained at the
    // start must show it without a new query.
    accessibilite::noter_resultat_lettre(&lettre, QStringLiteral("pas dans le mot"));
    QCOMPARE(i->text(QAccessible::Description), QStringLiteral("lettre jou\u00e9e, pas dans le mot"));
    // Gives the waiting press its chance to arrive; without this, the count of 1 below would prove
    // nothing.
    QCoreApplication::processEvents();
    QCOMPARE(clics.size(), 1);

    lettre.setCaption(QStringLiteral("e"));
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("e"));
}

void TestAccessibilite::panneau_sans_clic()
{
    QWidget fenetre;
    Panneau conteneur(&fenetre), attente(&fenetre);
    // The child makes conteneur a panel that holds others, hence the Grouping role; attente has a
    // caption and no child.
    Panneau enfant(&conteneur);
    attente.setCaption(QStringLiteral("patienter ..."));
    QCOMPARE(QAccessible::queryAccessibleInterface(&conteneur)->role(), QAccessible::Grouping);
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&attente);
    QCOMPARE(i->role(), QAccessible::StaticText);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("patienter ..."));
    // Having no action interface and having one that lists no action are both accepted: either way
    // the reader offers no press.
    QVERIFY(!i->actionInterface() || i->actionInterface()->actionNames().isEmpty());
}

void TestAccessibilite::cache_ne_dit_rien()
{
    QWidget fenetre;
    Etiquette cachee(&fenetre);
    cachee.setText(QStringLiteral("girafe"));
    // Gives the hidden label a description too, so that the check for an empty one has something
    // to silence.
    cachee.setAccessibleDescription(QStringLiteral("mot"));
    Panneau cadre(&fenetre);
    Etiquette dedans(&cadre);
    dedans.setText(QStringLiteral("girafe"));
    Panneau bouton(&cadre);
    bouton.setCaption(QStringLiteral("girafe"));
    cachee.hide();
    // Hides dedans and bouton through their parent only, while cachee was hidden directly; both
    // ways must silence a widget.
    cadre.hide();
    for (QWidget* w : {static_cast<QWidget*>(&cachee), static_cast<QWidget*>(&dedans), static_cast<QWidget*>(&bouton)})
        for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
            QVERIFY(QAccessible::queryAccessibleInterface(w)->text(t).isEmpty());

    // Shown again (the window itself need not be): they read as before.
    cachee.show();
    cadre.show();
    QCOMPARE(QAccessible::queryAccessibleInterface(&cachee)->text(QAccessible::Name), QStringLiteral("girafe"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&dedans)->text(QAccessible::Name), QStringLiteral("girafe"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&bouton)->text(QAccessible::Name), QStringLiteral("girafe"));
}

void TestAccessibilite::elements_du_groupe_radio()
{
    GroupeRadio groupe;
    groupe.setTitle(QStringLiteral(" nombre de tentatives "));
    groupe.setItems({QStringLiteral("5 vies"), QStringLiteral("7 vies")});
    // Indexes start at 0, so this selects "7 vies".
    groupe.setItemIndex(1);
    QAccessibleInterface* g = QAccessible::queryAccessibleInterface(&groupe);
    QCOMPARE(g->text(QAccessible::Name).trimmed(), QStringLiteral("nombre de tentatives"));
    // The children are expected in the order of setItems, which lets items[1] stand for the second
    // choice.
    const QList<QRadioButton*> items = groupe.findChildren<QRadioButton*>();
    QCOMPARE(items.size(), 2);
    QAccessibleInterface* second = QAccessible::queryAccessibleInterface(items[1]);
    QCOMPARE(second->role(), QAccessible::RadioButton);
    QCOMPARE(second->text(QAccessible::Name), QStringLiteral("7 vies"));
    QVERIFY(second->state().checked);
    QVERIFY(!QAccessible::queryAccessibleInterface(items[0])->state().checked);
}

// Creates a QApplication, which widgets need, before running the tests.
QTEST_MAIN(TestAccessibilite)
#include "test_accessibilite.moc"
