// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The only crossing between the core's Windows-1252 bytes and Qt's Unicode
// text. All 256 byte values survive a round trip, the five bytes that
// Windows-1252 leaves undefined included (they map to U+0081, U+008D, ...).

#include <QString>
#include <string>
#include <string_view>

// Returns the Unicode text of Windows-1252 bytes.
QString vers_qstring(std::string_view octets);

// Returns the Windows-1252 bytes of a text. A character that Windows-1252
// cannot hold becomes '?' and sets *complet to false (when given).
std::string depuis_qstring(const QString& texte, bool* complet = nullptr);
