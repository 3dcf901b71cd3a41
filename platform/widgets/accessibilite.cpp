// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/accessibilite.h"

#include "platform/widgets/clavier_lettres.h"
#include "platform/widgets/controles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>

namespace {

const char* const propriete_lettre = "talvoreen_lire_en_lettre";
const char* const propriete_resultat = "talvoreen_resultat_lettre";
const char* const propriete_annonce = "talvoreen_annonce";

// Hidden, or inside a hidden container: what the window would not show
// even once shown. The window itself may not be shown yet.
bool cache(const QWidget* w)
{
    return !w->isVisibleTo(w->window());
}

class EtiquetteAccessible : public QAccessibleWidget {
public:
    explicit EtiquetteAccessible(Etiquette* e) : QAccessibleWidget(e, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        auto* e = static_cast<Etiquette*>(widget());
        if (cache(e))
            return {};
        if (t == QAccessible::Name) {
            if (!e->accessibleName().isEmpty())
                return e->accessibleName();
            const QString affiche = Etiquette::texte_affiche(e->text());
            // An empty label (the outcome before a game ends) says what it is for.
            if (affiche.trimmed().isEmpty())
                return e->accessibleDescription();
            return affiche;
        }
        return QAccessibleWidget::text(t);
    }
};

class PanneauAccessible : public QAccessibleWidget {
public:
    explicit PanneauAccessible(Panneau* p) : QAccessibleWidget(p) {}

    // Asked each time: the window connects its panels after making them.
    QAccessible::Role role() const override
    {
        auto* p = static_cast<Panneau*>(widget());
        if (p->cliquable())
            return QAccessible::Button;
        if (!p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            return QAccessible::Grouping;
        return QAccessible::StaticText;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        auto* p = static_cast<Panneau*>(widget());
        if (qobject_cast<ClavierLettres*>(p->parentWidget())) {
            s.focusable = true;
            s.focused = p->marqueFocus();
        }
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        auto* p = static_cast<Panneau*>(widget());
        if (cache(p))
            return {};
        if (t == QAccessible::Name && p->accessibleName().isEmpty())
            return Etiquette::texte_affiche(p->caption());
        if (t == QAccessible::Description && p->property(propriete_lettre).toBool()) {
            const QString annonce = p->property(propriete_annonce).toString();
            if (!annonce.isEmpty())
                return annonce;
            if (p->isEnabled())
                return QStringLiteral("lettre \u00e0 jouer");
            const QString resultat = p->property(propriete_resultat).toString();
            return resultat.isEmpty() ? QStringLiteral("lettre d\u00e9j\u00e0 jou\u00e9e")
                                      : QStringLiteral("lettre jou\u00e9e, ") + resultat;
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        if (role() != QAccessible::Button)
            return QAccessibleWidget::actionNames();
        return {pressAction()};
    }

    void doAction(const QString& action) override
    {
        auto* p = static_cast<Panneau*>(widget());
        if (action != pressAction() || role() != QAccessible::Button) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // While a dialog is up the window takes no input: a press asked for
        // before it opened, or while it is up, is dropped, as a click is.
        QMetaObject::invokeMethod(
            p,
            [p] {
                if (p->isEnabled() && !QApplication::activeModalWidget())
                    emit p->clic();
            },
            Qt::QueuedConnection);
    }
};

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
// 43 drops such an event of Qt 6.4). So the control is given a new
// accessible object, the old one gone, and the focus is told on it: the
// screen reader presents it afresh, description included. The cache gives
// again the id it freed last when nothing was made after it, which would
// be the same object to the screen reader: a token holds the way on.
void presenter_de_nouveau(QWidget* controle)
{
    const QAccessible::Id jeton = QAccessible::registerAccessibleInterface(new Jeton);
    if (QAccessibleInterface* ancien = QAccessible::queryAccessibleInterface(controle))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(ancien));
    QAccessible::deleteAccessibleInterface(jeton);
    accessibilite::signaler_focus(controle);
}

// The other letters of the keyboard that holds `lettre`.
QList<QWidget*> autres_lettres(const QWidget* lettre)
{
    QList<QWidget*> autres;
    if (QWidget* clavier = lettre->parentWidget())
        for (QWidget* w : clavier->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != lettre && w->property(propriete_lettre).toBool())
                autres << w;
    return autres;
}

QAccessibleInterface* fabrique(const QString& classe, QObject* objet)
{
    if (classe == QLatin1String("Etiquette"))
        return new EtiquetteAccessible(static_cast<Etiquette*>(objet));
    if (classe == QLatin1String("Panneau"))
        return new PanneauAccessible(static_cast<Panneau*>(objet));
    return nullptr;
}

}  // namespace

namespace accessibilite {

void installer()
{
    static const bool fait = [] {
        QAccessible::installFactory(fabrique);
        return true;
    }();
    Q_UNUSED(fait);
}

void lire_en_lettre(QWidget* panneau)
{
    panneau->setProperty(propriete_lettre, true);
}

void noter_resultat_lettre(QWidget* lettre, const QString& resultat)
{
    lettre->setProperty(propriete_resultat, resultat);
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent evenement(lettre, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&evenement);
}

void annoncer(QWidget* lettre, const QString& annonce)
{
    for (QWidget* autre : autres_lettres(lettre))
        autre->setProperty(propriete_annonce, QVariant());
    lettre->setProperty(propriete_annonce, annonce);
    auto* p = qobject_cast<Panneau*>(lettre);
    if (!annonce.isEmpty() && QAccessible::isActive() && p && p->marqueFocus())
        presenter_de_nouveau(lettre);
}

void signaler_nom_change(QWidget* controle)
{
    if (!QAccessible::isActive() || cache(controle))
        return;
    QAccessibleEvent evenement(controle, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&evenement);
}

void signaler_focus(QWidget* controle)
{
    // An announcement is for the letter it was made on, while the focus stays there.
    if (controle->property(propriete_lettre).toBool())
        for (QWidget* autre : autres_lettres(controle))
            autre->setProperty(propriete_annonce, QVariant());
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent evenement(controle, QAccessible::Focus);
    QAccessible::updateAccessibility(&evenement);
}

}  // namespace accessibilite
