// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop as Windows shows it, read through its own calls.
#include "bureau.h"

#include <QDir>
#include <QHash>
#include <QWidget>

#include <windows.h>
#include <dwmapi.h>

#include <string>

namespace bureau {

namespace {

// Answers the questions of bureau.h with Win32 calls and acts on windows by messages or simulated
// input. The public functions take the 32-bit Fenetre and turn it into a window handle at each
// call, so no window state is kept between calls. Windows are found by enumerating the top-level
// ones and sorting them by owner, and frames come from comparing the outer and client rectangles.
// The exception to this statelessness is the AppData redirection, which remembers the registry's
// earlier value until the program exits.
HWND hwnd(Fenetre fenetre)
{
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(fenetre));
}

Fenetre fenetre(HWND h)
{
    // Window handles keep to 32 bits, on 64-bit Windows too.
    return Fenetre(reinterpret_cast<std::uintptr_t>(h));
}

// Carries the process looked for into the enumeration callback and the windows found back out,
// split by whether another window owns them.
struct Recherche {
    DWORD pid;
    QList<Fenetre> sans_proprietaire;
    QList<Fenetre> possedees;
};

// EnumWindows calls this for one top-level window after another; `donnees` is the address of the
// Recherche that fenetres_du_processus holds on its stack.
BOOL CALLBACK retenir(HWND h, LPARAM donnees)
{
    auto* r = reinterpret_cast<Recherche*>(donnees);
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    if (pid == r->pid && IsWindowVisible(h))
        (GetWindow(h, GW_OWNER) ? r->possedees : r->sans_proprietaire).append(fenetre(h));
    // Returning FALSE would stop the enumeration at this window.
    return TRUE;
}

// One SendInput call for the whole sequence keeps other input from slipping in between its events.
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

// No position is given, so the button acts wherever the pointer stands; cliquer moves it first.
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
    // A title longer than 511 characters is cut, as the buffer also holds the final null.
    const int n = GetWindowTextW(hwnd(f), titre, 512);
    return QString::fromWCharArray(titre, n);
}

QList<QImage> icones(Fenetre f)
{
    QList<QImage> images;
    for (const WPARAM genre : {ICON_SMALL, ICON_BIG}) {
        // The window answers with a handle it still owns, so it is not destroyed here, unlike the
        // extracted icons further down.
        const auto icone = reinterpret_cast<HICON>(SendMessageW(hwnd(f), WM_GETICON, genre, 0));
        const QImage image = icone ? QImage::fromHICON(icone) : QImage();
        if (!image.isNull())
            images.append(image.convertToFormat(QImage::Format_ARGB32));
    }
    if (!images.isEmpty())
        return images;
    // Wine keeps an icon's handle to the process that made it: the task bar
    // then shows the one of the window's program, from its executable.
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd(f), &pid);
    const HANDLE processus = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!processus)
        return images;
    wchar_t chemin[MAX_PATH * 4];
    // Counted in characters, not bytes; the call replaces it with the length of the path.
    DWORD taille = DWORD(std::size(chemin));
    const bool lu = QueryFullProcessImageNameW(processus, 0, chemin, &taille);
    CloseHandle(processus);
    HICON grande = nullptr, petite = nullptr;
    // Index 0 takes the first icon of the executable, in its small and large sizes.
    if (!lu || ExtractIconExW(chemin, 0, &grande, &petite, 1) == 0)
        return images;
    // Either size may be missing, hence the null check; small comes before large, as in the loop
    // above.
    for (HICON icone : {petite, grande}) {
        if (!icone)
            continue;
        images.append(QImage::fromHICON(icone).convertToFormat(QImage::Format_ARGB32));
        // Icons from ExtractIconExW belong to the caller. The image holds its own pixels by now.
        DestroyIcon(icone);
    }
    return images;
}

QMargins cadre(Fenetre f)
{
    const QRect e = exterieur(f);
    const QRect c = client(f);
    if (e.isNull() || c.isNull())
        return {};
    // QRect's right and bottom lie one pixel inside the true edge, but they do so in both
    // rectangles, so the differences come out exact.
    return {c.left() - e.left(), c.top() - e.top(), e.right() - c.right(), e.bottom() - c.bottom()};
}

QRect client(Fenetre f)
{
    RECT r{};
    POINT origine{0, 0};
    // GetClientRect always starts at 0,0 and gives only the size; ClientToScreen supplies the
    // place on the screen.
    if (!GetClientRect(hwnd(f), &r) || !ClientToScreen(hwnd(f), &origine))
        return {};
    return QRect(origine.x, origine.y, r.right - r.left, r.bottom - r.top);
}

QRect exterieur(Fenetre f)
{
    // The frame as Windows 10 and later show it: the window's rectangle
    // holds side and bottom borders that the desktop's compositor leaves
    // invisible, and that Qt counts out of the frame. Wine has no such
    // compositor and draws them: they are taken off as it would.
    static const bool sous_wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    RECT r{};
    if (!sous_wine && DwmGetWindowAttribute(hwnd(f), DWMWA_EXTENDED_FRAME_BOUNDS, &r, sizeof r) == S_OK)
        return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    // Reached under Wine, and also on Windows when the compositor gives no answer.
    if (!GetWindowRect(hwnd(f), &r))
        return {};
    QRect e(r.left, r.top, r.right - r.left, r.bottom - r.top);
    if (sous_wine && IsWindowVisible(hwnd(f))) {
        const QRect c = client(f);
        // The left border's width stands for the right and bottom ones too, and the top is kept.
        // With the outer rectangle at 100,50 sized 408x330 and the client's left edge at 104, the
        // border is 4 and the result is 104,50 sized 400x326.
        const int bord = c.left() - e.left();
        if (!c.isNull() && bord > 0)
            e.adjust(bord, 0, -bord, -bord);
    }
    return e;
}

