// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlist/liste_fichier_systeme.h"

#include <algorithm>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

// Binary mode: in text mode CR LF would read as LF, and a character 26 as
// the end of the file.
int fichier_systeme::ouvrir_en_lecture(const std::filesystem::path& chemin)
{
    return _wopen(chemin.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

bool fichier_systeme::taille_de(int fd, std::int64_t& taille)
{
    struct _stat64 etat {};
    if (_fstat64(fd, &etat) != 0)
        return false;
    taille = etat.st_size;
    return true;
}

std::int64_t fichier_systeme::lire_au_plus(int fd, char* octets, std::size_t n)
{
    return _read(fd, octets, static_cast<unsigned>(std::min<std::size_t>(n, std::size_t{1} << 30)));
}

void fichier_systeme::fermer(int fd)
{
    _close(fd);
}
