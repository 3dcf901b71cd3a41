// Lists handed over to be freed on the worker thread.

#include "wordlist/liberation.h"
#include "wordlist/liste_fichier.h"

#include <QtTest>

#include <chrono>
#include <future>
#include <thread>

namespace {

// Tells on which thread it was destroyed, and whether its store was still whole then.
struct Temoin {
    std::shared_ptr<std::promise<std::thread::id>> fil = std::make_shared<std::promise<std::thread::id>>();
    ListeChaines mots;
    bool vide = false;

    Temoin() = default;
    Temoin(Temoin&& t) noexcept : fil(std::move(t.fil)), mots(std::move(t.mots)) { t.vide = true; }
    ~Temoin()
    {
        if (!vide && fil)
            fil->set_value(mots.size() == 2 && mots[1] == "chien" ? std::this_thread::get_id() : std::thread::id());
    }
};

}  // namespace

class TestLiberation : public QObject {
    Q_OBJECT
private slots:
    void detruit_sur_le_fil_de_travail();
};

void TestLiberation::detruit_sur_le_fil_de_travail()
{
    // Several in a row: each is destroyed once, away from this thread, with
    // its lists still readable up to then.
    for (int i = 0; i < 3; ++i) {
        Temoin t;
        t.mots = lire_liste("chat\r\nchien\r\n", 1).mots;
        std::future<std::thread::id> fil = t.fil->get_future();
        liberer_en_arriere_plan(std::move(t));
        QCOMPARE(fil.wait_for(std::chrono::seconds(60)), std::future_status::ready);
        const std::thread::id id = fil.get();
        QVERIFY(id != std::thread::id());
        QVERIFY(id != std::this_thread::get_id());
    }
}

QTEST_GUILESS_MAIN(TestLiberation)
#include "test_liberation.moc"
