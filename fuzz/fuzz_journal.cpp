// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The results log on any bytes as its file: line breaks made LF for the
// panel and CR LF in the file saved, every other byte kept (against a
// normalisation done another way), a reading that never writes, and a saved
// text that reads back byte for byte.

#include "dossier_temporaire.h"
#include "persist/resultats.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

namespace {

std::string remplacer_tout(const std::string& texte, std::string_view de, std::string_view par)
{
    std::string resultat;
    std::size_t debut = 0;
    for (std::size_t i = texte.find(de); i != std::string::npos; i = texte.find(de, debut)) {
        resultat.append(texte, debut, i - debut);
        resultat += par;
        debut = i + de.size();
    }
    resultat.append(texte, debut);
    return resultat;
}

// Every CR LF, then every CR left, becomes a LF; each LF is then one break.
std::string normalisation_par_remplacements(const std::string& octets)
{
    return remplacer_tout(remplacer_tout(octets, "\r\n", "\n"), "\r", "\n");
}

std::string sans_fins_de_ligne(std::string texte)
{
    std::erase_if(texte, [](char c) { return c == '\r' || c == '\n'; });
    return texte;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const std::string octets(reinterpret_cast<const char*>(donnees), taille);
    const std::filesystem::path systeme = fuzz::dossier() / "mem_1.txt";
    const QString chemin = QString::fromStdString(systeme.string());
    const std::set<std::string> seul{"mem_1.txt"};
    fuzz::ecrire_octets(systeme, octets);

    std::string texte;
    if (charger_journal(chemin, texte) != Lecture::lu || texte != normalisation_par_remplacements(octets)
        || fuzz::lire_octets(systeme) != octets || fuzz::noms_du_dossier() != seul)
        std::abort();
    if (texte.find('\r') != std::string::npos)
        std::abort();
    if (sans_fins_de_ligne(texte) != sans_fins_de_ligne(octets) || texte_du_panneau(texte) != texte)
        std::abort();

    // Saved, each LF is a CR LF, and nothing else is.
    std::string relu;
    const std::string ecrit = remplacer_tout(texte, "\n", "\r\n");
    if (!sauver_journal(chemin, texte) || fuzz::lire_octets(systeme) != ecrit || fuzz::noms_du_dossier() != seul
        || charger_journal(chemin, relu) != Lecture::lu || relu != texte)
        std::abort();
    return 0;
}
