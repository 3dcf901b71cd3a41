// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Paths as the program builds them: the folder of a path, the settings file
// beside the executable, and a file path joined from folder and name.
// Windows paths split at '\\' and ':'; other systems split at '/'. The
// functions taking a Plateforme apply the rule of that system (posix: every
// system but Windows) whatever the system the program runs on.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <string>

enum class Plateforme { windows, posix };

// The system the program was built for.
Plateforme plateforme_courante();

// The platform's path separator ('\\' on Windows, '/' elsewhere).
char separateur_chemin();
char separateur_chemin(Plateforme p);

// Returns the folder of a path: up to its last separator (or ':' on
// Windows), without that separator unless it ends a root ("D:\\", "/") or
// follows another separator. A path without separator has no folder ("").
std::string dossier_de(const std::string& chemin);
std::string dossier_de(const std::string& chemin, Plateforme p);

// Returns the file name of a path (after its last separator).
std::string nom_de(const std::string& chemin);
std::string nom_de(const std::string& chemin, Plateforme p);

// Returns the settings path: the executable's path with the extension of
// its file name replaced by ".ini" (added when the name has no ".").
std::string fichier_parametres_de(const std::string& executable);
std::string fichier_parametres_de(const std::string& executable, Plateforme p);

// Returns folder, separator and name joined. The separator is always added,
// so a root folder gives a doubled separator ("D:\\" + "\\dictionnaires").
std::string joindre_chemin(const std::string& dossier, const std::string& nom);
std::string joindre_chemin(const std::string& dossier, const std::string& nom, Plateforme p);

// A path as the system gives it, carried in a QString. Everywhere but on
// Windows a path is a string of bytes, and not every such string is UTF-8:
// a folder may be named with the byte FF. Qt reads such a byte as U+FFFD and
// then names another file; here the bytes that form UTF-8 become their
// characters, and every other byte b becomes the lone surrogate U+DC00 + b,
// which no UTF-8 decodes to. So a path taken from the system and handed back
// through octets_de_chemin reaches the very same file. On Windows paths are
// UTF-16, and Qt's own strings already hold them whole.
QString chemin_de_octets(QByteArrayView octets);
// Returns the system's bytes of a path: UTF-8, each U+DC80 to U+DCFF as the
// byte it stands for. Any other lone surrogate, which names no file here,
// goes as U+FFFD.
QByteArray octets_de_chemin(const QString& chemin);

// The same rules on the system's own paths (this system's separator). Only
// ASCII characters separate, so any name the system allows goes through.
QString dossier_de(const QString& chemin);
QString nom_de(const QString& chemin);
QString fichier_parametres_de(const QString& executable);
QString joindre_chemin(const QString& dossier, const QString& nom);
