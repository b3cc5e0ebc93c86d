#pragma once

#include <QString>

/// The measurements. Each prints its figures and returns the program's exit code.
namespace Bench {

/// For each line of the standard input: the word, its Metaphone 3 key and its two Double Metaphone keys.
int printKeys();

/// How often right readings, readings of another card, silence and noise pass, on the device and on the server.
/// Takes every `stride`-th of the English sample sentences. Fails if the rates miss their targets.
int measureSpeech(const QString& contentFolder, int stride);

} // namespace Bench
