// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What each control of the window is for, told to screen readers.

#include "play/regles.h"

#include <QString>

class QWidget;

// Gives the window's controls (found by name under `client`) their
// accessible names and descriptions, and marks the mask label.
void nommer_controles(QWidget* client);

// Returns what a played letter tells of its last press: whether it is in the
// word; nothing when the word could not be judged.
QString resultat_lettre(const Pression& pression);
