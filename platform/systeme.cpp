#include "platform/systeme.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWidget>

namespace systeme {

namespace {

// The screen-wide cursor is one override, changed in place, so that the
// arrow set after a long step stays forced until the next hourglass.
void curseur_force(Qt::CursorShape forme)
{
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(forme));
    else
        QGuiApplication::setOverrideCursor(QCursor(forme));
}

// Watches a top-level window until its frame is known. The frame arrives
// after the window is mapped, with the move or resize that the window
// manager's reparenting causes.
class GuetteurCadre : public QObject {
public:
    GuetteurCadre(QWidget* fenetre, std::function<void()> action)
        : QObject(fenetre), fenetre_(fenetre), action_(std::move(action))
    {
        fenetre->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* event) override
    {
        const auto type = event->type();
        if (objet == fenetre_ && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
                                  type == QEvent::WindowActivate) &&
            fenetre_->isVisible() && fenetre_->frameGeometry() != fenetre_->geometry()) {
            // Run once the event that told it is over: resizing or moving
            // the window from inside its own move or resize leaves it unpainted.
            fenetre_->removeEventFilter(this);
            QMetaObject::invokeMethod(fenetre_, std::move(action_), Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* fenetre_;
    std::function<void()> action_;
};

} // namespace

void curseur_sablier()
{
    curseur_force(Qt::WaitCursor);
}

void curseur_fleche()
{
    curseur_force(Qt::ArrowCursor);
}

Qt::CursorShape curseur_ecran()
{
    const QCursor* c = QGuiApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
}

void repeindre(QWidget* widget)
{
    if (widget)
        widget->repaint();
}

void pause_ms(int millisecondes)
{
    if (millisecondes > 0)
        QThread::msleep(static_cast<unsigned long>(millisecondes));
}

void deplacer_pointeur(int x, int y)
{
    QCursor::setPos(x, y);
}

QRect ecran()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect();
}

void quand_cadre_connu(QWidget* fenetre, std::function<void()> action)
{
    if (!fenetre || !action)
        return;
    QWidget* w = fenetre->window();
    if (w->isVisible() && w->frameGeometry() != w->geometry())
        action();
    else
        new GuetteurCadre(w, std::move(action));
}

} // namespace systeme
