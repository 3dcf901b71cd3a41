// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/accessibilite.h"

#include "platform/clavier_lettres.h"
#include "platform/controles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>

namespace {

// Dynamic properties carry the reading choices from the functions of namespace accessibilite to
// the accessible objects, which look them up at each query. A widget where one was never set reads
// as false or as an empty text.
const char* const propriete_masque = "talvoreen_lire_en_masque";
const char* const propriete_lettre = "talvoreen_lire_en_lettre";
const char* const propriete_resultat = "talvoreen_resultat_lettre";

// Hidden, or inside a hidden container: what the window would not show
// even once shown. The window itself may not be shown yet.
bool cache(const QWidget* w)
{
    return !w->isVisibleTo(w->window());
}

// Chooses a label's spoken name in order: the accessible name set on it, then the text it
// displays, then its description when that text is blank. A hidden label answers with nothing,
// whatever is asked.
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
            // The untrimmed text is passed on, since lecture_masque recognises a mask by its
            // leading blank and its even length.
            return e->property(propriete_masque).toBool() ? accessibilite::lecture_masque(affiche) : affiche;
        }
        return QAccessibleWidget::text(t);
    }
};

// One class serves every panel, whether it acts as a button, a container or plain text. role()
// decides which from the panel's present state, and the action methods follow that answer.
class PanneauAccessible : public QAccessibleWidget {
public:
    explicit PanneauAccessible(Panneau* p) : QAccessibleWidget(p) {}

    // Asked each time: the window connects its panels after making them.
    QAccessible::Role role() const override
    {
        auto* p = static_cast<Panneau*>(widget());
        // Being clickable wins over having children: a clickable panel that contains widgets is
        // still a button.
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
        // For the keys of a ClavierLettres the focus reported is the panel's own mark,
        // marqueFocus(), in place of what Qt tracks for the widget.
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
        // Only a panel without an accessible name is read by its caption; one that has a name
        // falls through to Qt, which returns that name.
        if (t == QAccessible::Name && p->accessibleName().isEmpty())
            return Etiquette::texte_affiche(p->caption());
        // The enabled state is tested before the stored result, so a letter that is playable again
        // reads as such even if a result from earlier is still on it. Once disabled, it gives the
        // result after "lettre jouée, ", or the general wording when none was noted.
        if (t == QAccessible::Description && p->property(propriete_lettre).toBool()) {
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
                // Tested when the queued call is delivered, not when it is asked for, so a panel
                // disabled in between emits nothing. Since `p` is also the call's context object,
                // Qt drops the call if the panel is destroyed first.
                if (p->isEnabled() && !QApplication::activeModalWidget())
                    emit p->clic();
            },
            Qt::QueuedConnection);
    }
};

// Qt asks with the object's class name, then with those of its base classes, so a class derived
// from Panneau also ends up here. Null lets Qt go on to its other factories. The names must match
// the Qt class names exactly, as the casts rest on them.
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
    // The static's initialiser runs once, so later calls to installer() do nothing.
    static const bool fait = [] {
        QAccessible::installFactory(fabrique);
        return true;
    }();
    Q_UNUSED(fait);
}

void lire_en_masque(QWidget* etiquette)
{
    // The label's text is left alone; the conversion takes place when its name is asked for.
    etiquette->setProperty(propriete_masque, true);
}

void lire_en_lettre(QWidget* panneau)
{
    panneau->setProperty(propriete_lettre, true);
}

// Turns a mask into words a screen reader can speak, separated by commas: " _ A _" has six
// characters with blanks at 0, 2 and 4, and gives "blanc, A, blanc".
QString lecture_masque(const QString& masque)
{
    // Anything else (the caption shown before the first word) reads as it is.
    bool est_masque = masque.size() % 2 == 0 && !masque.isEmpty();
    // One character other than a blank at an even position is enough to make the text an ordinary
    // caption. An odd length or an empty text has already ruled a mask out.
    for (qsizetype i = 0; est_masque && i < masque.size(); i += 2)
        est_masque = masque[i] == QLatin1Char(' ');
    if (!est_masque)
        return masque;
    QStringList morceaux;
    // The mask puts a blank before each character of the word.
    for (qsizetype i = 1; i < masque.size(); i += 2) {
        // A blank found at an odd position belongs to the word itself: " A   B" gives "A, espace,
        // B".
        const QChar c = masque[i];
        if (c == QLatin1Char('_'))
            morceaux << QStringLiteral("blanc");
        else if (c == QLatin1Char(' '))
            morceaux << QStringLiteral("espace");
        else if (c == QLatin1Char('-'))
            morceaux << QStringLiteral("tiret");
        else if (c == QLatin1Char('\''))
            morceaux << QStringLiteral("apostrophe");
        else
            morceaux << QString(c);
    }
    return morceaux.join(QStringLiteral(", "));
}

void noter_resultat_lettre(QWidget* lettre, const QString& resultat)
{
    // Stored before the activity test, so a screen reader started later still finds the result,
    // and before the event, since a listener may ask for the description at once.
    lettre->setProperty(propriete_resultat, resultat);
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent evenement(lettre, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&evenement);
}

void signaler_nom_change(QWidget* controle)
{
    // A hidden control gives an empty name, so its change is not announced.
    if (!QAccessible::isActive() || cache(controle))
        return;
    QAccessibleEvent evenement(controle, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&evenement);
}

// For a key of a ClavierLettres, move the focus mark before calling this: a listener that then
// asks for the state gets marqueFocus() as it stands.
void signaler_focus(QWidget* controle)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent evenement(controle, QAccessible::Focus);
    QAccessible::updateAccessibility(&evenement);
}

}  // namespace accessibilite
