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

/// The reward is paid once a day of the service's calendar, which a learner who changes time zones cannot reopen;
/// study_days count by the learner's own day. A day that was rewarded before this table counts as paid.
constexpr Sql RewardTable = R"(
    CREATE TABLE daily_goal_rewards (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        day INTEGER NOT NULL,
        PRIMARY KEY (learner_id, day)
    );
    INSERT OR IGNORE INTO daily_goal_rewards SELECT learner_id, day FROM study_days WHERE is_rewarded;
)";

constexpr int SecondsADay = 24 * 60 * 60;

void saveToday(Call& call, int seconds, bool isRewarded) {
    call.db.run("REPLACE INTO study_days VALUES (?, ?, ?, ?)", call.me().id, call.me().today().toJulianDay(), seconds,
                isRewarded);
}

} // namespace

void createTables(Database& db) {
    db.migrate("DailyGoal", {Tables, RewardTable});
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
    Learner& me = call.me();
    const auto [soFar, wasReached] =
        call.db
            .row<int, bool>("SELECT seconds, is_rewarded FROM study_days WHERE learner_id = ? AND day = ?", me.id,
                            me.today().toJulianDay())
            .value_or(std::tuple(0, false));
    const int total = std::min(SecondsADay, soFar + std::clamp(seconds, 0, SecondsADay));
    const int reward = CalcUtil::GetDailyGoalLearningReward(me.dailyGoalSeconds);
    const bool reaches = !wasReached && total >= me.dailyGoalSeconds && reward > 0;
    const qint64 rewardDay = Learner::rewardDay().toJulianDay();
    if (reaches &&
        !call.db.exists("SELECT 1 FROM daily_goal_rewards WHERE learner_id = ? AND day = ?", me.id, rewardDay)) {
        call.db.run("INSERT INTO daily_goal_rewards VALUES (?, ?)", me.id, rewardDay);
        me.goldKeys += reward;
    }
    saveToday(call, total, wasReached || reaches);
    return total;
}

void change(Call& call, int seconds) {
    call.me().dailyGoalSeconds = std::max(0, seconds);
    if (!isRewardedToday(call) && secondsToday(call) >= seconds)
        saveToday(call, 0, false);
}

} // namespace Server::DailyGoal
