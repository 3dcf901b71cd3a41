#pragma once
// The two jobs handed to outside programs: a definition search in the web
// browser, and showing the current word list in a text editor.

#include "platform/lanceur.h"

#include <string>

// The search engine used when the settings give none.
inline constexpr const char* moteur_recherche_defaut = "https://www.bing.com";

// Returns the search address: base, "/search?q=définition+" and the word,
// appended unescaped (Windows-1252 bytes).
std::string adresse_recherche(const std::string& base, const std::string& mot);

// Returns the launch of a definition search for a word (an empty base takes
// the default engine). Only http and https addresses are launched.
lanceur::Lancement lancement_recherche(const std::string& base, const std::string& mot);

// Returns the launch that shows a list file in a text editor.
lanceur::Lancement lancement_visionneuse(const std::string& chemin_liste);

// Starts the definition search; false when nothing was started.
bool rechercher_definition(const std::string& base, const std::string& mot);

// Opens the list in a text editor; false when nothing was started.
bool afficher_liste(const std::string& chemin_liste);
