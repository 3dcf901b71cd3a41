// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Byte texts for the tests: Windows-1252 bytes written as \x escapes, NUL
// bytes kept, compared as QByteArray so that a failure prints both sides.

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <string>
#include <string_view>

// The bytes of a literal, embedded NULs included.
template <std::size_t N>
QByteArray octets(const char (&texte)[N])
{
    return QByteArray(texte, static_cast<qsizetype>(N - 1));
}

inline QByteArray qb(std::string_view texte)
{
    return QByteArray(texte.data(), static_cast<qsizetype>(texte.size()));
}

inline std::string sb(const QByteArray& texte)
{
    return texte.toStdString();
}
