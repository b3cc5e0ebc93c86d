#include "ui/sound/ButtonSound.h"

#include "engine/GameClock.h"
#include "engine/audio/SoundData.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr double RepeatGuard = 0.1;
constexpr double ClockTolerance = 1e-6;
constexpr float Inaudible = 0.01f;

/// Button sounds belong to something that stays, since a click often destroys its button.
const QObject* sharedOwner() {
    return &SoundData::Instance();
}

} // namespace

void ButtonSound::PlaySound() {
    const double now = GameClock::now();
    if (m_clipName == m_lastClipName && now - m_lastTime < RepeatGuard - ClockTolerance)
        return;
    m_lastClipName = m_clipName;
    m_lastTime = now;

    const float volume = SoundData::Instance().soundVolume() * m_volume;
    if (volume > Inaudible)
        SoundManager::Instance().PlaySFX(m_clipName, {.volume = volume, .pitch = m_pitch, .owner = sharedOwner()});
}

void ButtonSound::StopSFX() {
    SoundManager::Instance().StopSFXOn(sharedOwner());
}

void ButtonSound::onHoveredChanged() {
    playOn(parent()->property("hovered").toBool() ? Trigger::Enter : Trigger::Exit);
}

void ButtonSound::componentComplete() {
    // Connected by name, so that whatever has a button's signals can sound.
    connect(parent(), SIGNAL(pressed()), this, SLOT(onPressed()));
    connect(parent(), SIGNAL(released()), this, SLOT(onReleased()));
    connect(parent(), SIGNAL(clicked()), this, SLOT(onClicked()));
    // Hovering and double clicks are listened to only when the trigger asks for them, and sound only on a parent that
    // tells of them; the kit's tap area tells of neither, and no screen sets these triggers.
    if (m_trigger == Trigger::Enter || m_trigger == Trigger::Exit)
        connect(parent(), SIGNAL(hoveredChanged()), this, SLOT(onHoveredChanged()));
    if (m_trigger == Trigger::DoubleClick)
        connect(parent(), SIGNAL(doubleClicked()), this, SLOT(onDoubleClicked()));
}

void ButtonSound::playOn(Trigger event) {
    // A disabled button still reports hovering. One that its own click has just disabled does sound.
    const bool isHover = event == Trigger::Enter || event == Trigger::Exit;
    if (event == m_trigger && (!isHover || parent()->property("enabled").toBool()))
        PlaySound();
}
