#pragma once

#include "engine/Routine.h"
#include "ui/popup/PopupBase.h"

/// The desktop's rewarded ad: a countdown. Leaving before its end earns nothing.
class Popup_RewardedAd : public PopupBaseImpl, public SingletonPopupBase<Popup_RewardedAd> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int duration MEMBER m_duration NOTIFY changed)
    Q_PROPERTY(int secondsLeft MEMBER m_secondsLeft NOTIFY changed)
public:
    Routine play(int duration, Callback<> onWatched);
    bool holdsQueue() const override { return true; }

signals:
    void changed();

private:
    int m_duration = 1;
    int m_secondsLeft = 1;
};
