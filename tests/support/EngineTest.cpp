/*
 * Points the data folder at a temporary one before the first engine starts.
 */
#include "support/EngineTest.h"

#include "core/DataFolder.h"

EngineTest::EngineTest() {
    DataFolder::set(m_dataFolder.path());
    restartEngine();
}

void EngineTest::restartEngine(GameClock::Mode mode) {
    m_engine.reset();
    m_engine.emplace(mode);
}
