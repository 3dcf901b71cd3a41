// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlist/liberation.h"

#include "wordlist/interrupteurs.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// Set once the worker is gone, at the program's end: from then on objects
// are destroyed and blocks freed by whoever lets them go.
std::atomic<bool> liberateur_fini{false};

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

// ---------------------------------------------------------------- the worker

class Liberateur;

// The worker once started, until the program's end.
std::atomic<Liberateur*> liberateur_actif{nullptr};

class Liberateur {
public:
    Liberateur() : fil_([this] { boucle(); }) { liberateur_actif = this; }

    // At the program's end: what is queued is still destroyed, the keep is
    // emptied, then the worker stops.
    ~Liberateur()
    {
        liberateur_actif = nullptr;
        liberateur_fini = true;
        {
            const std::lock_guard verrou(mutex_);
            fin_ = true;
        }
        reveil_.notify_one();
        fil_.join();
        blocs_recents::vider();
    }

    void confier(std::shared_ptr<void> objet)
    {
        {
            const std::lock_guard verrou(mutex_);
            file_.push_back(std::move(objet));
        }
        reveil_.notify_one();
    }

    // Returns once every object handed over is destroyed (at once on the
    // worker itself, which would wait for itself).
    void attendre()
    {
        if (std::this_thread::get_id() == fil_.get_id())
            return;
        std::unique_lock verrou(mutex_);
        libre_.wait(verrou, [this] { return file_.empty() && !en_cours_; });
    }

    // Asks the worker to give back the kept blocks once their time is up.
    void surveiller_garde()
    {
        {
            const std::lock_guard verrou(mutex_);
            surveiller_ = true;
            nouveau_bloc_ = true;
        }
        reveil_.notify_one();
    }

private:
    void boucle()
    {
        for (;;) {
            std::shared_ptr<void> objet;
            bool verifier = false;
            {
                std::unique_lock verrou(mutex_);
                const auto travail = [this] { return fin_ || !file_.empty(); };
                // A block just kept may be due sooner than the blocks kept
                // before it: the wait starts again from it.
                if (surveiller_)
                    reveil_.wait_for(verrou, std::chrono::milliseconds(std::max(1, duree_garde_ms / 4)),
                                     [&] { return travail() || nouveau_bloc_; });
                else
                    reveil_.wait(verrou, [&] { return travail() || surveiller_; });
                if (!file_.empty()) {
                    objet = std::move(file_.front());
                    file_.pop_front();
                    en_cours_ = true;
                } else if (fin_) {
                    return;
                } else {
                    verifier = std::exchange(surveiller_, false);
                    nouveau_bloc_ = false;
                }
            }
            // The object goes here, out of the lock.
            if (objet) {
                objet.reset();
                {
                    const std::lock_guard verrou(mutex_);
                    en_cours_ = false;
                }
                libre_.notify_all();
                continue;
            }
            if (verifier && rendre_avant(maintenant())) {
                const std::lock_guard verrou(mutex_);
                surveiller_ = true;
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable reveil_;
    std::condition_variable libre_;  // nothing queued nor being destroyed
    std::deque<std::shared_ptr<void>> file_;
    bool fin_ = false;
    bool en_cours_ = false;    // an object is being destroyed
    bool surveiller_ = false;  // some blocks are kept: wake up to give them back
    bool nouveau_bloc_ = false;  // a block was kept since the last look at the keep
    std::thread fil_;  // last: started once the members it uses exist
};

// Returns the worker, started on first use; nullptr when no thread can be
// had or the program is ending.
Liberateur* liberateur()
{
    if (liberateur_fini)
        return nullptr;
    try {
        static Liberateur l;
        return &l;
    } catch (const std::system_error&) {
        return nullptr;
    }
}

}  // namespace

void details::confier_au_liberateur(std::shared_ptr<void> objet)
{
    // Without a worker, the object is freed here, as it would have been
    // without one.
    if (Liberateur* l = liberateur())
        l->confier(std::move(objet));
}

bool blocs_recents::garder(void* bloc, std::size_t place, std::size_t en_memoire)
{
    // A block mostly out of memory would save the next load little, and
    // could go to a room reserved that then gives its pages back.
    if (en_memoire < place / 2 || !interrupteurs::garde)
        return false;
    Liberateur* l = liberateur();
    if (l == nullptr)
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
    l->surveiller_garde();
    return true;
}

void blocs_recents::definir_duree(int millisecondes)
{
    duree_garde_ms = std::max(1, millisecondes);
}

void* blocs_recents::reprendre(std::size_t au_moins, std::size_t au_plus)
{
    // The lists being freed give their blocks first.
    if (Liberateur* l = liberateur_actif)
        l->attendre();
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
