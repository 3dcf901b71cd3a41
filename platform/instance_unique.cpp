// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/instance_unique.h"

#ifdef __linux__

#include <QCryptographicHash>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace instance_unique {

namespace {

// A token longer than this is not one a desktop gives.
constexpr qsizetype jeton_max = 4096;

int ecoute = -1;
std::function<void(const QByteArray&)> rappel_courant;
QPointer<QSocketNotifier> guetteur;

// The abstract name: a NUL, then text that no other program uses. The
// user's number keeps two players of one shared folder apart.
socklen_t adresse_de(const QByteArray& cle, sockaddr_un& adresse)
{
    std::memset(&adresse, 0, sizeof adresse);
    adresse.sun_family = AF_UNIX;
    const QByteArray nom = "talvoreen-" + QByteArray::number(::getuid()) + '-' +
                           QCryptographicHash::hash(cle, QCryptographicHash::Sha256).toHex();
    std::memcpy(adresse.sun_path + 1, nom.constData(), std::size_t(nom.size()));
    return socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::size_t(nom.size()));
}

// The other end runs as this user. Abstract names carry no permissions, so
// any user could take a name first: one who is not us is not a game of ours.
bool meme_utilisateur(int fd)
{
    ucred qui{};
    socklen_t taille = sizeof qui;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &qui, &taille) == 0 && qui.uid == ::getuid();
}

bool ecrire_tout(int fd, const QByteArray& octets)
{
    qsizetype fait = 0;
    while (fait < octets.size()) {
        const ssize_t n = ::send(fd, octets.constData() + fait, std::size_t(octets.size() - fait), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        fait += n;
    }
    return true;
}

// One call from another start: its token, read as it comes, handed over
// once that start has closed its end.
class Appel : public QObject {
public:
    explicit Appel(int fd) : fd_(fd), lecture_(fd, QSocketNotifier::Read, this)
    {
        connect(&lecture_, &QSocketNotifier::activated, this, [this] { lire(); });
    }
    ~Appel() override { ::close(fd_); }

private:
    void lire()
    {
        char tampon[512];
        for (;;) {
            const ssize_t n = ::recv(fd_, tampon, sizeof tampon, MSG_DONTWAIT);
            if (n > 0) {
                if (jeton_.size() + n > jeton_max)
                    return finir(false);
                jeton_.append(tampon, n);
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            return finir(n == 0);
        }
    }

    void finir(bool complet)
    {
        lecture_.setEnabled(false);
        deleteLater();
        if (complet && rappel_courant)
            rappel_courant(jeton_);
    }

    int fd_;
    QSocketNotifier lecture_;
    QByteArray jeton_;
};

void accepter()
{
    for (;;) {
        const int fd = ::accept4(ecoute, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (!meme_utilisateur(fd)) {
            ::close(fd);
            continue;
        }
        new Appel(fd);
    }
}

}  // namespace

Reclamation reclamer(const QByteArray& cle, const QByteArray& jeton)
{
    sockaddr_un adresse;
    const socklen_t taille = adresse_de(cle, adresse);
    // A holder that has taken the name but does not listen yet, or one that
    // is just ending, refuses calls for a moment: tried again for a second.
    for (int essai = 0; essai < 20; ++essai) {
        // Close-on-exec: a browser or an editor started by the game must not
        // keep the name alive after the game has ended.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return Reclamation::obtenue;
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&adresse), taille) == 0) {
            // Calls are taken from the event loop, as many as are waiting.
            if (::listen(fd, 8) != 0 || ::fcntl(fd, F_SETFL, O_NONBLOCK) != 0) {
                ::close(fd);
                return Reclamation::obtenue;
            }
            ecoute = fd;
            return Reclamation::obtenue;
        }
        const int erreur = errno;
        if (erreur != EADDRINUSE) {
            // No such sockets on this system: the game runs unguarded.
            ::close(fd);
            return Reclamation::obtenue;
        }
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&adresse), taille) == 0) {
            const bool notre = meme_utilisateur(fd);
            if (notre)
                ecrire_tout(fd, jeton.left(jeton_max));
            ::close(fd);
            if (notre)
                return Reclamation::deja_ouverte;
            return Reclamation::obtenue;
        }
        ::close(fd);
        QThread::msleep(50);
    }
    // A holder that never listens is stuck and will save nothing: the player
    // gets a window.
    return Reclamation::obtenue;
}

void sur_appel(std::function<void(const QByteArray&)> rappel)
{
    rappel_courant = std::move(rappel);
    if (ecoute < 0 || guetteur)
        return;
    guetteur = new QSocketNotifier(ecoute, QSocketNotifier::Read);
    QObject::connect(guetteur, &QSocketNotifier::activated, guetteur, [] { accepter(); });
}

void liberer()
{
    delete guetteur;
    if (ecoute >= 0)
        ::close(ecoute);
    ecoute = -1;
}

}  // namespace instance_unique

#elif defined(_WIN32)

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QPointer>

#include <memory>
#include <string>

#include <windows.h>
#include <sddl.h>

