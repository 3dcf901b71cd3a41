// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's texts are Windows-1252 bytes in std::string: tests write them
// as QByteArray literals, compare them as std::string, and a failed
// comparison prints their bytes.

#include <QByteArray>
#include <QTest>

#include <cstddef>
#include <string>

namespace QTest {
template <>
inline char* toString(const std::string& texte)
{
    return toString(QByteArray(texte.data(), static_cast<qsizetype>(texte.size())));
}
} // namespace QTest

inline std::string octets(const QByteArray& a)
{
    return std::string(a.constData(), static_cast<std::size_t>(a.size()));
}

inline QByteArray qoctets(const std::string& s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}
