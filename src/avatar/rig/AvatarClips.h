#pragma once

#include <QList>
#include <QString>

#include <array>
#include <iterator>

/// One movement of the rig, from `Avatar/Clips.json`.
struct AvatarClip {
    /// What happens when it has played through.
    enum class Ending { Idle, Loop, Hold };

    QString name;
    double seconds = 0;
    Ending ending = Ending::Idle;
    QString then;  ///< The clip that follows in place of the idle.
    QString eyes;  ///< A sprite that stands in for the figure's own eyes.
    QString mouth; ///< The same for its mouth.
    /// The channels of the rig.
    enum Channel { Lift, Shift, Lean, Squash, Tilt, RightArm, LeftArm, RightLeg, LeftLeg, Talk, Blink, ChannelCount };
    /// Their names, in the clips' file and on the animator, in the order of `Channel`.
    static constexpr const char* ChannelNames[]{"lift",    "shift",    "lean",    "squash", "tilt", "rightArm",
                                                "leftArm", "rightLeg", "leftLeg", "talk",   "blink"};
    static_assert(std::size(ChannelNames) == ChannelCount, "every channel has a name");
    using Pose = std::array<double, ChannelCount>;

    /// For each channel, in that order, values at even intervals; a channel that it does not move has none and
    /// rests at 0.
    std::array<QList<double>, ChannelCount> tracks;

    /// The channel's value at a phase from 0 to 1.
    double valueAt(Channel channel, double phase) const;

    /// The clip that a trigger starts; null for an unknown one.
    static const AvatarClip* forTrigger(const QString& trigger);
};
