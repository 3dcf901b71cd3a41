// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/fermeture.h"

#include "platform/system/x11.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace fermeture {

namespace {

class Filtre : public QAbstractNativeEventFilter {
public:
    Filtre(QWidget* fenetre, std::function<void()> rappel, xcb_atom_t protocoles, xcb_atom_t supprimer)
        : fenetre_(fenetre), rappel_(std::move(rappel)), protocoles_(protocoles), supprimer_(supprimer)
    {
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || !fenetre_)
            return false;
        const auto* evenement = static_cast<const xcb_generic_event_t*>(message);
        if ((evenement->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(evenement);
        if (m->format != 32 || m->type != protocoles_ || m->data.data32[0] != supprimer_)
            return false;
        if (!fenetre_->internalWinId())
            return false;
        if (m->window != xcb_window_t(fenetre_->internalWinId()) && !fenetre_de_qt_seul(m->window))
            return false;
        rappel_();
        return false;  // Qt still handles the request as it would
    }

private:
    // Whether `cible` is one of the windows Qt keeps for itself and never
    // shows: the group leader, the selection owner. They bear the program's
    // name, so a tool that looks the game up by its name may send its close
    // there; no window manager does. A close addressed to them can only mean
    // the game. Messages sent to a window reach the program that made it, so
    // any such window that is none of our shown ones is Qt's.
    static bool fenetre_de_qt_seul(xcb_window_t cible)
    {
        for (const QWindow* w : QGuiApplication::allWindows())
            if (w->handle() && xcb_window_t(w->winId()) == cible)
                return false;
        return true;
    }

    QPointer<QWidget> fenetre_;
    std::function<void()> rappel_;
    xcb_atom_t protocoles_;
    xcb_atom_t supprimer_;
};

} // namespace

void surveiller(QWidget* fenetre, std::function<void()> rappel)
{
    xcb_connection_t* c = x11::connexion();
    if (!c || !fenetre)
        return;
    auto* filtre =
        new Filtre(fenetre, std::move(rappel), x11::atome(c, "WM_PROTOCOLS"), x11::atome(c, "WM_DELETE_WINDOW"));
    qApp->installNativeEventFilter(filtre);
    QObject::connect(fenetre, &QObject::destroyed, qApp, [filtre] {
        qApp->removeNativeEventFilter(filtre);
        delete filtre;
    });
}

} // namespace fermeture
