// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The end-of-game dialog: the message with the information icon and three
// buttons, "Continuer" (1), "Recherche WEB du mot" (2) and "Quitter" (3).

class QString;
class QWidget;

// Shows the dialog modally through the dialog runner and returns 1, 2 or 3;
// closing it from its title bar gives 2, Escape does nothing.
int DialogueFinPartie(const QString& message, QWidget* parent = nullptr);
