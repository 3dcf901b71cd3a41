#pragma once
// Freeing a large list away from the window's thread.
//
// A loaded word list holds tens of megabytes in a few blocks; giving them
// back to the system costs the thread that drops the last reference. The
// window hands the lists it replaces to one worker thread that destroys
// them there. The worker drains what it was given before the program ends.

#include <memory>
#include <type_traits>
#include <utility>

namespace details {

// Queues `objet` for the worker, which drops this reference to it.
void confier_au_liberateur(std::shared_ptr<void> objet);

}  // namespace details

// Takes `objet` (moved in) and destroys it on the worker thread. The object
// must not need the caller's thread (no Qt object, no view into the caller).
template <class T>
void liberer_en_arriere_plan(T&& objet)
{
    static_assert(!std::is_lvalue_reference_v<T>, "the object is moved to the worker");
    details::confier_au_liberateur(std::make_shared<std::decay_t<T>>(std::forward<T>(objet)));
}
