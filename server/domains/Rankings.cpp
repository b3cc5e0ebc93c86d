// Weekly rankings: the learners' scores of each kind this week, the best first, and where the learner stands.

#include "protocol/Answering.h"
#include "protocol/PackedWriter.h"
#include "protocol/Quiz.h"
#include "protocol/Ranking.h"
#include "server/Router.h"
#include "server/Weeks.h"
#include "server/progress/QuestProgress.h"
#include "server/progress/WeeklyBattles.h"
#include "server/progress/WeeklyGames.h"
#include "server/social/Society.h"

namespace Server {
namespace {

using namespace ThPacket::Ranking;
using ThPacket::Answering::AnsweringResultAck;

constexpr Sql Tables = R"(
    CREATE TABLE ranking_scores (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        kind INTEGER NOT NULL,
        week INTEGER NOT NULL,
        value INTEGER NOT NULL,
        sub_value INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (learner_id, kind, week)
    );
    CREATE TABLE ranking_weeks_seeded (
        week INTEGER PRIMARY KEY
    );
)";

constexpr Sql Passes = R"(
    CREATE TABLE ranking_passes (
        learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
        before_rank INTEGER NOT NULL,
        after_rank INTEGER NOT NULL,
        score INTEGER NOT NULL,
        other_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        other_score INTEGER NOT NULL
    );
)";

/// A week's places, the best first, read and counted without a pass over every week's scores.
constexpr Sql Places = "CREATE INDEX ranking_scores_by_place ON ranking_scores (kind, week, value, learner_id)";

/// The contest's tab once kept a copy of the contest's scores here (9 is the contest's kind); the tab reads the
/// contest itself now. Worlds that took this step once count it among theirs, so it stays.
constexpr Sql ContestsOwnScores = "DELETE FROM ranking_scores WHERE kind = 9";

/// The bit of a lesson's result that says the learner has passed someone in the week's ranking of friends.
constexpr int RankChangedBit = 1 << 0;

constexpr int TopCount = 100;

/// The contest's tab is not among them: its scores are the contest's own, seeded ones too.
constexpr std::array SeededKinds{RankingKind::LibraryFriendScore, RankingKind::LibraryFriendCombo,
                                 RankingKind::BattleScore,        RankingKind::OXQuiz,
                                 RankingKind::JumpQuiz,           RankingKind::ProficiencyTest};

using Weeks::thisWeek;

/// The seeded learners have scores each week, some of them tied; a learner with none is not ranked.
void seedWeek(Call& call, qint64 week) {
    // Asked first, so that a ranking of a seeded week reads beside the writers instead of waiting for their turn.
    if (call.db.exists("SELECT 1 FROM ranking_weeks_seeded WHERE week = ?", week))
        return;
    // A week first touched before the seeded learners are there is seeded when they are.
    const QList<LearnerId> seeded = call.db.column<LearnerId>("SELECT learner_id FROM society ORDER BY learner_id");
    if (seeded.isEmpty() || call.db.run("INSERT OR IGNORE INTO ranking_weeks_seeded VALUES (?)", week) == 0)
        return;
    for (const RankingKind kind : SeededKinds) {
        for (int place = 0; place < seeded.size(); ++place) {
            const int spread = int((seeded.at(place) * 37 + qint64(kind) * 11 + week) % 17);
            const int value = kind == RankingKind::LibraryFriendCombo ? 3 + spread : 100 + spread * 75;
            const int wins = kind == RankingKind::BattleScore ? spread / 2 : 0;
            call.db.run("INSERT OR IGNORE INTO ranking_scores VALUES (?, ?, ?, ?, ?)", seeded.at(place), kind, week,
                        value, wins);
        }
    }
}

/// Places that ties share, and after them the place counted over all: 1, 2, 2, 4. Where `circle` names anyone, only
/// their scores count.
int rankOf(Call& call, RankingKind kind, qint64 week, int value, const QList<LearnerId>& circle) {
    if (value <= 0)
        return 0;
    return 1 +
           *(circle.isEmpty()
                 ? call.db.value<int>("SELECT count(*) FROM ranking_scores WHERE kind = ? AND week = ? AND value > ?",
                                      kind, week, value)
                 : call.db.value<int>("SELECT count(*) FROM ranking_scores WHERE kind = ? AND week = ? AND value > ? "
                                      "AND learner_id IN (SELECT value FROM json_each(?))",
                                      kind, week, value, idsParameter(circle)));
}

/// The learner's friends and the learner.
QList<LearnerId> circleOf(Call& call) {
    const LearnerId me = call.me().id;
    return call.db.column<LearnerId>("SELECT friend_id FROM friends WHERE learner_id = ?", me) << me;
}

