/*
 * Runs one clip at a time on a playback from 0 to 1 and decides when it may move. A trigger leads
 * to play, each frame to updatePose, and the end to onPlayedThrough, which fires the next trigger
 * or settles at rest. followSight alone pauses, resumes and begins a rest, so it must run after a
 * change of the watchers, the stillness or the clip. AvatarWatcher supplies the count of views,
 * and AvatarStillness reaches the animators through the set they join when made.
 */
#include "avatar/rig/AvatarAnimator.h"

#include "core/Random.h"

#include <cmath>

namespace {

constexpr double BlendMilliseconds = 120;
// Keeps a speed of 0 from dividing by zero in play.
constexpr double SlowestSpeed = 0.01;
constexpr float ShortestRest = 3;
constexpr float LongestRest = 6;
constexpr int RestsPerFidget = 3;

} // namespace

AvatarAnimator::AvatarAnimator(QObject* parent) : QObject(parent) {
    m_clip.name = "Idle";
    m_playback.setStartValue(0.0);
    m_playback.setEndValue(1.0);
    connect(&m_playback, &QVariantAnimation::valueChanged, this, &AvatarAnimator::updatePose);
    connect(&m_playback, &QAbstractAnimation::finished, this, &AvatarAnimator::onPlayedThrough);
    AvatarStillness::Instance().m_animators.insert(this);
}

AvatarAnimator::~AvatarAnimator() {
    if (AvatarStillness::Exists())
        AvatarStillness::Instance().m_animators.remove(this);
}

void AvatarAnimator::SetTrigger(const QString& trigger) {
    if (const AvatarClip* clip = AvatarClip::forTrigger(trigger))
        play(*clip);
}

void AvatarAnimator::setController(const AnimatorController& controller) {
    m_controller = controller;
    emit clipStarted(clipName());
}

void AvatarAnimator::addWatchers(int count) {
    m_watcherCount += count;
    followSight();
}

void AvatarAnimator::play(const AvatarClip& clip) {
    // Must come before m_clip and the playback change, so that listeners still read the name and
    // phase of the clip being left.
    emit clipLeft(clipName());
    m_resting.stop();
    m_playback.stop();
    m_poseBefore = m_pose;
    m_clip = clip;

    const double speed = clip.name == "Jump" ? m_speed * m_controller.jumpSpeed : m_speed;
    // At a speed of 1.5, a clip of 3 seconds gets 2000 ms.
    m_playback.setDuration(int(1000 * clip.seconds / std::max(speed, SlowestSpeed)));
    m_playback.setLoopCount(clip.ending == AvatarClip::Ending::Loop ? -1 : 1);
    m_playback.start();
    followSight();
    emit clipStarted(clipName());
}

QVariantMap AvatarAnimator::pose() const {
    QVariantMap pose;
    for (int channel = 0; channel < AvatarClip::ChannelCount; ++channel)
        pose[QString::fromLatin1(AvatarClip::ChannelNames[channel])] = m_pose[size_t(channel)];
    return pose;
}

void AvatarAnimator::updatePose() {
    if (m_playback.state() == QAbstractAnimation::Stopped)
        return;
    // currentTime runs on across loops, so a clip blends in only once: 30 ms in, the pose is a
    // quarter the new clip's and three quarters the old one.
    const double blend = std::min(1.0, m_playback.currentTime() / BlendMilliseconds);
    const double at = phase();
    AvatarClip::Pose pose{};
    for (int channel = 0; channel < AvatarClip::ChannelCount; ++channel)
        pose[size_t(channel)] =
            std::lerp(m_poseBefore[size_t(channel)], m_clip.valueAt(AvatarClip::Channel(channel), at), blend);
    if (std::exchange(m_pose, pose) != pose)
        emit poseChanged();
}

void AvatarAnimator::onPlayedThrough() {
    if (m_clip.name == "Idle")
        followSight();
    else if (m_clip.ending == AvatarClip::Ending::Idle)
        SetTrigger(m_clip.then.isEmpty() ? "Idle" : m_clip.then);
}

void AvatarAnimator::setStill(bool isStill) {
    if (std::exchange(m_isStill, isStill) != isStill)
        followSight();
}

void AvatarAnimator::followSight() {
    m_resting.stop();
    if (m_isStill) {
        if (isMoving())
            m_playback.pause();
        return;
    }
    const bool isSeen = m_watcherCount > 0;
    // A clip that does not loop resumes even unseen, so that it can run out and hand over to the
    // next.
    if (m_playback.state() == QAbstractAnimation::Paused && (isSeen || m_clip.ending != AvatarClip::Ending::Loop))
        m_playback.resume();
    if (m_clip.ending == AvatarClip::Ending::Loop && isSeen != isMoving())
        m_playback.setPaused(!isSeen);
    else if (isSeen && m_clip.name == "Idle" && !isMoving())
        m_resting = rest();
}

Routine AvatarAnimator::rest() {
    co_await seconds(Random::rangeFloat(ShortestRest, LongestRest));
    // The first two rests end in a blink and the third in a breath or a fidget, and so on in
    // threes.
    if (++m_restCount % RestsPerFidget != 0)
        SetTrigger("Blink");
    else
        SetTrigger(m_loopsIdle ? "Breathe" : Random::pick(m_controller.fidgets));
}

AvatarWatcher::~AvatarWatcher() {
    // The QPointer is null if the animator was destroyed first, and then there is no count to
    // lower.
    if (m_animator)
        m_animator->addWatchers(-1);
}

void AvatarWatcher::setAnimator(AvatarAnimator* animator) {
    if (m_animator == animator)
        return;
    if (m_animator)
        m_animator->addWatchers(-1);
    m_animator = animator;
    if (m_animator)
        m_animator->addWatchers(1);
    emit animatorChanged();
}

void AvatarStillness::holdAllBut(const AvatarAnimator* moving) {
    // The one that may move is set too, since an earlier hold may have stilled it.
    for (AvatarAnimator* animator : std::as_const(m_animators))
        animator->setStill(animator != moving);
}

void AvatarStillness::release() {
    for (AvatarAnimator* animator : std::as_const(m_animators))
        animator->setStill(false);
}

int AvatarStillness::stillCount() const {
    return int(std::ranges::count_if(m_animators, &AvatarAnimator::isStill));
}
