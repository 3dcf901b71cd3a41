// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's command line: --help and --version answer and end the
// program; Qt's own options (-platform, -style, ...) pass through to the
// application; anything else is refused with a message.

#include <QStringList>

#include <optional>
#include <string>

struct ReponseLigneCommande {
    int code = 0;           // the program's exit status
    std::string sortie;     // for standard output (UTF-8)
    std::string erreurs;    // for standard error (UTF-8)
};

// Reads the arguments (program name first). Returns what to print and the
// exit status when the program must end at once, nothing when the game is
// to start. Needs no QApplication, so --help works without a display.
std::optional<ReponseLigneCommande> lire_ligne_commande(const QStringList& arguments);

// The text of --help.
QString texte_aide();
