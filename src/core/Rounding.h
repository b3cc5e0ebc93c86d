#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

/// The nearest whole number; a half goes to the even one (2.5 gives 2, and 3.5 gives 4).
inline double roundHalfToEven(double value) {
    return std::nearbyint(value); // Nothing in the game changes the default rounding mode.
}

/// The same, to a number of decimals.
inline double roundHalfToEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return roundHalfToEven(value * scale) / scale;
}

/// The same as an int. Values out of range stop at its ends, and not-a-number gives 0.
inline int roundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp<double>(roundHalfToEven(value), Limits::min(), Limits::max()));
}

/// A balance with a count added: past the most that an int holds it stops there rather than turning over into a debt.
inline int cappedSum(int balance, int count) {
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{balance} + count, std::numeric_limits<int>::max()));
}

/// A count as a 16-bit field holds it: below 0 it is 0, and past the field's end it stops there.
inline std::int16_t clampedCount16(int count) {
    return static_cast<std::int16_t>(std::clamp(count, 0, int(std::numeric_limits<std::int16_t>::max())));
}
