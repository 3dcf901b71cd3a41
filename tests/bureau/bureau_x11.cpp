// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop as an X server and its window manager show it.
#include "bureau.h"

#include <QProcess>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace bureau {

namespace {

// Reads the desktop through one X connection of its own, separate from the one Qt uses, so tests
// see what other clients see. Most queries go through cardinaux, which reads a window property as
// 32-bit numbers by way of propriete and atome; an absent property or a vanished window gives an
// empty list, which callers turn into 0, null or an empty result. Requests to windows are sent as
// client messages, while keys, pointer moves, clicks and minimising are left to the xdotool
// program, which must be installed.
xcb_connection_t* connexion()
{
    static xcb_connection_t* c = [] {
        // xcb_connect does not return null on failure; the error has to be asked for. Null as the
        // first argument takes the server from DISPLAY.
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c))
            qFatal("no X server: run the test through sur_bureau.sh");
        return c;
    }();
    return c;
}

// The root of the server's first screen, where the window manager publishes its lists and receives
// requests.
xcb_window_t racine()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connexion())).data->root;
}

xcb_atom_t atome(const char* nom)
{
    // The 0 asks the server to create the atom if it does not exist yet, so an unknown name still
    // gives a valid atom that simply matches no property.
    auto* r = xcb_intern_atom_reply(connexion(), xcb_intern_atom(connexion(), 0, std::uint16_t(strlen(nom)), nom),
                                    nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    // xcb allocates replies with malloc and leaves them to the caller; freeing null is harmless.
    std::free(r);
    return a;
}

// The property's raw value (any type), empty when absent.
QByteArray propriete(xcb_window_t fenetre, const char* nom, int* format = nullptr)
{
    // The first 0 leaves the property in place after reading. The length counts 4-byte units, so
    // up to 64 MiB are read, enough for large icon sets.
    auto* r = xcb_get_property_reply(
        connexion(), xcb_get_property(connexion(), 0, fenetre, atome(nom), XCB_ATOM_ANY, 0, 1u << 24), nullptr);
    // An error, such as a window destroyed meanwhile, gives no reply. `format` then keeps the
    // caller's value.
    if (!r)
        return {};
    const QByteArray valeur(static_cast<const char*>(xcb_get_property_value(r)),
                            xcb_get_property_value_length(r));
    if (format)
        *format = r->format;
    std::free(r);
    return valeur;
}

// Returns the property as 32-bit numbers, or nothing if it is stored in another format.
std::vector<std::uint32_t> cardinaux(xcb_window_t fenetre, const char* nom)
{
    int format = 0;
    const QByteArray v = propriete(fenetre, nom, &format);
    // Sized in whole numbers: 16 bytes make 4 entries, and bytes left over are dropped.
    std::vector<std::uint32_t> n(std::size_t(v.size()) / 4);
    if (format == 32)
        memcpy(n.data(), v.constData(), n.size() * 4);
    else
        n.clear();
    return n;
}

} // namespace

Fenetre fenetre_de(const QWidget* widget)
{
    return Fenetre(widget->window()->winId());
}

QString nom(Fenetre fenetre)
{
    return QString::fromUtf8(propriete(fenetre, "_NET_WM_NAME"));
}

QList<QImage> icones(Fenetre fenetre)
{
    const std::vector<std::uint32_t> v = cardinaux(fenetre, "_NET_WM_ICON");
    QList<QImage> images;
    std::size_t i = 0;
    // The property chains pictures as width, height, then width x height ARGB pixels row by row.
    // For the values 2, 1, p, q the first picture is 2x1, `i` goes from 2 to 4, and the loop ends
    // as no further header fits.
    while (i + 2 <= v.size()) {
        const int l = int(v[i]), h = int(v[i + 1]);
        i += 2;
        // A size of zero, or one that claims more pixels than remain, ends the reading; the
        // pictures already read are kept.
        if (l <= 0 || h <= 0 || i + std::size_t(l) * std::size_t(h) > v.size())
            break;
        QImage image(l, h, QImage::Format_ARGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < l; ++x)
                image.setPixel(x, y, v[i + std::size_t(y) * std::size_t(l) + std::size_t(x)]);
        i += std::size_t(l) * std::size_t(h);
        images.append(image);
    }
    return images;
}

