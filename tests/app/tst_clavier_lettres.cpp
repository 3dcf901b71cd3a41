// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The letter keyboard played from the keys: which letter is current, which
// one is pressed, and what the focus frame and screen readers are told.
#include "app/clavier_lettres.h"
#include "platform/widgets/accessibilite.h"

#include "commun/touches_envoyees.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// The game's grid: nine letters a row, A to I, J to R, S to Z.
struct Banc {
    QWidget fenetre;
    QLineEdit ailleurs{&fenetre};
    ClavierLettres clavier{&fenetre};
    QString pressees;

    Banc()
    {
        accessibilite::installer();
        fenetre.resize(700, 300);
        clavier.move(0, 40);
        clavier.construire([this](PanneauLettre* p) { pressees += p->caption(); });
    }

    PanneauLettre* lettre(char c) const { return clavier.lettres().at(c - 'A'); }
    char courante() const { return char(clavier.courante()->caption().at(0).toLatin1()); }
};

} // namespace

class TestClavierLettres : public QObject {
    Q_OBJECT
private slots:
    void touches_data();
    void touches();
    void focus_sur_la_lettre_courante();
    void touche_tenue_data();
    void touche_tenue();
    void panneau_bouton_de_lettre();
    void annonce_sur_une_lettre();
};

void TestClavierLettres::touches_data()
{
    QTest::addColumn<char>("depart");
    QTest::addColumn<QString>("jouees");
    QTest::addColumn<int>("touche");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<Qt::KeyboardModifiers>("modificateurs");
    QTest::addColumn<bool>("tenue");  // auto-repeated, the key held down
    QTest::addColumn<QString>("pressees");
    QTest::addColumn<char>("courante");

    const Qt::KeyboardModifiers rien;
    QTest::newRow("right: the next letter") << 'A' << "" << int(Qt::Key_Right) << "" << rien << false << "" << 'B';
    QTest::newRow("right at the end of a row: the next row") << 'I' << "" << int(Qt::Key_Right) << "" << rien << false << "" << 'J';
    QTest::newRow("left on the first letter stays") << 'A' << "" << int(Qt::Key_Left) << "" << rien << false << "" << 'A';
    QTest::newRow("right on the last letter stays") << 'Z' << "" << int(Qt::Key_Right) << "" << rien << false << "" << 'Z';
    QTest::newRow("down: same column") << 'B' << "" << int(Qt::Key_Down) << "" << rien << false << "" << 'K';
    QTest::newRow("down from the ninth column: the nearest of the short row") << 'R' << "" << int(Qt::Key_Down) << "" << rien << false << "" << 'Z';
    QTest::newRow("down on the last row stays") << 'S' << "" << int(Qt::Key_Down) << "" << rien << false << "" << 'S';
    QTest::newRow("up: same column") << 'Z' << "" << int(Qt::Key_Up) << "" << rien << false << "" << 'Q';
    QTest::newRow("up on the first row stays") << 'C' << "" << int(Qt::Key_Up) << "" << rien << false << "" << 'C';
    QTest::newRow("home: the first letter") << 'M' << "" << int(Qt::Key_Home) << "" << rien << false << "" << 'A';
    QTest::newRow("end: the last letter") << 'M' << "" << int(Qt::Key_End) << "" << rien << false << "" << 'Z';
    QTest::newRow("arrows land on played letters too") << 'D' << "E" << int(Qt::Key_Right) << "" << rien << false << "" << 'E';
    QTest::newRow("space presses the current letter") << 'K' << "" << int(Qt::Key_Space) << " " << rien << false << "K" << 'K';
    QTest::newRow("enter presses the current letter") << 'K' << "" << int(Qt::Key_Return) << "\r" << rien << false << "K" << 'K';
    QTest::newRow("keypad enter presses the current letter") << 'K' << "" << int(Qt::Key_Enter) << "\r" << Qt::KeyboardModifiers(Qt::KeypadModifier) << false << "K" << 'K';
    QTest::newRow("space on a played letter presses nothing") << 'K' << "K" << int(Qt::Key_Space) << " " << rien << false << "" << 'K';
    QTest::newRow("a typed letter is pressed and becomes current") << 'A' << "" << int(Qt::Key_E) << "e" << rien << false << "E" << 'E';
    QTest::newRow("a capital too") << 'A' << "" << int(Qt::Key_E) << "E" << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << "E" << 'E';
    QTest::newRow("an accented letter presses its plain letter") << 'A' << "" << int(Qt::Key_Eacute) << QStringLiteral("\u00e9") << rien << false << "E" << 'E';
    QTest::newRow("c cedilla presses C") << 'A' << "" << int(Qt::Key_Ccedilla) << QStringLiteral("\u00e7") << rien << false << "C" << 'C';
    QTest::newRow("a played letter typed again: current, not pressed") << 'A' << "E" << int(Qt::Key_E) << "e" << rien << false << "" << 'E';
    QTest::newRow("a letter held down presses once") << 'A' << "" << int(Qt::Key_E) << "e" << rien << true << "" << 'A';
    QTest::newRow("space held down presses once") << 'K' << "" << int(Qt::Key_Space) << " " << rien << true << "" << 'K';
    QTest::newRow("a digit presses nothing") << 'A' << "" << int(Qt::Key_1) << "1" << rien << false << "" << 'A';
    QTest::newRow("Ctrl with a letter presses nothing") << 'A' << "" << int(Qt::Key_E) << "e" << Qt::KeyboardModifiers(Qt::ControlModifier) << false << "" << 'A';
}

