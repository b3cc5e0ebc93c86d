/*
 * Times frames in an endless coroutine and publishes the smoothed rate.
 */
#include "account/settings/developer/FrameRateViewer.h"

#include "engine/GameClock.h"

Routine FrameRateViewer::measure() {
    constexpr double Smoothing = 0.1;
    double frameTime = 0;
    while (true) {
        const double start = GameClock::now();
        co_await nextFrame();
        // Moves a tenth of the way to the latest time: steady frames of 0.020 give 0.002, then
        // 0.0038, nearing 0.020.
        frameTime += (GameClock::now() - start - frameTime) * Smoothing;
        m_Fps = frameTime > 0 ? 1 / frameTime : 0;
        emit changed();
    }
}
