// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A key's fresh press told from its repeat: the system's mark, or the X
// server's release and press at one instant.
#include "platform/widgets/repetition_touches.h"

#include "commun/touches_envoyees.h"

#include <QTest>
#include <QWindow>

class TestRepetitionTouches : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void dernier_appui_data();
    void dernier_appui();
};

void TestRepetitionTouches::initTestCase()
{
    repetition_touches::suivre();
}

// No release left from the row before.
void TestRepetitionTouches::init()
{
    QWindow fenetre;
    for (int k : {int(Qt::Key_Return), int(Qt::Key_Tab)})
        touches_envoyees::envoyer(&fenetre, k, {}, QStringLiteral("R0"));
}

void TestRepetitionTouches::dernier_appui_data()
{
    QTest::addColumn<QString>("suite");      // Return's presses and releases (touches_envoyees.h)
    QTest::addColumn<bool>("repetition");    // of the last press

    QTest::newRow("a first press") << "P100" << false;
    QTest::newRow("released, then pressed again: fresh") << "P100 R200 P300" << false;
    QTest::newRow("released and pressed at one instant: the X server's repeat") << "P100 R1300 P1300" << true;
    QTest::newRow("held on: each repeat") << "P100 R1300 P1300 R1340 P1340" << true;
    QTest::newRow("repeated, released, pressed afresh") << "P100 R1300 P1300 R2000 P2500" << false;
    QTest::newRow("marked by the system, with no release (Windows)") << "P100 P130a" << true;
    QTest::newRow("another key released at that instant") << "P100 r1300 P1300" << false;
    QTest::newRow("its release never seen: taken as fresh") << "P100 P1300" << false;
    QTest::newRow("no time, as a program makes them: the mark alone") << "P0 R0 P0" << false;
}

void TestRepetitionTouches::dernier_appui()
{
    QFETCH(QString, suite);
    QFETCH(bool, repetition);

    QWindow fenetre;
    bool vu = false;
    touches_envoyees::envoyer(&fenetre, Qt::Key_Return, QStringLiteral("\r"), suite,
                              [&](const QKeyEvent& e) { vu = repetition_touches::est_repetition(e); });
    QCOMPARE(vu, repetition);
}

QTEST_MAIN(TestRepetitionTouches)
#include "tst_repetition_touches.moc"
