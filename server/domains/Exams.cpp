// The proficiency exam: the week's best score, and a passed exam's share of the week's ranking.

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

constexpr int TopScore = 100;

using Weeks::thisWeek;

int weeklyBest(Call& call) {
    return call.db.value<int>("SELECT best FROM exam_weeks WHERE learner_id = ? AND week = ?", call.me().id, thisWeek())
        .value_or(0);
}

ProficiencyTestInfoAck examInfo(Call& call, const ProficiencyTestInfoReq&) {
    return {.weeklyBestScore = weeklyBest(call)};
}

/// A failed exam is sent as 0. The rankings add the score to the learner's week and tell the standing.
ProficiencyTestResultAck examResult(Call& call, const ProficiencyTestResultReq& request) {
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

} // namespace

void serveExams(Router& router) {
    router.tables("Exams", {Tables});
    router.on(&examInfo);
    router.on(&examResult, Router::Grants);
}

} // namespace Server
