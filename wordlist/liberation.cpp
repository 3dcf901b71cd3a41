#include "wordlist/liberation.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

class Liberateur {
public:
    Liberateur() : fil_([this] { boucle(); }) {}

    // At the program's end: what is queued is still destroyed, then the
    // worker stops.
    ~Liberateur()
    {
        {
            const std::lock_guard verrou(mutex_);
            fin_ = true;
        }
        reveil_.notify_one();
        fil_.join();
    }

    void confier(std::shared_ptr<void> objet)
    {
        {
            const std::lock_guard verrou(mutex_);
            file_.push_back(std::move(objet));
        }
        reveil_.notify_one();
    }

private:
    void boucle()
    {
        for (;;) {
            std::shared_ptr<void> objet;
            {
                std::unique_lock verrou(mutex_);
                reveil_.wait(verrou, [this] { return fin_ || !file_.empty(); });
                if (file_.empty())
                    return;
                objet = std::move(file_.front());
                file_.pop_front();
            }
            // The object goes here, out of the lock.
            objet.reset();
        }
    }

    std::mutex mutex_;
    std::condition_variable reveil_;
    std::deque<std::shared_ptr<void>> file_;
    bool fin_ = false;
    std::thread fil_;  // last: started once the members it uses exist
};

}  // namespace

void details::confier_au_liberateur(std::shared_ptr<void> objet)
{
    try {
        static Liberateur liberateur;
        liberateur.confier(std::move(objet));
    } catch (const std::system_error&) {
        // No thread to be had: the object is freed here, as it would
        // have been without a worker.
    }
}
