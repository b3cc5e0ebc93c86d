// The weekly contest of the matched word quiz. Each week has its course (the learner's current one) and its input
// kind; a learner keeps a weekly score, wins and losses, the figures that the game measured (reaction time, typing
// speed, ability), today's tries and who beat them. Nobody plays live: a game's two opponents are simulated on the
// device from the figures that the start sends, and its result comes back here once.

#include "core/AppConfig.h"
#include "core/Random.h"
#include "protocol/Common.h"
#include "protocol/Quiz.h"
#include "protocol/StudyBuilding.h"
#include "server/Router.h"
#include "server/Texts.h"
#include "server/Weeks.h"
#include "server/progress/QuestProgress.h"
#include "server/progress/WeeklyGames.h"
#include "server/social/Society.h"

namespace Server {
namespace {

using namespace ThPacket::Quiz;

constexpr Sql Tables = R"(
    CREATE TABLE contest_scores (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        week INTEGER NOT NULL,
        score INTEGER NOT NULL,
        wins INTEGER NOT NULL DEFAULT 0,
        losses INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (learner_id, week)
    );
    CREATE TABLE contest_figures (
        learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
        reaction_time INTEGER NOT NULL,
        typing INTEGER NOT NULL,
        ability INTEGER NOT NULL,
        try_day INTEGER NOT NULL DEFAULT 0,
        tries INTEGER NOT NULL DEFAULT 0
    );
    CREATE TABLE contest_games (
        learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
        week INTEGER NOT NULL,
        first_opponent INTEGER REFERENCES learners ON DELETE SET NULL,
        second_opponent INTEGER REFERENCES learners ON DELETE SET NULL
    );
    CREATE TABLE contest_defeats (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        week INTEGER NOT NULL,
        winner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        PRIMARY KEY (learner_id, week, winner_id)
    );
    CREATE TABLE contest_weeks_seeded (
        week INTEGER PRIMARY KEY
    );
)";

/// A learner signed in on two devices may play a game on each, so each device's game is its own. A game begun before
/// may be finished on the device used last only, or it could be finished once on each device.
constexpr Sql GamesByDevice = R"(
    CREATE TABLE contest_device_games (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        device_id TEXT NOT NULL, -- the hash that the sessions keep
        week INTEGER NOT NULL,
        first_opponent INTEGER REFERENCES learners ON DELETE SET NULL,
        second_opponent INTEGER REFERENCES learners ON DELETE SET NULL,
        PRIMARY KEY (learner_id, device_id)
    );
    INSERT INTO contest_device_games SELECT learner_id, device_id, week, first_opponent, second_opponent
        FROM contest_games AS game JOIN sessions USING (learner_id)
        WHERE sessions.id = (SELECT id FROM sessions WHERE learner_id = game.learner_id
        ORDER BY last_used DESC, id DESC LIMIT 1);
    DROP TABLE contest_games;
    ALTER TABLE contest_device_games RENAME TO contest_games;
)";

/// The rankings read a week's standings, best first, among every week kept.
constexpr Sql WeekOrder = "CREATE INDEX contest_scores_by_week ON contest_scores (week, score DESC, learner_id)";

constexpr int Opponents = 2;
constexpr int StartingScore = 1000;
constexpr int Rounds = 6;
constexpr int MostRematches = 50;

/// The figures of a learner who has not played yet, those of the practice game.
constexpr int StartingReactionTime = 4000;
constexpr int StartingTyping = 75;
constexpr int StartingAbility = 70;
/// What a measured figure may be: milliseconds, and inputs a minute.
constexpr int LongestReactionTime = 60'000;
constexpr int FastestTyping = 1'000;

using Weeks::thisWeek;

qint64 dayNumber() {
    return Weeks::today();
}

/// The week's input kind: typing the missing word in even weeks, unscrambling the sentence in odd ones. Korean is not
/// typed on the game's keyboard, so the Korean edition always unscrambles.
InputType inputKindOf(qint64 week) {
    return week % 2 == 0 && !AppConfig::isKoreanEdition() ? InputType::Spelling : InputType::Unscramble;
}

/// The change of the weekly score for the game's place, 1 to 3. The one rule of the contest's score: a win gains 30
/// and a second place 10, a last place loses 20; the score never falls below 0.
int scoreChange(int place) {
    switch (place) {
    case 1: return 30;
    case 2: return 10;
    default: return -20;
    }
}

