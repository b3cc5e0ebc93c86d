#pragma once

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

/// While it lives, one of this process's limits is lowered.
class LoweredLimit {
public:
    LoweredLimit(int resource, rlim_t limit) : m_resource(resource) {
        getrlimit(resource, &m_usual);
        const rlimit lowered{limit, m_usual.rlim_max};
        setrlimit(resource, &lowered);
    }
    ~LoweredLimit() { setrlimit(m_resource, &m_usual); }
    LoweredLimit(const LoweredLimit&) = delete;
    LoweredLimit& operator=(const LoweredLimit&) = delete;

private:
    int m_resource;
    rlimit m_usual{};
};

/// While it lives, no file of this process grows past a few bytes, as on a disk that has filled up: a write beyond
/// that fails, whether it is made at once or only when a buffer is flushed.
class FullDisk : LoweredLimit {
public:
    explicit FullDisk(rlim_t room = 16) : LoweredLimit((std::signal(SIGXFSZ, SIG_IGN), RLIMIT_FSIZE), room) {}
};

/// While it lives, this process can open no more files.
class NoFileLeft : LoweredLimit {
public:
    NoFileLeft() : LoweredLimit(RLIMIT_NOFILE, lowestFree()) {}

private:
    static rlim_t lowestFree() {
        const int next = fcntl(STDERR_FILENO, F_DUPFD, 0);
        close(next);
        return static_cast<rlim_t>(next);
    }
};
