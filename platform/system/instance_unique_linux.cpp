// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/instance_unique.h"

#include "persist/chemins.h"

#include <QCryptographicHash>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>

#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace instance_unique {

namespace {

// A token longer than this is not one a desktop gives.
constexpr qsizetype jeton_max = 4096;

int ecoute = -1;
int verrou = -1;
int dossier = -1;
int dossier_partage = -1;  // the folder of the player's files, locked against other accounts
QByteArray nom_prise;
QString motif;
std::function<void(const QByteArray&)> rappel_courant;
QPointer<QSocketNotifier> guetteur;

// Opens the folder at `chemin` when it is the user's alone: a folder itself,
// not a link to one, owned by the user and closed to everyone else. Returns
// -1 otherwise. Checked on the opened folder, so that what was checked is
// what is used.
int ouvrir_si_prive(const QByteArray& chemin)
{
    const int fd = ::open(chemin.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat etat {};
    if (::fstat(fd, &etat) != 0 || !S_ISDIR(etat.st_mode) || etat.st_uid != ::getuid() ||
        (etat.st_mode & 07777) != 0700) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The user's runtime folder, which the system makes for the user alone;
// without a usable one, a folder of the user's own in the shared temporary
// folder. There anyone may have made that name first, so anything but a
// private folder of this user is refused: the start could not tell whether
// a game of the player runs. Returns the opened folder, or -1 with `motif`
// set.
int ouvrir_dossier_prive()
{
    const QByteArray execution = qgetenv("XDG_RUNTIME_DIR");
    if (execution.startsWith('/')) {
        const int fd = ouvrir_si_prive(execution);
        if (fd >= 0)
            return fd;
    }
    QByteArray temporaire = qgetenv("TMPDIR");
    if (!temporaire.startsWith('/'))
        temporaire = "/tmp";
    while (temporaire.size() > 1 && temporaire.endsWith('/'))
        temporaire.chop(1);
    const QByteArray chemin = temporaire + (temporaire.endsWith('/') ? "" : "/") + "talvoreen-" +
                              QByteArray::number(::getuid());
    const QString affiche = QFile::decodeName(chemin);
    if (::mkdir(chemin.constData(), 0700) != 0 && errno != EEXIST) {
        motif = QStringLiteral("le jeu ne s'ouvre pas : il ne peut pas cr\u00e9er le dossier %1, o\u00f9 il "
                               "v\u00e9rifie qu'il n'est pas d\u00e9j\u00e0 ouvert.")
                    .arg(affiche);
        return -1;
    }
    const int fd = ouvrir_si_prive(chemin);
    if (fd < 0)
        motif = QStringLiteral("le jeu ne s'ouvre pas : le dossier %1, o\u00f9 il v\u00e9rifie qu'il "
                               "n'est pas d\u00e9j\u00e0 ouvert, n'est pas r\u00e9serv\u00e9 \u00e0 ce "
                               "compte (il doit lui appartenir, en mode 0700).")
                     .arg(affiche);
    return fd;
}

// The socket's name through the opened folder, whose own path may be too
// long for a socket's address.
bool adresse_dans(int d, const QByteArray& nom, sockaddr_un& adresse, socklen_t& taille)
{
    std::memset(&adresse, 0, sizeof adresse);
    adresse.sun_family = AF_UNIX;
    const QByteArray chemin = "/proc/self/fd/" + QByteArray::number(d) + '/' + nom;
    if (std::size_t(chemin.size()) >= sizeof adresse.sun_path)
        return false;
    std::memcpy(adresse.sun_path, chemin.constData(), std::size_t(chemin.size()));
    taille = socklen_t(offsetof(sockaddr_un, sun_path) + std::size_t(chemin.size()) + 1);
    return true;
}

// The other end runs as this user. Only this user (and root) can reach the
// private folder; a socket there that another user made is not a game of ours.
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

// Takes the calls of later starts. A socket left by a holder that was killed
// is replaced: the lock, not the socket, says who holds the files. Without a
// socket the claim still holds; later starts then refuse to open instead of
// reaching this game.
int ecouter(const sockaddr_un& adresse, socklen_t taille)
{
    ::unlinkat(dossier, nom_prise.constData(), 0);
    // Close-on-exec: a browser or an editor started by the game must not
    // keep taking calls after the game has ended.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // Calls are taken from the event loop, as many as are waiting.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&adresse), taille) != 0 || ::listen(fd, 8) != 0 ||
        ::fcntl(fd, F_SETFL, O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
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

// Whether the group `gid` holds an account other than `moi` (root aside):
// a folder the player's own group (one of its name, for it alone) may write
// is still the player's alone.
bool groupe_partage(gid_t gid, uid_t moi)
{
    const auto autre = [moi](uid_t uid) { return uid != moi && uid != 0; };
    if (const group* g = ::getgrgid(gid)) {
        for (char** membre = g->gr_mem; *membre; ++membre) {
            const passwd* p = ::getpwnam(*membre);
            if (!p || autre(p->pw_uid))
                return true;
        }
    }
    bool partage = false;
    ::setpwent();
    while (const passwd* p = ::getpwent())
        if (p->pw_gid == gid && autre(p->pw_uid)) {
            partage = true;
            break;
        }
    ::endpwent();
    return partage;
}

// Whether an account other than this one (root aside, which writes
// anywhere) can write in the folder `etat` describes: its owner, anyone, or
// another member of its group.
bool ecrit_par_d_autres(const struct stat& etat)
{
    const uid_t moi = ::getuid();
    if (etat.st_uid != moi && etat.st_uid != 0)
        return true;
    if (etat.st_mode & S_IWOTH)
        return true;
    return (etat.st_mode & S_IWGRP) && groupe_partage(etat.st_gid, moi);
}

}  // namespace

Reclamation reclamer(const QByteArray& cle, const QByteArray& jeton)
{
    motif.clear();
    const int d = ouvrir_dossier_prive();
    if (d < 0)
        return Reclamation::refusee;
    const QByteArray nom = "talvoreen-" + QCryptographicHash::hash(cle, QCryptographicHash::Sha256).toHex();
    // Close-on-exec, as the socket: the lock lasts as long as this open file,
    // which a program started by the game must not keep.
    const int v = ::openat(d, (nom + ".verrou").constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    sockaddr_un adresse;
    socklen_t taille = 0;
    const auto lacher = [&] {
        if (v >= 0)
            ::close(v);
        ::close(d);
    };
    const auto refuser = [&](const QString& pourquoi) {
        lacher();
        motif = pourquoi;
        return Reclamation::refusee;
    };
    const QString sans_verrou =
        QStringLiteral("le jeu ne s'ouvre pas : il ne peut pas v\u00e9rifier qu'il n'est pas "
                       "d\u00e9j\u00e0 ouvert, faute de pouvoir poser son verrou dans son dossier priv\u00e9.");
    if (v < 0 || !adresse_dans(d, nom + ".socket", adresse, taille))
        return refuser(sans_verrou);
    // A holder that has taken the lock but does not listen yet, or one that
    // is just ending, does not answer for a moment: tried again for a second.
    for (int essai = 0; essai < 20; ++essai) {
        if (::flock(v, LOCK_EX | LOCK_NB) == 0) {
            verrou = v;
            dossier = d;
            nom_prise = nom + ".socket";
            ecoute = ecouter(adresse, taille);
            return Reclamation::obtenue;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            return refuser(sans_verrou);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&adresse), taille) == 0 &&
            meme_utilisateur(fd)) {
            ecrire_tout(fd, jeton.left(jeton_max));
            ::close(fd);
            lacher();
            return Reclamation::deja_ouverte;
        }
        if (fd >= 0)
            ::close(fd);
        QThread::msleep(50);
    }
    // The files are held by a game that does not answer: a second window
    // would save over its games.
    return refuser(QStringLiteral("le jeu est d\u00e9j\u00e0 ouvert sur ces fichiers mais ne r\u00e9pond pas ; "
                                  "aucune seconde fen\u00eatre ne s'ouvre."));
}

Reclamation reclamer_entre_comptes(const QString& chemin)
{
    motif.clear();
    const int fd = ::open(octets_de_chemin(chemin).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder not made yet is an installed game's first start, in the
    // player's own data folder.
    if (fd < 0)
        return Reclamation::obtenue;
    struct stat etat {};
    // A player who cannot write the folder changes none of its files, and
    // must not keep those who can from playing.
    if (::fstat(fd, &etat) != 0 || !ecrit_par_d_autres(etat) || ::faccessat(fd, ".", W_OK, 0) != 0) {
        ::close(fd);
        return Reclamation::obtenue;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        dossier_partage = fd;
        return Reclamation::obtenue;
    }
    const int erreur = errno;
    ::close(fd);
    // A file system that locks nothing (some network ones) leaves the
    // accounts unguarded against each other, as on a system without locks:
    // refusing would keep the game from ever opening there.
    if (erreur != EWOULDBLOCK)
        return Reclamation::obtenue;
    motif = QStringLiteral("le jeu ne s'ouvre pas : un autre compte de cette machine l'a d\u00e9j\u00e0 ouvert sur "
                           "les fichiers du dossier %1, que plusieurs comptes peuvent modifier, et deux "
                           "fen\u00eatres sur ces fichiers perdraient des parties. R\u00e9essayez une fois ce jeu "
                           "ferm\u00e9.")
                .arg(chemin);
    return Reclamation::refusee;
}

QString motif_du_refus()
{
    return motif;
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
    // The socket goes while the lock still holds: it is this game's, not a
    // later holder's.
    if (ecoute >= 0) {
        ::unlinkat(dossier, nom_prise.constData(), 0);
        ::close(ecoute);
    }
    for (int fd : {verrou, dossier, dossier_partage})
        if (fd >= 0)
            ::close(fd);
    ecoute = verrou = dossier = dossier_partage = -1;
}

}  // namespace instance_unique
