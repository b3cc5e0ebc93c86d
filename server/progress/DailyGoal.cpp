#include "server/progress/DailyGoal.h"

#include "core/UtilApp.h"
#include "server/accounts/Items.h"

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

/// The days whose reward was paid, by the learner's own day, as study_days count. A learner who changes time zones
/// is paid for no day before the last paid one, so a day cannot be opened again; one ahead is paid early, and then
/// not again when it comes. (Older rows hold days of the service's calendar, at most a day off the learner's.)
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

qint32 withToday(Call& call, quint32 word) {
    Flags<UserInfoExFlag> flags{word};
    flags.set(UserInfoExFlag::CompletedDailyLearningReward, isRewardedToday(call));
    return qint32(flags.word);
}

int addTime(Call& call, int seconds) {
    Learner& me = call.me();
    const qint64 today = me.today().toJulianDay();
    const auto [soFar, wasReached] =
        call.db
            .row<int, bool>("SELECT seconds, is_rewarded FROM study_days WHERE learner_id = ? AND day = ?", me.id,
                            today)
            .value_or(std::tuple(0, false));
    const int total = std::min(SecondsADay, soFar + std::clamp(seconds, 0, SecondsADay));
    const int reward = CalcUtil::GetDailyGoalLearningReward(me.dailyGoalSeconds);
    const bool reaches = !wasReached && total >= me.dailyGoalSeconds && reward > 0;
    const bool pays =
        reaches && !call.db.exists("SELECT 1 FROM daily_goal_rewards WHERE learner_id = ? AND day >= ?", me.id, today);
    if (pays) {
        call.db.run("INSERT INTO daily_goal_rewards VALUES (?, ?)", me.id, today);
        Items::giveGoldKeys(me, reward);
    }
    saveToday(call, total, wasReached || reaches);
    return pays ? reward : 0;
}

void change(Call& call, int seconds) {
    call.me().dailyGoalSeconds = std::max(0, seconds);
    if (!isRewardedToday(call) && secondsToday(call) >= seconds)
        saveToday(call, 0, false);
}

} // namespace Server::DailyGoal
