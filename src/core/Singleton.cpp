/*
 * Makes shared instances one at a time under a lock and destroys them in reverse order of
 * completion.
 */
#include "core/Singleton.h"

#include <mutex>
#include <vector>

namespace {

struct Registry {
    std::recursive_mutex mutex; // One instance's constructor may ask for another.
    std::vector<void (*)()> destroyers;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

} // namespace

void Singletons::detail::createOnce(bool (*create)(), void (*destroy)()) {
    const std::scoped_lock lock(registry().mutex);
    // A thread that waited while another made the instance gets false here, so each is registered
    // once.
    if (create())
        registry().destroyers.push_back(destroy);
}

void Singletons::destroyAll() {
    // The lock is released before the destroyer runs, and instances made meanwhile are destroyed
    // too.
    const auto takeYoungest = []() -> void (*)() {
        const std::scoped_lock lock(registry().mutex);
        auto& destroyers = registry().destroyers;
        if (destroyers.empty())
            return nullptr;
        const auto youngest = destroyers.back();
        destroyers.pop_back();
        return youngest;
    };
    while (const auto destroy = takeYoungest())
        destroy();
}
