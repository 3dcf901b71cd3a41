// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two jobs handed to outside programs: a definition search in the web
// browser, and showing the current word list in a text editor.

#include "platform/system/lanceur.h"

#include <functional>
#include <string>

// The search engine used when the settings give none.
inline constexpr const char* moteur_recherche_defaut = "https://www.bing.com";

// Returns the search address: base, "/search?q=définition+" and the word
// (Windows-1252 bytes), whose '%', '&', '#' and '+' are escaped so that the
// engine receives the whole word; everything else is appended as it is.
std::string adresse_recherche(const std::string& base, const std::string& mot);

// Returns the launch of a definition search for a word. The base must be an
// http or https address; an empty or any other base takes the default engine.
// The word only ever ends up inside the address handed to the browser.
lanceur::Lancement lancement_recherche(const std::string& base, const std::string& mot);

// Returns the launch that shows a list file in a text editor: on Windows the
// editor chosen by editeur_windows(), elsewhere the desktop's default
// application for the file.
lanceur::Lancement lancement_visionneuse(const QString& chemin_liste);

// Returns the Windows editor: the first Notepad++ path for which `existe` is
// true, else the bare "notepad.exe".
std::string editeur_windows(const std::function<bool(const std::string&)>& existe);

// Returns the launch of `editeur` with the list path as its one argument.
lanceur::Lancement lancement_editeur(const std::string& editeur, const QString& chemin_liste);

// Starts the definition search; false when nothing was started.
bool rechercher_definition(const std::string& base, const std::string& mot);

// Opens the list in a text editor; false when nothing was started.
bool afficher_liste(const QString& chemin_liste);
