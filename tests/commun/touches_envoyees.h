// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Key presses and releases delivered to a window as the platform delivers
// them, with their time, their place on the keyboard and the system's mark
// of a repeat, written as a script: "P100 R1300 P1300" presses the key at
// 100 ms, releases it at 1300 and presses it again at 1300 (what the X
// server sends for a held key); a final "a" marks the event as the system's
// repeat ("P1340a"); "p" and "r" press and release another key (Tab). The
// time 0 stands for an event without a time.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStringList>
#include <QWindow>

#include <functional>

namespace touches_envoyees {

// A place on the keyboard for each key of the tests: a press and its
// release share it.
inline quint32 place(int touche)
{
    return 8 + quint32(touche & 0xff);
}

// Sends the events of `suite` to `fenetre`; `apres_appui` sees each press of
// `touche` once delivered.
inline void envoyer(QWindow* fenetre, int touche, const QString& texte, const QString& suite,
                    const std::function<void(const QKeyEvent&)>& apres_appui = {})
{
    for (const QString& pas : suite.split(u' ', Qt::SkipEmptyParts)) {
        const QChar genre = pas.front();
        const bool autre = genre.isLower();
        const bool repetee = pas.endsWith(u'a');
        const quint64 temps = pas.mid(1, pas.size() - (repetee ? 2 : 1)).toULongLong();
        const int k = autre ? int(Qt::Key_Tab) : touche;
        const QEvent::Type type = genre.toUpper() == u'P' ? QEvent::KeyPress : QEvent::KeyRelease;
        QKeyEvent e(type, k, Qt::NoModifier, place(k), 0, 0, autre ? QString() : texte, repetee);
        e.setTimestamp(temps);
        QCoreApplication::sendEvent(fenetre, &e);
        if (type == QEvent::KeyPress && !autre && apres_appui)
            apres_appui(e);
    }
}

}  // namespace touches_envoyees
