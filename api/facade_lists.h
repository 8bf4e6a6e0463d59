#pragma once

#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "core/locks.h"

namespace ZURARADir {

/// Appends a facade to a caller's list, which owns it from then on.
template <class Facade>
void HandOver(std::unique_ptr<Facade> facade, std::vector<Facade*>& list) {
    list.push_back(facade.get());
    facade.release();
}

template <class Facade>
void DeleteAll(std::vector<Facade*>& list) {
    for (Facade* facade : list) {
        delete facade;
    }
    list.clear();
}

/// Every object of a class that points to the manager or into it, so that a manager that goes first
/// can leave none of them dangling.
template <class Facade>
class LiveFacades {
public:
    static void Add(Facade* facade) {
        const std::scoped_lock lock(GlobalCriticalSection());
        All().insert(facade);
    }

    static void Remove(Facade* facade) {
        const std::scoped_lock lock(GlobalCriticalSection());
        All().erase(facade);
    }

    /// Never destroyed: a caller's static objects may leave it after the library's own have gone.
    static std::set<Facade*>& All() {
        static auto& facades = *new std::set<Facade*>;
        return facades;
    }
};

}  // namespace ZURARADir
