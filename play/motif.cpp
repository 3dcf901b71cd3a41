// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/motif.h"

bool quitter_extrait_apres_la_partie(const EtatJeu& etat)
{
    return etat.mode_extrait && etat.pressions_du_motif > 0;
}

void quitter_extrait(EtatJeu& etat)
{
    etat.mode_extrait = false;
}
