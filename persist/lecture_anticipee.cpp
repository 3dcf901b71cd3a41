// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "persist/lecture_anticipee.h"

#include "persist/chemins.h"
#include "persist/fichiers.h"
#include "persist/parametres.h"
#include "wordlist/liberation.h"

#include <QDir>

#include <algorithm>
#include <cstdint>
#include <future>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <filesystem>

#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace {

// The length group's items, 0 to 3; the group clamps an index beyond them.
constexpr int dernier_choix_longueur = 3;

// What tells one state of a file from another: its identity, its size, and
// its change times (the status change time moves at every write, rename or
// time reset, and cannot be set back). Times in the system's own units.
struct Empreinte {
    bool connue = false;
    std::uint64_t appareil = 0;
    std::uint64_t noeud = 0;
    std::int64_t taille = 0;
    std::int64_t modification = 0;
    std::int64_t changement = 0;

    bool operator==(const Empreinte& e) const
    {
        return connue && e.connue && appareil == e.appareil && noeud == e.noeud && taille == e.taille
               && modification == e.modification && changement == e.changement;
    }
};

#ifdef _WIN32

Empreinte empreinte(const std::string& chemin)
{
    // The path is UTF-8 (octets_de_chemin); Windows names files in UTF-16.
    const std::filesystem::path nom(std::u8string(chemin.begin(), chemin.end()));
    const HANDLE h = CreateFileW(nom.c_str(), FILE_READ_ATTRIBUTES,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return {};
    BY_HANDLE_FILE_INFORMATION i{};
    FILE_BASIC_INFO b{};
    const bool lu = GetFileInformationByHandle(h, &i) && GetFileInformationByHandleEx(h, FileBasicInfo, &b, sizeof b);
    CloseHandle(h);
    if (!lu)
        return {};
    return {true, i.dwVolumeSerialNumber, (std::uint64_t(i.nFileIndexHigh) << 32) | i.nFileIndexLow,
            (std::int64_t(i.nFileSizeHigh) << 32) | i.nFileSizeLow, b.LastWriteTime.QuadPart, b.ChangeTime.QuadPart};
}

#else

std::int64_t nanosecondes(const timespec& t)
{
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

Empreinte empreinte(const std::string& chemin)
{
    struct stat s {};
    if (::stat(chemin.c_str(), &s) != 0)
        return {};
    return {true, std::uint64_t(s.st_dev), std::uint64_t(s.st_ino), std::int64_t(s.st_size),
            nanosecondes(s.st_mtim), nanosecondes(s.st_ctim)};
}

#endif

struct Lecture {
    ResultatLecture resultat;
    Empreinte fichier;  // the file as it was when the read began
};

struct EnAvance {
    DemandeLecture demande;
    std::future<Lecture> lecture;
};

std::optional<EnAvance>& en_avance()
{
    static std::optional<EnAvance> e;
    return e;
}

std::string octets_systeme(const QString& chemin)
{
    return octets_de_chemin(chemin).toStdString();
}

}  // namespace

std::optional<DemandeLecture> liste_du_demarrage(const Emplacements& emplacements)
{
    const QString& fichier = emplacements.fichier_parametres;
    if (fichier.isEmpty() || !existe(fichier))
        return std::nullopt;
    const std::vector<std::string> lignes = LireParametres(fichier, 5);
    DemandeLecture d;
    d.chemin = joindre_chemin(chemin_de_valeur(lignes[0]), chemin_de_valeur(lignes[1]));
    if (!est_fichier(d.chemin))
        return std::nullopt;
    const std::optional<std::int32_t> choix = convertir_entier(lignes[2], 0);
    if (!choix || !convertir_entier(lignes[3], 0) || !convertir_entier(lignes[4], 0))
        return std::nullopt;
    d.longueur_min = longueur_min_pour_choix(std::clamp(*choix, -1, dernier_choix_longueur));
    return d;
}

void lancer_lecture_du_demarrage(const QString& executable, LecteurListe lecteur)
{
    if (executable.isEmpty())
        return;
    if (const std::optional<DemandeLecture> d = liste_du_demarrage(emplacements_de(QDir::toNativeSeparators(executable))))
        lire_en_avance(*d, std::move(lecteur));
}

void lire_en_avance(const DemandeLecture& demande, LecteurListe lecteur)
{
    oublier_lecture_en_avance();
    const std::string chemin = octets_systeme(demande.chemin);
    const int longueur_min = demande.longueur_min;
    auto lire = [chemin, longueur_min, lecteur = std::move(lecteur)] {
        Lecture l;
        try {
            // Taken before the read: a file written to while it was read
            // shows other times at the hand-over, and is read again.
            l.fichier = empreinte(chemin);
            l.resultat = lecteur(chemin, longueur_min);
        } catch (...) {
            // Out of memory, most likely: the window's own read meets it.
            l = Lecture{};
        }
        return l;
    };
    try {
        en_avance() = EnAvance{demande, std::async(std::launch::async, std::move(lire))};
    } catch (const std::system_error&) {
        // No thread to be had: the window reads the list itself.
    }
}

std::optional<ResultatLecture> prendre_lecture_en_avance(const QString& chemin, int longueur_min)
{
    std::optional<EnAvance> e = std::exchange(en_avance(), std::nullopt);
    if (!e)
        return std::nullopt;
    if (e->demande.chemin != chemin || e->demande.longueur_min != longueur_min) {
        liberer_en_arriere_plan(std::move(e->lecture));
        return std::nullopt;
    }
    Lecture l = e->lecture.get();
    if (l.resultat.etat != ResultatLecture::Etat::lue || !(empreinte(octets_systeme(chemin)) == l.fichier)) {
        liberer_en_arriere_plan(std::move(l));
        return std::nullopt;
    }
    return std::move(l.resultat);
}

void oublier_lecture_en_avance()
{
    // A read still running is waited for on the worker, not here.
    if (std::optional<EnAvance> e = std::exchange(en_avance(), std::nullopt))
        liberer_en_arriere_plan(std::move(e->lecture));
}
