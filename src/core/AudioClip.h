#pragma once

#include <QString>
#include <QtEndian>

#include <memory>
#include <span>
#include <vector>

/// A sound held in memory.
struct AudioClip {
    /// A 16-bit sample of this value is a value of 1.
    static constexpr float FullScale16 = 32767;

    QString name;
    int channels = 1;
    /// Samples per second and channel.
    int frequency = 16000;
    /// Values from -1 to 1, the channels interleaved.
    std::vector<float> data;
    /// In place of `data`, for a sound whose file stays in memory for as long as the program runs, as the game's own
    /// sounds do among its resources: its 16-bit little-endian samples, the channels interleaved, where the file holds
    /// them. Read them with withValues() or values().
    std::span<const uchar> stored16;

    /// The number of values, in all channels.
    size_t size() const { return stored16.empty() ? data.size() : stored16.size() / sizeof(qint16); }
    /// The number of samples in each channel.
    int samples() const { return static_cast<int>(size()) / channels; }
    /// In seconds.
    double length() const { return static_cast<double>(samples()) / frequency; }

    /// The value of the 16-bit little-endian sample at `bytes`.
    static float value16(const uchar* bytes) {
        return static_cast<float>(qFromLittleEndian<qint16>(bytes)) / FullScale16;
    }

    /// Calls `use` with a reader of the value at an index of all the channels' interleaved values, from whichever
    /// store holds them: a loop over many values asks once which store that is, not once a value.
    template <class Use>
    decltype(auto) withValues(Use use) const {
        if (stored16.empty())
            return use([values = data.data()](size_t index) { return values[index]; });
        return use([bytes = stored16.data()](size_t index) { return value16(bytes + index * sizeof(qint16)); });
    }
    /// All of them: `data`, or the stored samples converted into `room`.
    std::span<const float> values(std::vector<float>& room) const {
        if (stored16.empty())
            return data;
        room.resize(size());
        withValues([&room](auto valueAt) {
            for (size_t index = 0; index < room.size(); ++index)
                room[index] = valueAt(index);
        });
        return room;
    }
};

/// A shared clip never changes, so caches, screens and the mixer's thread can all hold the same one.
using AudioClipPtr = std::shared_ptr<const AudioClip>;
