#pragma once

#include <functional>

/// Work that takes long, such as hashing a password or scoring a recording, runs on threads of its own at a lower
/// priority than the requests': it takes what the processors have left, and at most half of them.
namespace Server::SlowWork {

/// Blocks until `work` is done on one of those threads, and throws what it threw.
void run(const std::function<void()>& work);

} // namespace Server::SlowWork
