/*
 * Keeps a card's three grades and raises them, either at once or one by one with a stamp and a
 * sound. Init clears the grades and runs Play without animation; a later animated Play then shows
 * only what was gained since.
 */
#include "cards/BadgeControl.h"

#include "engine/audio/SoundData.h"
#include "ui/sound/SoundController.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr int Gold = 3;
constexpr double FirstPause = 0.5;
constexpr double PauseBetweenBadges = 0.3;

} // namespace

void BadgeControl::Init(int classGrade, int listeningGrade, bool passedSpeaking) {
    // A Play still waiting would otherwise raise badges on the cleared card.
    stopRoutines(this);
    m_grades.fill(0);
    m_isListeningShown = true;
    emit changed();
    Play(classGrade, listeningGrade, passedSpeaking, false);
}

Routine BadgeControl::Play(int classGrade, int listeningGrade, bool passedSpeaking, bool animate) {
    const int grades[] = {classGrade, listeningGrade, passedSpeaking ? 1 : 0};
    for (const Badge badge : {Class, Listening, Speaking}) {
        if (animate)
            co_await seconds(badge == Class ? FirstPause : PauseBetweenBadges);
        // Grades above gold count as gold: 5 becomes 3.
        raise(badge, std::min(grades[badge], Gold), animate);
    }
    co_await nextFrame();
}

void BadgeControl::raise(Badge badge, int grade, bool animate) {
    if (grade <= m_grades[badge])
        return;
    m_grades[badge] = grade;
    emit changed();
    // A hidden listening badge still keeps its new grade, but gets no stamp or sound.
    if (!animate || (badge == Listening && !m_isListeningShown))
        return;
    emit gained(badge);
    SoundManager::Instance().PlaySFX(EffectSound::clipName(EffectSound::ActionType::PushScale2),
                                     {.volume = SoundData::Instance().soundVolume() / 2});
}

void BadgeControl::HideListeningBadge() {
    m_isListeningShown = false;
    emit changed();
}
