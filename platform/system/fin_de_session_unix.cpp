// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system/fin_de_session.h"

#include <QGuiApplication>
#include <QObject>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

namespace fin_de_session {

namespace {

// [0] is written by the handler, [1] read by the main loop. Never closed: a
// signal can come at any moment until the process is gone.
int prise[2] = {-1, -1};

constexpr int signaux[] = {SIGTERM, SIGHUP, SIGINT};
// What the signals did before the first watcher, given back after the last
// one: once no window watches, a signal ends the program as it did.
struct sigaction avant[std::size(signaux)];
int veilleurs = 0;

extern "C" void sur_signal(int)
{
    const int erreur = errno;
    const char octet = 1;
    // A full socket already holds requests enough: the byte may be dropped.
    [[maybe_unused]] const ssize_t n = ::write(prise[0], &octet, 1);
    errno = erreur;
}

void vider_prise()
{
    char octets[64];
    while (::read(prise[1], octets, sizeof octets) > 0) {
    }
}

void installer_signaux()
{
    // A signal left from an earlier watcher is not this one's.
    vider_prise();
    struct sigaction action {};
    action.sa_handler = sur_signal;
    sigemptyset(&action.sa_mask);
    // The saves must not see a write or an fsync fail with EINTR.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(signaux); ++i) {
        ::sigaction(signaux[i], nullptr, &avant[i]);
        // An ignored signal stays so: nohup, or a shell's background job,
        // asked the program to outlive its terminal.
        if (avant[i].sa_handler != SIG_IGN)
            ::sigaction(signaux[i], &action, nullptr);
    }
}

void rendre_signaux()
{
    for (std::size_t i = 0; i < std::size(signaux); ++i)
        ::sigaction(signaux[i], &avant[i], nullptr);
}

void surveiller_signaux(QObject* contexte, const std::function<void()>& rappel)
{
    static const bool prise_ouverte =
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, prise) == 0;
    if (!prise_ouverte)
        return;
    if (veilleurs++ == 0)
        installer_signaux();
    auto* lecteur = new QSocketNotifier(prise[1], QSocketNotifier::Read, contexte);
    QObject::connect(lecteur, &QSocketNotifier::activated, contexte, [rappel] {
        // Signals that came together are one request.
        vider_prise();
        rappel();
    });
    QObject::connect(lecteur, &QObject::destroyed, [] {
        if (--veilleurs == 0)
            rendre_signaux();
    });
}

} // namespace

void surveiller(QObject* contexte, std::function<void()> rappel)
{
    if (!contexte || !rappel)
        return;
    surveiller_signaux(contexte, rappel);
#ifndef QT_NO_SESSIONMANAGER
    // Direct: the session manager is answered as soon as the request returns.
    QObject::connect(
        qApp, &QGuiApplication::commitDataRequest, contexte, [rappel](QSessionManager&) { rappel(); },
        Qt::DirectConnection);
#endif
}

} // namespace fin_de_session
