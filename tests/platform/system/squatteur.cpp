// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Another user's program that takes a socket name of the abstract namespace
// first (such names carry no permissions) and listens on it. It prints
// "pret" once it listens; once its input ends, it prints how many programs
// connected to it (each told it its process id), and ends.
#include <cstddef>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const std::size_t longueur = std::strlen(argv[1]);
    if (longueur + 1 > sizeof adresse.sun_path)
        return 2;
    std::memcpy(adresse.sun_path + 1, argv[1], longueur);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0 ||
        ::bind(fd, reinterpret_cast<const sockaddr*>(&adresse),
               socklen_t(offsetof(sockaddr_un, sun_path) + 1 + longueur)) != 0 ||
        ::listen(fd, 64) != 0)
        return 1;
    std::puts("pret");
    std::fflush(stdout);
    char c;
    while (::read(STDIN_FILENO, &c, 1) > 0) {
    }
    // Connections already closed by their caller wait to be taken all the same.
    ::fcntl(fd, F_SETFL, O_NONBLOCK);
    int connexions = 0;
    while (::accept(fd, nullptr, nullptr) >= 0)
        ++connexions;
    std::printf("%d\n", connexions);
    return 0;
}
