/*
 * Counts an ad down in one-second steps, then closes the popup before reporting it as watched.
 */
#include "services/ads/Popup_RewardedAd.h"

Routine Popup_RewardedAd::play(int duration, Callback<> onWatched) {
    top()->Init(true, false, true);
    m_duration = duration;
    for (m_secondsLeft = duration; m_secondsLeft > 0; --m_secondsLeft) {
        emit changed();
        co_await seconds(1);
    }
    close();
    onWatched();
}
