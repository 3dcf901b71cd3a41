// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlist/tampon.h"

#include "wordlist/tampon_systeme.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// ---------------------------------------------------------------- the keep

using horloge = std::chrono::steady_clock;

struct BlocGarde {
    void* bloc = nullptr;
    std::size_t place = 0;
    std::size_t en_memoire = 0;
    horloge::rep echeance = 0;  // when it is given back, in the clock's ticks
};

// A list holds four large blocks at most; room for two lists.
constexpr std::size_t places_garde = 8;

std::mutex mutex_garde;
std::array<BlocGarde, places_garde> garde;
std::atomic<int> duree_garde_ms{blocs_recents::duree_ms};

horloge::rep maintenant()
{
    return horloge::now().time_since_epoch().count();
}

// Frees the kept blocks given back by `echeance` (every one with the
// clock's greatest value); returns whether some are still kept.
bool rendre_avant(horloge::rep echeance)
{
    std::array<void*, places_garde> a_rendre{};
    bool restent = false;
    {
        const std::lock_guard verrou(mutex_garde);
        for (std::size_t i = 0; i < garde.size(); ++i) {
            if (garde[i].bloc == nullptr)
                continue;
            if (garde[i].echeance <= echeance)
                a_rendre[i] = std::exchange(garde[i], BlocGarde{}).bloc;
            else
                restent = true;
        }
    }
    for (void* b : a_rendre)
        std::free(b);
    return restent;
}

// Set once the thread that gives the kept blocks back is gone, at the
// program's end: from then on blocks are freed by whoever lets them go.
std::atomic<bool> rendeur_fini{false};

// The thread that gives the kept blocks back once their time is up.
class Rendeur {
public:
    Rendeur() : fil_([this] { boucle(); }) {}

    // At the program's end: the keep is emptied, then the thread stops.
    ~Rendeur()
    {
        rendeur_fini = true;
        {
            const std::lock_guard verrou(mutex_);
            fin_ = true;
        }
        reveil_.notify_one();
        fil_.join();
        blocs_recents::vider();
    }

