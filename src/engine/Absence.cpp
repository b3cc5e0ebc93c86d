#include "engine/Absence.h"

#include "core/WallClock.h"
#include "engine/GameClock.h"

#include <algorithm>
#include <cmath>
#include <utility>

void Absence::begin() {
    m_wallStart = WallClock::now();
    m_clockStart = GameClock::now();
    m_stillStart = GameClock::stoodStill();
}

int Absence::end() {
    const QDateTime start = std::exchange(m_wallStart, {});
    if (!start.isValid())
        return 0;
    const double away = double(start.msecsTo(WallClock::now())) / 1000;
    // The clock's time ran the timers, but for where its frames came late.
    const double ran = (GameClock::now() - m_clockStart) - (GameClock::stoodStill() - m_stillStart);
    return int(std::floor(std::max(away - ran, 0.0)));
}
