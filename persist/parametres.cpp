// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "persist/parametres.h"

#include "persist/chemins.h"
#include "persist/ecriture_sure.h"
#include "persist/fichiers.h"
#include "wordlist/cp1252.h"

#include <array>
#include <fstream>
#include <optional>
#include <vector>

namespace {

constexpr char fin_de_fichier = 26;
constexpr std::string_view marque_utf8 = "\xEF\xBB\xBF";

enum class Etat { absent, lu, illisible };

// Reads at most `max` lines of the settings file into `lignes`. A line runs
// up to a CR; a LF right after that CR belongs to the line end. Character 26
// ends the file. The file is read in pieces so that a huge file costs only
// the lines asked for.
Etat lire_lignes(const QString& fichier, std::size_t max, std::vector<std::string>& lignes)
{
    lignes.clear();
    if (max == 0)
        return Etat::lu;
    std::ifstream f(chemin_systeme(fichier), std::ios::binary);
    if (!f.is_open())
        return existe(fichier) ? Etat::illisible : Etat::absent;

    std::string courante;
    bool apres_cr = false;
    bool fin = false;
    std::array<char, 64 * 1024> tampon;
    while (!fin) {
        f.read(tampon.data(), std::streamsize(tampon.size()));
        const std::streamsize n = f.gcount();
        if (f.bad())
            return Etat::illisible;
        fin = n == 0;
        for (std::streamsize i = 0; i < n && !fin; ++i) {
            const char c = tampon[i];
            if (apres_cr) {
                apres_cr = false;
                if (c == '\n')
                    continue;
            }
            if (c == fin_de_fichier) {
                fin = true;
            } else if (c == '\r') {
                lignes.push_back(std::move(courante));
                courante.clear();
                if (lignes.size() == max)
                    return Etat::lu;
                apres_cr = true;
            } else {
                courante.push_back(c);
            }
        }
    }
    // The last line needs no line end.
    if (!courante.empty())
        lignes.push_back(std::move(courante));
    return Etat::lu;
}

int chiffre(char c, int base)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string LireParametre(const QString& fichier, int N)
{
    if (N < 1)
        return {};
    std::vector<std::string> lignes;
    if (lire_lignes(fichier, static_cast<std::size_t>(N), lignes) != Etat::lu
        || lignes.size() < static_cast<std::size_t>(N))
        return {};
    return std::move(lignes[N - 1]);
}

namespace {

bool valeur_ecrivable(const std::string& valeur)
{
    return valeur.find_first_of(std::string{'\r', fin_de_fichier}) == std::string::npos;
}

// Sets lines 1, 2, ... of the file to the values given (a line without a
// value, or whose value could not read back as one line, keeps what it
// held) and writes the ten lines back in one replacement.
bool ecrire_lignes(const QString& fichier, const std::vector<std::optional<std::string>>& valeurs)
{
    std::vector<std::string> lignes;
    if (lire_lignes(fichier, max_parametre, lignes) == Etat::illisible)
        return false;
    lignes.resize(max_parametre);
    for (std::size_t i = 0; i < valeurs.size() && i < lignes.size(); ++i)
        if (valeurs[i] && valeur_ecrivable(*valeurs[i]))
            lignes[i] = *valeurs[i];

    std::string contenu;
    for (const auto& ligne : lignes) {
        contenu += ligne;
        contenu += "\r\n";
    }
    return remplacer_fichier(fichier, contenu);
}

}  // namespace

Ecriture EcrireParametre(const std::string& valeur, const QString& fichier, int N)
{
    if (N < 1 || N > max_parametre)
        return Ecriture::hors_limites;
    if (!valeur_ecrivable(valeur))
        return Ecriture::echec;
    std::vector<std::optional<std::string>> valeurs(static_cast<std::size_t>(N));
    valeurs[N - 1] = valeur;
    return ecrire_lignes(fichier, valeurs) ? Ecriture::ecrite : Ecriture::echec;
}

std::string message_max_parametre()
{
    return " max_parametre = " + std::to_string(max_parametre) + "\n"
           " augmenter ce nombre dans le source...";
}

std::optional<std::int32_t> convertir_entier(const std::string& texte, std::int32_t defaut)
{
    if (texte.empty())
        return defaut;
    std::size_t i = 0;
    const std::size_t fin = texte.size();
    while (i < fin && texte[i] == ' ')
        ++i;
    if (i == fin)
        return std::nullopt;

    bool negatif = false;
    int base = 10;
    if (texte[i] == '+' || texte[i] == '-') {
        negatif = texte[i] == '-';
        ++i;
    } else if (texte[i] == '$' || texte[i] == 'x' || texte[i] == 'X') {
        base = 16;
        ++i;
    } else if (texte[i] == '0' && i + 1 < fin && (texte[i + 1] == 'x' || texte[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i == fin)
        return std::nullopt;

    const std::uint64_t limite = base == 16 ? 0xFFFFFFFFull : (negatif ? 2147483648ull : 2147483647ull);
    std::uint64_t valeur = 0;
    for (; i < fin; ++i) {
        const int d = chiffre(texte[i], base);
        if (d < 0)
            return std::nullopt;
        valeur = valeur * base + d;
        if (valeur > limite)
            return std::nullopt;
    }
    if (base == 16)
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(valeur));
    const auto signe = static_cast<std::int64_t>(valeur);
    return static_cast<std::int32_t>(negatif ? -signe : signe);
}

std::string message_entier_incorrect(const std::string& texte)
{
    return "'" + texte + "' n'est pas une valeur enti\xE8re correcte";
}

std::int32_t EntierOuDefaut(const std::string& texte, std::int32_t defaut)
{
    if (const auto valeur = convertir_entier(texte, defaut))
        return *valeur;
    throw ErreurEntier{message_entier_incorrect(texte)};
}

std::string valeur_de_chemin(const QString& chemin)
{
    bool complet = true;
    std::string octets = depuis_qstring(chemin, &complet);
    if (complet && !octets.starts_with(marque_utf8))
        return octets;
    return std::string(marque_utf8) + octets_de_chemin(chemin).toStdString();
}

QString chemin_de_valeur(const std::string& valeur)
{
    if (valeur.starts_with(marque_utf8)) {
        const std::string_view reste = std::string_view(valeur).substr(marque_utf8.size());
        return chemin_de_octets(QByteArrayView(reste.data(), qsizetype(reste.size())));
    }
    return vers_qstring(valeur);
}

void SauverParametres(const QString& fichier, const Parametres& p)
{
    // The same ten lines as five EcrireParametre calls in a row, read and
    // replaced once: one flush to the disk at close instead of five, and no
    // half-updated file if the disk fills up between two of them.
    const auto decimal = [](const auto& nombre) -> std::optional<std::string> {
        if (!nombre)
            return std::nullopt;
        return std::to_string(*nombre);
    };
    ecrire_lignes(fichier, {valeur_de_chemin(p.repertoire_liste), valeur_de_chemin(p.nom_liste),
                            decimal(p.longueur), decimal(p.essais), decimal(p.couleur)});
}
