// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Byte-exact file helpers for the persistence tests, written with QFile
// directly so that they do not go through the code under test.

#include "wordlist/cp1252.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include <string>

inline QByteArray octets(const std::string& s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

inline std::string chaine(const QByteArray& b)
{
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

inline bool ecrire_octets(const QString& chemin, const QByteArray& contenu)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(contenu) == contenu.size() && f.flush();
}

inline QByteArray lire_octets(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<illisible>");
    return f.readAll();
}

// Ten lines, each followed by CR LF.
inline QByteArray dix_lignes(const QList<QByteArray>& debut)
{
    QByteArray resultat;
    for (int i = 0; i < 10; ++i)
        resultat += (i < debut.size() ? debut[i] : QByteArray()) + "\r\n";
    return resultat;
}
