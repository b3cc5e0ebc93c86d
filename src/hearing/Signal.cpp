/*
 * Measures, resamples, trims and analyses sound in memory, keeping no state between calls. The
 * trimming in voicedPart rests on loudness, taken block by block, and the frequency analysis in
 * spectrum on an in-place transform. The trimmed result is a view into the caller's own samples,
 * so those must outlive it.
 */
#include "hearing/Signal.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>

namespace Signal {
namespace {

// At 16000 samples a second a block is 320 samples, or 20 ms, so the margin of 10 blocks is 200 ms
// on either side.
constexpr size_t BlockLength = SpeechRate / 50;
constexpr size_t MarginBlocks = 10;
constexpr float QuietestVoice = 0.003f;
/// How much louder than the background a voice is, and how far below its own peak it may fall.
constexpr float VoiceOverBackground = 2.5f;
constexpr float VoiceUnderPeak = 0.03f;

/// The fast Fourier transform, in place.
void transform(std::span<std::complex<float>> values) {
    const size_t count = values.size();
    // Puts the values in bit-reversed order, which the passes below rely on. `reversed` counts up
    // with its bits mirrored: for 8 values, i = 1, 2, 3 gives 4, 2, 6. Swapping only where i is
    // the smaller keeps a pair from being swapped back. The count must be a power of two.
    for (size_t i = 1, reversed = 0; i < count; ++i) {
        size_t bit = count / 2;
        for (; reversed & bit; bit /= 2)
            reversed ^= bit;
        reversed ^= bit;
        if (i < reversed)
            std::swap(values[i], values[reversed]);
    }
    // Each pass joins neighbouring transforms of `half` values into ones of twice that length,
    // until one spans them all.
    for (size_t half = 1; half < count; half *= 2) {
        for (size_t k = 0; k < half; ++k) {
            const auto turn = std::polar(1.0f, -std::numbers::pi_v<float> * float(k) / float(half));
            for (size_t i = k; i < count; i += 2 * half) {
                const auto odd = turn * values[i + half];
                values[i + half] = values[i] - odd;
                values[i] += odd;
            }
        }
    }
}

} // namespace

float loudness(std::span<const float> samples) {
    if (samples.empty())
        return 0;
    // Cheap microphones add a constant to every sample, which is no sound.
    const float offset = std::reduce(samples.begin(), samples.end()) / float(samples.size());
    float energy = 0;
    for (const float sample : samples)
        energy += (sample - offset) * (sample - offset);
    return std::sqrt(energy / float(samples.size()));
}

std::vector<float> toMono(std::span<const float> samples, int channels, int fromRate, int toRate) {
    if (channels < 1 || fromRate < 1 || toRate < 1)
        return {};
    const size_t frames = samples.size() / channels;
    // Multiplying before dividing keeps the rounding to the end: 480 frames at 48000 become 160 at
    // 16000.
    std::vector<float> result(frames * toRate / fromRate);
    // Each new sample is the mean of those that it replaces, which keeps most of the high tones from folding down.
    for (size_t i = 0; i < result.size(); ++i) {
        const size_t first = i * fromRate / toRate;
        // When the rate goes up, a new sample may span less than one old frame; taking at least
        // one repeats frames and avoids a mean of nothing. From 8000 to 16000, samples 0 and 1
        // both take frame 0.
        const size_t end = std::max(first + 1, (i + 1) * fromRate / toRate);
        const auto replaced = samples.subspan(first * channels, (end - first) * channels);
        // The mean runs over all channels of the replaced frames at once, so mixing down and
        // resampling are one step.
        result[i] = std::accumulate(replaced.begin(), replaced.end(), 0.0f) / float(replaced.size());
    }
    return result;
}

std::span<const float> voicedPart(std::span<const float> samples) {
    std::vector<float> levels(samples.size() / BlockLength);
    if (levels.empty())
        return {};
    for (size_t i = 0; i < levels.size(); ++i)
        levels[i] = loudness(samples.subspan(i * BlockLength, BlockLength));

    std::vector<float> sorted = levels;
    std::ranges::sort(sorted);
    // The level that about a twentieth of the blocks stay below: of 100 blocks, the sixth
    // quietest. Under 20 blocks it is the quietest one.
    const float background = sorted[sorted.size() / 20];
    // The strictest of the three limits counts. With a background of 0.01 and a peak of 0.2 they
    // are 0.003, 0.025 and 0.006, so a block must exceed 0.025.
    const float threshold = std::max({QuietestVoice, background * VoiceOverBackground, sorted.back() * VoiceUnderPeak});
    const auto isVoice = [threshold](float level) { return level > threshold; };

    const size_t first = std::ranges::find_if(levels, isVoice) - levels.begin();
    if (first == levels.size())
        return {};
    // Searching from the back gives the index one past the last voiced block. Pauses between the
    // first and last voiced blocks therefore stay in.
    const size_t end = levels.rend() - std::find_if(levels.rbegin(), levels.rend(), isVoice);
    // Taking the smaller of the two keeps the unsigned subtraction from wrapping when the voice
    // starts within the first 10 blocks.
    const size_t from = (first - std::min(first, MarginBlocks)) * BlockLength;
    const size_t to = std::min((end + MarginBlocks) * BlockLength, samples.size());
    return samples.subspan(from, to - from);
}

void spectrum(std::span<const float> samples, std::span<float> bins) {
    std::vector<std::complex<float>> values(2 * bins.size());
    // Fewer samples than values leave zeros at the end.
    std::ranges::copy(samples.last(std::min(samples.size(), values.size())), values.begin());
    transform(values);
    // For real input the upper half mirrors the lower, so only the lower is given. Dividing by the
    // length makes the result independent of the number of bins.
    for (size_t i = 0; i < bins.size(); ++i)
        bins[i] = std::abs(values[i]) / float(values.size());
}

} // namespace Signal
