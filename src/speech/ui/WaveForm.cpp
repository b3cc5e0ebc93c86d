/*
 * Cuts a clip into 128 equal blocks and keeps the mean magnitude of each as a bar, beside the time
 * that a sweep over them takes.
 */
#include "speech/ui/WaveForm.h"

#include <numeric>
#include <span>

namespace {

/// Seconds by which the sweep is quicker than the native voice, for each word.
constexpr double PausePerWord = 0.12;

qreal meanMagnitude(std::span<const float> values) {
    const auto add = [](qreal sum, float value) { return sum + std::abs(value); };
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0, add) / qreal(values.size());
}

} // namespace

void WaveForm::GenerateWaveForm(const AudioClipPtr& clip, int wordCount) {
    if (Initialized())
        return;
    std::vector<float> room;
    const auto values = clip ? clip->values(room) : std::span<const float>();
    // Division rounds down: 1000 values make blocks of 7, and the last 104 values are left out.
    // Under 128 values the blocks are empty and their bars 0.
    const size_t block = values.size() / BarCount;
    for (size_t bar = 0; bar < BarCount; ++bar)
        bars.append(meanMagnitude(values.subspan(bar * block, block)));
    // A clip of 3 seconds with 5 words sweeps in 3 - 0.6 = 2.4 seconds.
    sweepTime = clip ? std::max(0.0, clip->length() - PausePerWord * wordCount) : 0;
    emit changed();
}

void WaveForm::ResetWaveForm() {
    bars.clear();
    emit changed();
}
