// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's look against a desktop style that paints in its own colours.

#include "platform/widgets/apparence.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/memo_liste.h"

#include "commun/anneau_focus.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

#include <memory>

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
    void focus_au_clavier_data();
    void focus_au_clavier();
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

void TestApparence::focus_au_clavier_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QColor>("fond");  // the window's colour; a panel's own
    const QColor jaune(255, 255, 0), cyan(0, 255, 255), orange(253, 137, 88);
    for (const char* genre : {"push button", "radio item", "edit", "memo", "long-list memo"})
        for (const auto& [nom, fond] : {std::pair{"yellow", jaune}, {"cyan", cyan}, {"button face", apparence::face_bouton()}})
            QTest::newRow(qPrintable(QStringLiteral("%1 on %2").arg(QLatin1String(genre), QLatin1String(nom))))
                << QString::fromLatin1(genre) << fond;
    QTest::newRow("panel in the button face") << "panel" << apparence::face_bouton();
    QTest::newRow("panel in a played letter's orange") << "panel" << orange;
}

// A control focused by Tab is ringed at 3:1 or more against what it was
// and what surrounds the ring; focused by the mouse, it is drawn exactly as
// the desktop's style alone draws it.
void TestApparence::focus_au_clavier()
{
    QFETCH(QString, genre);
    QFETCH(QColor, fond);
    QWidget fenetre;
    apparence::habiller(&fenetre);
    QPalette palette = fenetre.palette();
    if (genre != u"panel")
        palette.setColor(QPalette::Window, fond);
    fenetre.setPalette(palette);
    fenetre.resize(300, 180);

    QWidget* controle = nullptr;
    QWidget* cible = nullptr;
    if (genre == u"push button") {
        controle = new QPushButton(QStringLiteral("Continuer"), &fenetre);
        controle->setGeometry(20, 20, 140, 25);
    } else if (genre == u"radio item") {
        auto* groupe = new GroupeRadio(&fenetre);
        groupe->setTitle(QStringLiteral(" longueur des mots "));
        groupe->setItems({QStringLiteral("tous"), QStringLiteral(">= 5 lettres")});
        groupe->setGeometry(20, 20, 170, 105);
        controle = groupe;
        cible = groupe->items().first();
    } else if (genre == u"edit") {
        controle = new ChampTexte(&fenetre);
        controle->setGeometry(20, 20, 121, 32);
    } else if (genre == u"memo") {
        auto* memo = new Memo(&fenetre);
        memo->setPlainText(QStringLiteral("<chat>=4\tgagné"));
        controle = memo;
        controle->setGeometry(20, 20, 200, 100);
    } else if (genre == u"long-list memo") {
        auto* memo = new MemoListe(&fenetre);
        memo->setPlainText(QStringLiteral("chat\nchien\ncheval"));
        controle = memo;
        controle->setGeometry(20, 20, 200, 100);
        cible = memo->focusProxy();
    } else {
        auto* panneau = new Panneau(&fenetre);
        panneau->setCaption(QStringLiteral("X"));
        panneau->setCouleur(fond);
        panneau->setAuClavier(true);
        panneau->setGeometry(20, 20, 60, 60);
        controle = panneau;
    }
    if (!cible)
        cible = controle;
    // Last in the Tab chain: Tab from it comes to the control.
    auto* avant = new QPushButton(QStringLiteral("avant"), &fenetre);
    avant->setGeometry(200, 140, 80, 25);
    fenetre.show();
    fenetre.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fenetre));
    avant->setFocus(Qt::MouseFocusReason);
    const QRect zone = controle->geometry().adjusted(-4, -4, 4, 4);
    const QImage sans = fenetre.grab().toImage();

    cible->setFocus(Qt::MouseFocusReason);
    QVERIFY(cible->hasFocus());
    const QImage souris = fenetre.grab().toImage();
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (QWidget* w : {controle, cible})
        w->setStyle(fusion.get());
    const QImage style_seul = fenetre.grab().toImage();
    for (QWidget* w : {controle, cible})
        w->setStyle(nullptr);
    if (const QString d = qEnvironmentVariable("TALVOREEN_CAPTURES"); !d.isEmpty()) {
        souris.save(d + u'/' + QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(" souris.png"));
        style_seul.save(d + u'/' + QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(" style.png"));
    }
    QVERIFY2(souris == style_seul, "focused by the mouse, the control is not drawn as the style alone draws it");

    avant->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(avant, Qt::Key_Tab);
    QVERIFY(cible->hasFocus());
    const QImage clavier = fenetre.grab().toImage();
    if (const QString d = qEnvironmentVariable("TALVOREEN_CAPTURES"); !d.isEmpty())
        clavier.save(d + u'/' + QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(" clavier.png"));
    const QString faute = anneau_focus::verifier(sans, clavier, zone);
    QVERIFY2(faute.isEmpty(), qPrintable(faute));

    // A click takes the ring away, the focus staying where it was.
    QTest::mouseClick(&fenetre, Qt::LeftButton, {}, QPoint(290, 5));
    QVERIFY(cible->hasFocus());
    QCOMPARE(fenetre.grab().toImage(), genre == u"panel" ? clavier : souris);
}

QTEST_MAIN(TestApparence)
#include "tst_apparence.moc"
