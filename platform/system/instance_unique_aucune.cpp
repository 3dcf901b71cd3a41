// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Elsewhere than on Linux and Windows nothing is claimed yet: every start
// gets its window.

#include "platform/system/instance_unique.h"

namespace instance_unique {

Reclamation reclamer(const QByteArray&, const QByteArray&)
{
    return Reclamation::obtenue;
}

Reclamation reclamer_entre_comptes(const QString&)
{
    return Reclamation::obtenue;
}

QString motif_du_refus()
{
    return {};
}

void sur_appel(std::function<void(const QByteArray&)>) {}

void liberer() {}

}  // namespace instance_unique
