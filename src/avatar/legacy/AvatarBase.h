#pragma once

#include "avatar/rig/AvatarFigure.h"
#include "core/Callback.h"

#include <array>

/// Tells its listeners when the animator enters, plays and leaves one clip. They hear the clip's name and its phase.
class AvatarAnimBehaviour {
public:
    using Listener = Callback<const QString&, double>;

    /// Replaces all that were listening.
    void SetListener(const Listener& enter, const Listener& exit, const Listener& update);
    void SetStateEnterEventWithState(const Listener& listener) { m_onEnter.append(listener); }
    void SetStateExitEventWithState(const Listener& listener) { m_onExit.append(listener); }
    void SetStateUpdateEventWithState(const Listener& listener) { m_onUpdate.append(listener); }

private:
    friend class AvatarBase;

    QList<Listener> m_onEnter;
    QList<Listener> m_onExit;
    QList<Listener> m_onUpdate;
};

/// The animation side of the legacy avatar.
class AvatarBase : public AvatarFigure {
    Q_OBJECT
public:
    enum class AnimationType { Jump, Hit, Greet, Catch, Throw, Run, Idle, Victory, Defeat };
    Q_ENUM(AnimationType)

    // clang-format off
    enum class AnimationName {
        Anim_Legacy_Jump, Anim_Legacy_Land, Anim_Legacy_Catch, Anim_Legacy_Throw, Anim_Legacy_Hit, Anim_Legacy_Greet,
        Anim_Legacy_Run, Anim_Legacy_Idle, Anim_Legacy_Listen, Anim_Legacy_Talk, Anim_Legacy_LookBack,
        Anim_Legacy_Think,
    };
    // clang-format on
    Q_ENUM(AnimationName)

    /// One for each AnimationName, in that order.
    using Behaviours = std::array<AvatarAnimBehaviour, int(AnimationName::Anim_Legacy_Think) + 1>;

    explicit AvatarBase(QObject* parent);

    void PlayAnimation(AnimationType type, float speed = 1);
    void SetSpeed(float speed) { animator()->setSpeed(speed); }
    void SetLoopIdle(bool loop) { animator()->setLoopIdle(loop); }
    AvatarAnimator* ChangeAnimController(const AnimatorController& controller);

    Behaviours& Animations() { return m_Anims; }
    void SetListener(int index, const AvatarAnimBehaviour::Listener& enter, const AvatarAnimBehaviour::Listener& exit,
                     const AvatarAnimBehaviour::Listener& update);

    static bool IsIdle(const QString& clipName);
    static bool IsJump(const QString& clipName);

    int AvatarIndex = 0;

private:
    void tell(QList<AvatarAnimBehaviour::Listener> AvatarAnimBehaviour::* listeners);

    Behaviours m_Anims;
};