/// The seeded learners have scores and figures this week, so that a learner alone meets opponents and a ranking.
void seedWeek(Call& call, qint64 week) {
    Society::meet(call);
    if (call.db.exists("SELECT 1 FROM contest_weeks_seeded WHERE week = ?", week) ||
        call.db.run("INSERT OR IGNORE INTO contest_weeks_seeded VALUES (?)", week) == 0)
        return;
    const QList<LearnerId> seeded = call.db.column<LearnerId>("SELECT learner_id FROM society ORDER BY learner_id");
    for (const LearnerId id : seeded) {
        const int spread = int((id * 29 + week) % 13);
        call.db.run(
            "INSERT OR IGNORE INTO contest_scores (learner_id, week, score, wins, losses) VALUES (?, ?, ?, ?, ?)", id,
            week, 700 + spread * 120, spread / 3, spread % 4);
        call.db.run("INSERT OR IGNORE INTO contest_figures (learner_id, reaction_time, typing, ability) "
                    "VALUES (?, ?, ?, ?)",
                    id, 2500 + int(id * 53 % 1500), 70 + int(id * 7 % 40), 45 + int(id * 11 % 30));
    }
}

struct Week {
    int score = StartingScore;
    int wins = 0;
    int losses = 0;
    bool hasPlayed = false;
};

Week weekOf(Call& call, LearnerId learner, qint64 week) {
    const auto row = call.db.row<int, int, int>(
        "SELECT score, wins, losses FROM contest_scores WHERE learner_id = ? AND week = ?", learner, week);
    return row ? Week{std::get<0>(*row), std::get<1>(*row), std::get<2>(*row), true} : Week{};
}

struct Figures {
    int reactionTime = StartingReactionTime;
    int typing = StartingTyping;
    int ability = StartingAbility;
};

Figures figuresOf(Call& call, LearnerId learner) {
    const auto row = call.db.row<int, int, int>(
        "SELECT reaction_time, typing, ability FROM contest_figures WHERE learner_id = ?", learner);
    return row ? Figures{std::get<0>(*row), std::get<1>(*row), std::get<2>(*row)} : Figures{};
}

int triesToday(Call& call) {
    return call.db
        .value<int>("SELECT tries FROM contest_figures WHERE learner_id = ? AND try_day = ?", call.me().id, dayNumber())
        .value_or(0);
}

/// The place of a score in the week, which ties share: 1, and one more for each better score, of everyone's or, where
/// `circle` is set (a JSON array of ids), of theirs only.
int placeOf(Call& call, qint64 week, int score, const std::optional<QString>& circle = std::nullopt) {
    return 1 + *(circle ? call.db.value<int>("SELECT count(*) FROM contest_scores WHERE week = ? AND score > ? "
                                             "AND learner_id IN (SELECT value FROM json_each(?))",
                                             week, score, *circle)
                        : call.db.value<int>("SELECT count(*) FROM contest_scores WHERE week = ? AND score > ?", week,
                                             score));
}

/// 1 for the best score of the week; 0 for a learner who has not played this week.
int rankOf(Call& call, qint64 week) {
    const Week mine = weekOf(call, call.me().id, week);
    return mine.hasPlayed ? placeOf(call, week, mine.score) : 0;
}

QuizQuizMemberInfoPtr memberOf(Call& call, LearnerId id, qint64 week) {
    const Learner* learner = call.learner(id);
    if (!learner)
        return nullptr;
    const Figures figures = figuresOf(call, id);
    return std::make_shared<QuizQuizMemberInfo>(QuizQuizMemberInfo{.memberItem = Learners::memberItem(call, *learner),
                                                                   .weeklyScore = weekOf(call, id, week).score,
                                                                   .reactionTime = figures.reactionTime,
                                                                   .typing = figures.typing,
                                                                   .ability = figures.ability});
}

QuizQuizPrepareInfoAck prepare(Call& call, const QuizQuizPrepareInfoReq&) {
    const qint64 week = thisWeek();
    seedWeek(call, week);
    const Week mine = weekOf(call, call.me().id, week);
    const Figures figures = figuresOf(call, call.me().id);
    return {.thisWeekCourse = call.me().course,
            .thisWeekInputType = inputKindOf(week),
            .rank = rankOf(call, week),
            .weeklyScore = mine.score,
            .weeklyWinCount = mine.wins,
            .weeklyLoseCount = mine.losses,
            .reactionTime = figures.reactionTime,
            .typing = figures.typing,
            .ability = figures.ability,
            .todayTryCount = triesToday(call)};
}

