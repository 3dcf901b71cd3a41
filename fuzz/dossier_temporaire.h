// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The folder of the file targets: made once per process in the system's
// temporary folder (TMPDIR), removed when the fuzzer ends normally and kept
// after a crash, with the file that caused it. The files are read and written
// here with the standard library alone, so that the checks do not go through
// the code under test.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace fuzz {

class DossierTemporaire {
public:
    DossierTemporaire()
    {
        std::string modele = (std::filesystem::temp_directory_path() / "talvoreen_fuzz.XXXXXX").string();
        if (::mkdtemp(modele.data()) == nullptr)
            std::abort();
        chemin = modele;
    }
    ~DossierTemporaire()
    {
        std::error_code erreur;
        std::filesystem::remove_all(chemin, erreur);
    }
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    std::filesystem::path chemin;
};

// Returns the process's folder, made at the first call.
inline const std::filesystem::path& dossier()
{
    static const DossierTemporaire d;
    return d.chemin;
}

// Returns the names in the folder, hidden ones included.
inline std::set<std::string> noms_du_dossier()
{
    std::set<std::string> noms;
    for (const auto& entree : std::filesystem::directory_iterator(dossier()))
        noms.insert(entree.path().filename().string());
    return noms;
}

// Returns the file's bytes.
inline std::string lire_octets(const std::filesystem::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    if (!f)
        std::abort();
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Makes the file hold exactly these bytes.
inline void ecrire_octets(const std::filesystem::path& chemin, const std::string& octets)
{
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    if (!f.write(octets.data(), std::streamsize(octets.size())) || !f.flush())
        std::abort();
}

}  // namespace fuzz
