// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The encoding repair on texts of any length, against the plain loop up to
// 512 bytes (about 400 runs a second: the plain loop is quadratic).

#include "verifier_reparation.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    verifier_reparation(std::string_view(reinterpret_cast<const char*>(donnees), taille), 512);
    return 0;
}
