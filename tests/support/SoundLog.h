#pragma once

#include "engine/audio/AudioMixer.h"

#include <QHash>

/// Notes the name of every clip that starts audibly while it lives, and the gain of every start.
class SoundLog : public QObject {
public:
    SoundLog() {
        connect(&AudioMixer::Instance(), &AudioMixer::voiceStarted, this, [this](const QString& name, float gain) {
            if (gain > 0)
                names.append(name);
            gains.insert(name, gain);
        });
    }

    QStringList names;
    /// Each clip's gain as it last started, silent starts too.
    QHash<QString, float> gains;
};
