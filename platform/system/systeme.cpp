// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/systeme.h"

#include "platform/system/x11.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <cstdint>
#include <cstdlib>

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

// The frame Qt has given the widget: its frame geometry less its geometry.
QMargins cadre_du_widget(const QWidget* fenetre)
{
    const QRect g = fenetre->geometry();
    const QRect f = fenetre->frameGeometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

#ifdef TALVOREEN_XCB

xcb_atom_t atome_cadre(xcb_connection_t* connexion)
{
    static const xcb_atom_t a = x11::atome(connexion, "_NET_FRAME_EXTENTS");
    return a;
}

// The frame the window manager says it drew around the window
// (_NET_FRAME_EXTENTS, which task bars and pagers read too); null margins
// while it has said nothing.
QMargins cadre_publie(xcb_connection_t* connexion, const QWidget* fenetre)
{
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        connexion,
        xcb_get_property(connexion, 0, xcb_window_t(fenetre->internalWinId()), atome_cadre(connexion),
                         XCB_ATOM_CARDINAL, 0, 4),
        nullptr);
    QMargins m;
    if (r && r->format == 32 && xcb_get_property_value_length(r) == 16) {
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r));
        m = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));  // left, right, top, bottom on the wire
    }
    std::free(r);
    return m;
}

// True when the widget holds the published frame. The window manager
// counts in the screen's pixels, the widget in Qt's, `echelle` of them to
// one of Qt's when the desktop is scaled.
bool meme_cadre(const QMargins& du_widget, const QMargins& publie, qreal echelle)
{
    const auto proche = [echelle](int qt, int ecran) { return std::abs(qt * echelle - ecran) < echelle; };
    return proche(du_widget.left(), publie.left()) && proche(du_widget.top(), publie.top()) &&
           proche(du_widget.right(), publie.right()) && proche(du_widget.bottom(), publie.bottom());
}

#endif

// Watches a top-level window until its frame is known. The frame arrives
// after the window is mapped, with the move or resize that the window
// manager's reparenting causes. For a moment after that, a move that the
// window manager makes on its own (its placement of a new window can come
// after the frame) has the action run again, twice at most.
//
// On X11 the frame is known when the window manager has published it and
// the widget holds that same frame. Qt's guess from the window tree, made
// while the window manager is still framing the window, can be wrong, and
// a frame added without moving or resizing the window reaches the widget
// with no event at all: on a busy machine both happen, and the window
// stayed where the frameless guess had put it.
class GuetteurCadre : public QObject, public QAbstractNativeEventFilter {
public:
    GuetteurCadre(QWidget* fenetre, std::function<void()> action)
        : QObject(fenetre), fenetre_(fenetre), action_(std::move(action))
    {
        fenetre->installEventFilter(this);
#ifdef TALVOREEN_XCB
        connexion_ = x11::connexion();
        if (connexion_)
            qApp->installNativeEventFilter(this);
#endif
    }

    // The window manager publishes the frame with no event Qt passes on.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
#ifdef TALVOREEN_XCB
        if (fait_ || type != "xcb_generic_event_t" || !fenetre_->internalWinId())
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        if (p->window == xcb_window_t(fenetre_->internalWinId()) && p->atom == atome_cadre(connexion_))
            // Looked at once Qt has handled the change too.
            QMetaObject::invokeMethod(this, [this] { essayer(); }, Qt::QueuedConnection);
#else
        Q_UNUSED(type);
        Q_UNUSED(message);
#endif
        return false;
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
#ifdef TALVOREEN_XCB
        if (connexion_)
            qApp->removeNativeEventFilter(this);
#endif
        lancer();
        QTimer::singleShot(1000, this, [this] {
            fenetre_->removeEventFilter(this);
            deleteLater();
        });
    }

    bool cadre_connu()
    {
#ifdef TALVOREEN_XCB
        if (connexion_) {
            if (!fenetre_->internalWinId())
                return false;
            const QMargins publie = cadre_publie(connexion_, fenetre_);
            if (publie.isNull())
                return false;
            QWindow* w = fenetre_->windowHandle();
            const qreal echelle = fenetre_->devicePixelRatioF();
            if (!meme_cadre(cadre_du_widget(fenetre_), publie, echelle) && w) {
                // Qt gives a widget its window's frame on a move or resize
                // of the window: telling the window it is where it is has
                // the widget take the frame now.
                QMoveEvent ici(w->position(), w->position());
                QCoreApplication::sendEvent(w, &ici);
            }
            return meme_cadre(cadre_du_widget(fenetre_), publie, echelle);
        }
#endif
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
#ifdef TALVOREEN_XCB
    xcb_connection_t* connexion_ = nullptr;
#endif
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
