// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "persist/ecriture_sure.h"

#include "persist/chemins.h"

#include <QRandomGenerator>

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Done with the system's own calls on the path's bytes: Qt's QSaveFile would
// name another file when the path holds a byte that is not UTF-8.

namespace {

// Returns the file a write to `chemin` lands in: links followed, so that a
// log kept elsewhere through a link stays where it is and the link stays.
std::string cible_des_liens(std::string chemin)
{
    // A loop of links is left as it is; the rename then replaces the link.
    for (int profondeur = 0; profondeur < 128; ++profondeur) {
        struct stat s {};
        if (::lstat(chemin.c_str(), &s) != 0 || !S_ISLNK(s.st_mode))
            return chemin;
        std::string cible(4096, '\0');
        const ssize_t n = ::readlink(chemin.c_str(), cible.data(), cible.size());
        if (n <= 0 || std::size_t(n) >= cible.size())
            return chemin;
        cible.resize(std::size_t(n));
        if (cible.front() != '/') {
            const std::string dossier = dossier_de(chemin);
            cible = dossier.empty() ? cible : joindre_chemin(dossier, cible);
        }
        chemin = std::move(cible);
    }
    return chemin;
}

// Creates a new file beside `cible`, named after it with six random letters
// added, with the permissions `mode` (less the umask). Returns its
// descriptor, or -1.
int creer_temporaire(const std::string& cible, mode_t mode, std::string& nom)
{
    static constexpr char lettres[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int essai = 0; essai < 100; ++essai) {
        nom = cible + '.';
        for (int i = 0; i < 6; ++i)
            nom += lettres[QRandomGenerator::global()->bounded(int(sizeof lettres - 1))];
        const int fd = ::open(nom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool tout_ecrire(int fd, std::string_view contenu)
{
    while (!contenu.empty()) {
        const ssize_t n = ::write(fd, contenu.data(), contenu.size());
        if (n < 0 && errno == EINTR)
            continue;
        // A failed write, most often the disk filling up part way through.
        if (n <= 0)
            return false;
        contenu.remove_prefix(std::size_t(n));
    }
    return true;
}

// The rename lives in the folder: until the folder itself reaches the disk,
// a power cut can bring the old file back. A file system that cannot sync a
// folder (EINVAL) has nothing more to do.
bool synchroniser_dossier(const std::string& fichier)
{
    const std::string dossier = dossier_de(fichier);
    const int fd = ::open(dossier.empty() ? "." : dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synchronise = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synchronise;
}

}  // namespace

bool remplacer_fichier(const QString& chemin, std::string_view contenu)
{
    const std::string cible = cible_des_liens(octets_de_chemin(chemin).toStdString());
    struct stat ancien {};
    const bool existe = ::stat(cible.c_str(), &ancien) == 0;
    // A file its owner made read-only is left so, and a folder is no file.
    if (existe && (S_ISDIR(ancien.st_mode) || ::access(cible.c_str(), W_OK) != 0))
        return false;

    // Nobody else may read the new content before it has the old file's
    // permissions; a new file gets the usual ones.
    std::string temporaire;
    const int fd = creer_temporaire(cible, existe ? S_IRUSR | S_IWUSR : 0666, temporaire);
    if (fd < 0)
        return false;
    // A file system without permissions refuses them: the content matters more.
    if (existe)
        static_cast<void>(::fchmod(fd, ancien.st_mode & 0777));
    bool ecrit = tout_ecrire(fd, contenu);
    // Some file systems only find out at this point that there is no room.
    ecrit = ecrit && ::fsync(fd) == 0;
    ecrit = ::close(fd) == 0 && ecrit;
    if (!ecrit || ::rename(temporaire.c_str(), cible.c_str()) != 0) {
        ::unlink(temporaire.c_str());
        return false;
    }
    return synchroniser_dossier(cible);
}
