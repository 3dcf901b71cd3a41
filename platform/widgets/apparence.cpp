// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/apparence.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace apparence {

namespace {

constexpr QRgb face = 0xFFF0F0F0;           // button face
constexpr QRgb fond_fenetre = 0xFFFFFFFF;   // window (memos, edits)
constexpr QRgb texte = 0xFF000000;          // window and button text
constexpr QRgb grise = 0xFF6D6D6D;          // greyed text
constexpr QRgb relief_clair = 0xFFFFFFFF;   // bevel, lit side
constexpr QRgb relief_3d = 0xFFE3E3E3;      // bevel, inner lit side
constexpr QRgb relief_ombre = 0xFFA0A0A0;   // bevel, shaded side
constexpr QRgb ombre_foncee = 0xFF696969;   // bevel, outer shaded side
constexpr QRgb surligne = 0xFF0078D7;       // highlight
constexpr QRgb texte_surligne = 0xFFFFFFFF;
constexpr QRgb fond_bulle = 0xFFFFFFE1;     // hints
constexpr QRgb lien = 0xFF0066CC;

// True when the application's style paints a button in the face colour of
// the palette it is given. A dark variant paints its own dark face whatever
// the palette says; the light styles paint the face itself or a shade of it.
bool style_suit_la_palette()
{
    constexpr int ecart_admis = 48;
    QPushButton bouton;
    bouton.setPalette(palette_claire());
    bouton.resize(48, 24);
    QImage image(bouton.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    bouton.render(&image);
    const QColor face_vue = image.pixelColor(bouton.width() / 2, bouton.height() / 2);
    return std::abs(face_vue.lightness() - face_bouton().lightness()) <= ecart_admis;
}

bool focus_au_clavier(const QStyleOption* option)
{
    return (option->state & QStyle::State_HasFocus) && (option->state & QStyle::State_KeyboardFocusChange);
}

// The desktop's style (or Fusion in its stead), with the focus ring drawn
// over what it draws while the keyboard is in use. Qt marks a window's
// controls State_KeyboardFocusChange once its focus moved by the keyboard;
// SuiviClavier below keeps that mark to the time the keyboard is in use.
class StyleFocus : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect && (option->state & State_KeyboardFocusChange)) {
            // Push buttons have theirs drawn with their face, below.
            if (qobject_cast<const QPushButton*>(widget))
                return;
            // Radio items: around the caption, on the group's colour.
            const QColor fond = option->palette.color(widget ? widget->backgroundRole() : QPalette::Button);
            // Outside the caption, two pixels thick where the item leaves
            // room for them, else one.
            const QRect t = option->rect;
            const QRect r = t.adjusted(-2, -2, 2, 2) & (widget ? widget->rect() : t);
            const int place = std::min({t.left() - r.left(), t.top() - r.top(), r.right() - t.right(),
                                        r.bottom() - t.bottom()});
            dessiner_focus(*p, r, fond, fond, std::max(1, place));
            return;
        }
        QProxyStyle::drawPrimitive(element, option, p, widget);
        // Edits: over their frame, between the window's colour and the field's.
        if (element == PE_PanelLineEdit && focus_au_clavier(option))
            dessiner_focus(*p, option->rect, option->palette.color(QPalette::Window),
                           option->palette.color(QPalette::Base));
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, p, widget);
        // Push buttons: inside their face, clear of its edge and of the caption.
        if (element == CE_PushButtonBevel && focus_au_clavier(option)) {
            const QColor face = option->palette.color(QPalette::Button);
            dessiner_focus(*p, option->rect.adjusted(3, 3, -3, -3), face, face);
        }
        // Memos: the same, over the frame around their scrolled text.
        if (element == CE_ShapedFrame && focus_au_clavier(option) && qobject_cast<const QAbstractScrollArea*>(widget))
            dessiner_focus(*p, option->rect, option->palette.color(QPalette::Window),
                           option->palette.color(QPalette::Base));
    }
};

// The keyboard is in use from a key press to the next press of the mouse:
// the windows' mark of a focus moved by the keyboard follows it, so that a
// click takes the rings away and a key, or a window opened by a key, shows
// them at once.
class SuiviClavier : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (!au_clavier_ && !touche_de_modification(static_cast<QKeyEvent*>(event)->key())) {
                au_clavier_ = true;
                if (QWidget* w = QApplication::activeWindow())
                    marquer(w, true);
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            if (au_clavier_) {
                au_clavier_ = false;
                for (QWidget* w : QApplication::topLevelWidgets())
                    marquer(w, false);
            }
            break;
        case QEvent::Show:
            if (au_clavier_ && objet->isWidgetType() && static_cast<QWidget*>(objet)->isWindow())
                marquer(static_cast<QWidget*>(objet), true);
            break;
        default:
            break;
        }
        return false;
    }

