#include "server/progress/DailyGoal.h"

#include "core/UtilApp.h"

namespace Server::DailyGoal {
namespace {

constexpr Sql Tables = R"(
    CREATE TABLE study_days (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        day INTEGER NOT NULL,
        seconds INTEGER NOT NULL,
        is_rewarded INTEGER NOT NULL,
        PRIMARY KEY (learner_id, day)
    );
)";

constexpr int SecondsADay = 24 * 60 * 60;

void saveToday(Call& call, int seconds, bool isRewarded) {
    call.db.run("REPLACE INTO study_days VALUES (?, ?, ?, ?)", call.me().id, call.me().today().toJulianDay(), seconds,
                isRewarded);
}

} // namespace

void createTables(Database& db) {
    db.migrate("DailyGoal", {Tables});
}

int secondsToday(Call& call) {
    return call.db
        .value<int>("SELECT seconds FROM study_days WHERE learner_id = ? AND day = ?", call.me().id,
                    call.me().today().toJulianDay())
        .value_or(0);
}

bool isRewardedToday(Call& call) {
    return call.db.exists("SELECT 1 FROM study_days WHERE learner_id = ? AND day = ? AND is_rewarded", call.me().id,
                          call.me().today().toJulianDay());
}

int addTime(Call& call, int seconds) {
    const int total = std::min(SecondsADay, secondsToday(call) + std::clamp(seconds, 0, SecondsADay));
    const int reward = CalcUtil::GetDailyGoalLearningReward(call.me().dailyGoalSeconds);
    const bool wasRewarded = isRewardedToday(call);
    const bool earnsReward = !wasRewarded && total >= call.me().dailyGoalSeconds && reward > 0;
    if (earnsReward)
        call.me().goldKeys += reward;
    saveToday(call, total, wasRewarded || earnsReward);
    return total;
}

void change(Call& call, int seconds) {
    call.me().dailyGoalSeconds = std::max(0, seconds);
    if (!isRewardedToday(call) && secondsToday(call) >= seconds)
        saveToday(call, 0, false);
}

} // namespace Server::DailyGoal
