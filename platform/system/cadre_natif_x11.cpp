// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On X11 the frame is known when the window manager has published it and
// the widget holds that same frame. Qt's guess from the window tree, made
// while the window manager is still framing the window, can be wrong, and
// a frame added without moving or resizing the window reaches the widget
// with no event at all: on a busy machine both happen, and the window
// stayed where the frameless guess had put it.

#include "platform/system/cadre_natif.h"

#include "platform/system/x11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QMoveEvent>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace systeme {

namespace {

// The frame Qt has given the widget: its frame geometry less its geometry.
QMargins cadre_du_widget(const QWidget* fenetre)
{
    const QRect g = fenetre->geometry();
    const QRect f = fenetre->frameGeometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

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

class CadreX11 : public CadreNatif, public QAbstractNativeEventFilter {
public:
    CadreX11(QWidget* fenetre, xcb_connection_t* connexion, std::function<void()> publie)
        : fenetre_(fenetre), connexion_(connexion), publie_(std::move(publie))
    {
        qApp->installNativeEventFilter(this);
    }

    // The window manager publishes the frame with no event Qt passes on.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || !fenetre_->internalWinId())
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        if (p->window == xcb_window_t(fenetre_->internalWinId()) && p->atom == atome_cadre(connexion_))
            publie_();
        return false;
    }

    bool cadre_tenu() override
    {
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

private:
    QWidget* fenetre_;
    xcb_connection_t* connexion_;
    std::function<void()> publie_;
};

} // namespace

std::unique_ptr<CadreNatif> guetter_cadre_publie(QWidget* fenetre, std::function<void()> publie)
{
    xcb_connection_t* connexion = x11::connexion();
    if (!connexion)
        return nullptr;
    return std::make_unique<CadreX11>(fenetre, connexion, std::move(publie));
}

} // namespace systeme
