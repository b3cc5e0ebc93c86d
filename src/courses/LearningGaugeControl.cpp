/*
 * Turns a stage's progress into the state, fill, medal and badge that QML shows, with one signal
 * announcing them together.
 */
#include "courses/LearningGaugeControl.h"

#include "profile/NotificationsBadgeControl1.h"

void LearningGaugeControl::Init(int progress, int max, const QString& name, bool enableBadge) {
    if (progress < 0)
        m_state = State::Locked;
    else
        m_state = progress == max ? State::Mastered : State::Progressed;
    m_fill = max > 0 ? std::clamp(float(progress) / float(max), 0.0f, 1.0f) : 0.0f;
    m_medal = GoldMedal;
    m_name = name;
    // Comes last because it emits `changed` for the fields set above. Progress 3 of 4 leaves a
    // badge of 1.
    setBadgeCount(enableBadge && progress >= 0 ? max - progress : 0);
}

void LearningGaugeControl::SetMedal(int index) {
    if (index < 1)
        return;
    m_state = State::Mastered;
    m_medal = index;
    emit changed();
}

void LearningGaugeControl::setBadgeCount(int count) {
    m_badgeCount = std::max(count, 0);
    emit changed();
}

QString LearningGaugeControl::badgeText() const {
    return NotificationsBadgeControl1::countText(m_badgeCount);
}

int LearningGaugeControl::percent() const {
    // Cuts the fraction off: 2 of 3 reads 66.
    return static_cast<int>(m_fill * 100);
}
