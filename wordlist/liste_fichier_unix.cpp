// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlist/liste_fichier_systeme.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Passes each step straight to POSIX open, fstat, read and close, linked by the descriptor the
// first returns, so errno stays as the failing call set it.
int fichier_systeme::ouvrir_en_lecture(const std::filesystem::path& chemin)
{
    return open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
}

bool fichier_systeme::taille_de(int fd, std::int64_t& taille)
{
    struct stat etat {};
    if (fstat(fd, &etat) != 0)
        return false;
    taille = etat.st_size;
    return true;
}

std::int64_t fichier_systeme::lire_au_plus(int fd, char* octets, std::size_t n)
{
    // A count below `n` does not by itself mean the end of the file.
    return read(fd, octets, n);
}

void fichier_systeme::fermer(int fd)
{
    close(fd);
}
