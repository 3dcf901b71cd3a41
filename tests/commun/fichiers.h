// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Files as bytes, written and read with QFile directly so that the tests
// never go through the code they check.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>

// Writes `contenu` as the whole file at `chemin`, making its folder; returns
// whether every byte was written.
inline bool ecrire_octets(const QString& chemin, const QByteArray& contenu)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(contenu) == contenu.size() && f.flush();
}

// Returns the bytes of the file at `chemin`, or "<absent>" when it cannot be
// opened.
inline QByteArray lire_octets(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// A settings file: ten lines, the first ones as given, each followed by CR LF.
inline QByteArray dix_lignes(const QList<QByteArray>& debut)
{
    QByteArray resultat;
    for (int i = 0; i < 10; ++i)
        resultat += (i < debut.size() ? debut[i] : QByteArray()) + "\r\n";
    return resultat;
}
