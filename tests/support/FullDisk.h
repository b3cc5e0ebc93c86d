#pragma once

#include <csignal>
#include <sys/resource.h>

/// While it lives, no file of this process grows past a few bytes, as on a disk that has filled up: a write beyond
/// that fails, whether it is made at once or only when a buffer is flushed.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 16) {
        getrlimit(RLIMIT_FSIZE, &m_usual);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit tiny{room, m_usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_usual); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_usual{};
};