namespace instance_unique {

namespace {

// A token longer than this is not one a desktop gives.
constexpr qsizetype jeton_max = 4096;
constexpr wchar_t classe_boite[] = L"TalvoreenAppels";
// Marks the data of a call among the WM_COPYDATA a window may receive.
constexpr ULONG_PTR marque_appel = 0x54616C76;  // "Talv"

HANDLE reclamation = nullptr;  // the named mutex: it exists while a handle to it is open
HWND boite = nullptr;          // the message-only window that receives the calls
std::function<void(const QByteArray&)> rappel_courant;
QList<QByteArray> appels_en_attente;

// The user's security identifier keeps two users of one session apart.
QString utilisateur()
{
    HANDLE jeton = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &jeton))
        return {};
    DWORD taille = 0;
    GetTokenInformation(jeton, TokenUser, nullptr, 0, &taille);
    auto donnees = std::make_unique<char[]>(taille);
    QString sid;
    wchar_t* texte = nullptr;
    if (GetTokenInformation(jeton, TokenUser, donnees.get(), taille, &taille) &&
        ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(donnees.get())->User.Sid, &texte)) {
        sid = QString::fromWCharArray(texte);
        LocalFree(texte);
    }
    CloseHandle(jeton);
    return sid;
}

std::wstring nom_de(const QByteArray& cle)
{
    const QString nom = QStringLiteral("talvoreen-") + utilisateur() + u'-' +
                        QString::fromLatin1(QCryptographicHash::hash(cle, QCryptographicHash::Sha256).toHex());
    return nom.toStdWString();
}

void transmettre(const QByteArray& jeton)
{
    if (rappel_courant)
        rappel_courant(jeton);
    else
        appels_en_attente.append(jeton);
}

LRESULT CALLBACK procedure(HWND fenetre, UINT message, WPARAM parametre, LPARAM donnees)
{
    if (message == WM_COPYDATA) {
        const auto* copie = reinterpret_cast<const COPYDATASTRUCT*>(donnees);
        if (copie->dwData != marque_appel || copie->cbData > jeton_max)
            return FALSE;
        const QByteArray jeton(static_cast<const char*>(copie->lpData), qsizetype(copie->cbData));
        // Handed over from the event loop, once the caller has its answer.
        if (QCoreApplication::instance())
            QMetaObject::invokeMethod(QCoreApplication::instance(), [jeton] { transmettre(jeton); },
                                      Qt::QueuedConnection);
        else
            appels_en_attente.append(jeton);
        return TRUE;
    }
    return DefWindowProcW(fenetre, message, parametre, donnees);
}

HWND creer_boite(const std::wstring& nom)
{
    static const bool classe_prete = [] {
        WNDCLASSEXW c{};
        c.cbSize = sizeof c;
        c.lpfnWndProc = procedure;
        c.hInstance = GetModuleHandleW(nullptr);
        c.lpszClassName = classe_boite;
        return RegisterClassExW(&c) != 0;
    }();
    if (!classe_prete)
        return nullptr;
    return CreateWindowExW(0, classe_boite, nom.c_str(), 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

Reclamation reclamer(const QByteArray& cle, const QByteArray& jeton)
{
    const std::wstring nom = nom_de(cle);
    // Local: one session's objects. Not inherited: a browser or an editor
    // started by the game must not keep the claim after the game has ended.
    HANDLE mutex = CreateMutexW(nullptr, FALSE, (L"Local\\" + nom).c_str());
    if (!mutex)
        return Reclamation::obtenue;  // another user's object, or none to be had: unguarded
    if (GetLastError() != ERROR_ALREADY_EXISTS) {
        reclamation = mutex;
        boite = creer_boite(nom);
        return Reclamation::obtenue;
    }
    CloseHandle(mutex);
    // A holder that has claimed the files but has no window for calls yet,
    // or one that is just ending: looked for again for a second.
    for (int essai = 0; essai < 20; ++essai) {
        if (HWND autre = FindWindowExW(HWND_MESSAGE, nullptr, classe_boite, nom.c_str())) {
            DWORD pid = 0;
            GetWindowThreadProcessId(autre, &pid);
            // This start is the one the player made: it may let the
            // running game take the foreground.
            AllowSetForegroundWindow(pid);
            const QByteArray envoye = jeton.left(jeton_max);
            COPYDATASTRUCT copie{marque_appel, DWORD(envoye.size()), const_cast<char*>(envoye.constData())};
            DWORD_PTR reponse = 0;
            SendMessageTimeoutW(autre, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copie), SMTO_ABORTIFHUNG, 5000,
                                &reponse);
            return Reclamation::deja_ouverte;
        }
        Sleep(50);
    }
    // A holder that never answers is stuck and will save nothing: the
    // player gets a window.
    return Reclamation::obtenue;
}

void sur_appel(std::function<void(const QByteArray&)> rappel)
{
    rappel_courant = std::move(rappel);
    for (const QByteArray& jeton : std::exchange(appels_en_attente, {}))
        transmettre(jeton);
}

void liberer()
{
    if (boite)
        DestroyWindow(boite);
    if (reclamation)
        CloseHandle(reclamation);
    boite = nullptr;
    reclamation = nullptr;
}

}  // namespace instance_unique

#else

namespace instance_unique {

Reclamation reclamer(const QByteArray&, const QByteArray&)
{
    return Reclamation::obtenue;
}

void sur_appel(std::function<void(const QByteArray&)>) {}

void liberer() {}

}  // namespace instance_unique

#endif