QMargins cadre(Fenetre fenetre)
{
    const std::vector<std::uint32_t> v = cardinaux(fenetre, "_NET_FRAME_EXTENTS");
    // The property is missing until the window manager has framed the window, which is what
    // lancer_jeu waits for.
    if (v.size() != 4)
        return {};
    // QMargins takes left, top, right, bottom, hence the swap: 1, 1, 24, 2 on the wire becomes
    // left 1, top 24, right 1, bottom 2.
    return {int(v[0]), int(v[2]), int(v[1]), int(v[3])};  // left, right, top, bottom on the wire
}

QRect client(Fenetre fenetre)
{
    auto* g = xcb_get_geometry_reply(connexion(), xcb_get_geometry(connexion(), fenetre), nullptr);
    // The geometry's own position is relative to the parent, which is the frame once a window
    // manager has taken the window; translating the point 0,0 to the root gives the place on the
    // screen.
    auto* t = xcb_translate_coordinates_reply(
        connexion(), xcb_translate_coordinates(connexion(), fenetre, racine(), 0, 0), nullptr);
    QRect r;
    if (g && t)
        r = QRect(t->dst_x, t->dst_y, g->width, g->height);
    std::free(g);
    std::free(t);
    return r;
}

QRect exterieur(Fenetre fenetre)
{
    // Without a frame the margins are null and the result equals the client area.
    return client(fenetre).marginsAdded(cadre(fenetre));
}

QSize ecran()
{
    const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(connexion())).data;
    return {s->width_in_pixels, s->height_in_pixels};
}

QList<Fenetre> fenetres_du_processus(qint64 pid)
{
    QList<Fenetre> trouvees;
    for (std::uint32_t f : cardinaux(racine(), "_NET_CLIENT_LIST")) {
        // A window closed since the list was read has no properties left and drops out here.
        const std::vector<std::uint32_t> p = cardinaux(f, "_NET_WM_PID");
        if (p.size() == 1 && qint64(p[0]) == pid)
            trouvees.append(f);
    }
    return trouvees;
}

Fenetre fenetre_active()
{
    const std::vector<std::uint32_t> v = cardinaux(racine(), "_NET_ACTIVE_WINDOW");
    // The window manager may also store 0 for no active window, which gives the same result as an
    // absent property.
    return v.size() == 1 ? Fenetre(v[0]) : 0;
}

bool minimisee(Fenetre fenetre)
{
    const xcb_atom_t cachee = atome("_NET_WM_STATE_HIDDEN");
    for (std::uint32_t etat : cardinaux(fenetre, "_NET_WM_STATE"))
        if (etat == cachee)
            return true;
    return false;
}

void minimiser(Fenetre fenetre)
{
    // xdotool's result is not looked at, so callers check the effect with minimisee.
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(fenetre)});
}

namespace {

// Sends the client message `type` about `fenetre` to `destination`, for the
// clients that listen there with `masque`.
void envoyer(xcb_window_t destination, std::uint32_t masque, Fenetre fenetre, const char* type,
             std::uint32_t donnee0, std::uint32_t donnee1)
{
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = fenetre;
    m.type = atome(type);
    m.data.data32[0] = donnee0;
    m.data.data32[1] = donnee1;
    // The event goes to the clients that selected `masque` on the destination; with an empty mask
    // it goes to the client that created the window.
    xcb_send_event(connexion(), 0, destination, masque, reinterpret_cast<const char*>(&m));
    // No reply is awaited, so without the flush the event could stay in the connection's buffer.
    xcb_flush(connexion());
}

} // namespace

