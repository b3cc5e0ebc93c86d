#pragma once

#include "engine/audio/AudioMixer.h"

/// Notes the name of every clip that starts audibly while it lives.
class SoundLog : public QObject {
public:
    SoundLog() {
        connect(&AudioMixer::Instance(), &AudioMixer::voiceStarted, this, [this](const QString& name, float gain) {
            if (gain > 0)
                names.append(name);
        });
    }

    QStringList names;
};
