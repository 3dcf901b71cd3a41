// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows draws the frame itself and Qt knows it; without X11 no window
// manager publishes one the program could read.

#include "platform/system/cadre_natif.h"

namespace systeme {

std::unique_ptr<CadreNatif> guetter_cadre_publie(QWidget*, std::function<void()>)
{
    return nullptr;
}

} // namespace systeme
