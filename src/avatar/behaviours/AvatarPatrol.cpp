/*
 * Runs an endless coroutine in which walks and pauses take turns. Start() launches wander(), which
 * draws a step, lets walk() spread it over frames and then draws the next one inside the box. That
 * happens before the pause, so the avatar already faces its next way while idle.
 */
#include "avatar/behaviours/AvatarPatrol.h"

#include "core/Random.h"
#include "engine/GameClock.h"

namespace {

/// After that many misses the avatar stays where it is for one more pause.
constexpr int MostDraws = 50;

} // namespace

void AvatarPatrol::Start() {
    if (patrol)
        wander();
}

Routine AvatarPatrol::wander() {
    QPointF step = drawStep();
    face(step);
    co_await nextFrame(); // By then the facade has its avatar.
    while (true) {
        animate(NewAvatarController::AnimationType::Walk, AvatarBase::AnimationType::Run);
        co_await walk(step);
        step = drawStepInsideBox();
        animate(NewAvatarController::AnimationType::Idle, AvatarBase::AnimationType::Idle);
        face(step);
        co_await seconds(Random::rangeFloat(0, delay));
    }
}

// The sideways part alone sets the time: a step of (60, 40) at Speed 30 takes 2 seconds. Without a
// sideways part the walk is done after one frame, which also avoids dividing by zero.
Routine AvatarPatrol::walk(QPointF step) {
    const QPointF from = m_position;
    const double start = GameClock::now();
    const double duration = std::abs(step.x() / Speed);
    for (double done = 0; done < 1;) {
        co_await nextFrame();
        done = duration > 0 ? std::min(1.0, (GameClock::now() - start) / duration) : 1;
        m_position = from + step * done;
        emit moved();
    }
}

QPointF AvatarPatrol::drawStep() const {
    return {Random::rangeFloat(-rangeX, rangeX), Random::rangeFloat(-rangeY, rangeY)};
}

QPointF AvatarPatrol::drawStepInsideBox() const {
    for (int draw = 0; draw < MostDraws; ++draw) {
        const QPointF step = drawStep();
        const QPointF target = m_position + step;
        if (minX < target.x() && target.x() < maxX && minY < target.y() && target.y() < maxY)
            return step;
    }
    return {};
}

void AvatarPatrol::face(QPointF step) {
    m_facesRight = step.x() > 0;
    emit moved();
}

void AvatarPatrol::animate(NewAvatarController::AnimationType parts, AvatarBase::AnimationType legacy) {
    // The control may be destroyed while the coroutine is still running.
    if (!control)
        return;
    control->PlayAnimation(parts);
    control->PlayAnimation(legacy);
}
