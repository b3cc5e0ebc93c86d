#pragma once

#include "core/AppConfig.h"

#include <QStringList>

/// What the command line asks for.
struct Options {
    QString dataFolder;
    QString microphoneFile; ///< A WAV file that is heard in place of the microphone.
    /// The settings of a test lesson that is played in place of the game; null for none.
    QString testLesson;
    QString link; ///< A link or a push message to act on.
    AppConfig::Overrides config;

    /// If not empty, print this and stop: the help, or with `isError` what is wrong with the arguments.
    QString message;
    bool isError = false;

    /// The first argument is the program's name.
    static Options parse(const QStringList& arguments);
};
