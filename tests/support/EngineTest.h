#pragma once

#include "engine/Engine.h"
#include "support/Printers.h"
#include "support/Stepper.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

/// Fixture for rules that need the engine but no window: an empty data folder and a stepped clock.
class EngineTest : public testing::Test, public Stepper {
protected:
    EngineTest();

    /// Ends the run and begins another on the same data folder, on a stepped clock unless told otherwise.
    void restartEngine(GameClock::Mode mode = GameClock::Mode::Stepped);

private:
    QTemporaryDir m_dataFolder;
    std::optional<Engine> m_engine;
};
