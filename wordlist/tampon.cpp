#include "wordlist/tampon.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include <sys/mman.h>

namespace {

// From this size on a block is asked for in large pages, at their alignment.
constexpr std::size_t grande_page = std::size_t{2} << 20;

char* allouer(std::size_t capacite)
{
    void* p = std::malloc(capacite);
    if (p == nullptr)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    // The large pages that lie whole inside the block.
    if (capacite >= 2 * grande_page) {
        const auto debut = (reinterpret_cast<std::uintptr_t>(p) + grande_page - 1) / grande_page * grande_page;
        const auto fin = (reinterpret_cast<std::uintptr_t>(p) + capacite) / grande_page * grande_page;
        if (fin > debut)
            madvise(reinterpret_cast<void*>(debut), fin - debut, MADV_HUGEPAGE);
    }
#endif
    return static_cast<char*>(p);
}

}  // namespace

Tampon::Tampon(std::size_t capacite)
{
    if (capacite == 0)
        return;
    donnees_ = allouer(capacite);
    capacite_ = capacite;
}

Tampon::~Tampon()
{
    std::free(donnees_);
}

Tampon::Tampon(Tampon&& autre) noexcept
    : donnees_(std::exchange(autre.donnees_, nullptr)), capacite_(std::exchange(autre.capacite_, 0))
{
}

Tampon& Tampon::operator=(Tampon&& autre) noexcept
{
    if (this != &autre) {
        std::free(donnees_);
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
    void* p = std::realloc(donnees_, capacite);
    if (p == nullptr)
        throw std::bad_alloc();
    donnees_ = static_cast<char*>(p);
    capacite_ = capacite;
}

void Tampon::ajuster(std::size_t taille)
{
    if (taille >= capacite_)
        return;
    if (taille == 0) {
        std::free(std::exchange(donnees_, nullptr));
        capacite_ = 0;
        return;
    }
    // Shrinking gives the end back in place: nothing is copied.
    if (void* p = std::realloc(donnees_, taille)) {
        donnees_ = static_cast<char*>(p);
        capacite_ = taille;
    }
}
