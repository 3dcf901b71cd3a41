// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader gets from the game's own labels and panels, read
// through Qt's accessibility interfaces.
#include "platform/widgets/accessibilite.h"
#include "platform/widgets/controles.h"

#include <QAccessible>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

// Checks the role, name, state and actions that Qt's accessibility interfaces report for labels,
// panels, a radio group and a plain window. Qt Test runs initTestCase before the other slots, so
// the game's support is installed by the time any widget is queried. Each test then builds its
// widgets on the stack and shares nothing with the next. The interfaces belong to Qt, so the tests
// never delete them, and no top-level window is shown.
class TestAccessibilite : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void etiquette();
    void panneau_bouton();
    void panneau_sans_clic();
    void cache_ne_dit_rien();
    void elements_du_groupe_radio();
    void fenetre_nommee_par_son_titre();
};

void TestAccessibilite::initTestCase()
{
    accessibilite::installer();
}

void TestAccessibilite::etiquette()
{
    QWidget fenetre;
    Etiquette simple(&fenetre), nommee(&fenetre);
    // A lone & marks an access key and is left out of the name, while && stands for one &: the
    // reader gets "Oui & non", the text as a label displays it.
    simple.setText(QStringLiteral("&Oui && non"));
    nommee.setText(QStringLiteral("7"));
    // An explicit accessible name wins over the text, so a bare "7" can be read out as what it
    // counts.
    nommee.setAccessibleName(QStringLiteral("essais restants"));

    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&simple);
    QVERIFY(i);
    QCOMPARE(i->role(), QAccessible::StaticText);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Oui & non"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&nommee)->text(QAccessible::Name),
             QStringLiteral("essais restants"));
}

// A panel that answers clicks is a button whose press returns at once and
// runs from the event loop, unless the panel is disabled by then.
void TestAccessibilite::panneau_bouton()
{
    QWidget fenetre;
    Panneau panneau(&fenetre);
    panneau.setCaption(QStringLiteral("changer de &mot"));
    // Connected before the interface is queried: a caption alone does not make a button, as
    // panneau_sans_clic shows with a captioned panel nobody listens to.
    QSignalSpy clics(&panneau, &Panneau::clic);

    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&panneau);
    QCOMPARE(i->role(), QAccessible::Button);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("changer de mot"));
    QAccessibleActionInterface* action = i->actionInterface();
    QVERIFY(action);
    QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    action->doAction(QAccessibleActionInterface::pressAction());
    // A press that emitted clic directly would already be counted here; QTRY_COMPARE then runs the
    // event loop until the delayed one arrives.
    QCOMPARE(clics.size(), 0);
    QTRY_COMPARE(clics.size(), 1);

    action->doAction(QAccessibleActionInterface::pressAction());
    panneau.setEnabled(false);
    // Lets the second press come due with the panel disabled. The count stays at the 1 left by the
    // first press.
    QCoreApplication::processEvents();
    QCOMPARE(clics.size(), 1);
}

void TestAccessibilite::panneau_sans_clic()
{
    QWidget fenetre;
    Panneau conteneur(&fenetre), attente(&fenetre);
    Panneau enfant(&conteneur);
    attente.setCaption(QStringLiteral("patienter ..."));
    QCOMPARE(QAccessible::queryAccessibleInterface(&conteneur)->role(), QAccessible::Grouping);
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&attente);
    QCOMPARE(i->role(), QAccessible::StaticText);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("patienter ..."));
    // Either answer will do: no action interface at all, or one with an empty list.
    QVERIFY(!i->actionInterface() || i->actionInterface()->actionNames().isEmpty());
}

void TestAccessibilite::cache_ne_dit_rien()
{
    QWidget fenetre;
    Etiquette cachee(&fenetre);
    cachee.setText(QStringLiteral("girafe"));
    cachee.setAccessibleDescription(QStringLiteral("mot"));
    Panneau cadre(&fenetre);
    Etiquette dedans(&cadre);
    dedans.setText(QStringLiteral("girafe"));
    Panneau bouton(&cadre);
    bouton.setCaption(QStringLiteral("girafe"));
    // Only cachee and cadre are hidden themselves; dedans and bouton must fall silent through
    // their hidden parent. Since fenetre is never shown, silence cannot be decided by isVisible(),
    // which is false for all of them even after the show() calls below.
    cachee.hide();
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
    groupe.setItemIndex(1);
    QAccessibleInterface* g = QAccessible::queryAccessibleInterface(&groupe);
    QCOMPARE(g->text(QAccessible::Name).trimmed(), QStringLiteral("nombre de tentatives"));
    const QList<QRadioButton*> items = groupe.findChildren<QRadioButton*>();
    QCOMPARE(items.size(), 2);
    QAccessibleInterface* second = QAccessible::queryAccessibleInterface(items[1]);
    QCOMPARE(second->role(), QAccessible::RadioButton);
    QCOMPARE(second->text(QAccessible::Name), QStringLiteral("7 vies"));
    // Index 1 is the second item, so that button must report checked and the first must not.
    QVERIFY(second->state().checked);
    QVERIFY(!QAccessible::queryAccessibleInterface(items[0])->state().checked);
}

// The game's window, a plain widget, is a window named by its title; a
// plain widget inside it stays a pane.
void TestAccessibilite::fenetre_nommee_par_son_titre()
{
    QWidget fenetre;
    fenetre.setWindowTitle(QStringLiteral("Talvoreen  v1.33"));
    QWidget volet(&fenetre);
    QAccessibleInterface* f = QAccessible::queryAccessibleInterface(&fenetre);
    QCOMPARE(f->role(), QAccessible::Window);
    QCOMPARE(f->text(QAccessible::Name), QStringLiteral("Talvoreen  v1.33"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&volet)->role(), QAccessible::Client);
}

QTEST_MAIN(TestAccessibilite)
#include "tst_accessibilite.moc"
