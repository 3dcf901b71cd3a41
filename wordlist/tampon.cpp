#include "wordlist/tampon.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// Below this size a block comes from the heap: a list of a few words must
// not take a page of its own per table.
constexpr std::size_t seuil_projection = std::size_t{1} << 20;

std::size_t taille_page()
{
    static const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return page;
}

std::size_t arrondi_page(std::size_t n)
{
    const std::size_t page = taille_page();
    return (n + page - 1) / page * page;
}

char* projeter(std::size_t capacite)
{
    // Reserved without being counted against the machine's memory: only the
    // pages written become memory.
    void* p = mmap(nullptr, capacite, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    madvise(p, capacite, MADV_HUGEPAGE);
#endif
    return static_cast<char*>(p);
}

}  // namespace

Tampon::Tampon(std::size_t capacite)
{
    if (capacite == 0)
        return;
    if (capacite >= seuil_projection) {
        capacite_ = arrondi_page(capacite);
        donnees_ = projeter(capacite_);
        projete_ = true;
    } else {
        donnees_ = static_cast<char*>(std::malloc(capacite));
        if (donnees_ == nullptr)
            throw std::bad_alloc();
        capacite_ = capacite;
    }
}

Tampon::~Tampon()
{
    liberer();
}

Tampon::Tampon(Tampon&& autre) noexcept
    : donnees_(std::exchange(autre.donnees_, nullptr)),
      capacite_(std::exchange(autre.capacite_, 0)),
      projete_(std::exchange(autre.projete_, false))
{
}

Tampon& Tampon::operator=(Tampon&& autre) noexcept
{
    if (this != &autre) {
        liberer();
        donnees_ = std::exchange(autre.donnees_, nullptr);
        capacite_ = std::exchange(autre.capacite_, 0);
        projete_ = std::exchange(autre.projete_, false);
    }
    return *this;
}

void Tampon::liberer()
{
    if (donnees_ == nullptr)
        return;
    if (projete_)
        munmap(donnees_, capacite_);
    else
        std::free(donnees_);
    donnees_ = nullptr;
    capacite_ = 0;
    projete_ = false;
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
    if (projete_) {
        // The pages move with their mapping: nothing is copied.
        const std::size_t nouvelle = arrondi_page(capacite);
        void* p = mremap(donnees_, capacite_, nouvelle, MREMAP_MAYMOVE);
        if (p == MAP_FAILED)
            throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
        madvise(p, nouvelle, MADV_HUGEPAGE);
#endif
        donnees_ = static_cast<char*>(p);
        capacite_ = nouvelle;
    } else if (capacite >= seuil_projection) {
        Tampon t(capacite);
        if (capacite_ > 0)
            std::memcpy(t.data(), donnees_, capacite_);
        *this = std::move(t);
    } else {
        void* p = std::realloc(donnees_, capacite);
        if (p == nullptr)
            throw std::bad_alloc();
        donnees_ = static_cast<char*>(p);
        capacite_ = capacite;
    }
}

void Tampon::ajuster(std::size_t taille)
{
    if (taille >= capacite_)
        return;
    if (taille == 0) {
        liberer();
        return;
    }
    if (projete_) {
        const std::size_t garde = arrondi_page(taille);
        if (garde < capacite_) {
            munmap(donnees_ + garde, capacite_ - garde);
            capacite_ = garde;
        }
    } else if (void* p = std::realloc(donnees_, taille)) {
        donnees_ = static_cast<char*>(p);
        capacite_ = taille;
    }
}
