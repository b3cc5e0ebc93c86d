#pragma once

#include <QString>

#include <memory>
#include <vector>

/// A sound held in memory.
struct AudioClip {
    QString name;
    int channels = 1;
    /// Samples per second and channel.
    int frequency = 16000;
    /// Values from -1 to 1, the channels interleaved.
    std::vector<float> data;

    /// The number of samples in each channel.
    int samples() const { return static_cast<int>(data.size()) / channels; }
    /// In seconds.
    double length() const { return static_cast<double>(samples()) / frequency; }
};

/// A shared clip never changes, so caches, screens and the mixer's thread can all hold the same one.
using AudioClipPtr = std::shared_ptr<const AudioClip>;
