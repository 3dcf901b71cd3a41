// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "outside/programmes.h"

#include "wordlist/cp1252.h"

#include <array>
#include <string_view>

namespace {

// Editors tried in this order; the last one is left to the system's search path.
constexpr std::array<const char*, 2> editeurs_notepad_pp = {
    "C:\\Program Files\\Notepad++\\notepad++.exe",
    "C:\\Program Files (x86)\\Notepad++\\notepad++.exe",
};
constexpr const char* editeur_de_secours = "notepad.exe";

bool commence_par_sans_casse(std::string_view texte, std::string_view debut)
{
    if (texte.size() < debut.size())
        return false;
    for (std::size_t i = 0; i < debut.size(); ++i) {
        char c = texte[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != debut[i])
            return false;
    }
    return true;
}

// Only a web address with a host may reach the browser launch: a setting
// naming a file or another scheme would otherwise run whatever it points to.
bool est_adresse_web(std::string_view base)
{
    for (std::string_view schema : {std::string_view("http://"), std::string_view("https://")})
        if (commence_par_sans_casse(base, schema))
            return base.size() > schema.size();
    return false;
}

} // namespace

std::string adresse_recherche(const std::string& base, const std::string& mot)
{
    // The word is the end of the query's one value: '&' would start another
    // parameter, '#' a fragment, '+' read as a blank and '%' as an escape, and
    // the engine would search for less than the word. Every other character
    // goes as it is; the browser escapes what an address cannot hold.
    std::string adresse = base + "/search?q=d\xE9" "finition+";
    for (const char c : mot) {
        if (c == '%' || c == '&' || c == '#' || c == '+') {
            static constexpr char hexa[] = "0123456789ABCDEF";
            const auto o = static_cast<unsigned char>(c);
            adresse += '%';
            adresse += hexa[o >> 4];
            adresse += hexa[o & 0xF];
        } else {
            adresse += c;
        }
    }
    return adresse;
}

lanceur::Lancement lancement_recherche(const std::string& base, const std::string& mot)
{
    const std::string moteur = est_adresse_web(base) ? base : std::string(moteur_recherche_defaut);
    lanceur::Lancement lancement;
    lancement.genre = lanceur::Lancement::Genre::adresse;
    lancement.cible = vers_qstring(adresse_recherche(moteur, mot));
    return lancement;
}

std::string editeur_windows(const std::function<bool(const std::string&)>& existe)
{
    for (const char* editeur : editeurs_notepad_pp)
        if (existe(editeur))
            return editeur;
    return editeur_de_secours;
}

lanceur::Lancement lancement_editeur(const std::string& editeur, const QString& chemin_liste)
{
    // An argument vector needs no quotes: a path with blanks stays one argument.
    lanceur::Lancement lancement;
    lancement.genre = lanceur::Lancement::Genre::programme;
    lancement.cible = vers_qstring(editeur);
    lancement.arguments = QStringList{chemin_liste};
    return lancement;
}

bool rechercher_definition(const std::string& base, const std::string& mot)
{
    return lanceur::lancer(lancement_recherche(base, mot));
}

bool afficher_liste(const QString& chemin_liste)
{
    return lanceur::lancer(lancement_visionneuse(chemin_liste));
}
