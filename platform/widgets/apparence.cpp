// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/apparence.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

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

void assurer_style()
{
    static bool fait = false;
    if (fait || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    fait = true;
    if (style_suit_la_palette())
        return;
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
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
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
