#pragma once

// For the targets whose readers need the engine: a stepped clock, an empty data folder and no window.

#include "FuzzInput.h"
#include "core/AppConfig.h"
#include "core/DataFolder.h"
#include "engine/BackgroundWork.h"
#include "engine/Engine.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace Fuzz {

/// Also points the game at a server that refuses at once, for whatever a reader sends.
inline void startEngine(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static const QTemporaryDir dataFolder;
    DataFolder::set(dataFolder.path());
    // These two live until the process ends: a fuzzer leaves by exit(), when the engine's parts are gone already.
    [[maybe_unused]] static const auto* const application = new QGuiApplication(*argc, *argv);
    [[maybe_unused]] static const auto* const engine = new Engine(GameClock::Mode::Stepped);
    silenceLogs();
    AppConfig::Instance().IPAdress = "http://127.0.0.1:9/";
}

/// Plays `frames` frames, and then on until what went to the server has ended, so that no input's work is left for
/// the next one.
inline void playFrames(int frames) {
    const QDeadlineTimer patience(std::chrono::seconds(5));
    for (int frame = 0; frame < frames || BackgroundWork::isPending(); ++frame) {
        if (patience.hasExpired())
            fail("a request to the server never ended");
        GameClock::instance().step(GameClock::FrameLength);
        QCoreApplication::processEvents();
    }
}

} // namespace Fuzz
