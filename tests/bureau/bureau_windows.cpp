// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop as Windows shows it, read through its own calls.
#include "bureau.h"

#include <QHash>
#include <QWidget>

#include <windows.h>

namespace bureau {

namespace {

HWND hwnd(Fenetre fenetre)
{
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(fenetre));
}

Fenetre fenetre(HWND h)
{
    // Window handles keep to 32 bits, on 64-bit Windows too.
    return Fenetre(reinterpret_cast<std::uintptr_t>(h));
}

struct Recherche {
    DWORD pid;
    QList<Fenetre> sans_proprietaire;
    QList<Fenetre> possedees;
};

BOOL CALLBACK retenir(HWND h, LPARAM donnees)
{
    auto* r = reinterpret_cast<Recherche*>(donnees);
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    if (pid == r->pid && IsWindowVisible(h))
        (GetWindow(h, GW_OWNER) ? r->possedees : r->sans_proprietaire).append(fenetre(h));
    return TRUE;
}

void envoyer(std::initializer_list<INPUT> entrees)
{
    std::vector<INPUT> v(entrees);
    SendInput(UINT(v.size()), v.data(), sizeof(INPUT));
}

INPUT clavier(WORD touche, bool relachee)
{
    INPUT i{};
    i.type = INPUT_KEYBOARD;
    i.ki.wVk = touche;
    i.ki.dwFlags = relachee ? KEYEVENTF_KEYUP : 0;
    return i;
}

INPUT souris(DWORD action)
{
    INPUT i{};
    i.type = INPUT_MOUSE;
    i.mi.dwFlags = action;
    return i;
}

} // namespace

Fenetre fenetre_de(const QWidget* widget)
{
    return fenetre(reinterpret_cast<HWND>(widget->window()->winId()));
}

QString nom(Fenetre f)
{
    wchar_t titre[512];
    const int n = GetWindowTextW(hwnd(f), titre, 512);
    return QString::fromWCharArray(titre, n);
}

QList<QImage> icones(Fenetre f)
{
    QList<QImage> images;
    for (const WPARAM genre : {ICON_SMALL, ICON_BIG}) {
        const auto icone = reinterpret_cast<HICON>(SendMessageW(hwnd(f), WM_GETICON, genre, 0));
        if (icone)
            images.append(QImage::fromHICON(icone).convertToFormat(QImage::Format_ARGB32));
    }
    return images;
}

QMargins cadre(Fenetre f)
{
    const QRect e = exterieur(f);
    const QRect c = client(f);
    if (e.isNull() || c.isNull())
        return {};
    return {c.left() - e.left(), c.top() - e.top(), e.right() - c.right(), e.bottom() - c.bottom()};
}

QRect client(Fenetre f)
{
    RECT r{};
    POINT origine{0, 0};
    if (!GetClientRect(hwnd(f), &r) || !ClientToScreen(hwnd(f), &origine))
        return {};
    return QRect(origine.x, origine.y, r.right - r.left, r.bottom - r.top);
}

QRect exterieur(Fenetre f)
{
    RECT r{};
    if (!GetWindowRect(hwnd(f), &r))
        return {};
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

QSize ecran()
{
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

QList<Fenetre> fenetres_du_processus(qint64 pid)
{
    Recherche r{DWORD(pid), {}, {}};
    EnumWindows(retenir, reinterpret_cast<LPARAM>(&r));
    return r.sans_proprietaire + r.possedees;
}

Fenetre fenetre_active()
{
    return fenetre(GetForegroundWindow());
}

bool minimisee(Fenetre f)
{
    return IsIconic(hwnd(f));
}

void minimiser(Fenetre f)
{
    PostMessageW(hwnd(f), WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

void fermer(Fenetre f)
{
    // What the close box sends.
    PostMessageW(hwnd(f), WM_SYSCOMMAND, SC_CLOSE, 0);
}

void demander_fermeture(Fenetre f)
{
    PostMessageW(hwnd(f), WM_CLOSE, 0, 0);
}

Fenetre meneur_du_groupe(Fenetre)
{
    return 0;
}

Fenetre premiere_fenetre_affichee(qint64 pid, int ms)
{
    Fenetre f = 0;
    attendre([&] {
        const QList<Fenetre> l = fenetres_du_processus(pid);
        f = l.isEmpty() ? 0 : l.first();
        return f != 0;
    }, ms);
    return f;
}

bool finir_session(Fenetre f)
{
    DWORD_PTR peut_finir = 0, reponse = 0;
    if (!SendMessageTimeoutW(hwnd(f), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL, 20000, &peut_finir))
        return false;
    return SendMessageTimeoutW(hwnd(f), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_NORMAL, 20000, &reponse) != 0;
}

bool touche(const QString& nom_touche)
{
    static const QHash<QString, WORD> touches{
        {QStringLiteral("Tab"), VK_TAB},       {QStringLiteral("Return"), VK_RETURN},
        {QStringLiteral("Escape"), VK_ESCAPE}, {QStringLiteral("space"), VK_SPACE},
    };
    QStringList parties = nom_touche.split(u'+');
    const WORD principale = touches.value(parties.takeLast());
    if (!principale)
        return false;
    std::vector<WORD> modificateurs;
    for (const QString& m : parties) {
        if (m == u"shift")
            modificateurs.push_back(VK_SHIFT);
        else if (m == u"ctrl")
            modificateurs.push_back(VK_CONTROL);
        else
            return false;
    }
    std::vector<INPUT> v;
    for (WORD m : modificateurs)
        v.push_back(clavier(m, false));
    v.push_back(clavier(principale, false));
    v.push_back(clavier(principale, true));
    for (auto m = modificateurs.rbegin(); m != modificateurs.rend(); ++m)
        v.push_back(clavier(*m, true));
    return SendInput(UINT(v.size()), v.data(), sizeof(INPUT)) == v.size();
}

bool cliquer(Fenetre f, QPoint point)
{
    POINT p{point.x(), point.y()};
    if (!ClientToScreen(hwnd(f), &p) || !SetCursorPos(p.x, p.y))
        return false;
    envoyer({souris(MOUSEEVENTF_LEFTDOWN), souris(MOUSEEVENTF_LEFTUP)});
    return true;
}

} // namespace bureau
