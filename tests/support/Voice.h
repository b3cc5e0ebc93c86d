#pragma once

#include <QString>

#include <vector>

/// Sounds for the microphone of a test: mono, at the speech rate.
namespace Voice {

/// An English text spoken by flite, by default in a voice that the sample courses do not use.
std::vector<float> say(const QString& text, const QString& voice = "rms");
std::vector<float> silence(double seconds);
/// A hiss that comes and goes as speech does. The same seed gives the same noise.
std::vector<float> noise(double seconds, unsigned seed = 1);

} // namespace Voice
