// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whether a picture shows a focus ring that a player sees: compared with a
// picture of the same place without the focus, the pixels that the focus
// changes at 3:1 or more (the WCAG contrast) must ring an area on its four
// sides, each side standing out at 3:1 from the pixels on either side of it.

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cmath>
#include <utility>

namespace anneau_focus {

// The contrast between two colours, as the WCAG reckons it: 1 to 21.
inline double contraste(const QColor& a, const QColor& b)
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

// Along a line of pixels crossing a side from outside, the first pixel that
// the focus changes at 3:1 or more must stand out at 3:1 from the pixel
// before it, and the last of that run from the pixel after it. Returns what
// is wrong, or nothing.
inline QString cote(const QImage& sans, const QImage& avec, const QList<QPoint>& ligne)
{
    const auto change = [&](qsizetype i) {
        return contraste(sans.pixelColor(ligne[i]), avec.pixelColor(ligne[i])) >= 3;
    };
    qsizetype debut = 1;
    while (debut < ligne.size() && !change(debut))
        ++debut;
    if (debut >= ligne.size())
        return QStringLiteral("nothing changes at 3:1");
    qsizetype fin = debut;
    while (fin + 1 < ligne.size() && change(fin + 1))
        ++fin;
    const auto ecart = [&](qsizetype a, qsizetype b) {
        return contraste(avec.pixelColor(ligne[a]), avec.pixelColor(ligne[b]));
    };
    if (ecart(debut, debut - 1) < 3)
        return QStringLiteral("%1:1 against the outside").arg(ecart(debut, debut - 1), 0, 'f', 2);
    if (fin + 1 < ligne.size() && ecart(fin, fin + 1) < 3)
        return QStringLiteral("%1:1 against the inside").arg(ecart(fin, fin + 1), 0, 'f', 2);
    return {};
}

// Checks the ring inside `zone` of two pictures of the same size: the lines
// go through the middle of all that changed, from outside it, so that their
// first changed pixel stands on a side of the ring. Returns what is wrong,
// or nothing.
inline QString verifier(const QImage& sans, const QImage& avec, const QRect& zone)
{
    QRect change;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (contraste(sans.pixelColor(x, y), avec.pixelColor(x, y)) >= 3)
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
        if (const QString faute = cote(sans, avec, ligne); !faute.isEmpty())
            return QStringLiteral("%1 side: %2").arg(QLatin1String(nom), faute);
    return {};
}

} // namespace anneau_focus
