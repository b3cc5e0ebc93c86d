#pragma once

#include <QString>

/// The measurements. Each prints its figures and returns the program's exit code.
namespace Bench {

/// For each line of the standard input: the word, its Metaphone 3 key and its two Double Metaphone keys.
int printKeys();

/// How often right readings, readings of another card, silence and noise pass, on the device and on the server.
/// Takes every `stride`-th of the English sample sentences. Fails if the rates miss their targets.
int measureSpeech(const QString& contentFolder, int stride);

struct SpeedOptions {
    int runs = 5;
    int cards = 10;         ///< Played in each run, after home.
    int lateCards = 200;    ///< Played once more in each run, to see if memory grows after the first 20; 0 for none.
    double idleSeconds = 5; ///< How long the CPU of a still screen is measured.
    bool asJson = false;
};

/// Starts the release build and a bare Qt Quick window, the floor, on one display, and prints the speed figures.
/// Each is the median of the runs.
int measureSpeed(const SpeedOptions& options);

} // namespace Bench
