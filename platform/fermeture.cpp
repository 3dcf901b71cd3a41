/*
 * Watches the raw X11 events for the window manager's request to close one window and calls a
 * function before Qt processes that event. surveiller() looks up the two atoms that identify such
 * a request and installs a Filtre on the application, which stays until the window is destroyed.
 * The filter only observes: it lets every event through to Qt. Without the xcb header at build
 * time, or without an X11 connection at run time, nothing is watched.
 */
#include "platform/fermeture.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <cstdlib>
#include <cstring>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define TALVOREEN_XCB 1
#endif

namespace fermeture {

#ifdef TALVOREEN_XCB

namespace {

// Asks the X server for the number of a named atom and waits for the answer. The 0 has the atom
// created if it does not exist yet; a failed request gives XCB_ATOM_NONE. The reply is allocated
// by xcb and must be freed here.
xcb_atom_t atome(xcb_connection_t* connexion, const char* nom)
{
    const xcb_intern_atom_cookie_t demande =
        xcb_intern_atom(connexion, 0, static_cast<uint16_t>(std::strlen(nom)), nom);
    xcb_intern_atom_reply_t* reponse = xcb_intern_atom_reply(connexion, demande, nullptr);
    const xcb_atom_t a = reponse ? reponse->atom : XCB_ATOM_NONE;
    std::free(reponse);
    return a;
}

class Filtre : public QAbstractNativeEventFilter {
public:
    Filtre(QWidget* fenetre, std::function<void()> rappel, xcb_atom_t protocoles, xcb_atom_t supprimer)
        : fenetre_(fenetre), rappel_(std::move(rappel)), protocoles_(protocoles), supprimer_(supprimer)
    {
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        // The QPointer turns null once the window is gone, so a late event never reaches a dead
        // widget.
        if (type != "xcb_generic_event_t" || !fenetre_)
            return false;
        const auto* evenement = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks events sent by another client, as a window manager's are: a client
        // message, 33, then arrives as 161, and the mask brings it back to 33.
        if ((evenement->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(evenement);
        if (m->format != 32 || m->type != protocoles_ || m->data.data32[0] != supprimer_)
            return false;
        // internalWinId() does not create a native window, as winId() would; zero means there is
        // none yet to compare with.
        if (!fenetre_->internalWinId() || m->window != xcb_window_t(fenetre_->internalWinId()))
            return false;
        // Runs inside event dispatch, so Qt waits until the callback returns.
        rappel_();
        return false;  // Qt still handles the request as it would
    }

private:
    QPointer<QWidget> fenetre_;
    std::function<void()> rappel_;
    xcb_atom_t protocoles_;
    xcb_atom_t supprimer_;
};

} // namespace

void surveiller(QWidget* fenetre, std::function<void()> rappel)
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || !fenetre)
        return;
    xcb_connection_t* c = x11->connection();
    auto* filtre = new Filtre(fenetre, std::move(rappel), atome(c, "WM_PROTOCOLS"), atome(c, "WM_DELETE_WINDOW"));
    qApp->installNativeEventFilter(filtre);
    // The application holds only a plain pointer to the filter, so it is removed before being
    // deleted. With qApp as context, the connection ends if the application goes first.
    QObject::connect(fenetre, &QObject::destroyed, qApp, [filtre] {
        qApp->removeNativeEventFilter(filtre);
        delete filtre;
    });
}

#else

void surveiller(QWidget*, std::function<void()>) {}

#endif

} // namespace fermeture