/// The week's lines of a ranking: the best of everyone, or every line of the circle placed among them.
QList<StandingLine> linesOf(Call& call, RankingKind kind, qint64 week, const QList<LearnerId>& circle) {
    const auto best =
        circle.isEmpty()
            ? call.db.rows<LearnerId, int, int>(
                  "SELECT learner_id, value, sub_value FROM ranking_scores WHERE kind = ? AND week = ? AND value > 0 "
                  "ORDER BY value DESC, learner_id LIMIT ?",
                  kind, week, TopCount)
            : call.db.rows<LearnerId, int, int>(
                  "SELECT learner_id, value, sub_value FROM ranking_scores WHERE kind = ? AND week = ? AND value > 0 "
                  "AND learner_id IN (SELECT value FROM json_each(?)) ORDER BY value DESC, learner_id",
                  kind, week, idsParameter(circle));
    QList<StandingLine> lines;
    for (const auto& [learner, value, wins] : best)
        appendPlaced(lines, learner, value, wins);
    return lines;
}

RankingAck_Bin ranking(Call& call, const RankingReq& request) {
    Society::meet(call);
    // The quests of checking the rankings lead to the menu's rankings, which ask for the first hundred on each tab; the
    // friends' ranking, asked of the learner's own circle, is another screen.
    if (request.range == RankingRange::Top100) {
        for (const QuestCompleteType kind :
             {QuestCompleteType::Guide_MenuRankingVisit, QuestCompleteType::SevenDays_MenuRankingVisit}) {
            QuestProgress visited{.kind = kind};
            call.announce(visited);
        }
    }
    const qint64 week = thisWeek();
    seedWeek(call, week);
    const LearnerId me = call.me().id;
    const bool isCircle = request.range == RankingRange::Memebers;
    const QList<LearnerId> circle = isCircle ? circleOf(call) : QList<LearnerId>{};

    QList<StandingLine> lines;
    StandingLine own{.learner = me};
    if (request.kind == RankingKind::QuizQuiz) {
        // The contest's week as the contest keeps it: the best of all, or every friend, placed among them.
        ContestStandings standings{.week = week, .learner = me, .circle = circle, .most = isCircle ? -1 : TopCount};
        call.announce(standings);
        lines = standings.lines;
        own = standings.own;
    } else {
        lines = linesOf(call, request.kind, week, circle);
        if (const auto mine = call.db.row<int, int>(
                "SELECT value, sub_value FROM ranking_scores WHERE learner_id = ? AND kind = ? AND week = ?", me,
                request.kind, week)) {
            const auto [value, wins] = *mine;
            own = {
                .learner = me, .score = value, .wins = wins, .rank = rankOf(call, request.kind, week, value, circle)};
        }
    }
    const auto itemOf = [&](const Learner& learner, const StandingLine& line) {
        return RankingItem{.rank = line.rank,
                           .value = line.score,
                           .subValue = line.wins,
                           .memberItem = Learners::memberItem(call, learner)};
    };
    QList<RankingItemPtr> items;
    for (const StandingLine& line : std::as_const(lines))
        items.append(std::make_shared<RankingItem>(itemOf(*call.learner(line.learner), line)));
    return {.count = int(items.size()),
            .rankingData = PackedWriter().put(items).bytes(),
            .myRanking = itemOf(call.me(), own)};
}

int scoreOf(Call& call, LearnerId learner, qint64 week) {
    return call.db
        .value<int>("SELECT value FROM ranking_scores WHERE learner_id = ? AND kind = ? AND week = ?", learner,
                    RankingKind::LibraryFriendScore, week)
        .value_or(0);
}

/// Adds to the learner's line of the week in a ranking that sums what the week brought.
void addToWeek(Call& call, RankingKind kind, qint64 week, int amount) {
    call.db.run(R"(INSERT INTO ranking_scores VALUES (?, ?, ?, ?, 0)
                   ON CONFLICT (learner_id, kind, week) DO UPDATE SET value = value + excluded.value)",
                call.me().id, kind, week, amount);
}

