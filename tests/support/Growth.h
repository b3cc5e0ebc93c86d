#pragma once

#include "engine/ThreadTime.h"

#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

/// The processor time that the calling thread spends on `work`, in nanoseconds, at the least of a few runs. Unlike
/// the time on the wall it leaves out the time that other programs have the processor, and the least leaves out a
/// run that met cold caches. A run of more than a second is not tried again: it is too slow already.
inline qint64 leastProcessorTime(const std::function<void()>& work) {
    constexpr int Runs = 7;
    constexpr qint64 Second = 1'000'000'000;
    qint64 least = std::numeric_limits<qint64>::max();
    for (int run = 0; run < Runs; ++run) {
        const qint64 start = threadTime();
        work();
        const qint64 spent = threadTime() - start;
        least = std::min(least, spent);
        if (spent > Second)
            break;
    }
    return least;
}

/// Whether a check of a text takes time in step with the text's length: one of `factor` times the length may take at
/// most three times `factor` as long. A check that backtracks takes the square of that factor or far more, so for a
/// factor of 7 or more the bound tells the two apart with room to spare on either side, however busy the machine.
/// `text(n)` makes a text of n units, and `expected` is what the check says of both.
inline testing::AssertionResult takesTimeInStep(const std::function<bool(const QString&)>& check,
                                                const std::function<QString(int)>& text, int units, int factor,
                                                bool expected) {
    constexpr int Slack = 3;
    const auto timeOf = [&](const QString& sample) -> std::optional<qint64> {
        bool said = expected;
        const qint64 spent = leastProcessorTime([&] { said = check(sample); });
        return said == expected ? std::optional(spent) : std::nullopt;
    };
    const QString shorter = text(units);
    const QString longer = text(units * factor);
    const auto shortTime = timeOf(shorter);
    const auto longTime = timeOf(longer);
    if (!shortTime || !longTime)
        return testing::AssertionFailure() << "the check does not say " << expected << " of a text of "
                                           << (shortTime ? longer : shorter).size() << " characters";
    if (*longTime < Slack * factor * std::max<qint64>(*shortTime, 1))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "a text of " << shorter.size() << " characters took " << *shortTime
                                       << " ns, one of " << longer.size() << " took " << *longTime << " ns";
}
