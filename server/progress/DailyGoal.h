#pragma once

#include "server/Call.h"

/// The signed-in learner's study time of the day, and the reward for reaching the goal.
namespace Server::DailyGoal {

void createTables(Database& db);

int secondsToday(Call& call);
bool isRewardedToday(Call& call);
/// A word of the learner's flags, as the game is told it, with the bit of whether today's reward has been paid.
qint32 withToday(Call& call, quint32 flags);

/// Adds study time, and pays the day's reward when it reaches the goal, once a day of the learner's. Gives the gold
/// keys that it paid, 0 when it paid none.
int addTime(Call& call, int seconds);

/// Sets the goal. One that today's time would already reach starts the day's count anew.
void change(Call& call, int seconds);

} // namespace Server::DailyGoal
