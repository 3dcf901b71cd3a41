// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "persist/fichiers.h"

#include "persist/chemins.h"

#include <string>
#include <system_error>
#include <type_traits>

namespace {

// Whether the system's paths are bytes (every system but Windows).
constexpr bool chemins_en_octets = std::is_same_v<std::filesystem::path::value_type, char>;

}  // namespace

std::filesystem::path chemin_systeme(const QString& chemin)
{
    // Both branches are compiled on every system, since this is no template: code put in either
    // one must build everywhere.
    if constexpr (chemins_en_octets)
        return std::filesystem::path(octets_de_chemin(chemin).toStdString());
    else
        return std::filesystem::path(chemin.toStdWString());
}

QString chemin_de_systeme(const std::filesystem::path& chemin)
{
    if constexpr (chemins_en_octets) {
        // Kept in a named string because the view passed below only points at its bytes.
        const std::string octets = chemin.string();
        return chemin_de_octets(QByteArrayView(octets.data(), qsizetype(octets.size())));
    } else {
        return QString::fromStdWString(chemin.wstring());
    }
}

bool existe(const QString& chemin)
{
    // With an error code nothing is thrown: a path that cannot be examined, say under a folder
    // closed to the player, counts as absent.
    std::error_code erreur;
    return std::filesystem::exists(chemin_systeme(chemin), erreur);
}

bool est_fichier(const QString& chemin)
{
    std::error_code erreur;
    // False for a folder, a device or a pipe too.
    return std::filesystem::is_regular_file(chemin_systeme(chemin), erreur);
}

bool est_dossier(const QString& chemin)
{
    std::error_code erreur;
    return std::filesystem::is_directory(chemin_systeme(chemin), erreur);
}

bool creer_dossier(const QString& chemin)
{
    std::error_code erreur;
    std::filesystem::create_directories(chemin_systeme(chemin), erreur);
    // create_directories also returns false for a folder already there, so the disk is asked
    // instead; a plain file at the path gives false.
    return est_dossier(chemin);
}
