// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Large blocks kept a moment after they are freed, for the next load.

#include "wordlist/tampon.h"

#include <QtTest>

#include <cstring>
#include <fstream>

#ifdef _WIN32
#include <windows.h>
#include <psapi.h>
#endif

namespace {

// Returns the bytes of this process in memory.
std::size_t resident()
{
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS compteurs{};
    compteurs.cb = sizeof compteurs;
    return K32GetProcessMemoryInfo(GetCurrentProcess(), &compteurs, sizeof compteurs) ? compteurs.WorkingSetSize : 0;
#else
    std::size_t pages = 0;
    std::size_t residentes = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentes;
    return residentes * 4096;
#endif
}

constexpr std::size_t mio = std::size_t{1} << 20;

// Under AddressSanitizer freed memory waits in a quarantine, so the
// resident size does not show what the program gave back.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool quarantaine = true;
#elif defined(__has_feature)
constexpr bool quarantaine = __has_feature(address_sanitizer);
#else
constexpr bool quarantaine = false;
#endif

}  // namespace

class TestTampon : public QObject {
    Q_OBJECT
private slots:
    // Kept for as long as a test needs them, however slow the machine.
    void init() { blocs_recents::definir_duree(3600 * 1000); }
    void cleanupTestCase() { blocs_recents::definir_duree(blocs_recents::duree_ms); }
    void grands_blocs_gardes_un_moment();
    void bloc_d_une_liste_remplacee_repris_aussitot();
};

void TestTampon::grands_blocs_gardes_un_moment()
{
    blocs_recents::vider();
    char* place = nullptr;
    {
        Tampon t(64 * mio);
        std::memset(t.data(), 1, 64 * mio);
        // Cut down, a block gives its pages past the bytes kept back at once.
        const std::size_t plein = resident();
        t.ajuster(40 * mio);
        QVERIFY2(resident() + 16 * mio < plein, "the pages cut off are still held");
        place = t.data();
    }
    // Freed, it is kept whole for the next load. A much smaller block does
    // not take it, which would hold memory for nothing; one of about its
    // size does.
    QVERIFY(blocs_recents::octets_gardes() >= 64 * mio);
    {
        Tampon petit(4 * mio);
        QVERIFY(blocs_recents::octets_gardes() >= 64 * mio);
        Tampon t(60 * mio);
        QCOMPARE(static_cast<void*>(t.data()), static_cast<void*>(place));
        QCOMPARE(blocs_recents::octets_gardes(), std::size_t{0});
    }
    // A block mostly out of memory is not worth keeping.
    blocs_recents::vider();
    {
        Tampon froid(64 * mio);
        std::memset(froid.data(), 1, mio);
        froid.ajuster(mio);
    }
    QCOMPARE(blocs_recents::octets_gardes(), std::size_t{0});
    // The others go back to the system once the delay is over.
    blocs_recents::definir_duree(300);
    std::size_t garde = 0;
    {
        Tampon t(64 * mio);
        std::memset(t.data(), 1, 64 * mio);
        garde = resident();
    }
    QTRY_COMPARE_WITH_TIMEOUT(blocs_recents::octets_gardes(), std::size_t{0}, 60 * 1000);
    if (!quarantaine)
        QVERIFY2(resident() + 48 * mio < garde, "the block is still held after the delay");
}

void TestTampon::bloc_d_une_liste_remplacee_repris_aussitot()
{
    // The window lets the list it replaces go and may load again at once:
    // that load finds the old list's block, load after load.
    blocs_recents::vider();
    for (int i = 0; i < 20; ++i) {
        const char* place = nullptr;
        {
            Tampon ancienne(32 * mio);
            std::memset(ancienne.data(), 1, 32 * mio);
            place = ancienne.data();
        }
        const Tampon suivante(32 * mio);
        QCOMPARE(static_cast<const void*>(suivante.data()), static_cast<const void*>(place));
    }
}

QTEST_GUILESS_MAIN(TestTampon)
#include "tst_tampon.moc"