/// Always two opponents: whoever the learner asked for a rematch with comes first, others of this week fill the
/// seats, and the seeded learners, who are always there, fill what is left. The game is kept, so that its result may
/// name only these two.
QuizQuizStartInfoAck start(Call& call, const QuizQuizStartInfoReq& request) {
    Texts::limit(*request.rematchUserList, Opponents);
    const qint64 week = thisWeek();
    seedWeek(call, week);
    const LearnerId me = call.me().id;
    QList<LearnerId> candidates;
    for (const QByteArray& guid : *request.rematchUserList) {
        if (const Learner* rival = call.learner(guid))
            candidates.append(rival->id);
    }
    QList<LearnerId> others =
        call.db.column<LearnerId>("SELECT learner_id FROM contest_scores WHERE week = ? AND learner_id != ?", week, me);
    Random::shuffle(others);
    candidates += others;
    candidates += call.db.column<LearnerId>("SELECT learner_id FROM society ORDER BY learner_id");

    QList<LearnerId> chosen;
    QuizQuizStartInfoAck ack;
    ack.memberInfos.edit();
    for (const LearnerId id : std::as_const(candidates)) {
        if (chosen.size() >= Opponents)
            break;
        if (id == me || chosen.contains(id))
            continue;
        if (const auto member = memberOf(call, id, week)) {
            chosen.append(id);
            ack.memberInfos.edit().append(member);
        }
    }
    call.db.run("INSERT INTO contest_figures (learner_id, reaction_time, typing, ability) VALUES (?, ?, ?, ?) "
                "ON CONFLICT DO NOTHING",
                me, StartingReactionTime, StartingTyping, StartingAbility);
    call.db.run("UPDATE contest_figures SET tries = CASE WHEN try_day = ? THEN tries + 1 ELSE 1 END, try_day = ? "
                "WHERE learner_id = ?",
                dayNumber(), dayNumber(), me);
    call.db.run("INSERT INTO contest_games VALUES (?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET week = excluded.week, "
                "first_opponent = excluded.first_opponent, second_opponent = excluded.second_opponent",
                me, call.session.deviceKey(), week, chosen.isEmpty() ? std::optional<LearnerId>() : chosen.at(0),
                chosen.size() > 1 ? std::optional<LearnerId>(chosen.at(1)) : std::nullopt);
    return ack;
}

/// The game's result counts once, for the week in which it began, and names only the game's own opponents, or one
/// whose account has gone since.
QuizQuizResultInfoAck finish(Call& call, const QuizQuizResultInfoReq& request) {
    Texts::limit(*request.correctCardList, Rounds);
    Texts::limit(*request.wrongCardList, Rounds);
    Texts::limit(*request.score, Opponents + 1);
    Learner& me = call.me();
    const auto game = call.db.row<qint64, std::optional<LearnerId>, std::optional<LearnerId>>(
        "SELECT week, first_opponent, second_opponent FROM contest_games WHERE learner_id = ? AND device_id = ?", me.id,
        call.session.deviceKey());
    if (!game)
        throw Refusal{};
    const qint64 week = std::get<0>(*game);
    const QList<std::optional<LearnerId>> opponents{std::get<1>(*game), std::get<2>(*game)};
    const auto idOf = [&](const QByteArray& guid) -> std::optional<LearnerId> {
        if (guid.isEmpty())
            return std::nullopt;
        if (guid == me.guid)
            return me.id;
        const Learner* rival = call.learner(guid);
        // An opponent who deleted their account during the game left their seat empty: their place is nobody's.
        if (!rival && opponents.contains(std::nullopt))
            return std::nullopt;
        if (!rival || !opponents.contains(std::optional(rival->id)))
            throw Refusal{};
        return rival->id;
    };
    const std::array places{idOf(*request.firstPlaceUserGUID), idOf(*request.secondPlaceUserGUID),
                            idOf(*request.thirdPlaceUserGUID)};
    const auto found = std::ranges::find(places, std::optional(me.id));
    const int place = found == places.end() ? 3 : int(found - places.begin()) + 1;

    const Week before = weekOf(call, me.id, week);
    const int score = std::max(0, before.score + scoreChange(place));
    call.db.run("INSERT INTO contest_scores (learner_id, week, score, wins, losses) VALUES (?, ?, ?, ?, ?) "
                "ON CONFLICT DO UPDATE SET score = excluded.score, wins = excluded.wins, losses = excluded.losses",
                me.id, week, score, before.wins + (place == 1 ? 1 : 0), before.losses + (place == 1 ? 0 : 1));
    for (int above = 0; above < place - 1; ++above) {
        if (places.at(above) && *places.at(above) != me.id)
            call.db.run("INSERT OR IGNORE INTO contest_defeats VALUES (?, ?, ?)", me.id, week, *places.at(above));
    }

    const int correct = int(request.correctCardList->size());
    const int answered = correct + int(request.wrongCardList->size());
    const Figures old = figuresOf(call, me.id);
    const int ability = answered > 0 ? (old.ability + correct * 100 / answered + 1) / 2 : old.ability;
    const int reactionTime = std::clamp(*request.reactionTime, 1, LongestReactionTime);
    const int typing = std::clamp(*request.typing, 1, FastestTyping);
    call.db.run("UPDATE contest_figures SET reaction_time = ?, typing = ?, ability = ? WHERE learner_id = ?",
                request.reactionTime.isSet() ? reactionTime : old.reactionTime,
                request.typing.isSet() ? typing : old.typing, ability, me.id);
    call.db.run("DELETE FROM contest_games WHERE learner_id = ? AND device_id = ?", me.id, call.session.deviceKey());
    QuestProgress played{.kind = QuestCompleteType::Daily_ChallengeQuiz};
    call.announce(played);
    QuestProgress tookPart{.kind = QuestCompleteType::SevenDays_TakePartInZentor};
    call.announce(tookPart);
    return {.rank = rankOf(call, week), .weeklyScore = score};
}

