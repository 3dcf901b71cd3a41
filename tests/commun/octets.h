// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's texts are Windows-1252 bytes in std::string. The tests write
// them as literals, compare them as QByteArray so that a failure prints
// their bytes, and hand them to the game as std::string:
//   octets("caf\xE9")  the bytes of a literal, NUL bytes included;
//   octets(texte)      the bytes of a game text;
//   chaine(octets)     the game text of bytes.

#include <QByteArray>
#include <QTest>

#include <cstddef>
#include <string>
#include <string_view>

namespace QTest {
template <>
inline char* toString(const std::string& texte)
{
    return toString(QByteArray(texte.data(), static_cast<qsizetype>(texte.size())));
}
} // namespace QTest

// The bytes of a literal, embedded NULs included.
template <std::size_t N>
QByteArray octets(const char (&texte)[N])
{
    return QByteArray(texte, static_cast<qsizetype>(N - 1));
}

inline QByteArray octets(std::string_view texte)
{
    return QByteArray(texte.data(), static_cast<qsizetype>(texte.size()));
}

inline std::string chaine(const QByteArray& octets)
{
    return std::string(octets.constData(), static_cast<std::size_t>(octets.size()));
}
