/*
 * Runs an experience bar from an old total up to a new one. Init() places the bar at the old total
 * and works out the levels to gain, StartSlider() starts the coroutine run(), and step() moves the
 * bar by fixed slices until it has arrived.
 */
#include "profile/UserExpGage.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "engine/GameClock.h"
#include "tables/LevelUpTable.h"

namespace {

constexpr float BarsASecond = 0.3f;
constexpr float StepSeconds = 0.02f;

} // namespace

void UserExpGage::Init(int userExp, int takeUserExp) {
    m_run.stop();
    m_finalExp = userExp;
    RefreshLevel(userExp - takeUserExp);
    // GetLevel() also writes the new level's fill into m_finalRate. RefreshLevel() comes first,
    // because m_level must already hold the old level.
    m_levelsToGain = LevelUpTable::GetLevel(userExp, m_finalRate) - m_level;
}

void UserExpGage::StartSlider() {
    if (!m_run.isRunning())
        m_run = run();
}

void UserExpGage::EndSlider() {
    m_run.stop();
    onFinishedSlider(this);
}

/// The steps are of a fixed length, so the speed does not depend on the frame rate.
Routine UserExpGage::run() {
    double stepTime = GameClock::now();
    do {
        stepTime += StepSeconds;
        // After a slow frame the steps catch up without waiting: 0.1 seconds is five steps.
        while (GameClock::now() < stepTime)
            co_await nextFrame();
    } while (step());

    // The last step may overshoot by up to 0.006, so the exact total is set here.
    RefreshLevel(m_finalExp);
    SetSliderValue(std::max(m_value, minValue));
    m_run = {};
    onFinishedSlider(this);
}

bool UserExpGage::step() {
    if (m_levelsToGain > 0 && m_value >= 1) {
        --m_levelsToGain;
        SetSliderValue(0);
        SetLevel(m_level + 1, true);
    } else if (m_levelsToGain <= 0 && (m_value >= m_finalRate || m_finalRate <= minValue)) {
        return false;
    } else {
        AddSliderValue(BarsASecond * StepSeconds);
    }
    SetPercent(m_value * 100);
    return true;
}

void UserExpGage::RefreshLevel(int userExp) {
    SetLevel(LevelUpTable::GetLevel(userExp, m_value), false);
    SetPercent(m_value * 100);
}

void UserExpGage::SetLevel(int userLevel, bool isParticle) {
    m_level = userLevel;
    emit changed();
    if (isParticle)
        emit levelGained();
}

void UserExpGage::SetPercent(float percent) {
    m_percent = percent;
    emit changed();
}

void UserExpGage::SetSliderValue(float value) {
    m_value = std::clamp(value, 0.0f, 1.0f);
    emit changed();
}

QString UserExpGage::percentText() const {
    QString text = format("{0:F1}%", m_percent);
    if (AppConfig::Instance().UILanguageType == LanguageType::German_DE)
        text.replace('.', ',').replace('%', " %");
    return text;
}