    // Tells the thread that a block was just kept.
    void surveiller()
    {
        {
            const std::lock_guard verrou(mutex_);
            nouveau_bloc_ = true;
        }
        reveil_.notify_one();
    }

private:
    void boucle()
    {
        std::unique_lock verrou(mutex_);
        bool restent = false;
        while (!fin_) {
            // A block just kept may be due sooner than the blocks kept
            // before it: the wait starts again from it.
            const auto reveille = [this] { return fin_ || nouveau_bloc_; };
            if (restent)
                reveil_.wait_for(verrou, std::chrono::milliseconds(std::max(1, duree_garde_ms / 4)), reveille);
            else
                reveil_.wait(verrou, reveille);
            nouveau_bloc_ = false;
            verrou.unlock();
            restent = rendre_avant(maintenant());
            verrou.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable reveil_;
    bool fin_ = false;
    bool nouveau_bloc_ = false;  // a block was kept since the last look at the keep
    std::thread fil_;            // last: started once the members it uses exist
};

// Returns the thread, started on first use; nullptr when no thread can be
// had or the program is ending.
Rendeur* rendeur()
{
    if (rendeur_fini)
        return nullptr;
    try {
        static Rendeur r;
        return &r;
    } catch (const std::system_error&) {
        return nullptr;
    }
}

// Keeps the malloc block `bloc`, which offers `place` bytes of room whose
// first `en_memoire` may be in memory, for the next load; returns false
// when it is not kept (mostly out of memory, or nobody to give it back
// later), and the caller frees it.
bool garder(void* bloc, std::size_t place, std::size_t en_memoire)
{
    // A block mostly out of memory would save the next load little, and
    // could go to a room reserved that then gives its pages back.
    if (en_memoire < place / 2)
        return false;
    Rendeur* r = rendeur();
    if (r == nullptr)
        return false;  // nobody would give it back
    void* chasse = nullptr;
    {
        const std::lock_guard verrou(mutex_garde);
        // A free place, or else the one kept the longest.
        BlocGarde* ici = &garde[0];
        for (BlocGarde& g : garde) {
            if (g.bloc == nullptr) {
                ici = &g;
                break;
            }
            if (g.echeance < ici->echeance)
                ici = &g;
        }
        chasse = ici->bloc;
        const auto duree =
            std::chrono::duration_cast<horloge::duration>(std::chrono::milliseconds(duree_garde_ms.load()));
        *ici = BlocGarde{bloc, place, en_memoire, maintenant() + duree.count()};
    }
    std::free(chasse);
    r->surveiller();
    return true;
}

// Returns a kept block offering from `au_moins` to `au_plus` bytes of room,
// taken out of the keep; nullptr if none. Of those, the one with the most
// of the bytes asked for already in memory (fresh pages are what a load
// pays for), then the smallest.
void* reprendre(std::size_t au_moins, std::size_t au_plus)
{
    const std::lock_guard verrou(mutex_garde);
    BlocGarde* meilleur = nullptr;
    auto utiles = [au_moins](const BlocGarde& g) { return std::min(g.en_memoire, au_moins); };
    for (BlocGarde& g : garde) {
        if (g.bloc == nullptr || g.place < au_moins || g.place > au_plus)
            continue;
        if (meilleur == nullptr || utiles(g) > utiles(*meilleur)
            || (utiles(g) == utiles(*meilleur) && g.place < meilleur->place))
            meilleur = &g;
    }
    return meilleur != nullptr ? std::exchange(*meilleur, BlocGarde{}).bloc : nullptr;
}

// ---------------------------------------------------------------- blocks

// From this size on a block is asked for in large pages.
constexpr std::size_t grande_page = std::size_t{2} << 20;

std::size_t arrondi_page(std::size_t n)
{
    constexpr std::size_t page = 4096;
    return (n + page - 1) / page * page;
}

// Returns the first large-page boundary in a block.
char* debut_aligne(char* bloc)
{
    const auto debut = (reinterpret_cast<std::uintptr_t>(bloc) + grande_page - 1) / grande_page * grande_page;
    return reinterpret_cast<char*>(debut);
}

// Returns the room of a large block from `donnees`, its large-page
// boundary, to the block's end.
std::size_t place_du_bloc(char* bloc, char* donnees)
{
    return static_cast<std::size_t>(bloc + tampon_systeme::taille_utilisable(bloc) - donnees);
}

// Gives a block back: a large one is kept a moment for the next load
// (`donnees` is where its room starts, and the first `capacite` bytes of
// that room may be in memory), any other is freed.
void rendre(char* bloc, char* donnees, std::size_t capacite)
{
    if (bloc == nullptr)
        return;
    if (donnees != bloc) {
        const std::size_t place = place_du_bloc(bloc, donnees);
        if (place >= grande_page && garder(bloc, place, capacite))
            return;
    }
    std::free(bloc);
}

}  // namespace

// A large block is taken from malloc with one large page of slack and used
// from its first large-page boundary on, so that every large page of it can
// be one: fresh memory then costs one fault per 2 MiB, which matters most
// on a virtual machine, where each fault may reach the host. (An aligned
// allocation would do the same, but leaves fragments in the heap that make
// the next load fall on fresh pages.)
Tampon::Tampon(std::size_t capacite)
{
    if (capacite == 0)
        return;
    const bool grand = capacite >= grande_page;
    if (grand) {
        // A block freed lately, if one fits without wasting much.
        if (void* repris = reprendre(capacite, capacite + capacite / 8 + grande_page)) {
            bloc_ = static_cast<char*>(repris);
            donnees_ = debut_aligne(bloc_);
            capacite_ = capacite;
            return;
        }
    }
    const std::size_t taille = grand ? capacite + grande_page : capacite;
    void* bloc = std::malloc(taille);
    if (bloc == nullptr) {
        // What is kept for later is better spent now.
        blocs_recents::vider();
        bloc = std::malloc(taille);
    }
    if (bloc == nullptr)
        throw std::bad_alloc();
    bloc_ = static_cast<char*>(bloc);
    donnees_ = bloc_;
    if (grand) {
        donnees_ = debut_aligne(bloc_);
        tampon_systeme::demander_grandes_pages(donnees_, arrondi_page(capacite));
    }
    capacite_ = capacite;
}

Tampon::~Tampon()
{
    rendre(bloc_, donnees_, capacite_);
}

Tampon::Tampon(Tampon&& autre) noexcept
    : bloc_(std::exchange(autre.bloc_, nullptr)),
      donnees_(std::exchange(autre.donnees_, nullptr)),
      capacite_(std::exchange(autre.capacite_, 0))
{
}

Tampon& Tampon::operator=(Tampon&& autre) noexcept
{
    if (this != &autre) {
        rendre(bloc_, donnees_, capacite_);
        bloc_ = std::exchange(autre.bloc_, nullptr);
        donnees_ = std::exchange(autre.donnees_, nullptr);
        capacite_ = std::exchange(autre.capacite_, 0);
    }
    return *this;
}

Tampon Tampon::copie_de(std::string_view octets)
{
    Tampon t(octets.size());
    if (!octets.empty())
        std::memcpy(t.data(), octets.data(), octets.size());
    return t;
}

void Tampon::agrandir(std::size_t capacite)
{
    if (capacite <= capacite_)
        return;
    if (capacite < grande_page && donnees_ == bloc_) {
        void* p = std::realloc(bloc_, capacite);
        if (p == nullptr)
            throw std::bad_alloc();
        bloc_ = static_cast<char*>(p);
        donnees_ = bloc_;
        capacite_ = capacite;
        return;
    }
    Tampon plus(capacite);
    if (capacite_ != 0)
        std::memcpy(plus.data(), donnees_, capacite_);
    *this = std::move(plus);
}

void Tampon::ajuster(std::size_t taille)
{
    if (taille >= capacite_)
        return;
    if (taille == 0) {
        rendre(std::exchange(bloc_, nullptr), donnees_, 0);
        donnees_ = nullptr;
        capacite_ = 0;
        return;
    }
    const std::size_t place = donnees_ != bloc_ ? place_du_bloc(bloc_, donnees_) : 0;
    if (taille >= place / 2 && donnees_ != bloc_) {
        // A large block that stays worth keeping keeps its size, so that
        // the next load can take it whole once it is freed; only the pages
        // past the bytes kept go back to the system. (Not the page that
        // holds the block's last bytes, which may hold the heap's own
        // record of the next block.)
        constexpr std::uintptr_t page = 4096;
        const auto debut = (reinterpret_cast<std::uintptr_t>(donnees_ + taille) + page - 1) & ~(page - 1);
        const auto fin = (reinterpret_cast<std::uintptr_t>(donnees_ + place) - 16) & ~(page - 1);
        if (fin > debut)
            tampon_systeme::rendre_pages(debut, fin);
        capacite_ = taille;
        return;
    }
    // Shrinking gives the end back in place: the bytes keep their place in
    // the block (realloc keeps a block's start, and copies from it if it
    // ever moves the block).
    const auto decalage = static_cast<std::size_t>(donnees_ - bloc_);
    if (void* p = std::realloc(bloc_, decalage + taille)) {
        bloc_ = static_cast<char*>(p);
        donnees_ = bloc_ + decalage;
        capacite_ = taille;
    }
}

void blocs_recents::definir_duree(int millisecondes)
{
    duree_garde_ms = std::max(1, millisecondes);
}

void blocs_recents::vider()
{
    rendre_avant(std::numeric_limits<horloge::rep>::max());
}

std::size_t blocs_recents::octets_gardes()
{
    const std::lock_guard verrou(mutex_garde);
    std::size_t n = 0;
    for (const BlocGarde& g : garde)
        n += g.place;
    return n;
}
