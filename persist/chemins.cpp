// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "persist/chemins.h"

namespace {

bool est_separateur(char c, Plateforme p)
{
    if (p == Plateforme::windows)
        return c == '\\' || c == ':';
    return c == '/';
}

// Index of the last separator, or npos.
std::string::size_type dernier_separateur(const std::string& chemin, Plateforme p)
{
    for (auto i = chemin.size(); i > 0; --i)
        if (est_separateur(chemin[i - 1], p))
            return i - 1;
    return std::string::npos;
}

}  // namespace

Plateforme plateforme_courante()
{
#ifdef _WIN32
    return Plateforme::windows;
#else
    return Plateforme::posix;
#endif
}

char separateur_chemin(Plateforme p)
{
    return p == Plateforme::windows ? '\\' : '/';
}

char separateur_chemin()
{
    return separateur_chemin(plateforme_courante());
}

std::string dossier_de(const std::string& chemin, Plateforme p)
{
    const auto i = dernier_separateur(chemin, p);
    if (i == std::string::npos)
        return {};
    // A colon always stays ("D:" is a drive). The path separator stays when
    // it is the first character (the root) or follows another separator
    // ("D:\\", "\\\\serveur"); otherwise it goes.
    const bool garde = chemin[i] == ':' || i == 0 || est_separateur(chemin[i - 1], p);
    return chemin.substr(0, garde ? i + 1 : i);
}

std::string dossier_de(const std::string& chemin)
{
    return dossier_de(chemin, plateforme_courante());
}

std::string nom_de(const std::string& chemin, Plateforme p)
{
    const auto i = dernier_separateur(chemin, p);
    return i == std::string::npos ? chemin : chemin.substr(i + 1);
}

std::string nom_de(const std::string& chemin)
{
    return nom_de(chemin, plateforme_courante());
}

std::string fichier_parametres_de(const std::string& executable, Plateforme p)
{
    const auto debut_nom = executable.size() - nom_de(executable, p).size();
    const auto point = executable.rfind('.');
    if (point == std::string::npos || point < debut_nom)
        return executable + ".ini";
    return executable.substr(0, point) + ".ini";
}

std::string fichier_parametres_de(const std::string& executable)
{
    return fichier_parametres_de(executable, plateforme_courante());
}

std::string joindre_chemin(const std::string& dossier, const std::string& nom, Plateforme p)
{
    return dossier + separateur_chemin(p) + nom;
}

std::string joindre_chemin(const std::string& dossier, const std::string& nom)
{
    return joindre_chemin(dossier, nom, plateforme_courante());
}

// UTF-8 keeps every ASCII byte as itself and never uses one inside another
// character, so the byte rules above apply unchanged.
QString dossier_de(const QString& chemin)
{
    return QString::fromStdString(dossier_de(chemin.toStdString()));
}

QString nom_de(const QString& chemin)
{
    return QString::fromStdString(nom_de(chemin.toStdString()));
}

QString fichier_parametres_de(const QString& executable)
{
    return QString::fromStdString(fichier_parametres_de(executable.toStdString()));
}

QString joindre_chemin(const QString& dossier, const QString& nom)
{
    return dossier + QLatin1Char(separateur_chemin()) + nom;
}
