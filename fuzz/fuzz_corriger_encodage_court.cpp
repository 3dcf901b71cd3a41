// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The encoding repair on short texts only, every one against the plain
// loop: many more runs a second than on long texts, so that the fuzzer
// explores the orders of sequences and marker bytes faster.

#include "verifier_reparation.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    if (taille > 48)
        return 0;
    verifier_reparation(std::string_view(reinterpret_cast<const char*>(donnees), taille), 48);
    return 0;
}
