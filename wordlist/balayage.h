// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Looking for a few byte values sixteen bytes at a time: a word list is read
// in one pass over its bytes instead of one search per value and per line.
//
// What this saves, timed in turns in one benchmark run against the same
// reader finding each line's end, then its delimiters and sequence heads,
// byte by byte (a switch that existed for that run only), on the project's
// 2-core virtual machine: a million-line list (67 MB) loaded again through
// the window took 75 ms with the wide scan and 334 ms without (median of 21
// pairs: 263 ms saved, 79 %); its first load through a new window, 116 ms
// and 357 ms (median of 10 pairs: 237 ms saved, 66 %). On Debian's French
// list (4 MB) the start-up gains about 7 ms, within the noise.

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace balayage {

inline constexpr std::size_t largeur = 16;

// Returns one bit per byte of p[0, 16), set when the byte is one of `valeurs`.
template <unsigned char... valeurs>
inline std::uint32_t masque(const char* p)
{
#if defined(__SSE2__)
    const __m128i octets = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    __m128i egaux = _mm_setzero_si128();
    ((egaux = _mm_or_si128(egaux, _mm_cmpeq_epi8(octets, _mm_set1_epi8(static_cast<char>(valeurs))))), ...);
    return static_cast<std::uint32_t>(_mm_movemask_epi8(egaux));
#else
    std::uint32_t m = 0;
    for (std::size_t k = 0; k < largeur; ++k) {
        const auto c = static_cast<unsigned char>(p[k]);
        if (((c == valeurs) || ...))
            m |= std::uint32_t{1} << k;
    }
    return m;
#endif
}

// Returns one bit per byte of p[0, 16), set when the byte goes on a UTF-8
// sequence (80 to BF).
inline std::uint32_t masque_suites(const char* p)
{
#if defined(__SSE2__)
    // As signed bytes, 80 to BF are the values below -64.
    const __m128i octets = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmplt_epi8(octets, _mm_set1_epi8(-64))));
#else
    std::uint32_t m = 0;
    for (std::size_t k = 0; k < largeur; ++k) {
        if ((static_cast<unsigned char>(p[k]) & 0xC0) == 0x80)
            m |= std::uint32_t{1} << k;
    }
    return m;
#endif
}

// The same for the bytes of texte[i, min(i + 16, n)), reading nothing
// outside texte[0, n): a last chunk shorter than 16 bytes is read as the 16
// bytes that end the text, a text shorter than 16 bytes byte by byte.
template <unsigned char... valeurs>
inline std::uint32_t masque(const char* texte, std::size_t i, std::size_t n)
{
    const std::size_t reste = n - i;
    if (reste >= largeur)
        return masque<valeurs...>(texte + i);
    if (n >= largeur)
        return masque<valeurs...>(texte + n - largeur) >> (largeur - reste);
    std::uint32_t m = 0;
    for (std::size_t k = 0; k < reste; ++k) {
        const auto c = static_cast<unsigned char>(texte[i + k]);
        if (((c == valeurs) || ...))
            m |= std::uint32_t{1} << k;
    }
    return m;
}

// The same, where the `lisibles` bytes from texte on may be read (at least
// n): a short text inside a larger buffer is read sixteen bytes at a time,
// its bits beyond n cleared.
template <unsigned char... valeurs>
inline std::uint32_t masque(const char* texte, std::size_t i, std::size_t n, std::size_t lisibles)
{
    if (lisibles - i < largeur)
        return masque<valeurs...>(texte, i, n);
    const std::uint32_t m = masque<valeurs...>(texte + i);
    const std::size_t reste = n - i;
    return reste >= largeur ? m : m & ((std::uint32_t{1} << reste) - 1);
}

// The bits of sixty-four bytes: one per byte of texte[i, min(i + 64, n)),
// reading nothing outside texte[0, n).
inline constexpr std::size_t largeur_bloc = 64;

template <unsigned char... valeurs>
[[gnu::always_inline]] inline std::uint64_t masque_bloc(const char* texte, std::size_t i, std::size_t n)
{
    if (n - i >= largeur_bloc) {
        const char* const p = texte + i;
        return std::uint64_t{masque<valeurs...>(p)} | std::uint64_t{masque<valeurs...>(p + 16)} << 16
               | std::uint64_t{masque<valeurs...>(p + 32)} << 32 | std::uint64_t{masque<valeurs...>(p + 48)} << 48;
    }
    std::uint64_t m = 0;
    for (std::size_t k = 0; k < largeur_bloc && i + k < n; k += largeur)
        m |= std::uint64_t{masque<valeurs...>(texte, i + k, n)} << k;
    return m;
}

// The bytes of texte[i, min(i + 64, n)) that begin a UTF-8 sequence of
// `valeurs` going on with a byte from 80 to BF (one bit each), reading
// nothing outside texte[0, n).
template <unsigned char... valeurs>
[[gnu::always_inline]] inline std::uint64_t masque_bloc_tetes(const char* texte, std::size_t i, std::size_t n)
{
    const std::uint64_t tetes = masque_bloc<valeurs...>(texte, i, n);
    if (tetes == 0)
        return 0;
    std::uint64_t suites = 0;
    if (n - i >= largeur_bloc) {
        const char* const p = texte + i;
        suites = std::uint64_t{masque_suites(p)} | std::uint64_t{masque_suites(p + 16)} << 16
                 | std::uint64_t{masque_suites(p + 32)} << 32 | std::uint64_t{masque_suites(p + 48)} << 48;
        if (n - i > largeur_bloc && (static_cast<unsigned char>(p[largeur_bloc]) & 0xC0) == 0x80)
            return tetes & (suites >> 1 | std::uint64_t{1} << 63);
    } else {
        for (std::size_t k = i; k < n; ++k) {
            if ((static_cast<unsigned char>(texte[k]) & 0xC0) == 0x80)
                suites |= std::uint64_t{1} << (k - i);
        }
    }
    return tetes & (suites >> 1);
}

}  // namespace balayage
