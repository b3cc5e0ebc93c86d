/*
 * Moves a count up to a total, at once through raise() or by one a frame through makeOverFrames(),
 * which also goes through raise().
 */
#include "engine/MadeCount.h"

MadeCount::MadeCount(std::function<void(int index)> make, QObject* parent) : QObject(parent), m_make(std::move(make)) {}

void MadeCount::reset(int total) {
    stopRoutines(this);
    m_total = std::max(total, 0);
    m_count = 0;
    emit changed();
}

void MadeCount::limit(int total) {
    m_total = std::max(total, 0);
    if (m_count <= m_total)
        return;
    m_count = m_total;
    emit changed();
}

void MadeCount::raise(int count) {
    const int target = std::min(count, m_total);
    if (target <= m_count)
        return;
    while (m_count < target) {
        // The count moves before the call, so a raise() from within it does not make this part
        // twice.
        const int index = m_count++;
        if (m_make)
            m_make(index);
    }
    emit changed();
}

Routine MadeCount::makeOverFrames() {
    while (!isComplete()) {
        co_await nextFrame();
        raise(m_count + 1);
    }
}
