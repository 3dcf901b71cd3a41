// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file on any bytes: every line against the reading done one
// byte at a time, each line as an integer and as a path, reads that never
// write, one write that keeps the nine other lines, and the five lines the
// window saves at its close, written at once over the same file, against the
// same lines set one by one. The input's size chooses the rest: the line
// written (1 + size % 10) and its value (the first size % 17 bytes, so that a
// value holding a CR or a character 26 comes up as well), and which of lines
// 3 to 5 the close leaves as they are (bits of size % 8).

#include "dossier_temporaire.h"
#include "persist/parametres.h"

#include <QString>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr char fin_de_fichier = 26;

// A CR ends a line and takes a LF right after it with it; a character 26
// ends the file; the last line needs no line end.
std::vector<std::string> lignes_pas_a_pas(const std::string& octets)
{
    std::vector<std::string> lignes;
    std::string ligne;
    for (std::size_t i = 0; i < octets.size() && octets[i] != fin_de_fichier; ++i) {
        if (octets[i] != '\r') {
            ligne += octets[i];
            continue;
        }
        lignes.push_back(ligne);
        ligne.clear();
        if (i + 1 < octets.size() && octets[i + 1] == '\n')
            ++i;
    }
    if (!ligne.empty())
        lignes.push_back(ligne);
    return lignes;
}

void verifier_entier(const std::string& texte)
{
    constexpr std::int32_t defaut = 11597567;
    const std::optional<std::int32_t> valeur = convertir_entier(texte, defaut);
    try {
        if (EntierOuDefaut(texte, defaut) != valeur)
            std::abort();
    } catch (const ErreurEntier& erreur) {
        if (valeur || erreur.message != "'" + texte + "' n'est pas une valeur enti\xE8re correcte")
            std::abort();
    }
    if (texte.empty()) {
        if (valeur != defaut)
            std::abort();
        return;
    }
    // More leading spaces change nothing, and spaces alone are no number.
    if (convertir_entier(" " + texte, defaut) != valeur)
        std::abort();
    const std::size_t debut = texte.find_first_not_of(' ');
    if (debut == std::string::npos) {
        if (valeur)
            std::abort();
        return;
    }

    // A sign and decimal digits read as strtoll reads them, when that fits
    // in 32 bits.
    const std::string reste = texte.substr(debut);
    const std::size_t signe = reste[0] == '+' || reste[0] == '-' ? 1 : 0;
    if (reste.size() > signe && reste.find_first_not_of("0123456789", signe) == std::string::npos) {
        errno = 0;
        const long long n = std::strtoll(reste.c_str(), nullptr, 10);
        const bool tient = errno == 0 && n >= INT32_MIN && n <= INT32_MAX;
        if (valeur != (tient ? std::optional<std::int32_t>(static_cast<std::int32_t>(n)) : std::nullopt))
            std::abort();
    }

    // A value written back in decimal, or in hexadecimal as its 32 bits,
    // reads the same.
    if (valeur) {
        char hexadecimal[16];
        std::snprintf(hexadecimal, sizeof hexadecimal, "$%X", static_cast<std::uint32_t>(*valeur));
        if (convertir_entier(std::to_string(*valeur), 0) != valeur || convertir_entier(hexadecimal, 0) != valeur)
            std::abort();
    }
}

void verifier_chemin(const std::string& ligne)
{
    const QString chemin = chemin_de_valeur(ligne);
    // A line in Windows-1252, as any other program writes it, is written
    // back as it was.
    if (!ligne.starts_with("\xEF\xBB\xBF") && valeur_de_chemin(chemin) != ligne)
        std::abort();
    // Whatever the line held, the path it names is written so that it names
    // that path again.
    if (chemin_de_valeur(valeur_de_chemin(chemin)) != chemin)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const std::string octets(reinterpret_cast<const char*>(donnees), taille);
    const std::filesystem::path systeme = fuzz::dossier() / "talvoreen.ini";
    const QString fichier = QString::fromStdString(systeme.string());
    const std::set<std::string> seul{"talvoreen.ini"};
    fuzz::ecrire_octets(systeme, octets);

    const std::vector<std::string> attendues = lignes_pas_a_pas(octets);
    const auto attendue = [&](int N) {
        const auto i = static_cast<std::size_t>(N - 1);
        return N >= 1 && i < attendues.size() ? attendues[i] : std::string();
    };
    std::vector<std::string> lues;
    for (int N = 0; N <= 12; ++N) {
        lues.push_back(LireParametre(fichier, N));
        if (lues.back() != attendue(N))
            std::abort();
        verifier_entier(lues.back());
        verifier_chemin(lues.back());
    }
    if (fuzz::lire_octets(systeme) != octets || fuzz::noms_du_dossier() != seul)
        std::abort();

    const int N = 1 + static_cast<int>(taille % 10);
    const std::string valeur = octets.substr(0, taille % 17);
    for (const int hors : {0, 11})
        if (EcrireParametre(valeur, fichier, hors) != Ecriture::hors_limites || fuzz::lire_octets(systeme) != octets)
            std::abort();
    const bool refusee = valeur.find_first_of(std::string{'\r', fin_de_fichier}) != std::string::npos;
    std::string attendu = octets;
    if (!refusee) {
        attendu.clear();
        for (int i = 1; i <= 10; ++i)
            attendu += (i == N ? valeur : attendue(i)) + "\r\n";
    }
    if (EcrireParametre(valeur, fichier, N) != (refusee ? Ecriture::echec : Ecriture::ecrite)
        || fuzz::lire_octets(systeme) != attendu || fuzz::noms_du_dossier() != seul)
        std::abort();

    // The close's save over the original bytes: paths written back from the
    // paths lines 1 and 2 name, lines 3 to 5 as decimal numbers, a line
    // without a value (not a number, or left by the size's bits) as it was.
    fuzz::ecrire_octets(systeme, octets);
    Parametres p;
    p.repertoire_liste = chemin_de_valeur(lues[1]);
    p.nom_liste = chemin_de_valeur(lues[2]);
    std::optional<int>* nombres[] = {&p.longueur, &p.essais, &p.couleur};
    for (std::size_t i = 0; i < 3; ++i)
        *nombres[i] = (taille >> i) & 1 ? std::nullopt : convertir_entier(lues[3 + i], 0);
    SauverParametres(fichier, p);
    const auto ecrite = [](const std::string& nouvelle, const std::string& avant) {
        return nouvelle.find_first_of(std::string{'\r', fin_de_fichier}) == std::string::npos ? nouvelle : avant;
    };
    attendu.clear();
    for (int i = 1; i <= 10; ++i) {
        std::string ligne = attendue(i);
        if (i <= 2)
            ligne = ecrite(valeur_de_chemin(i == 1 ? p.repertoire_liste : p.nom_liste), ligne);
        else if (i <= 5 && *nombres[i - 3])
            ligne = std::to_string(**nombres[i - 3]);
        attendu += ligne + "\r\n";
    }
    if (fuzz::lire_octets(systeme) != attendu || fuzz::noms_du_dossier() != seul)
        std::abort();
    return 0;
}
