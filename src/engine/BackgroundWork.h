#pragma once

#include <atomic>

/// A token that work off the main thread holds until it has posted its result. A test that steps the game clock
/// waits for all tokens, so that real input and output take no game time.
class BackgroundWork {
public:
    BackgroundWork() { ++s_tokens; }
    BackgroundWork(const BackgroundWork&) { ++s_tokens; }
    BackgroundWork& operator=(const BackgroundWork&) = default;
    ~BackgroundWork() { --s_tokens; }

    static bool isPending() { return s_tokens > 0; }

private:
    static inline std::atomic<int> s_tokens = 0;
};
