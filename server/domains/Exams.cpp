// The proficiency exam: the week's best score, and a passed exam's share of the week's ranking. The game asks for the
// week's best before each exam that it opens, which starts that exam; a result is taken for a started exam only, and
// once.

#include "protocol/Quiz.h"
#include "server/Router.h"
#include "server/Weeks.h"
#include "server/progress/QuestProgress.h"

namespace Server {
namespace {

using namespace ThPacket::Quiz;

constexpr Sql Tables = R"(
    CREATE TABLE exam_weeks (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        week INTEGER NOT NULL,
        best INTEGER NOT NULL,
        PRIMARY KEY (learner_id, week)
    );
)";

/// The learners whose exam has started and whose result has not come yet.
constexpr Sql Starts = R"(
    CREATE TABLE exam_starts (
        learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE
    );
)";

/// A learner signed in on two devices may take an exam on each, so each device's start is its own. An exam started
/// before may be handed in from the device used last only, or it would add a score for each device.
constexpr Sql StartsByDevice = R"(
    CREATE TABLE exam_device_starts (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        device_id TEXT NOT NULL, -- the hash that the sessions keep
        PRIMARY KEY (learner_id, device_id)
    );
    INSERT INTO exam_device_starts SELECT learner_id, device_id
        FROM exam_starts AS exam JOIN sessions USING (learner_id)
        WHERE sessions.id = (SELECT id FROM sessions WHERE learner_id = exam.learner_id
        ORDER BY last_used DESC, id DESC LIMIT 1);
    DROP TABLE exam_starts;
    ALTER TABLE exam_device_starts RENAME TO exam_starts;
)";

constexpr int TopScore = 100;

using Weeks::thisWeek;

int weeklyBest(Call& call) {
    return call.db.value<int>("SELECT best FROM exam_weeks WHERE learner_id = ? AND week = ?", call.me().id, thisWeek())
        .value_or(0);
}

ProficiencyTestInfoAck examInfo(Call& call, const ProficiencyTestInfoReq&) {
    // Asked first, so that asking again before the result holds no other writer back.
    const QString& device = call.session.deviceKey();
    if (!call.db.exists("SELECT 1 FROM exam_starts WHERE learner_id = ? AND device_id = ?", call.me().id, device))
        call.db.run("INSERT OR IGNORE INTO exam_starts VALUES (?, ?)", call.me().id, device);
    return {.weeklyBestScore = weeklyBest(call)};
}

/// A failed exam is sent as 0. The rankings add the score to the learner's week and tell the standing. A result without
/// an exam started on this device, or a second one for it, is refused.
ProficiencyTestResultAck examResult(Call& call, const ProficiencyTestResultReq& request) {
    if (call.db.run("DELETE FROM exam_starts WHERE learner_id = ? AND device_id = ?", call.me().id,
                    call.session.deviceKey()) == 0)
        throw Refusal{};
    const int score = std::clamp(*request.takeScore, 0, TopScore);
    call.db.run(R"(INSERT INTO exam_weeks VALUES (?, ?, ?)
                   ON CONFLICT (learner_id, week) DO UPDATE SET best = max(best, excluded.best))",
                call.me().id, thisWeek(), score);
    ProficiencyTestResultAck ack{.rank = 0, .takeRankingScore = score, .totalRankingScore = score};
    call.announce(ack);
    QuestProgress tried{.kind = QuestCompleteType::SevenDays_QELPT_Try};
    call.announce(tried);
    if (score > 0) {
        QuestProgress passed{.kind = QuestCompleteType::Achieve_Game_QELPT_pass};
        call.announce(passed);
    }
    return ack;
}

/// An exam started on a device whose session has ended is never handed in.
void dropEnded(Call& call, SessionsEnded& ended) {
    for (const EndedSession& session : ended.sessions)
        call.db.run("DELETE FROM exam_starts WHERE learner_id = ? AND device_id = ?", session.learnerId,
                    session.deviceKey);
}

} // namespace

void serveExams(Router& router) {
    router.tables("Exams", {Tables, Starts, StartsByDevice});
    router.when(&dropEnded);
    router.on(&examInfo, Router::Changes);
    router.on(&examResult, Router::Grants);
}

} // namespace Server
