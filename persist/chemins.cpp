// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "persist/chemins.h"

#include <optional>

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

// UTF-8 as this program reads it: one character from the bytes at `i`, or
// nothing when they do not begin a well-formed sequence (an overlong form,
// a surrogate, a value beyond U+10FFFF, a lone or missing continuation).
std::optional<char32_t> caractere_utf8(QByteArrayView octets, qsizetype& i)
{
    const auto octet = [&](qsizetype k) { return static_cast<unsigned char>(octets[k]); };
    const unsigned char tete = octet(i);
    int suite = 0;
    char32_t c = 0;
    unsigned char min = 0x80, max = 0xBF;  // bounds of the second byte
    if (tete < 0x80) {
        ++i;
        return tete;
    } else if (tete >= 0xC2 && tete <= 0xDF) {
        suite = 1;
        c = tete & 0x1F;
    } else if (tete >= 0xE0 && tete <= 0xEF) {
        suite = 2;
        c = tete & 0x0F;
        if (tete == 0xE0)
            min = 0xA0;
        else if (tete == 0xED)
            max = 0x9F;
    } else if (tete >= 0xF0 && tete <= 0xF4) {
        suite = 3;
        c = tete & 0x07;
        if (tete == 0xF0)
            min = 0x90;
        else if (tete == 0xF4)
            max = 0x8F;
    } else {
        return std::nullopt;
    }
    if (i + suite >= octets.size())
        return std::nullopt;
    for (int k = 1; k <= suite; ++k) {
        const unsigned char o = octet(i + k);
        if (o < (k == 1 ? min : 0x80) || o > (k == 1 ? max : 0xBF))
            return std::nullopt;
        c = (c << 6) | (o & 0x3F);
    }
    i += suite + 1;
    return c;
}

constexpr char16_t base_echappement = 0xDC00;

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

// The byte rules apply to the system's bytes of the path: only ASCII bytes
// separate, and UTF-8 never uses one inside another character.
QString dossier_de(const QString& chemin)
{
    return chemin_de_octets(dossier_de(octets_de_chemin(chemin).toStdString()));
}

QString nom_de(const QString& chemin)
{
    return chemin_de_octets(nom_de(octets_de_chemin(chemin).toStdString()));
}

QString fichier_parametres_de(const QString& executable)
{
    return chemin_de_octets(fichier_parametres_de(octets_de_chemin(executable).toStdString()));
}

QString joindre_chemin(const QString& dossier, const QString& nom)
{
    return dossier + QLatin1Char(separateur_chemin()) + nom;
}

QString chemin_de_octets(QByteArrayView octets)
{
    QString chemin;
    chemin.reserve(octets.size());
    for (qsizetype i = 0; i < octets.size();) {
        if (const std::optional<char32_t> c = caractere_utf8(octets, i)) {
            if (QChar::requiresSurrogates(*c)) {
                chemin += QChar(QChar::highSurrogate(*c));
                chemin += QChar(QChar::lowSurrogate(*c));
            } else {
                chemin += QChar(char16_t(*c));
            }
        } else {
            chemin += QChar(char16_t(base_echappement + static_cast<unsigned char>(octets[i])));
            ++i;
        }
    }
    return chemin;
}

QByteArray octets_de_chemin(const QString& chemin)
{
    // The text between two escapes goes through Qt's UTF-8, which writes any
    // lone surrogate that is not an escape (it names no file here) as U+FFFD.
    QByteArray octets;
    const QStringView texte(chemin);
    qsizetype debut = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t u = texte[i].unicode();
        // A pair first: the second half of a character beyond U+FFFF may lie
        // in the escapes' range (U+1F480 is D83D DC80).
        if (QChar::isHighSurrogate(u) && i + 1 < texte.size() && texte[i + 1].isLowSurrogate()) {
            ++i;
        } else if (u >= base_echappement + 0x80 && u <= base_echappement + 0xFF) {
            octets += texte.sliced(debut, i - debut).toUtf8();
            octets += char(u - base_echappement);
            debut = i + 1;
        }
    }
    octets += texte.sliced(debut).toUtf8();
    return octets;
}