void TestClavierLettres::touches()
{
    QFETCH(char, depart);
    QFETCH(QString, jouees);
    QFETCH(int, touche);
    QFETCH(QString, texte);
    QFETCH(Qt::KeyboardModifiers, modificateurs);
    QFETCH(bool, tenue);
    QFETCH(QString, pressees);
    QFETCH(char, courante);

    Banc b;
    b.clavier.setCourante(b.lettre(depart));
    for (QChar c : jouees)
        b.lettre(char(c.toLatin1()))->setEnabled(false);
    QKeyEvent appui(QEvent::KeyPress, touche, modificateurs, texte, tenue);
    QApplication::sendEvent(&b.clavier, &appui);
    QCOMPARE(b.pressees, pressees);
    QCOMPARE(b.courante(), courante);
}

// The frame is drawn on the current letter only while the keyboard has the
// focus, and screen readers see that letter as the focused object. A click
// on a letter presses it and leaves the focus where it was.
void TestClavierLettres::focus_sur_la_lettre_courante()
{
    Banc b;
    b.fenetre.show();
    QVERIFY(QTest::qWaitForWindowActive(&b.fenetre));
    b.ailleurs.setFocus();
    QVERIFY(!b.lettre('A')->marqueFocus());
    QCOMPARE(b.clavier.focusPolicy(), Qt::TabFocus);

    QTest::mouseClick(b.lettre('C'), Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(b.pressees, QStringLiteral("C"));
    QVERIFY(b.ailleurs.hasFocus());

    b.clavier.setFocus(Qt::TabFocusReason);
    QVERIFY(b.lettre('A')->marqueFocus());
    QVERIFY(QAccessible::queryAccessibleInterface(b.lettre('A'))->state().focused);
    QTest::keyClick(&b.clavier, Qt::Key_Down);
    QVERIFY(!b.lettre('A')->marqueFocus());
    QVERIFY(b.lettre('J')->marqueFocus());
    QVERIFY(!QAccessible::queryAccessibleInterface(b.lettre('A'))->state().focused);
    QVERIFY(QAccessible::queryAccessibleInterface(b.lettre('J'))->state().focused);

    b.ailleurs.setFocus();
    QVERIFY(!b.lettre('J')->marqueFocus());
    QVERIFY(!QAccessible::queryAccessibleInterface(b.lettre('J'))->state().focused);
    // Back in the keyboard: on the letter left.
    b.clavier.setFocus(Qt::BacktabFocusReason);
    QVERIFY(b.lettre('J')->marqueFocus());
}

// Keys held down as the X server repeats them, a release and a press at one
// instant, unmarked: a guess key presses once, the arrows move at each
// repeat, and a key pressed twice presses twice.
void TestClavierLettres::touche_tenue_data()
{
    QTest::addColumn<char>("depart");
    QTest::addColumn<int>("touche");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("suite");  // touches_envoyees.h
    QTest::addColumn<QString>("pressees");
    QTest::addColumn<char>("courante");

    const QString tenue = QStringLiteral("P100 R1300 P1300 R1340 P1340 R1380 P1380 R2000");
    QTest::newRow("Enter held presses once") << 'K' << int(Qt::Key_Return) << "\r" << tenue << "K" << 'K';
    QTest::newRow("Space held presses once") << 'K' << int(Qt::Key_Space) << " " << tenue << "K" << 'K';
    QTest::newRow("a letter held presses once") << 'A' << int(Qt::Key_E) << "e" << tenue << "E" << 'E';
    QTest::newRow("Right held moves at each repeat") << 'A' << int(Qt::Key_Right) << "" << tenue << "" << 'E';
    QTest::newRow("Space pressed twice presses twice")
        << 'K' << int(Qt::Key_Space) << " " << "P100 R200 P300 R400" << "KK" << 'K';
}

void TestClavierLettres::touche_tenue()
{
    QFETCH(char, depart);
    QFETCH(int, touche);
    QFETCH(QString, texte);
    QFETCH(QString, suite);
    QFETCH(QString, pressees);
    QFETCH(char, courante);

    Banc b;
    b.fenetre.show();
    QVERIFY(QTest::qWaitForWindowActive(&b.fenetre));
    b.clavier.setFocus(Qt::TabFocusReason);
    b.clavier.setCourante(b.lettre(depart));
    touches_envoyees::envoyer(b.fenetre.windowHandle(), touche, texte, suite);
    QCOMPARE(b.pressees, pressees);
    QCOMPARE(b.courante(), courante);
}

void TestClavierLettres::panneau_bouton_de_lettre()
{
    Banc banc;
    PanneauLettre& lettre = *banc.lettre('E');
    QSignalSpy clics(&lettre, &Panneau::clic);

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
    lettre.noter_resultat(QStringLiteral("pas dans le mot"));
    QCOMPARE(i->text(QAccessible::Description), QStringLiteral("lettre jou\u00e9e, pas dans le mot"));
    QCoreApplication::processEvents();
    QCOMPARE(clics.size(), 1);

    lettre.setCaption(QStringLiteral("e"));
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("e"));
}

