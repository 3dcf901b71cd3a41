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

class TestAccessibilite : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void etiquette();
    void panneau_bouton_de_lettre();
    void annonce_sur_une_lettre();
    void panneau_sans_clic();
    void cache_ne_dit_rien();
    void elements_du_groupe_radio();
};

void TestAccessibilite::initTestCase()
{
    accessibilite::installer();
}

void TestAccessibilite::etiquette()
{
    QWidget fenetre;
    Etiquette simple(&fenetre), nommee(&fenetre);
    simple.setText(QStringLiteral("&Oui && non"));
    nommee.setText(QStringLiteral("7"));
    nommee.setAccessibleName(QStringLiteral("essais restants"));

    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&simple);
    QVERIFY(i);
    QCOMPARE(i->role(), QAccessible::StaticText);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Oui & non"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&nommee)->text(QAccessible::Name),
             QStringLiteral("essais restants"));
}

void TestAccessibilite::panneau_bouton_de_lettre()
{
    QWidget fenetre;
    Panneau lettre(&fenetre);
    lettre.setCaption(QStringLiteral("E"));
    QSignalSpy clics(&lettre, &Panneau::clic);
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
    QTRY_COMPARE(clics.size(), 1);

    // Played: the panel says so, and how it went; pressing it does nothing,
    // even when the action was asked before it was played.
    action->doAction(QAccessibleActionInterface::pressAction());
    lettre.setEnabled(false);
    QVERIFY(i->state().disabled);
    QCOMPARE(i->text(QAccessible::Description), QStringLiteral("lettre d\u00e9j\u00e0 jou\u00e9e"));
    accessibilite::noter_resultat_lettre(&lettre, QStringLiteral("pas dans le mot"));
    QCOMPARE(i->text(QAccessible::Description), QStringLiteral("lettre jou\u00e9e, pas dans le mot"));
    QCoreApplication::processEvents();
    QCOMPARE(clics.size(), 1);

    lettre.setCaption(QStringLiteral("e"));
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("e"));
}

// An announcement is what the letter it was made on says, in its own
// description's stead, while the focus stays on that letter.
void TestAccessibilite::annonce_sur_une_lettre()
{
    QWidget clavier;
    Panneau a(&clavier), b(&clavier);
    for (Panneau* p : {&a, &b}) {
        p->setCaption(p == &a ? QStringLiteral("a") : QStringLiteral("b"));
        accessibilite::lire_en_lettre(p);
    }
    const auto description = [](Panneau& p) {
        return QAccessible::queryAccessibleInterface(&p)->text(QAccessible::Description);
    };
    const QString nouveau = QStringLiteral("nouveau mot de 6 lettres. essais restants : 9");
    accessibilite::annoncer(&a, nouveau);
    QCOMPARE(description(a), nouveau);
    QCOMPARE(description(b), QStringLiteral("lettre à jouer"));
    // Told focused again (the keyboard taking the focus back): still there.
    accessibilite::signaler_focus(&a);
    QCOMPARE(description(a), nouveau);

    // A press on the other letter: its announcement alone stands.
    b.setEnabled(false);
    accessibilite::noter_resultat_lettre(&b, QStringLiteral("dans le mot"));
    const QString apres = QStringLiteral("dans le mot. mot à deviner : b, blanc. essais restants : 9");
    accessibilite::annoncer(&b, apres);
    QCOMPARE(description(b), apres);
    QCOMPARE(description(a), QStringLiteral("lettre à jouer"));

    // The focus on another letter ends it: the played letter says what it
    // keeps of its press.
    accessibilite::signaler_focus(&a);
    QCOMPARE(description(b), QStringLiteral("lettre jouée, dans le mot"));

    // An empty announcement is none.
    accessibilite::annoncer(&a, nouveau);
    accessibilite::annoncer(&a, QString());
    QCOMPARE(description(a), QStringLiteral("lettre à jouer"));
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
    QVERIFY(second->state().checked);
    QVERIFY(!QAccessible::queryAccessibleInterface(items[0])->state().checked);
}

QTEST_MAIN(TestAccessibilite)
#include "test_accessibilite.moc"
