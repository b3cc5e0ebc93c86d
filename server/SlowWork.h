#pragma once

#include <functional>

/// Work that takes long, such as hashing a password or scoring a recording, runs on threads of its own at a lower
/// priority than the requests': it takes what the processors have left, and at most half of them.
namespace Server::SlowWork {

/// Blocks until `work` is done on one of those threads, and throws what it threw. Gives up the caller's place.
void run(const std::function<void()>& work);

/// One of a few places, a third as many as there are processors, which a request holds while it works, so that readers
/// do not crowd out the writer: a request gives its place up for good when it waits for slow work or for the writers'
/// turn, and the writer holds none.
class Place {
public:
    /// Waits for a place.
    Place();
    ~Place();
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;

    /// Gives up the place of the request on this thread, if it holds one.
    static void leave();

private:
    bool m_isHeld = true;
};

} // namespace Server::SlowWork
