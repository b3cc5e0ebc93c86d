#pragma once

#include <span>
#include <vector>

/// Arithmetic on mono sound, whose samples lie between -1 and 1.
namespace Signal {

/// The sample rate of all speech that is recognised or assessed.
constexpr int SpeechRate = 16000;

/// The root of the mean square; 0 for no samples.
float loudness(std::span<const float> samples);

/// Mixes interleaved channels down to one and changes the rate.
std::vector<float> toMono(std::span<const float> samples, int channels, int fromRate, int toRate);

/// The part of a recording at the speech rate that holds a voice, with a short margin. Empty for silence and for a
/// steady noise, which has no louder and quieter moments.
std::span<const float> voicedPart(std::span<const float> samples);

/// Fills `bins`, whose size is a power of two, with the magnitudes of the last 2 × size samples, unwindowed.
void spectrum(std::span<const float> samples, std::span<float> bins);

} // namespace Signal
