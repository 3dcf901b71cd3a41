// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "outside/programmes.h"

// The path itself is the target, with no editor named and no arguments set on the launch.
lanceur::Lancement lancement_visionneuse(const QString& chemin_liste)
{
    lanceur::Lancement lancement;
    lancement.genre = lanceur::Lancement::Genre::fichier;
    lancement.cible = chemin_liste;
    return lancement;
}
