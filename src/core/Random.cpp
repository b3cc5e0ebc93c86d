/*
 * Draws all numbers from one shared generator behind a lock. Every draw comes down to
 * Random::range, so a single seed call governs whole numbers, fractions and lists alike. Lists are
 * drawn either by trying again on repeats or by taking from what is left, whichever suits the
 * share wanted.
 */
#include "core/Random.h"

#include "core/Singleton.h"

#include <QDebug>
#include <QRandomGenerator>

#include <mutex>
#include <numeric>

namespace {

class RandomSource : public NonMonoSingletonBase<RandomSource> {
public:
    void seed(quint32 value) {
        const std::scoped_lock lock(m_mutex);
        m_generator.seed(value);
    }

    // From 0 up to but not including `limit`, which must be above 0. The generator has no lock of
    // its own.
    qint64 below(qint64 limit) {
        const std::scoped_lock lock(m_mutex);
        return m_generator.bounded(limit);
    }

private:
    std::mutex m_mutex;
    QRandomGenerator m_generator = QRandomGenerator::securelySeeded();
};

// Without repeats, `count` must not exceed the size of the range, or the loop never ends; both
// callers see to that. A count of 0 or less gives an empty list.
QList<int> draw(int min, int max, qint64 count, bool mayRepeat) {
    QList<int> drawn;
    while (drawn.size() < count) {
        const int number = Random::range(min, max);
        if (mayRepeat || !drawn.contains(number))
            drawn.append(number);
    }
    return drawn;
}

} // namespace

void Random::seed(quint32 value) {
    RandomSource::Instance().seed(value);
}

int Random::range(int from, int to) {
    if (from == to)
        return from;
    // Widened first, as the distance between two ints may not fit one. From 5 to 2 the step is 0
    // to 2, giving 5, 4 or 3.
    const qint64 step = RandomSource::Instance().below(std::abs(qint64{to} - from));
    return static_cast<int>(from < to ? from + step : from - step);
}

float Random::rangeFloat(float from, float to) {
    return from + (to - from) * value();
}

float Random::value() {
    constexpr int Steps = 1 << 24; // As many as a float tells apart.
    return static_cast<float>(range(0, Steps)) / Steps;
}

int RandomUtil::GetRandomNum(int maxValue) {
    return Random::range(0, maxValue);
}

int RandomUtil::GetRandomNum(int minValue, int maxValue) {
    return Random::range(minValue, maxValue);
}

QList<int> RandomUtil::RangeDiff(int min, int max, int pickCount) {
    const qint64 range = qint64{max} - min;
    if (range < pickCount || pickCount < 1) {
        qInfo().nospace() << "Invaild range or pick count - " << range << ", " << pickCount;
        return {};
    }
    // Up to half the range, each try has at least an even chance of a new number.
    if (pickCount <= range / 2)
        return draw(min, max, pickCount, false);

    // Most of the range is wanted, so repeats would be many: draw from what is left instead.
    QList<int> left(range);
    std::iota(left.begin(), left.end(), min);
    QList<int> drawn;
    while (drawn.size() < pickCount)
        drawn.append(left.takeAt(Random::index(left.size())));
    return drawn;
}

QList<int> RandomUtil::RangeDiff(int max, int pickCount) {
    return RangeDiff(0, max, pickCount);
}

// The cap holds with repeats too: 8 from [0, 5) gives 5. Reversed bounds give none.
QList<int> RandomExtention::RangeAndDuplAndCount(int min, int max, quint32 count, bool Dupl) {
    return draw(min, max, std::min<qint64>(qint64{max} - min, count), Dupl);
}
