// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/accessibilite.h"

#include "platform/widgets/controles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>

namespace {

using accessibilite::cache;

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
            const QString lu = e->texte_lu();
            if (!lu.isEmpty())
                return lu;
            const QString affiche = Etiquette::texte_affiche(e->text());
            // An empty label (the outcome before a game ends) says what it is for.
            if (affiche.trimmed().isEmpty())
                return e->accessibleDescription();
            return affiche;
        }
        return QAccessibleWidget::text(t);
    }
};

// A plain widget that stands as a top-level window (the game's own) is the
// window it is, named by its title; inside a window, the pane it was.
class FenetreAccessible : public QAccessibleWidget {
public:
    explicit FenetreAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Client) {}

    QAccessible::Role role() const override
    {
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
    }
};

QAccessibleInterface* fabrique(const QString& classe, QObject* objet)
{
    if (classe == QLatin1String("QWidget"))
        return new FenetreAccessible(static_cast<QWidget*>(objet));
    if (classe == QLatin1String("Etiquette"))
        return new EtiquetteAccessible(static_cast<Etiquette*>(objet));
    if (classe == QLatin1String("Panneau"))
        return new accessibilite::PanneauAccessible(static_cast<Panneau*>(objet));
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

// The window itself may not be shown yet.
bool cache(const QWidget* controle)
{
    return !controle->isVisibleTo(controle->window());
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
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent evenement(controle, QAccessible::Focus);
    QAccessible::updateAccessibility(&evenement);
}

PanneauAccessible::PanneauAccessible(Panneau* panneau) : QAccessibleWidget(panneau) {}

// Asked each time: the window connects its panels after making them.
QAccessible::Role PanneauAccessible::role() const
{
    auto* p = static_cast<Panneau*>(widget());
    if (p->cliquable())
        return QAccessible::Button;
    if (!p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
        return QAccessible::Grouping;
    return QAccessible::StaticText;
}

QString PanneauAccessible::text(QAccessible::Text t) const
{
    auto* p = static_cast<Panneau*>(widget());
    if (cache(p))
        return {};
    if (t == QAccessible::Name && p->accessibleName().isEmpty())
        return Etiquette::texte_affiche(p->caption());
    return QAccessibleWidget::text(t);
}

QStringList PanneauAccessible::actionNames() const
{
    if (role() != QAccessible::Button)
        return QAccessibleWidget::actionNames();
    return {pressAction()};
}

void PanneauAccessible::doAction(const QString& action)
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

}  // namespace accessibilite
