#pragma once

#include <QtGlobal>

#include <ctime>

/// The processor time that the calling thread has used so far, in nanoseconds: its work, without the time that it
/// waited or that other programs had the processor.
inline qint64 threadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    constexpr qint64 NanosecondsPerSecond = 1'000'000'000;
    return qint64(time.tv_sec) * NanosecondsPerSecond + time.tv_nsec;
}