// An announcement is what the letter it was made on says, in its own
// description's stead, while the focus stays on that letter.
void TestClavierLettres::annonce_sur_une_lettre()
{
    Banc banc;
    ClavierLettres& clavier = banc.clavier;
    PanneauLettre& a = *banc.lettre('A');
    PanneauLettre& b = *banc.lettre('B');
    const auto description = [](PanneauLettre& p) {
        return QAccessible::queryAccessibleInterface(&p)->text(QAccessible::Description);
    };
    const QString nouveau = QStringLiteral("nouveau mot de 6 lettres. essais restants : 9");
    clavier.annoncer(&a, nouveau);
    QCOMPARE(description(a), nouveau);
    QCOMPARE(description(b), QStringLiteral("lettre à jouer"));
    // Told focused again (the keyboard taking the focus back): still there.
    clavier.signaler_focus(&a);
    QCOMPARE(description(a), nouveau);

    // A press on the other letter: its announcement alone stands.
    b.setEnabled(false);
    b.noter_resultat(QStringLiteral("dans le mot"));
    const QString apres = QStringLiteral("dans le mot. mot à deviner : b, blanc. essais restants : 9");
    clavier.annoncer(&b, apres);
    QCOMPARE(description(b), apres);
    QCOMPARE(description(a), QStringLiteral("lettre à jouer"));

    // The focus on another letter ends it: the played letter says what it
    // keeps of its press.
    clavier.signaler_focus(&a);
    QCOMPARE(description(b), QStringLiteral("lettre jouée, dans le mot"));

    // An empty announcement is none.
    clavier.annoncer(&a, nouveau);
    clavier.annoncer(&a, QString());
    QCOMPARE(description(a), QStringLiteral("lettre à jouer"));
}

QTEST_MAIN(TestClavierLettres)
#include "tst_clavier_lettres.moc"
