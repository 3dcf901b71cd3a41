// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlist/cp1252.h"

#include <array>

namespace {

// The characters of bytes 80 to 9F. The five bytes that Windows-1252 leaves
// undefined (81, 8D, 8F, 90, 9D) stand for the control characters of the
// same number, so that every byte comes back as it went.
constexpr std::array<char16_t, 32> caracteres_80_9f{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Returns the byte of a character of the Basic Multilingual Plane, or -1.
int octet_de(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (std::size_t k = 0; k < caracteres_80_9f.size(); ++k) {
        if (caracteres_80_9f[k] == c)
            return static_cast<int>(0x80 + k);
    }
    return -1;
}

}  // namespace

QString vers_qstring(std::string_view octets)
{
    static const std::array<char16_t, 256> caracteres = [] {
        std::array<char16_t, 256> t{};
        for (std::size_t o = 0; o < t.size(); ++o)
            t[o] = (o >= 0x80 && o < 0xA0) ? caracteres_80_9f[o - 0x80] : char16_t(o);
        return t;
    }();
    QString texte(static_cast<qsizetype>(octets.size()), Qt::Uninitialized);
    char16_t* sortie = reinterpret_cast<char16_t*>(texte.data());
    for (std::size_t i = 0; i < octets.size(); ++i)
        sortie[i] = caracteres[static_cast<unsigned char>(octets[i])];
    return texte;
}

std::string depuis_qstring(const QString& texte, bool* complet)
{
    std::string octets;
    octets.reserve(static_cast<std::size_t>(texte.size()));
    bool tout = true;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t c = texte.at(i).unicode();
        int o = octet_de(c);
        if (o < 0) {
            tout = false;
            o = '?';
            // A character beyond the Basic Multilingual Plane is one
            // character in two halves: it gives one '?'.
            if (QChar::isHighSurrogate(c) && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate())
                ++i;
        }
        octets.push_back(static_cast<char>(o));
    }
    if (complet != nullptr)
        *complet = tout;
    return octets;
}
