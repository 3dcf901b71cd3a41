#pragma once
// Paths as the program builds them: the folder of a path, the settings file
// beside the executable, and a file path joined from folder and name.

#include <string>

// The platform's path separator ('\\' on Windows, '/' elsewhere).
char separateur_chemin();

// Returns the folder of a path: up to its last separator (or ':' on
// Windows), without that separator unless it ends a root ("D:\\", "/").
std::string dossier_de(const std::string& chemin);

// Returns the file name of a path (after its last separator).
std::string nom_de(const std::string& chemin);

// Returns the settings path: the executable's path with its extension
// replaced by ".ini" (added when its name has none).
std::string fichier_parametres_de(const std::string& executable);

// Returns folder, separator and name joined.
std::string joindre_chemin(const std::string& dossier, const std::string& nom);
