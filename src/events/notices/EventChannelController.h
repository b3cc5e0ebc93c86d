#pragma once

#include "core/Callback.h"
#include "core/Port.h"

#include <QObject>

/// What home does on the channel's behalf.
class HomeEvents : public Port<HomeEvents> {
public:
    /// Whether home's card room waits for the learner to act.
    virtual bool isCardRoomWaiting() const { return false; }
    /// Asks for the friends' news that came while the learner was away, and queues it when there is some.
    virtual void offerFriendNews() {}
    /// Shows home's attendance-event button.
    virtual void showAttendanceEvent() {}
    /// Starts the guide of the seven-day plan's daily missions.
    virtual void startDailyMissionGuide() {}
    /// Opens the seven-day plan by itself, over the home that asks, once that home is quiet; `opened` hears that it
    /// did.
    virtual void openDailyPlan(bool /*enableGuide*/, const Callback<>& /*opened*/) {}
};

/// On each arrival at home, turns the server's notice bits into what the learner sees next: the friend news, the
/// weekly report, the day's attendance, the attendance event, a loyalty level, and the seven-day plan. Each bit that
/// has been acted on is cleared in the stored contents information, so that the next arrival does not act again.
namespace EventChannelController {

void InitNoticeEvent();
void ProcessEvent();

} // namespace EventChannelController
