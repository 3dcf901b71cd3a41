// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's look against a desktop style that paints in its own colours.

#include "platform/widgets/apparence.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

namespace {

const QPalette palette_sombre(QColor(53, 53, 53), QColor(35, 35, 35));

// Gives the desktop a dark palette and paints buttons in its own dark face
// whatever their palette, as the dark variant of a desktop style does.
class StyleSombre : public QProxyStyle {
public:
    StyleSombre() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    using QProxyStyle::polish;
    void polish(QPalette& palette) override { palette = palette_sombre; }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* peintre,
                     const QWidget* widget) const override
    {
        if (element == CE_PushButtonBevel) {
            peintre->fillRect(option->rect, QColor(53, 53, 53));
            return;
        }
        QProxyStyle::drawControl(element, option, peintre, widget);
    }
};

QColor face_peinte(QWidget& fenetre)
{
    auto* bouton = new QPushButton(&fenetre);
    bouton->setGeometry(0, 0, 48, 24);
    return fenetre.grab().toImage().pixelColor(24, 12);
}

} // namespace

class TestApparence : public QObject {
    Q_OBJECT
private slots:
    void style_a_couleurs_propres_remplace();
};

// The program's style is replaced by one that paints with the window's
// palette; Qt's dialogs keep the desktop's palette.
void TestApparence::style_a_couleurs_propres_remplace()
{
    QPointer<QStyle> sombre = new StyleSombre;
    QApplication::setStyle(sombre);
    QCOMPARE(QApplication::palette().color(QPalette::Button), palette_sombre.color(QPalette::Button));

    QWidget fenetre;
    fenetre.resize(100, 50);
    apparence::habiller(&fenetre);

    QVERIFY(QApplication::style() != sombre.data());
    QCOMPARE(QApplication::palette().color(QPalette::Button), palette_sombre.color(QPalette::Button));
    QCOMPARE(QApplication::palette().color(QPalette::Window), palette_sombre.color(QPalette::Window));
    // Fusion shades the face a little lighter in the middle.
    const int clarte = face_peinte(fenetre).lightness();
    QVERIFY2(qAbs(clarte - apparence::face_bouton().lightness()) <= 16, qPrintable(QString::number(clarte)));
}

QTEST_MAIN(TestApparence)
#include "tst_apparence.moc"
