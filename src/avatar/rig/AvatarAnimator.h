#pragma once

#include "avatar/rig/AvatarClips.h"
#include "core/Singleton.h"
#include "engine/Routine.h"

#include <QSet>
#include <QStringList>

#include <QVariantAnimation>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// What sets one kind of figure's movements apart.
struct AnimatorController {
    QString clipPrefix;
    /// The small movements of an idle figure, one of which is picked at random now and then.
    QStringList fidgets{"Breathe", "Sway", "LookBack", "Stretch", "Nod", "Tap", "Hum"};
    double jumpSpeed = 1;
};

/// Plays a figure's clips as triggers are fired. At rest it draws no frames, but for a blink or a fidget every few
/// seconds; out of sight it does not even do that, and its loops wait.
class AvatarAnimator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A figure owns it")
    // The pose, a channel to a property, so that a frame's change reaches the view without a map made for it. They
    // follow AvatarClip::Channel, each by its name in AvatarClip::ChannelNames.
    Q_PROPERTY(qreal lift READ lift NOTIFY poseChanged)
    Q_PROPERTY(qreal shift READ shift NOTIFY poseChanged)
    Q_PROPERTY(qreal lean READ lean NOTIFY poseChanged)
    Q_PROPERTY(qreal squash READ squash NOTIFY poseChanged)
    Q_PROPERTY(qreal tilt READ tilt NOTIFY poseChanged)
    Q_PROPERTY(qreal rightArm READ rightArm NOTIFY poseChanged)
    Q_PROPERTY(qreal leftArm READ leftArm NOTIFY poseChanged)
    Q_PROPERTY(qreal rightLeg READ rightLeg NOTIFY poseChanged)
    Q_PROPERTY(qreal leftLeg READ leftLeg NOTIFY poseChanged)
    Q_PROPERTY(qreal talk READ talk NOTIFY poseChanged)
    Q_PROPERTY(qreal blink READ blink NOTIFY poseChanged)
    Q_PROPERTY(QString clipName READ clipName NOTIFY clipStarted)
    Q_PROPERTY(QString eyes READ eyes NOTIFY clipStarted)
    Q_PROPERTY(QString mouth READ mouth NOTIFY clipStarted)
public:
    explicit AvatarAnimator(QObject* parent = nullptr);
    ~AvatarAnimator() override;

    /// Starts the trigger's clip. One that it does not know is ignored.
    Q_INVOKABLE void SetTrigger(const QString& trigger);
    /// Applies to the clips that start from now on.
    void setSpeed(double speed) { m_speed = speed; }
    /// A looping idle only breathes and blinks.
    void setLoopIdle(bool isLooping) { m_loopsIdle = isLooping; }
    void setController(const AnimatorController& controller);

    /// Every channel of AvatarClip, by its name, with its value now.
    QVariantMap pose() const;
    qreal lift() const { return m_pose[AvatarClip::Lift]; }
    qreal shift() const { return m_pose[AvatarClip::Shift]; }
    qreal lean() const { return m_pose[AvatarClip::Lean]; }
    qreal squash() const { return m_pose[AvatarClip::Squash]; }
    qreal tilt() const { return m_pose[AvatarClip::Tilt]; }
    qreal rightArm() const { return m_pose[AvatarClip::RightArm]; }
    qreal leftArm() const { return m_pose[AvatarClip::LeftArm]; }
    qreal rightLeg() const { return m_pose[AvatarClip::RightLeg]; }
    qreal leftLeg() const { return m_pose[AvatarClip::LeftLeg]; }
    qreal talk() const { return m_pose[AvatarClip::Talk]; }
    qreal blink() const { return m_pose[AvatarClip::Blink]; }
    QString clipName() const { return m_controller.clipPrefix + m_clip.name; }
    QString eyes() const { return m_clip.eyes; }
    QString mouth() const { return m_clip.mouth; }
    /// How far the clip has played, from 0 to 1.
    double phase() const { return m_playback.currentValue().toDouble(); }
    bool isMoving() const { return m_playback.state() == QAbstractAnimation::Running; }
    /// A still animator holds its pose, whoever watches it.
    bool isStill() const { return m_isStill; }

signals:
    void poseChanged();
    void clipStarted(const QString& clipName);
    /// The clip has played through, or another has cut it short.
    void clipLeft(const QString& clipName);

private:
    friend class AvatarWatcher;
    friend class AvatarStillness;

    void addWatchers(int count);
    void play(const AvatarClip& clip);
    void updatePose();
    void onPlayedThrough();
    void followSight();
    void setStill(bool isStill);
    Routine rest();

    AnimatorController m_controller;
    AvatarClip m_clip;
    QVariantAnimation m_playback;
    AvatarClip::Pose m_pose{};
    AvatarClip::Pose m_poseBefore{};
    Routine m_resting;
    double m_speed = 1;
    int m_restCount = 0;
    bool m_loopsIdle = false;
    int m_watcherCount = 0;
    bool m_isStill = false;
};

/// Keeps every avatar there is still but one, while a screen that shows that one covers the others. Avatars made
/// later move.
class AvatarStillness : public NonMonoSingletonBase<AvatarStillness> {
public:
    /// `moving` may be null. A second hold replaces the first.
    void holdAllBut(const AvatarAnimator* moving);
    void release();
    /// How many avatars are held still now.
    int stillCount() const;

private:
    friend class AvatarAnimator;

    QSet<AvatarAnimator*> m_animators;
};

/// Tells an animator that a view is showing it.
class AvatarWatcher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AvatarAnimator* animator READ animator WRITE setAnimator NOTIFY animatorChanged)
public:
    using QObject::QObject;
    ~AvatarWatcher() override;

    AvatarAnimator* animator() const { return m_animator; }
    void setAnimator(AvatarAnimator* animator);

signals:
    void animatorChanged();

private:
    QPointer<AvatarAnimator> m_animator;
};