/// A lesson's score counts for the week, and its combo if it is the week's best. Passing a friend in the week's
/// score is kept for the result to show, when the learner wants to see it.
void addLesson(Call& call, AnsweringResultAck& result) {
    const qint64 week = thisWeek();
    seedWeek(call, week);
    const LearnerId me = call.me().id;
    const QList<LearnerId> circle = circleOf(call);
    const int before = scoreOf(call, me, week);
    const int beforeRank = rankOf(call, RankingKind::LibraryFriendScore, week, before, circle);
    addToWeek(call, RankingKind::LibraryFriendScore, week, std::max(0, int(result.takeAnsweringScore)));
    call.db.run(R"(INSERT INTO ranking_scores VALUES (?, ?, ?, ?, 0)
                   ON CONFLICT (learner_id, kind, week) DO UPDATE SET value = max(value, excluded.value))",
                me, RankingKind::LibraryFriendCombo, week, std::max(0, int(result.answerComboCount)));

    // A learner who has turned friend ranking changes off in the settings is not told of a pass.
    if (!call.me().options.has(UserOptionFlag::FriendRankChangePopup))
        return;
    const int after = scoreOf(call, me, week);
    // The friend passed last: the best of those whose score the learner had not reached and now has passed.
    const auto passed = call.db.row<LearnerId, int>(
        "SELECT learner_id, value FROM ranking_scores WHERE kind = ? AND week = ? AND learner_id != ? "
        "AND learner_id IN (SELECT value FROM json_each(?)) AND value > 0 AND value >= ? AND value < ? "
        "ORDER BY value DESC, learner_id LIMIT 1",
        RankingKind::LibraryFriendScore, week, me, idsParameter(circle), before, after);
    if (!passed)
        return;
    call.db.run("INSERT OR REPLACE INTO ranking_passes VALUES (?, ?, ?, ?, ?, ?)", me, beforeRank,
                rankOf(call, RankingKind::LibraryFriendScore, week, after, circle), after, std::get<0>(*passed),
                std::get<1>(*passed));
    result.scoreUpdatedInfoFlag = *result.scoreUpdatedInfoFlag | RankChangedBit;
}

/// The friend whom the learner's last lesson passed, if it passed one.
ChangedRoomScoreRankingAck lastPass(Call& call, const ChangedRoomScoreRankingReq&) {
    const auto row = call.db.row<int, int, int, LearnerId, int>(
        "SELECT before_rank, after_rank, score, other_id, other_score FROM ranking_passes WHERE learner_id = ?",
        call.me().id);
    if (!row)
        return {};
    const auto& [beforeRank, afterRank, score, otherId, otherScore] = *row;
    return {.myBeforeRank = beforeRank,
            .myAfterRank = afterRank,
            .myWeeklyRoomScore = score,
            .otherMemberItem = Learners::memberItem(call, *call.learner(otherId)),
            .otherWeeklyRoomScore = otherScore};
}

/// A passed exam's score counts for the week; the answer tells the week's total and where it stands.
void addExam(Call& call, ThPacket::Quiz::ProficiencyTestResultAck& result) {
    const qint64 week = thisWeek();
    seedWeek(call, week);
    const LearnerId me = call.me().id;
    if (result.takeRankingScore > 0)
        addToWeek(call, RankingKind::ProficiencyTest, week, int(result.takeRankingScore));
    const int total = call.db
                          .value<int>("SELECT value FROM ranking_scores WHERE learner_id = ? AND kind = ? AND week = ?",
                                      me, RankingKind::ProficiencyTest, week)
                          .value_or(0);
    result.totalRankingScore = total;
    result.rank = rankOf(call, RankingKind::ProficiencyTest, week, total, {});
}

/// A battle's result counted gives the learner's line of the week's battle ranking.
void addBattle(Call& call, BattleWeek& result) {
    const qint64 week = thisWeek();
    seedWeek(call, week);
    call.db.run(R"(INSERT INTO ranking_scores VALUES (?, ?, ?, ?, ?) ON CONFLICT (learner_id, kind, week)
                   DO UPDATE SET value = excluded.value, sub_value = excluded.sub_value)",
                call.me().id, RankingKind::BattleScore, week, result.score, result.wins);
}

/// Where a broken combo would stand among the week's best combos of the others; the learner's own best of the week,
/// which the revived combo may not reach, stands in front of nobody.
void placeCombo(Call& call, ComboPlace& place) {
    Society::meet(call);
    const qint64 week = thisWeek();
    seedWeek(call, week);
    place.rank =
        1 + *call.db.value<int>("SELECT count(*) FROM ranking_scores WHERE kind = ? AND week = ? AND value > ? "
                                "AND learner_id != ?",
                                RankingKind::LibraryFriendCombo, week, place.combo, call.me().id);
}

/// A unit game's try adds its score to the learner's week in that game's ranking.
void addUnitGame(Call& call, UnitGamePlayed& played) {
    const qint64 week = thisWeek();
    seedWeek(call, week);
    if (played.score > 0)
        addToWeek(call, played.game, week, played.score);
}

} // namespace

void serveRankings(Router& router) {
    router.tables("Rankings", {Tables, Passes, Places, ContestsOwnScores});
    router.on(&ranking, Router::Changes);
    router.when(&addLesson);
    router.on(&lastPass);
    router.when(&addExam);
    router.when(&addBattle);
    router.when(&placeCombo);
    router.when(&addUnitGame);
}

} // namespace Server
