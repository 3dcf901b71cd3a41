// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Without X11 or Windows the window manager's requests reach the program
// only through Qt.

#include "platform/system/fermeture.h"

namespace fermeture {

void surveiller(QWidget*, std::function<void()>) {}

} // namespace fermeture
