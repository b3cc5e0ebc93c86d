/*
 * Loads the rig's movements from a JSON table and works out how far a channel has moved at a given
 * moment. ClipFile reads the table in its constructor and files each clip under its own trigger
 * and its aliases; forTrigger looks a clip up there, and valueAt blends that clip's keys.
 */
#include "avatar/rig/AvatarClips.h"

#include "core/Resources.h"
#include "core/Singleton.h"

#include <QEasingCurve>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <map>

namespace {

AvatarClip readClip(const QString& name, const QJsonObject& row) {
    AvatarClip clip;
    clip.name = row["name"].toString(name); // Blinking and breathing count as the idle.
    clip.seconds = row["seconds"].toDouble();
    // A row with both flags loops; one with neither keeps Idle.
    if (row["loop"].toBool())
        clip.ending = AvatarClip::Ending::Loop;
    else if (row["hold"].toBool())
        clip.ending = AvatarClip::Ending::Hold;
    clip.then = row["then"].toString();
    clip.eyes = row["eyes"].toString();
    clip.mouth = row["mouth"].toString();
    for (int channel = 0; channel < AvatarClip::ChannelCount; ++channel) {
        for (const QJsonValue value : row[QLatin1StringView(AvatarClip::ChannelNames[channel])].toArray())
            clip.tracks[size_t(channel)].append(value.toDouble());
    }
    return clip;
}

struct ClipFile : NonMonoSingletonBase<ClipFile> {
    ClipFile() {
        const QJsonObject rows =
            QJsonDocument::fromJson(Resources::read("Avatar/Clips.json").value_or(QByteArray())).object();
        for (const QString& name : rows.keys()) {
            const QJsonObject row = rows[name].toObject();
            byTrigger[name] = readClip(name, row);
            // An alias gets a copy that keeps the main row's name, so the clip reports the same
            // name whichever trigger found it.
            for (const QJsonValue trigger : row["also"].toArray())
                byTrigger[trigger.toString()] = byTrigger[name];
        }
    }

    std::map<QString, AvatarClip> byTrigger;
};

} // namespace

double AvatarClip::valueAt(Channel channel, double phase) const {
    if (channel >= ChannelCount)
        return 0;
    const QList<double>& keys = tracks[size_t(channel)];
    if (keys.isEmpty())
        return 0;
    static const QEasingCurve easing(QEasingCurve::InOutSine);
    // Keys 0, 10, 4 at phase 0.75 give place 1.5: halfway from 10 to 4, which is 7. At phase 1 the
    // place is the last key itself, and keys.last() stands in for the neighbour that it lacks.
    const double place = phase * double(keys.size() - 1);
    const auto before = qsizetype(place);
    const double eased = easing.valueForProgress(place - double(before));
    return std::lerp(keys[before], keys.value(before + 1, keys.last()), eased);
}

const AvatarClip* AvatarClip::forTrigger(const QString& trigger) {
    const auto& clips = ClipFile::Instance().byTrigger;
    const auto found = clips.find(trigger);
    return found == clips.end() ? nullptr : &found->second;
}
