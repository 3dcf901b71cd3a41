// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A game freshly set up by the rules, for the tests of play/.

#include "commun/octets.h"
#include "play/regles.h"

#include <QByteArray>

// A game set up on `mot` with the tries item `choix`, as a list of that
// case (`minuscules`) gives it.
inline EtatJeu partie_preparee(const QByteArray& mot, bool minuscules, int choix)
{
    EtatJeu etat;
    etat.mot_tire = chaine(mot);
    etat.liste_en_minuscules = minuscules;
    preparer_nouveau_mot(etat, choix);
    return etat;
}