QSize ecran()
{
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

QList<Fenetre> fenetres_du_processus(qint64 pid)
{
    Recherche r{DWORD(pid), {}, {}};
    EnumWindows(retenir, reinterpret_cast<LPARAM>(&r));
    // Windows without owner come first so that a caller taking the first entry gets the main
    // window rather than a dialog it owns.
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
    // Posted, not sent: the call returns before the window has handled it, so a test has to wait
    // for the effect.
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

QList<Fenetre> fenetres_affichees(qint64 pid)
{
    return fenetres_du_processus(pid);
}

Fenetre premiere_fenetre_affichee(qint64 pid, int ms)
{
    Fenetre f = 0;
    // The lambda stores its last find in `f`, which is therefore still 0 if the time runs out
    // without a window.
    attendre([&] {
        const QList<Fenetre> l = fenetres_du_processus(pid);
        f = l.isEmpty() ? 0 : l.first();
        return f != 0;
    }, ms);
    return f;
}

void diriger_appdata(const QString& dossier)
{
    static const wchar_t cle[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
    // The value as the registry held it at the first call, given back at
    // the test's end.
    struct Precedent {
        std::wstring valeur;
        bool lu = false;
        // Runs when the static object is destroyed at normal program exit, and writes only if a
        // value had been read.
        ~Precedent()
        {
            if (lu)
                RegSetKeyValueW(HKEY_CURRENT_USER, cle, L"AppData", REG_EXPAND_SZ, valeur.c_str(),
                                DWORD((valeur.size() + 1) * sizeof(wchar_t)));
        }
    };
    static Precedent precedent;
    // Later calls skip the reading, since by then the registry holds a folder set by this function
    // and not the user's.
    if (!precedent.lu) {
        wchar_t valeur[MAX_PATH * 2] = {};
        DWORD taille = sizeof valeur;
        // RRF_NOEXPAND keeps variables such as %USERPROFILE% as text, so the value written back is
        // the one that stood there and not its expansion.
        precedent.lu = RegGetValueW(HKEY_CURRENT_USER, cle, L"AppData", RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, nullptr,
                                    valeur, &taille) == ERROR_SUCCESS;
        precedent.valeur = valeur;
    }
    const std::wstring valeur = QDir::toNativeSeparators(dossier).toStdWString();
    // The size is in bytes and includes the final null: a path of 10 characters gives 22.
    RegSetKeyValueW(HKEY_CURRENT_USER, cle, L"AppData", REG_EXPAND_SZ, valeur.c_str(),
                    DWORD((valeur.size() + 1) * sizeof(wchar_t)));
}

bool finir_session(Fenetre f)
{
    DWORD_PTR peut_finir = 0, reponse = 0;
    // The call returns 0 when the window does not answer within 20 seconds or is gone; the end of
    // the session is then not announced.
    if (!SendMessageTimeoutW(hwnd(f), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL, 20000, &peut_finir))
        return false;
    return SendMessageTimeoutW(hwnd(f), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_NORMAL, 20000, &reponse) != 0;
}

bool touche(const QString& nom_touche)
{
    static const QHash<QString, WORD> touches{
        {QStringLiteral("Tab"), VK_TAB},       {QStringLiteral("Return"), VK_RETURN},
        {QStringLiteral("Escape"), VK_ESCAPE}, {QStringLiteral("space"), VK_SPACE},
        {QStringLiteral("F12"), VK_F12},
    };
    QStringList parties = nom_touche.split(u'+');
    // Taking the last part leaves the modifiers alone in `parties`: "shift+Tab" gives the key
    // "Tab" and the list "shift".
    const QString nom = parties.takeLast();
    // A letter's key has the code of its capital.
    const bool lettre = nom.size() == 1 && nom.at(0) >= u'a' && nom.at(0) <= u'z';
    // A name missing from the table yields 0, which the next test refuses before anything is
    // pressed.
    const WORD principale = lettre ? WORD(nom.at(0).toUpper().unicode()) : touches.value(nom);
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
    // Modifiers go down first and come up last, in reverse order. "shift+Tab" becomes four events:
    // shift down, Tab down, Tab up, shift up.
    std::vector<INPUT> v;
    for (WORD m : modificateurs)
        v.push_back(clavier(m, false));
    v.push_back(clavier(principale, false));
    v.push_back(clavier(principale, true));
    for (auto m = modificateurs.rbegin(); m != modificateurs.rend(); ++m)
        v.push_back(clavier(*m, true));
    // Fewer events inserted than asked for counts as a failure.
    return SendInput(UINT(v.size()), v.data(), sizeof(INPUT)) == v.size();
}

bool cliquer(Fenetre f, QPoint point)
{
    POINT p{point.x(), point.y()};
    // Screen coordinates are needed because the pointer is placed on the screen, not in the
    // window.
    if (!ClientToScreen(hwnd(f), &p) || !SetCursorPos(p.x, p.y))
        return false;
    envoyer({souris(MOUSEEVENTF_LEFTDOWN), souris(MOUSEEVENTF_LEFTUP)});
    return true;
}

} // namespace bureau