/// Those who beat the learner this week, to play again.
QuizQuizRematchListAck rematches(Call& call, const QuizQuizRematchListReq&) {
    const qint64 week = thisWeek();
    QuizQuizRematchListAck ack;
    ack.memberInfos.edit();
    for (const LearnerId id : call.db.column<LearnerId>(
             "SELECT winner_id FROM contest_defeats WHERE learner_id = ? AND week = ? ORDER BY rowid DESC LIMIT ?",
             call.me().id, week, MostRematches)) {
        if (const auto member = memberOf(call, id, week))
            ack.memberInfos.edit().append(member);
    }
    return ack;
}

/// Home's contest row names the week's course, the one that the contest plays.
void showWeekOnHome(Call& call, ThPacket::StudyBuilding::BuildingInfoAck& building) {
    building.quizQuizRoomInfo = std::make_shared<QuizQuizRoomInfo>(QuizQuizRoomInfo{.contentsType = call.me().course});
}

/// A game begun on a device whose session has ended is never finished.
void dropEnded(Call& call, SessionsEnded& ended) {
    for (const EndedSession& session : ended.sessions)
        call.db.run("DELETE FROM contest_games WHERE learner_id = ? AND device_id = ?", session.learnerId,
                    session.deviceKey);
}

/// The week's lines for the rankings' contest tab, placed as the contest places a learner. Only the lines shown are
/// read, and the learner's own place is counted.
void giveStandings(Call& call, ContestStandings& standings) {
    const qint64 week = standings.week;
    seedWeek(call, week);
    const std::optional<QString> circle =
        standings.circle.isEmpty() ? std::nullopt : std::optional(idsParameter(standings.circle));
    const auto best =
        circle ? call.db.rows<LearnerId, int, int>(
                     "SELECT learner_id, score, wins FROM contest_scores WHERE week = ? "
                     "AND learner_id IN (SELECT value FROM json_each(?)) ORDER BY score DESC, learner_id LIMIT ?",
                     week, *circle, standings.most)
               : call.db.rows<LearnerId, int, int>("SELECT learner_id, score, wins FROM contest_scores WHERE week = ? "
                                                   "ORDER BY score DESC, learner_id LIMIT ?",
                                                   week, standings.most);
    for (const auto& [learner, score, wins] : best)
        appendPlaced(standings.lines, learner, score, wins);

    const Week own = weekOf(call, standings.learner, week);
    standings.own = own.hasPlayed ? StandingLine{.learner = standings.learner,
                                                 .score = own.score,
                                                 .wins = own.wins,
                                                 .rank = placeOf(call, week, own.score, circle)}
                                  : StandingLine{.learner = standings.learner};
}

} // namespace

void serveContests(Router& router) {
    router.tables("Contests", {Tables, GamesByDevice, WeekOrder});
    router.when(&dropEnded);
    router.when(&showWeekOnHome);
    router.when(&giveStandings);
    router.on(&prepare);
    router.on(&start, Router::Changes);
    router.on(&finish, Router::Grants);
    router.on(&rematches);
}

} // namespace Server
