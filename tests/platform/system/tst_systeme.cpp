// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Screen-wide services: the forced cursor, immediate repaint, the pointer.

#include "platform/system/systeme.h"

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QWidget>

namespace {

class Compteur : public QWidget {
public:
    int peintures = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++peintures; }
};

} // namespace

class TestSysteme : public QObject {
    Q_OBJECT

private slots:
    void curseur_sablier_puis_fleche_forcee();
    void repeindre_sans_attendre();
    void deplacer_pointeur();
};

void TestSysteme::curseur_sablier_puis_fleche_forcee()
{
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QCOMPARE(systeme::curseur_ecran(), Qt::ArrowCursor);

    systeme::curseur_sablier();
    QCOMPARE(systeme::curseur_ecran(), Qt::WaitCursor);
    systeme::curseur_fleche();
    QCOMPARE(systeme::curseur_ecran(), Qt::ArrowCursor);
    // The arrow is forced over every control, not the default cursor back.
    QVERIFY(QGuiApplication::overrideCursor() != nullptr);
    systeme::curseur_sablier();
    systeme::curseur_sablier();
    QCOMPARE(systeme::curseur_ecran(), Qt::WaitCursor);

    // Every change replaced the one screen-wide cursor: a single restore clears it.
    QGuiApplication::restoreOverrideCursor();
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void TestSysteme::repeindre_sans_attendre()
{
    Compteur w;
    w.resize(100, 40);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
    const int avant = w.peintures;
    systeme::repeindre(&w);
    QCOMPARE(w.peintures, avant + 1);  // painted within the call, no event loop needed
}

void TestSysteme::deplacer_pointeur()
{
    systeme::deplacer_pointeur(123, 45);
    QCOMPARE(QCursor::pos(), QPoint(123, 45));
    const QRect e = systeme::ecran();
    systeme::deplacer_pointeur(e.width() / 2 - 50, e.height() / 2 + 40);
    QCOMPARE(QCursor::pos(), QPoint(e.width() / 2 - 50, e.height() / 2 + 40));
}

QTEST_MAIN(TestSysteme)
#include "tst_systeme.moc"
