// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/systeme.h"

#include "platform/system/cadre_natif.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <memory>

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
//
// Where the window system publishes the frame it drew (cadre_natif.h), the
// frame is known once the widget holds that one; elsewhere, once the
// widget has a frame at all.
class GuetteurCadre : public QObject {
public:
    GuetteurCadre(QWidget* fenetre, std::function<void()> action)
        : QObject(fenetre), fenetre_(fenetre), action_(std::move(action))
    {
        fenetre->installEventFilter(this);
        // Kept as long as this watcher, not dropped once the frame is known:
        // that can happen within cadre_tenu() itself, through the move it sends.
        natif_ = guetter_cadre_publie(fenetre, [this] {
            // Looked at once Qt has handled the change too.
            if (!fait_)
                QMetaObject::invokeMethod(this, [this] { essayer(); }, Qt::QueuedConnection);
        });
    }

protected:
    bool eventFilter(QObject* objet, QEvent* event) override
    {
        if (objet != fenetre_ || !fenetre_->isVisible())
            return false;
        const auto type = event->type();
        if (!fait_) {
            if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
                type == QEvent::WindowActivate)
                essayer();
        } else if (type == QEvent::Move && place_connue_ && fenetre_->pos() != place_ && reprises_ < 2) {
            ++reprises_;
            lancer();
        }
        return false;
    }

private:
    // Runs the action the first time the frame is known.
    void essayer()
    {
        if (fait_ || !fenetre_->isVisible() || !cadre_connu())
            return;
        // Bringing the widget's frame up to date sends it a move, which
        // comes through here first and may already have started the action.
        if (fait_)
            return;
        fait_ = true;
        lancer();
        QTimer::singleShot(1000, this, [this] {
            fenetre_->removeEventFilter(this);
            deleteLater();
        });
    }

    bool cadre_connu()
    {
        if (natif_)
            return natif_->cadre_tenu();
        return fenetre_->frameGeometry() != fenetre_->geometry();
    }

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
    std::unique_ptr<CadreNatif> natif_;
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
    // Wayland lets no program move the pointer; Qt would say so on the
    // terminal at every "Quitter".
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    QCursor::setPos(x, y);
}

QRect ecran()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect();
}

void ramener_devant(QWidget* fenetre, const QByteArray& jeton)
{
    if (!fenetre)
        return;
    // Qt's Wayland plugin hands this token to the compositor with the next
    // activation, as it would the one the program was started with.
    if (!jeton.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", jeton);
    if (fenetre->isMinimized())
        fenetre->setWindowState(fenetre->windowState() & ~Qt::WindowMinimized);
    fenetre->raise();
    fenetre->activateWindow();
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != fenetre) {
        modal->raise();
        modal->activateWindow();
    }
}

QRect ecran_utile()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

void quand_cadre_connu(QWidget* fenetre, std::function<void()> action)
{
    if (!fenetre || !action)
        return;
    QWidget* w = fenetre->window();
    // Windows draws the frame itself, around the native window from its
    // creation: made now, the window is placed by its frame before it shows.
    if (QGuiApplication::platformName() == u"windows") {
        w->winId();
        if (w->frameGeometry() != w->geometry()) {
            action();
            return;
        }
    }
    if (w->isVisible() && w->frameGeometry() != w->geometry())
        action();
    else
        new GuetteurCadre(w, std::move(action));
}

} // namespace systeme
