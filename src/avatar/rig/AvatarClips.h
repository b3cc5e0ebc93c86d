#pragma once

#include <QHash>
#include <QVariantMap>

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
    /// For each channel that it moves, values at even intervals. The others rest at 0.
    QHash<QString, QList<double>> tracks;

    /// The channel's value at a phase from 0 to 1.
    double valueAt(const QString& channel, double phase) const;

    static const QStringList& channels();
    /// The clip that a trigger starts; null for an unknown one.
    static const AvatarClip* forTrigger(const QString& trigger);
};
