#pragma once

#include <QList>

#include <algorithm>
#include <concepts>
#include <ranges>

/// The game's one random source. Safe on any thread, but not for secrets.
namespace Random {

/// Makes the draws that follow repeatable, until the game shuts down.
void seed(quint32 value);

/// From `from`, included, towards `to`, excluded, upwards or downwards. Equal bounds give that value.
int range(int from, int to);
float rangeFloat(float from, float to);
/// From 0 up to 1.
float value();

/// A place in something of that size.
inline int index(std::integral auto size) {
    return range(0, static_cast<int>(size));
}

/// One element of a list that is not empty.
template <std::ranges::random_access_range List>
auto pick(const List& list) {
    return std::ranges::begin(list)[index(std::ranges::size(list))];
}

template <std::ranges::random_access_range List>
void shuffle(List& list) {
    const auto first = std::ranges::begin(list);
    for (auto remaining = std::ranges::ssize(list); remaining > 1; --remaining)
        std::iter_swap(first + (remaining - 1), first + index(remaining));
}

} // namespace Random

namespace RandomUtil {

int GetRandomNum(int maxValue);
int GetRandomNum(int minValue, int maxValue);

/// Distinct numbers of [min, max) in the order drawn; none if the range does not hold that many.
QList<int> RangeDiff(int min, int max, int pickCount);
QList<int> RangeDiff(int max, int pickCount);

} // namespace RandomUtil

namespace RandomExtention {

/// `count` draws from [min, max), but no more than the range holds; distinct unless `Dupl`.
QList<int> RangeAndDuplAndCount(int min, int max, quint32 count, bool Dupl);

/// The same from a list of numbers.
template <std::integral Number>
QList<Number> RangeAndDuplAndCount(QList<Number> numbers, quint32 count, bool Dupl) {
    const qint64 wanted = std::min<qint64>(numbers.size(), count);
    QList<Number> drawn;
    while (drawn.size() < wanted && !numbers.isEmpty()) {
        drawn.append(Random::pick(numbers));
        if (!Dupl)
            numbers.removeAll(drawn.last());
    }
    return drawn;
}

} // namespace RandomExtention