private:
    static bool touche_de_modification(int touche)
    {
        switch (touche) {
        case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_AltGr: case Qt::Key_Meta:
            return true;
        default:
            return false;
        }
    }

    static void marquer(QWidget* fenetre, bool clavier)
    {
        if (fenetre->testAttribute(Qt::WA_KeyboardFocusChange) == clavier)
            return;
        fenetre->setAttribute(Qt::WA_KeyboardFocusChange, clavier);
        if (QWidget* focus = fenetre->focusWidget()) {
            focus->update();
            if (auto* zone = qobject_cast<QAbstractScrollArea*>(focus))
                zone->viewport()->update();
        }
    }

    bool au_clavier_ = false;
};

void assurer_style()
{
    static bool fait = false;
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (fait || !application)
        return;
    fait = true;
    application->installEventFilter(new SuiviClavier(application));
    if (style_suit_la_palette()) {
        // The same style, made afresh for the ring to be drawn over it.
        QApplication::setStyle(new StyleFocus(QStyleFactory::create(QApplication::style()->name())));
        return;
    }
    // Every colour of the desktop's palette is set by name: a palette that
    // names none would be filled in from the new style's light one.
    const QPalette vue = QApplication::palette();
    QPalette bureau;
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto groupe = QPalette::ColorGroup(g);
            const auto role = QPalette::ColorRole(r);
            bureau.setBrush(groupe, role, vue.brush(groupe, role));
        }
    QApplication::setStyle(new StyleFocus(QStyleFactory::create(QStringLiteral("Fusion"))));
    QApplication::setPalette(bureau);
}

} // namespace

QPalette palette_claire()
{
    struct Couleur {
        QPalette::ColorRole role;
        QRgb active;       // in the active and the inactive groups
        QRgb desactivee;   // in the disabled group
    };
    static constexpr Couleur couleurs[] = {
        {QPalette::Window, face, face},
        {QPalette::Button, face, face},
        {QPalette::Base, fond_fenetre, face},
        {QPalette::AlternateBase, face, face},
        {QPalette::WindowText, texte, grise},
        {QPalette::Text, texte, grise},
        {QPalette::ButtonText, texte, grise},
        {QPalette::PlaceholderText, grise, grise},
        {QPalette::BrightText, relief_clair, relief_clair},
        {QPalette::Light, relief_clair, relief_clair},
        {QPalette::Midlight, relief_3d, relief_3d},
        {QPalette::Mid, relief_ombre, relief_ombre},
        {QPalette::Dark, relief_ombre, relief_ombre},
        {QPalette::Shadow, ombre_foncee, ombre_foncee},
        {QPalette::Highlight, surligne, face},
        {QPalette::HighlightedText, texte_surligne, grise},
        {QPalette::ToolTipBase, fond_bulle, fond_bulle},
        {QPalette::ToolTipText, texte, texte},
        {QPalette::Link, lien, lien},
        {QPalette::LinkVisited, lien, lien},
    };
    QPalette p;
    for (const auto groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const Couleur& c : couleurs)
            p.setColor(groupe, c.role, QColor::fromRgb(groupe == QPalette::Disabled ? c.desactivee : c.active));
    return p;
}

QColor face_bouton()
{
    return QColor::fromRgb(face);
}

void habiller(QWidget* fenetre)
{
    assurer_style();
    fenetre->setPalette(palette_claire());
}

bool focus_vu(const QWidget* w)
{
    return w->hasFocus() && w->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

double contraste(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto lineaire = [](int v) {
            const double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lineaire(c.red()) + 0.7152 * lineaire(c.green()) + 0.0722 * lineaire(c.blue());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor encre_de_focus(const QColor& fond)
{
    const QColor noir(Qt::black), blanc(Qt::white);
    return contraste(noir, fond) >= contraste(blanc, fond) ? noir : blanc;
}

void dessiner_focus(QPainter& p, const QRect& cadre, const QColor& dehors, const QColor& dedans, int epaisseur)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    QRect r = cadre;
    for (int i = 0; i < epaisseur && r.width() > 1 && r.height() > 1; ++i) {
        p.setPen(QPen(encre_de_focus(i == 0 ? dehors : dedans), 0));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    p.restore();
}

QStringList familles()
{
#ifdef _WIN32
    return {QStringLiteral("Arial")};
#else
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Arimo"),
            QStringLiteral("DejaVu Sans")};
#endif
}

QFont police(int pixels, bool gras, bool italique)
{
    QFont f;
    f.setFamilies(familles());
    f.setPixelSize(pixels);
    f.setBold(gras);
    f.setItalic(italique);
    return f;
}

} // namespace apparence
