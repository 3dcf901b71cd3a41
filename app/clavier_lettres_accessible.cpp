// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears of the letter keyboard: a letter is a button
// (platform/widgets/accessibilite.h) that also says whether it was played,
// how that press went, and the announcement made on it.
#include "app/clavier_lettres.h"

#include "platform/widgets/accessibilite.h"

#include <QAccessible>

namespace {

class LettreAccessible : public accessibilite::PanneauAccessible {
public:
    explicit LettreAccessible(PanneauLettre* lettre) : PanneauAccessible(lettre) {}

    // The current letter is the focused object while the keyboard holds the
    // focus on its behalf.
    QAccessible::State state() const override
    {
        QAccessible::State s = PanneauAccessible::state();
        s.focusable = true;
        s.focused = lettre()->marqueFocus();
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Description || accessibilite::cache(lettre()))
            return PanneauAccessible::text(t);
        const QString annonce = lettre()->annonce();
        if (!annonce.isEmpty())
            return annonce;
        if (lettre()->isEnabled())
            return QStringLiteral("lettre \u00e0 jouer");
        const QString resultat = lettre()->resultat();
        return resultat.isEmpty() ? QStringLiteral("lettre d\u00e9j\u00e0 jou\u00e9e")
                                  : QStringLiteral("lettre jou\u00e9e, ") + resultat;
    }

private:
    PanneauLettre* lettre() const { return static_cast<PanneauLettre*>(widget()); }
};

QAccessibleInterface* fabrique(const QString& classe, QObject* objet)
{
    if (classe == QLatin1String("PanneauLettre"))
        return new LettreAccessible(static_cast<PanneauLettre*>(objet));
    return nullptr;
}

// Holds an id of the cache for a moment; stands for no object.
class Jeton : public QAccessibleInterface {
public:
    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::NoRole; }
    QAccessible::State state() const override { return {}; }
};

// Screen readers speak again the object that has the focus only when the
// focus comes to it from another: Qt tells them that a description or a
// name changed without the new text, which they then cannot speak (Orca
// 43 drops such an event of Qt 6.4). So the letter is given a new
// accessible object, the old one gone, and the focus is told on it: the
// screen reader presents it afresh, description included. The cache gives
// again the id it freed last when nothing was made after it, which would
// be the same object to the screen reader: a token holds the way on.
void presenter_de_nouveau(PanneauLettre* lettre)
{
    const QAccessible::Id jeton = QAccessible::registerAccessibleInterface(new Jeton);
    if (QAccessibleInterface* ancien = QAccessible::queryAccessibleInterface(lettre))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(ancien));
    QAccessible::deleteAccessibleInterface(jeton);
    accessibilite::signaler_focus(lettre);
}

} // namespace

void ClavierLettres::installer_accessibilite()
{
    static const bool fait = [] {
        QAccessible::installFactory(fabrique);
        return true;
    }();
    Q_UNUSED(fait);
}

void PanneauLettre::noter_resultat(const QString& resultat)
{
    resultat_ = resultat;
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent evenement(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&evenement);
}

void ClavierLettres::annoncer(PanneauLettre* lettre, const QString& annonce)
{
    annoncer(lettre, annonce.isEmpty() ? std::function<QString()>() : [annonce] { return annonce; });
}

void ClavierLettres::annoncer(PanneauLettre* lettre, std::function<QString()> annonce)
{
    for (PanneauLettre* autre : std::as_const(lettres_))
        autre->annonce_ = nullptr;
    lettre->annonce_ = std::move(annonce);
    // Only a screen reader listening has the words made now.
    if (lettre->annonce_ && QAccessible::isActive() && lettre->marqueFocus() && !lettre->annonce().isEmpty())
        presenter_de_nouveau(lettre);
}

void ClavierLettres::signaler_focus(PanneauLettre* lettre)
{
    // An announcement is for the letter it was made on, while the focus
    // stays there.
    for (PanneauLettre* autre : std::as_const(lettres_))
        if (autre != lettre)
            autre->annonce_ = nullptr;
    accessibilite::signaler_focus(lettre);
}
