// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's look against a desktop style that paints in its own colours.

#include "platform/widgets/apparence.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/memo_liste.h"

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

// Where the focus shows: along a line of pixels crossing a side of the
// control from outside, the first pixel that the keyboard focus changes at
// 3:1 or more must stand out at 3:1 from the pixel before it, and the last
// of that run from the pixel after it. Returns what is wrong, or nothing.
// (The line goes through the middle of all that changed, from outside it:
// its first changed pixel stands on the edge of that area, a ring's side.)
QString anneau_sur(const QImage& sans, const QImage& avec, const QList<QPoint>& ligne)
{
    const auto change = [&](int i) {
        return apparence::contraste(sans.pixelColor(ligne[i]), avec.pixelColor(ligne[i])) >= 3;
    };
    int debut = 1;
    while (debut < ligne.size() && !change(debut))
        ++debut;
    if (debut == ligne.size())
        return QStringLiteral("nothing changes at 3:1");
    int fin = debut;
    while (fin + 1 < ligne.size() && change(fin + 1))
        ++fin;
    const auto ecart = [&](int a, int b) {
        return apparence::contraste(avec.pixelColor(ligne[a]), avec.pixelColor(ligne[b]));
    };
    if (ecart(debut, debut - 1) < 3)
        return QStringLiteral("%1:1 against the outside").arg(ecart(debut, debut - 1), 0, 'f', 2);
    if (fin + 1 < ligne.size() && ecart(fin, fin + 1) < 3)
        return QStringLiteral("%1:1 against the inside").arg(ecart(fin, fin + 1), 0, 'f', 2);
    return {};
}

// Checks the four sides of what the focus changed inside `zone`.
QString anneau(const QImage& sans, const QImage& avec, const QRect& zone)
{
    QRect change;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (apparence::contraste(sans.pixelColor(x, y), avec.pixelColor(x, y)) >= 3)
                change |= QRect(x, y, 1, 1);
    if (change.isEmpty())
        return QStringLiteral("no pixel changes at 3:1");
    // A caret is no ring.
    if (change.width() < 8 || change.height() < 8)
        return QStringLiteral("only a %1x%2 area changes at 3:1").arg(change.width()).arg(change.height());
    const QPoint c = change.center();
    QList<QPoint> haut, bas, gauche, droite;
    for (int y = zone.top(); y <= c.y(); ++y)
        haut.append({c.x(), y});
    for (int y = zone.bottom(); y >= c.y(); --y)
        bas.append({c.x(), y});
    for (int x = zone.left(); x <= c.x(); ++x)
        gauche.append({x, c.y()});
    for (int x = zone.right(); x >= c.x(); --x)
        droite.append({x, c.y()});
    const std::pair<const char*, QList<QPoint>> cotes[] = {
        {"top", haut}, {"bottom", bas}, {"left", gauche}, {"right", droite}};
    for (const auto& [nom, ligne] : cotes)
        if (const QString faute = anneau_sur(sans, avec, ligne); !faute.isEmpty())
            return QStringLiteral("%1 side: %2").arg(QLatin1String(nom), faute);
    return {};
}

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
    const QString faute = anneau(sans, clavier, zone);
    QVERIFY2(faute.isEmpty(), qPrintable(faute));

    // A click takes the ring away, the focus staying where it was.
    QTest::mouseClick(&fenetre, Qt::LeftButton, {}, QPoint(290, 5));
    QVERIFY(cible->hasFocus());
    QCOMPARE(fenetre.grab().toImage(), genre == u"panel" ? clavier : souris);
}

QTEST_MAIN(TestApparence)
#include "test_apparence.moc"
