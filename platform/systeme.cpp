#include "platform/systeme.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>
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
// manager's reparenting causes. For a moment after that, a move that the
// window manager makes on its own (its placement of a new window can come
// after the frame) has the action run again, twice at most.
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
        if (objet != fenetre_ || !fenetre_->isVisible())
            return false;
        const auto type = event->type();
        if (!fait_) {
            if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
                 type == QEvent::WindowActivate) &&
                fenetre_->frameGeometry() != fenetre_->geometry()) {
                fait_ = true;
                lancer();
                QTimer::singleShot(1000, this, [this] {
                    fenetre_->removeEventFilter(this);
                    deleteLater();
                });
            }
        } else if (type == QEvent::Move && place_connue_ && fenetre_->pos() != place_ && reprises_ < 2) {
            ++reprises_;
            lancer();
        }
        return false;
    }

private:
    // Runs once the event that told it is over: resizing or moving the window
    // from inside its own move or resize leaves it unpainted.
    void lancer()
    {
        place_connue_ = false;
        QMetaObject::invokeMethod(
            this,
            [this] {
                action_();
                place_ = fenetre_->pos();
                place_connue_ = true;
            },
            Qt::QueuedConnection);
    }

    QWidget* fenetre_;
    std::function<void()> action_;
    bool fait_ = false;
    bool place_connue_ = false;
    QPoint place_;
    int reprises_ = 0;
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
