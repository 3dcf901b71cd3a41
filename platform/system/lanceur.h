// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every outside program is started through lancer(), so that tests can
// record launches. Programs get an argument vector, never a shell string.

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace lanceur {

struct Lancement {
    enum class Genre {
        adresse,    // a web address, opened in the default browser
        fichier,    // a local file, opened in the desktop's default application
        programme,  // a program started with its arguments
    };
    Genre genre = Genre::adresse;
    QString cible;           // the address, the file path or the program
    QStringList arguments;   // for a program only
};

using Executeur = std::function<bool(const Lancement&)>;

// Returns the address of a local file (a path carried as persist/chemins.h
// says), as a file launch hands it to the desktop: every byte of the name
// kept, a byte that is not UTF-8 included.
QUrl adresse_fichier(const QString& chemin);

// Returns the command line that hands `arguments` to a Windows program one
// by one (each quoted, as the C runtime splits a command line), the way a
// program's parameters reach it through the shell's "open".
QString ligne_de_commande(const QStringList& arguments);

// Starts the launch without waiting; returns false when it could not start.
// On Windows the shell "opens" it (the default browser for an address); a
// program gets its arguments as ligne_de_commande() writes them.
bool lancer(const Lancement& lancement);

// Replaces how launches are carried out; an empty function restores the real one.
void remplacer_executeur(Executeur executeur);

} // namespace lanceur