void fermer(Fenetre fenetre)
{
    // From a pager or task bar (source 2): what the player asked for.
    envoyer(racine(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT, fenetre,
            "_NET_CLOSE_WINDOW", XCB_CURRENT_TIME, 2);
}

void demander_fermeture(Fenetre fenetre)
{
    // Addressed to the window itself, so no window manager takes part; the program's toolkit
    // handles it as a close request.
    envoyer(fenetre, XCB_EVENT_MASK_NO_EVENT, fenetre, "WM_PROTOCOLS", atome("WM_DELETE_WINDOW"), XCB_CURRENT_TIME);
}

Fenetre meneur_du_groupe(Fenetre fenetre)
{
    const std::vector<std::uint32_t> v = cardinaux(fenetre, "WM_CLIENT_LEADER");
    return v.size() == 1 ? Fenetre(v[0]) : 0;
}

QList<Fenetre> fenetres_affichees(qint64 pid)
{
    // A window manager puts each window into a frame of its own: the
    // program's windows are the root's children (popups, and every window
    // without a window manager) or their children.
    QList<Fenetre> affichees;
    auto* arbre = xcb_query_tree_reply(connexion(), xcb_query_tree(connexion(), racine()), nullptr);
    if (!arbre)
        return affichees;
    std::vector<xcb_window_t> candidates;
    const xcb_window_t* enfants = xcb_query_tree_children(arbre);
    // Goes down two levels, the root's children and their children. The ids are copied because the
    // array belongs to the reply freed below.
    for (int i = 0; i < xcb_query_tree_children_length(arbre); ++i) {
        candidates.push_back(enfants[i]);
        // A child may have vanished since the first query; it then gives no reply and is passed
        // over.
        if (auto* sous = xcb_query_tree_reply(connexion(), xcb_query_tree(connexion(), enfants[i]), nullptr)) {
            const xcb_window_t* s = xcb_query_tree_children(sous);
            candidates.insert(candidates.end(), s, s + xcb_query_tree_children_length(sous));
            std::free(sous);
        }
    }
    std::free(arbre);
    for (const xcb_window_t f : candidates) {
        const std::vector<std::uint32_t> p = cardinaux(f, "_NET_WM_PID");
        if (p.size() != 1 || qint64(p[0]) != pid)
            continue;
        auto* a = xcb_get_window_attributes_reply(connexion(), xcb_get_window_attributes(connexion(), f), nullptr);
        // Viewable means that the window and all its ancestors are mapped, so a window inside a
        // hidden frame does not count.
        const bool affichee = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(a);
        if (affichee)
            affichees.append(f);
    }
    return affichees;
}

Fenetre premiere_fenetre_affichee(qint64 pid, int ms)
{
    Fenetre f = 0;
    // Unlike lancer_jeu, this asks for no frame, so it also works where no window manager runs.
    attendre([&] {
        const QList<Fenetre> l = fenetres_affichees(pid);
        f = l.isEmpty() ? 0 : l.first();
        return f != 0;
    }, ms);
    return f;
}

QRect zone_de_travail()
{
    const std::vector<std::uint32_t> v = cardinaux(racine(), "_NET_WORKAREA");
    // The property holds four numbers for each virtual desktop; the first desktop's are used.
    if (v.size() < 4)
        return QRect(QPoint(0, 0), ecran());
    return QRect(int(v[0]), int(v[1]), int(v[2]), int(v[3]));
}

QImage capture(const QRect& demandee)
{
    // The server refuses to read beyond the screen.
    const QRect zone = demandee & QRect(QPoint(0, 0), ecran());
    // A zone wholly off the screen leaves nothing to read.
    if (zone.isEmpty())
        return {};
    auto* r = xcb_get_image_reply(connexion(),
                                  xcb_get_image(connexion(), XCB_IMAGE_FORMAT_Z_PIXMAP, racine(), std::int16_t(zone.x()),
                                                std::int16_t(zone.y()), std::uint16_t(zone.width()),
                                                std::uint16_t(zone.height()), ~0u),
                                  nullptr);
    if (!r)
        return {};
    // A 24-bit screen holds each pixel in 32 bits, blue first.
    QImage image(zone.size(), QImage::Format_RGB32);
    const auto* octets = xcb_get_image_data(r);
    // Bytes in one row at 4 per pixel: a zone 10 pixels wide has rows of 40.
    const int ligne = zone.width() * 4;
    // Any other depth, or less data than the zone needs, gives a null image instead of misread
    // pixels.
    if (r->depth == 24 && xcb_get_image_data_length(r) >= ligne * zone.height())
        for (int y = 0; y < zone.height(); ++y)
            memcpy(image.scanLine(y), octets + std::size_t(y) * std::size_t(ligne), std::size_t(ligne));
    else
        image = {};
    // `octets` points into this reply, so it is freed only after the rows are copied.
    std::free(r);
    return image;
}

bool pointer(const QPoint& ou, bool clic)
{
    QStringList arguments{QStringLiteral("mousemove"), QString::number(ou.x()), QString::number(ou.y())};
    if (clic)
        arguments << QStringLiteral("click") << QStringLiteral("1");
    // execute waits for xdotool to end and returns a negative number if it could not be started,
    // so that reads as false too.
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

bool touche(const QString& nom_touche)
{
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), nom_touche}) == 0;
}

bool cliquer(Fenetre fenetre, QPoint point)
{
    // With --window the point counts from the window's own corner. Move and click are chained in
    // one run, so the click falls where the pointer has just been put.
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(fenetre),
                              QString::number(point.x()), QString::number(point.y()), QStringLiteral("click"),
                              QStringLiteral("1")}) == 0;
}

} // namespace bureau
