// One-to-one sentence battles. A learner has a greeting, a winning streak, wins and losses, a weekly score and the
// highest training robot open to them; the lobby state says whether they search, and an invitation waits for its
// friend's answer. A match holds its cards and, for each side, the total, the combo, the rage gauge and a queue of what
// the other side has done since its last poll: nothing is pushed, each client polls.
//
// Where no second learner plays, the server plays the other side from the training robot table's figures, on its own
// clock: a random search that finds nobody within a few seconds meets a robot in a seeded learner's name, and a seeded
// friend who is invited answers with a robot in theirs. The robot begins only once the opening has been played.
//
// Points are counted as the game counts them: a right answer scores ChunkPoint for each chunk, the rage bonus while the
// gauge is full, 10 more while a lasting-rage buff runs, and the combo from the second right answer in a row on. A full
// gauge empties AngryDurationTime + 1 seconds after it filled, as the game's gauge does.

#include "core/Random.h"
#include "core/StringExtension.h"
#include "core/WallClock.h"
#include "protocol/Battle.h"
#include "protocol/StudyBuilding.h"
#include "server/Router.h"
#include "server/Texts.h"
#include "server/accounts/Items.h"
#include "server/content/Courses.h"
#include "server/progress/Experience.h"
#include "server/progress/QuestProgress.h"
#include "server/progress/WeeklyBattles.h"
#include "server/social/Society.h"
#include "tables/CommonConfigTable.h"
#include "tables/ItemTable.h"
#include "tables/battle/BattleItemTable.h"
#include "tables/battle/BattleTrainingRobotTable.h"
#include "tables/battle/BattleWinningStreakTable.h"

namespace Server {
namespace {

using namespace ThPacket::Battle;
using BattleKind = BattleItemTable::Kind;

constexpr Sql Tables = R"(
    CREATE TABLE battle_players (
        learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
        greeting TEXT NOT NULL DEFAULT '',
        streak INTEGER NOT NULL DEFAULT 0,
        broken_streak INTEGER NOT NULL DEFAULT 0,
        wins INTEGER NOT NULL DEFAULT 0,
        losses INTEGER NOT NULL DEFAULT 0,
        week INTEGER NOT NULL DEFAULT 0,
        weekly_score INTEGER NOT NULL DEFAULT 0,
        unlock_robot INTEGER NOT NULL DEFAULT 1,
        searching INTEGER NOT NULL DEFAULT 0,
        search_since INTEGER NOT NULL DEFAULT 0,
        seen_at INTEGER NOT NULL DEFAULT 0,
        battle_id INTEGER
    );
    CREATE TABLE battles (
        id INTEGER PRIMARY KEY,
        kind INTEGER NOT NULL,
        course INTEGER NOT NULL,
        cards TEXT NOT NULL,
        robot INTEGER NOT NULL DEFAULT 0,
        started INTEGER NOT NULL DEFAULT 0,
        ended INTEGER NOT NULL DEFAULT 0,
        winner INTEGER NOT NULL DEFAULT -1,
        left_by INTEGER NOT NULL DEFAULT -1
    );
    CREATE TABLE battle_sides (
        battle_id INTEGER NOT NULL REFERENCES battles ON DELETE CASCADE,
        side INTEGER NOT NULL,
        learner_id INTEGER REFERENCES learners ON DELETE SET NULL,
        face_id INTEGER REFERENCES learners ON DELETE SET NULL,
        ready INTEGER NOT NULL DEFAULT 0,
        total INTEGER NOT NULL DEFAULT 0,
        combo INTEGER NOT NULL DEFAULT 0,
        rage INTEGER NOT NULL DEFAULT 0,
        rage_until INTEGER NOT NULL DEFAULT 0,
        lasting_rage_until INTEGER NOT NULL DEFAULT 0,
        answered INTEGER NOT NULL DEFAULT 0,
        next_move INTEGER NOT NULL DEFAULT 0,
        result_taken INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (battle_id, side)
    );
    CREATE TABLE battle_events (
        id INTEGER PRIMARY KEY,
        battle_id INTEGER NOT NULL REFERENCES battles ON DELETE CASCADE,
        to_side INTEGER NOT NULL,
        take INTEGER NOT NULL DEFAULT 0,
        angry_take INTEGER NOT NULL DEFAULT 0,
        item INTEGER NOT NULL DEFAULT 0,
        dropped INTEGER NOT NULL DEFAULT 0
    );
    CREATE TABLE battle_drops (
        battle_id INTEGER NOT NULL REFERENCES battles ON DELETE CASCADE,
        side INTEGER NOT NULL,
        item INTEGER NOT NULL
    );
    CREATE TABLE battle_invitations (
        inviter_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
        invitee_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        sent_at INTEGER NOT NULL,
        state INTEGER NOT NULL DEFAULT 0,
        shown INTEGER NOT NULL DEFAULT 0,
        told_inviter INTEGER NOT NULL DEFAULT 0
    );
)";

/// The treasure box of a won battle, drawn once: none yet while null.
constexpr Sql Rewards = "ALTER TABLE battle_sides ADD COLUMN reward_item INTEGER; "
                        "ALTER TABLE battle_sides ADD COLUMN reward_count INTEGER NOT NULL DEFAULT 0";

/// An invitation outlives the account of the friend it went to, who is null then, so that its inviter still hears of
/// it. An invitation that a newer one of its inviter replaced while its box was open waits in battle_withdrawals until
/// the invitee's next friend poll tells them.
constexpr Sql Withdrawals = R"(
    CREATE TABLE battle_invitations_kept (
        inviter_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
        invitee_id INTEGER REFERENCES learners ON DELETE SET NULL,
        sent_at INTEGER NOT NULL,
        state INTEGER NOT NULL DEFAULT 0,
        shown INTEGER NOT NULL DEFAULT 0,
        told_inviter INTEGER NOT NULL DEFAULT 0
    );
    INSERT INTO battle_invitations_kept SELECT inviter_id, invitee_id, sent_at, state, shown, told_inviter
        FROM battle_invitations;
    DROP TABLE battle_invitations;
    ALTER TABLE battle_invitations_kept RENAME TO battle_invitations;
    CREATE TABLE battle_withdrawals (
        invitee_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        inviter_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE
    );
)";

/// The friend's nickname as it was when the invitation went, for telling its inviter of it once the account is gone.
constexpr Sql InviteeNames = "ALTER TABLE battle_invitations ADD COLUMN invitee_nickname TEXT NOT NULL DEFAULT ''";

/// The places just behind a side's that it went past with no answer taken, which an answer that comes late may still
/// take. A battle stored before is read as having none missed: the places before its side's count as taken.
constexpr Sql Missed = "ALTER TABLE battle_sides ADD COLUMN missed INTEGER NOT NULL DEFAULT 0";

/// The battles won in the week of `week`, which the weekly score's week turns as well. A player stored before counts
/// none won this week so far.
constexpr Sql WeekWins = "ALTER TABLE battle_players ADD COLUMN week_wins INTEGER NOT NULL DEFAULT 0";

/// The first servers with battles made their tables without the side that left a battle, and some made the places
/// missed a count of passes: those worlds took the later steps with neither column. A battle kept then was left by
/// nobody and missed no place.
void addColumnsOfTheFirstBattles(Database& db) {
    if (!db.exists("SELECT 1 FROM pragma_table_info('battles') WHERE name = 'left_by'"))
        db.run("ALTER TABLE battles ADD COLUMN left_by INTEGER NOT NULL DEFAULT -1");
    if (!db.exists("SELECT 1 FROM pragma_table_info('battle_sides') WHERE name = 'missed'"))
        db.run("ALTER TABLE battle_sides ADD COLUMN missed INTEGER NOT NULL DEFAULT 0");
}

enum class Kind { Random, Friend, Training };
/// Cancelled by the inviter, who knows of it; Withdrawn by the server, which tells the inviter as a refusal.
enum class Invitation { Pending, Accepted, Refused, Cancelled, Withdrawn };
enum class Search { None, Random, Friend };

/// Milliseconds.
constexpr qint64 OpeningMs = 4550;
constexpr qint64 RobotAfterMs = 6000;
constexpr qint64 TimeLimitMs = 300'000;
constexpr qint64 OnlineMs = 10'000;
/// How long a side that has polled waits for the other's first poll before the battle is called off.
constexpr qint64 ReadyWaitMs = 10'000;
constexpr int CardsABattle = 10;
constexpr int LongestGreeting = 60;
constexpr int LastingRageBonus = 10;

// The figures that no table gives, this server's own choice. The rest come from the game constants (points, grades,
// the friend battle's share), the robot rows (experience, weekly score, reward odds) and the streak table.
/// Percent of right answers after which the server drops an item to the side that answered.
constexpr int DropChance = 10;
/// A lost battle earns this part of what a won one would: its grade's weekly score, a robot's experience.
constexpr int LossDivisor = 2;
/// The treasure box of the last band of a robot's reward odds holds this many rare items.
constexpr int BestRewardCount = 2;

qint64 nowMs() {
    return WallClock::utcNow().toMSecsSinceEpoch();
}

qint64 thisWeek() {
    constexpr qint64 ZoneSeconds = 9 * 3600;
    constexpr qint64 ThursdayToMonday = 3;
    return ((WallClock::unixSeconds() + ZoneSeconds) / 86400 + ThursdayToMonday) / 7;
}

const CommonConfigTable::BattleSection& rules() {
    return CommonConfigTable::Battle();
}

struct Player {
    QString greeting;
    int streak = 0;
    int brokenStreak = 0;
    int wins = 0;
    int losses = 0;
    int weeklyScore = 0;
    int weekWins = 0;
    int unlockRobot = 1;
    Search searching = Search::None;
    qint64 searchSince = 0;
    std::optional<qint64> battle;
};

Player playerOf(Call& call, LearnerId id) {
    // Asked first, so that a player's poll or look holds no other writer back.
    if (!call.db.exists("SELECT 1 FROM battle_players WHERE learner_id = ?", id))
        call.db.run("INSERT OR IGNORE INTO battle_players (learner_id, week) VALUES (?, ?)", id, thisWeek());
    const auto [greeting, streak, broken, wins, losses, week, weekly, weekWins, unlock, searching, since, battle] =
        *call.db.row<QString, int, int, int, int, qint64, int, int, int, int, qint64, std::optional<qint64>>(
            "SELECT greeting, streak, broken_streak, wins, losses, week, weekly_score, week_wins, unlock_robot, "
            "searching, search_since, battle_id FROM battle_players WHERE learner_id = ?",
            id);
    return {.greeting = greeting,
            .streak = streak,
            .brokenStreak = broken,
            .wins = wins,
            .losses = losses,
            .weeklyScore = week == thisWeek() ? weekly : 0,
            .weekWins = week == thisWeek() ? weekWins : 0,
            .unlockRobot = std::max(1, unlock),
            .searching = Search(searching),
            .searchSince = since,
            .battle = battle};
}

struct Side {
    int side = 0;
    std::optional<LearnerId> learner; ///< None for the server's robot.
    std::optional<LearnerId> face;    ///< Whose name and avatar the robot plays under.
    /// When the side first polled, or 0.
    qint64 readyAt = 0;
    int total = 0;
    int combo = 0;
    int rage = 0;
    qint64 rageUntil = 0;
    qint64 lastingRageUntil = 0;
    /// How far the side has come through the cards, in their order and round again: the place after the furthest
    /// one that it answered.
    int answered = 0;
    /// The places behind `answered` that went by with no answer taken: bit i for the place i + 1 behind it.
    int missed = 0;
    qint64 nextMove = 0;
    bool resultTaken = false;

    bool operator==(const Side&) const = default;
};

struct Match {
    qint64 id = 0;
    Kind kind{};
    ContentsType course{};
    QList<int> cards;
    int robot = 0;
    qint64 started = 0;
    bool ended = false;
    int winner = -1;
    /// The side that left the battle while it ran, or -1.
    int leftBy = -1;
    std::array<Side, 2> sides;

    bool operator==(const Match&) const = default;
};

std::optional<Match> matchOf(Call& call, qint64 id) {
    const auto row = call.db.row<int, int, QString, int, qint64, int, int, int>(
        "SELECT kind, course, cards, robot, started, ended, winner, left_by FROM battles WHERE id = ?", id);
    if (!row)
        return std::nullopt;
    const auto& [kind, course, cards, robot, started, ended, winner, leftBy] = *row;
    Match match{.id = id,
                .kind = Kind(kind),
                .course = ContentsType(course),
                .robot = robot,
                .started = started,
                .ended = ended != 0,
                .winner = winner,
                .leftBy = leftBy};
    for (const QString& card : cards.split(',', Qt::SkipEmptyParts))
        match.cards.append(card.toInt());
    for (const auto& [side, learner, face, ready, total, combo, rage, rageUntil, lasting, answered, missed, next,
                      taken] :
         call.db.rows<int, std::optional<LearnerId>, std::optional<LearnerId>, qint64, int, int, int, qint64, qint64,
                      int, int, qint64, int>("SELECT side, learner_id, face_id, ready, total, combo, rage, rage_until, "
                                             "lasting_rage_until, answered, missed, next_move, result_taken "
                                             "FROM battle_sides WHERE battle_id = ? ORDER BY side",
                                             id)) {
        if (side == 0 || side == 1)
            match.sides.at(side) = {side,      learner, face,     ready,  total, combo,     rage,
                                    rageUntil, lasting, answered, missed, next,  taken != 0};
    }
    return match;
}

void save(Call& call, const Match& match) {
    call.db.run("UPDATE battles SET started = ?, ended = ?, winner = ?, left_by = ? WHERE id = ?", match.started,
                match.ended ? 1 : 0, match.winner, match.leftBy, match.id);
    for (const Side& side : match.sides) {
        call.db.run("UPDATE battle_sides SET ready = ?, total = ?, combo = ?, rage = ?, rage_until = ?, "
                    "lasting_rage_until = ?, answered = ?, missed = ?, next_move = ?, result_taken = ? "
                    "WHERE battle_id = ? AND side = ?",
                    side.readyAt, side.total, side.combo, side.rage, side.rageUntil, side.lastingRageUntil,
                    side.answered, side.missed, side.nextMove, side.resultTaken ? 1 : 0, match.id, side.side);
    }
}

/// The learner's side of their battle, and the battle; none when they are in none.
std::optional<std::pair<Match, int>> myMatch(Call& call) {
    const Player player = playerOf(call, call.me().id);
    if (!player.battle)
        return std::nullopt;
    auto match = matchOf(call, *player.battle);
    if (!match)
        return std::nullopt;
    for (const Side& side : match->sides)
        if (side.learner == call.me().id)
            return std::pair{*match, side.side};
    return std::nullopt;
}

/// A course's cards for a battle: those with the chunk count that most of its cards have, so that both sides build
/// sentences of the same length, in a shuffled order.
QList<int> battleCards(Call& call, ContentsType course) {
    const Courses courses = Courses::of(call);
    const auto info = courses.find(course);
    const int count = info ? info->totalCardCount : 0;
    std::map<int, QList<int>> byChunks;
    for (int index = 1; index <= count; ++index)
        if (const auto card = courses.card(course, index); card && card->GetExampleCount(AnswerLevel::Level1) > 0)
            byChunks[card->GetExampleCount(AnswerLevel::Level1)].append(index);
    QList<int> cards;
    for (const auto& [chunks, indexes] : byChunks)
        if (indexes.size() > cards.size())
            cards = indexes;
    Random::shuffle(cards);
    return cards.mid(0, CardsABattle);
}

int chunksOf(Call& call, const Match& match, int cardIndex) {
    const auto card = Courses::of(call).card(match.course, cardIndex);
    return card ? card->GetExampleCount(AnswerLevel::Level1) : 0;
}

/// Whether the chunks put together are the card's sentence, one for each of its chunks in order. What the game says of
/// its own answer counts for nothing.
bool isRightAnswer(Call& call, const Match& match, int cardIndex, const QStringList& userAnswers) {
    const auto card = Courses::of(call).card(match.course, cardIndex);
    const auto* chunks = card ? card->GetExampleList(AnswerLevel::Level1) : nullptr;
    if (!chunks || chunks->isEmpty() || chunks->size() != userAnswers.size())
        return false;
    for (qsizetype at = 0; at < chunks->size(); ++at)
        if (StringExtension::ToExampleText(chunks->at(at).correctExample) !=
            StringExtension::ToExampleText(userAnswers.at(at)))
            return false;
    return true;
}

qint64 createMatch(Call& call, Kind kind, ContentsType course, int robot, std::array<Side, 2> sides) {
    QStringList cards;
    for (const int card : battleCards(call, course))
        cards.append(QString::number(card));
    call.db.run("INSERT INTO battles (kind, course, cards, robot) VALUES (?, ?, ?, ?)", int(kind), int(course),
                cards.join(','), robot);
    const qint64 id = call.db.lastRowId();
    for (const Side& side : sides) {
        call.db.run("INSERT INTO battle_sides (battle_id, side, learner_id, face_id) VALUES (?, ?, ?, ?)", id,
                    side.side, side.learner, side.face);
        if (side.learner)
            call.db.run("UPDATE battle_players SET battle_id = ?, searching = 0 WHERE learner_id = ?", id,
                        *side.learner);
    }
    return id;
}

/// Tells a side of something that happened. A robot's side has no one to read it, so it is told nothing: its events
/// would stay in the table for good.
void queue(Call& call, const Match& match, int toSide, int take, int angryTake, int item, int dropped) {
    if (!match.sides.at(toSide).learner)
        return;
    call.db.run("INSERT INTO battle_events (battle_id, to_side, take, angry_take, item, dropped) VALUES (?, ?, ?, ?, "
                "?, ?)",
                match.id, toSide, take, angryTake, item, dropped);
}

void expireRage(Side& side, qint64 now) {
    if (side.rage >= rules().AngryTotalPoint && side.rageUntil > 0 && now >= side.rageUntil) {
        side.rage = 0;
        side.rageUntil = 0;
    }
}

/// Raises the gauge by `points`; a gauge that fills starts the time after which it empties.
void addRage(Side& side, int points, qint64 now) {
    const int total = rules().AngryTotalPoint;
    if (side.rage >= total)
        return;
    side.rage = std::min(total, side.rage + points);
    if (side.rage >= total)
        side.rageUntil = now + (qint64(rules().AngryDurationTime) + 1) * 1000;
}

/// Scores one answer of a side and tells the other side. Gives the points taken.
int answer(Call& call, Match& match, Side& side, bool correct, int chunks, qint64 now) {
    expireRage(side, now);
    if (!correct) {
        side.combo = 0;
        return 0;
    }
    const int rageBefore = side.rage;
    addRage(side, rules().AngryTakePoint, now);
    ++side.combo;
    int take = rules().ChunkPoint * chunks;
    if (side.rage >= rules().AngryTotalPoint)
        take += rules().AngryBonusPoint;
    if (side.lastingRageUntil > now)
        take += LastingRageBonus;
    if (side.combo >= 2)
        take += side.combo;
    side.total += take;
    Side& other = match.sides.at(1 - side.side);
    queue(call, match, other.side, take, side.rage - rageBefore, 0, 0);
    if (side.learner && Random::range(0, 100) < DropChance) {
        const auto drops = BattleItemTable::normalItemList();
        if (!drops.isEmpty()) {
            const int row = Random::pick(drops)->index;
            call.db.run("INSERT INTO battle_drops VALUES (?, ?, ?)", match.id, side.side, row);
            queue(call, match, side.side, 0, 0, 0, row);
        }
    }
    if (side.total >= rules().CompletePoint && !match.ended) {
        match.ended = true;
        match.winner = side.side;
    }
    return take;
}

/// What an item does to the server's count of its user's side, and the notice that the other side gets of it. The other
/// side's game fills the user's gauge itself for a burst of rage, but adds no segment for a fast one: that segment is
/// told as an answer's is, or the two games would show the user's gauge apart, and the rage that it fills not at all.
void applyItem(Call& call, Match& match, Side& user, const BattleItemTable::Item& item, qint64 now) {
    const int rageBefore = user.rage;
    switch (item.kind) {
    case BattleKind::FastRage: addRage(user, 1, now); break;
    case BattleKind::BurstRage: addRage(user, rules().AngryTotalPoint, now); break;
    case BattleKind::RunningOfRage: user.lastingRageUntil = now + qint64(item.durationTime) * 1000; break;
    default: break;
    }
    const int angryTake = item.kind == BattleKind::FastRage ? user.rage - rageBefore : 0;
    queue(call, match, 1 - user.side, 0, angryTake, item.index, 0);
}

qint64 robotMoveMs(const BattleTrainingRobotTable::Robot& robot, int chunks) {
    return qint64(robot.exampleChoiceTime) * chunks + robot.additionalTime;
}

/// Plays the robot's side up to now: each card takes it the robot's time, and it is right by the robot's chance.
void playRobot(Call& call, Match& match, qint64 now) {
    const auto robot = BattleTrainingRobotTable::GetRobot(match.robot);
    if (!robot || match.started == 0 || match.cards.isEmpty())
        return;
    for (Side& side : match.sides) {
        if (side.learner)
            continue;
        if (side.nextMove == 0)
            side.nextMove = match.started + OpeningMs + robotMoveMs(*robot, chunksOf(call, match, match.cards[0]));
        while (!match.ended && side.nextMove <= now) {
            const int card = match.cards.at(side.answered % match.cards.size());
            const bool correct = Random::range(0, 100) < robot->correctAnswerChance;
            answer(call, match, side, correct, chunksOf(call, match, card), side.nextMove);
            ++side.answered;
            if (!match.ended && Random::range(0, 100) < robot->useItemChance) {
                const std::array rows{robot->attackItemA, robot->attackItemB, robot->buffItemA, robot->buffItemB};
                if (const auto item = BattleItemTable::GetItem(rows.at(Random::index(rows.size()))))
                    applyItem(call, match, side, *item, side.nextMove);
            }
            const int next = match.cards.at(side.answered % match.cards.size());
            side.nextMove += robotMoveMs(*robot, chunksOf(call, match, next));
        }
    }
}

/// Brings a battle up to now: the robot's answers, the gauges that empty, and the time limit.
void advance(Call& call, Match& match) {
    const qint64 now = nowMs();
    if (match.ended)
        return;
    playRobot(call, match, now);
    for (Side& side : match.sides)
        expireRage(side, now);
    if (!match.ended && match.started > 0 && now - match.started > TimeLimitMs) {
        match.ended = true;
        match.winner = -1;
    }
    // A side that never comes (its app closed, or it went back before its first poll) calls the battle off.
    if (!match.ended && match.started == 0) {
        const qint64 firstReady = std::max(match.sides[0].readyAt, match.sides[1].readyAt);
        if (firstReady > 0 && now - firstReady > ReadyWaitMs) {
            match.ended = true;
            match.winner = -1;
        }
    }
}

void leaveBattle(Call& call, LearnerId learner) {
    call.db.run("UPDATE battle_players SET battle_id = NULL, searching = 0 WHERE learner_id = ?", learner);
}

/// A seeded learner to lend a robot their name, other than the learner and those they are playing already.
std::optional<LearnerId> robotFace(Call& call) {
    Society::meet(call);
    const QList<LearnerId> seeded = call.db.column<LearnerId>(
        "SELECT learner_id FROM society WHERE learner_id != ? ORDER BY learner_id", call.me().id);
    if (seeded.isEmpty())
        return std::nullopt;
    return seeded.at(Random::index(seeded.size()));
}

int robotFor(const Player& player) {
    const int count = int(BattleTrainingRobotTable::robotList().size());
    return std::clamp(player.unlockRobot, 1, std::max(1, count));
}

void leave(Call& call);

/// The inviter's invitation, if it still waits, ends: Cancelled when the inviter ends it, Withdrawn when the server
/// does.
void endPending(Call& call, LearnerId inviter, Invitation ending = Invitation::Cancelled) {
    call.db.run("UPDATE battle_invitations SET state = ? WHERE inviter_id = ? AND state = ?", int(ending), inviter,
                int(Invitation::Pending));
}

/// Each box of an invitation that is open in the invitee's game goes: one that still waits is shown again later, any
/// other is done with. The invitation whose box takes their place, if any, keeps its own.
void reopenShown(Call& call, LearnerId invitee, std::optional<LearnerId> keptOpen = std::nullopt) {
    call.db.run("UPDATE battle_invitations SET shown = CASE WHEN state = ? THEN 0 ELSE 2 END "
                "WHERE invitee_id = ? AND shown = 1 AND inviter_id IS NOT ?",
                int(Invitation::Pending), invitee, keptOpen);
}

/// A battle that the learner is still in when they come into the lobby was left without a word, and is given up. So is
/// an invitation that still waits: no box waits for its answer in a lobby just entered (the game was closed while it
/// waited and has come back), nor for word of one that the server withdrew or that the friend accepted. An invitation
/// to the learner whose box was open is shown again, since that box went with the game; one taken back meanwhile went
/// with it, and is not told of.
BattleLobbyEnterAck enterLobby(Call& call, const BattleLobbyEnterReq&) {
    const LearnerId me = call.me().id;
    // A battle that is over and whose result was never asked for counts as it is left, and the lobby shows what it
    // has opened.
    Player player = playerOf(call, me);
    if (player.battle) {
        leave(call);
        player = playerOf(call, me);
    }
    endPending(call, me);
    call.db.run("UPDATE battle_invitations SET told_inviter = 1 WHERE inviter_id = ? AND state IN (?, ?)", me,
                int(Invitation::Withdrawn), int(Invitation::Accepted));
    reopenShown(call, me);
    call.db.run("DELETE FROM battle_withdrawals WHERE invitee_id = ?", me);
    call.db.run("UPDATE battle_players SET searching = 0, seen_at = ? WHERE learner_id = ?", nowMs(), call.me().id);
    return {.winningStreak = qint16(player.streak),
            .greetingMessage = player.greeting,
            .unlockRobotLevel = player.unlockRobot};
}

void exitLobby(Call& call, const BattleLobbyExitNtf&) {
    call.db.run("UPDATE battle_players SET searching = 0, seen_at = 0 WHERE learner_id = ?", call.me().id);
    endPending(call, call.me().id);
}

void startSearch(Call& call, const BattleLobbyStartNtf&) {
    const Player player = playerOf(call, call.me().id);
    if (player.battle)
        return;
    call.db.run("UPDATE battle_players SET searching = ?, search_since = ?, seen_at = ? WHERE learner_id = ?",
                int(Search::Random), nowMs(), nowMs(), call.me().id);
}

BattleLobbyStartCancelAck cancelSearch(Call& call, const BattleLobbyStartCancelReq&) {
    using Result = ThPacket::PacketResult::BattleLobbyStartCancel;
    if (playerOf(call, call.me().id).battle)
        return {.result = Result::AlreadyStart};
    call.db.run("UPDATE battle_players SET searching = 0 WHERE learner_id = ?", call.me().id);
    return {.result = Result::Success};
}

/// Pairs a searching learner with another who searches, or after a wait with a robot.
BattleLobbySyncUpdateAck lobbySync(Call& call, const BattleLobbySyncUpdateReq&) {
    const LearnerId me = call.me().id;
    const Player player = playerOf(call, me);
    call.db.run("UPDATE battle_players SET seen_at = ? WHERE learner_id = ?", nowMs(), me);
    if (player.battle)
        return {.myState = MyBattleLobbyState::MemberFinded};
    if (player.searching != Search::Random)
        return {.myState = MyBattleLobbyState::None};
    const auto other = call.db.value<LearnerId>(
        "SELECT learner_id FROM battle_players WHERE searching = ? AND learner_id != ? AND battle_id IS NULL "
        "AND seen_at >= ? ORDER BY search_since LIMIT 1",
        int(Search::Random), me, nowMs() - OnlineMs);
    if (other) {
        createMatch(call, Kind::Random, call.me().course, 0,
                    {Side{.side = 0, .learner = me}, Side{.side = 1, .learner = other}});
        return {.myState = MyBattleLobbyState::MemberFinded};
    }
    if (nowMs() - player.searchSince >= RobotAfterMs) {
        if (const auto face = robotFace(call)) {
            createMatch(call, Kind::Random, call.me().course, robotFor(player),
                        {Side{.side = 0, .learner = me}, Side{.side = 1, .face = face}});
            return {.myState = MyBattleLobbyState::MemberFinded};
        }
    }
    return {.myState = MyBattleLobbyState::MemberFinding};
}

BattleLobbyMatchingInfoAck matchingInfo(Call& call, const BattleLobbyMatchingInfoReq&) {
    const auto found = myMatch(call);
    if (!found)
        return {};
    const auto& [match, mine] = *found;
    const Side& other = match.sides.at(1 - mine);
    const auto whom = other.learner ? other.learner : other.face;
    Learner* opponent = whom ? call.learner(*whom) : nullptr;
    if (!opponent)
        return {};
    QString greeting = other.learner ? playerOf(call, *other.learner).greeting : Society::greetingOf(call, *opponent);
    return {.memberItem = Learners::memberItem(call, *opponent),
            .matchContentsType = match.course,
            .memberGreetingMessage = greeting};
}

void setGreeting(Call& call, const BattleMatchingOptionNtf& notice) {
    Texts::limit(*notice.greetingMessage, LongestGreeting);
    Texts::requireShowable(*notice.greetingMessage);
    playerOf(call, call.me().id);
    call.db.run("UPDATE battle_players SET greeting = ? WHERE learner_id = ?", *notice.greetingMessage, call.me().id);
}

void startTraining(Call& call, const BattleTrainingStartNtf& notice) {
    const Player player = playerOf(call, call.me().id);
    const int robot = notice.robotIndex;
    if (!BattleTrainingRobotTable::GetRobot(robot) || robot > player.unlockRobot)
        throw Refusal{};
    if (player.battle)
        leaveBattle(call, call.me().id);
    const ContentsType course = Courses::of(call).find(notice.contentsType) ? *notice.contentsType : call.me().course;
    createMatch(call, Kind::Training, course, robot, {Side{.side = 0, .learner = call.me().id}, Side{.side = 1}});
}

BattleInfoAck battleInfo(Call& call, const BattleInfoReq&) {
    const auto found = myMatch(call);
    if (!found)
        return {.cardList = QList<BasicCardInfoPtr>{}};
    return {.cardList = Courses::of(call).cardInfos(found->first.course, found->first.cards)};
}

/// The first poll of each side says that it is ready; the opening starts once both are.
BattleSyncUpdateAck battleSync(Call& call, const BattleSyncUpdateReq&) {
    auto found = myMatch(call);
    if (!found)
        return {};
    auto& [match, mine] = *found;
    const Match polled = match;
    Side& me = match.sides.at(mine);
    const qint64 now = nowMs();
    if (me.readyAt == 0)
        me.readyAt = now;
    for (Side& side : match.sides)
        if (!side.learner && side.readyAt == 0)
            side.readyAt = now;
    if (match.started == 0 && !match.ended && match.sides[0].readyAt > 0 && match.sides[1].readyAt > 0)
        match.started = now;
    advance(call, match);
    // A poll that finds nothing new writes nothing, and so holds no other writer back.
    if (match != polled)
        save(call, match);

    // An opponent who has left ends the battle as the clock would: there is nobody left to attack.
    const bool opponentLeft = match.leftBy >= 0 && match.leftBy != mine;
    BattleSyncUpdateAck ack{.bothReady = match.started > 0,
                            .drawGame = match.ended && (match.winner < 0 || opponentLeft),
                            .otherTakePoint = 0,
                            .otherTakeAngryPoint = 0,
                            .otherUseItemIndex = 0,
                            .dropItemIndex = 0};
    int take = 0;
    int angry = 0;
    int item = 0;
    int dropped = 0;
    QList<qint64> handled;
    for (const auto& [id, eventTake, eventAngry, eventItem, eventDrop] : call.db.rows<qint64, int, int, int, int>(
             "SELECT id, take, angry_take, item, dropped FROM battle_events WHERE battle_id = ? AND to_side = ? "
             "ORDER BY id",
             match.id, mine)) {
        // One item and one drop a poll; the others wait for the next one.
        if ((eventItem != 0 && item != 0) || (eventDrop != 0 && dropped != 0))
            continue;
        take += eventTake;
        angry += eventAngry;
        item = eventItem != 0 ? eventItem : item;
        dropped = eventDrop != 0 ? eventDrop : dropped;
        handled.append(id);
    }
    for (const qint64 id : handled)
        call.db.run("DELETE FROM battle_events WHERE id = ?", id);
    const Side& other = match.sides.at(1 - mine);
    ack.otherTakePoint = take;
    ack.otherTotalPoint = other.total;
    ack.otehrComboCount = other.combo;
    ack.otherTakeAngryPoint = angry;
    ack.otherTotalAngryPoint = other.rage;
    ack.otherUseItemIndex = item;
    ack.dropItemIndex = dropped;
    return ack;
}

/// How many places past the side's an answer may be for: those after answers lost on the way, which the game sends
/// again later. A pass needs none: the server moves the side on as the pass is used.
constexpr int AnswersAhead = 3;
/// How many places behind the side's an answer may be for, that of its last answer among them: one that failed and
/// comes again after the next one or two.
constexpr int AnswersBehind = 3;

/// How far behind and ahead of the side's place an answer that does not say its turn may be for, as from a game that
/// sends none. From the furthest place behind to the furthest ahead there are never more places than cards, so that
/// each card has one place there. A battle of few cards gives up looking far ahead before it gives up a late answer: it
/// looks one place back, then one ahead, then a second back, and what more its cards allow goes ahead, up to
/// AnswersAhead, and last to a third place back. With three cards or fewer such an answer sent again after the next one
/// meets its card's place in the next round; only the turn that the game sends tells the two apart.
std::pair<int, int> reachOf(const Match& match) {
    const int cards = int(match.cards.size());
    const int ahead = cards < 3 ? 0 : std::clamp(cards - 3, 1, AnswersAhead);
    return {std::min(cards - 1 - ahead, AnswersBehind), ahead};
}

/// Whether no answer has taken the place yet: one at or past the side's, or one behind it that went by with none.
bool isOpen(const Side& side, int place) {
    return place >= side.answered || (side.missed >> (side.answered - 1 - place) & 1) != 0;
}

/// The place of the card that an answer is for, one that no answer has taken yet. The game goes on without waiting
/// for an answer's reply and sends one that failed again later, so an answer may come after the next one, or never; a
/// pass skips a card without one. An answer whose turn holds its card is for that place alone, if it is no further off
/// than the places kept. One that says no turn, or one whose turn holds another card, is for the first place of its
/// card within `reachOf` the side's: a game that could not load some of the battle's cards, or was never sent them,
/// counts its turns over fewer cards than the battle has. None for an answer already taken or for a card further off,
/// which is scored no more.
std::optional<int> placeOf(const Match& match, const Side& side, const BattleAnsweringReq& request) {
    if (match.cards.isEmpty())
        return std::nullopt;
    const auto holds = [&](int place) { return match.cards.at(place % match.cards.size()) == *request.cardIndex; };
    const auto isFor = [&](int place) { return isOpen(side, place) && holds(place); };
    if (const std::optional<int> turn = request.turn.ifSet(); turn && *turn >= 0 && holds(*turn)) {
        const bool near = *turn >= side.answered - AnswersBehind && *turn <= side.answered + AnswersAhead;
        return near && isOpen(side, *turn) ? turn : std::nullopt;
    }
    const auto [behind, ahead] = reachOf(match);
    for (int place = std::max(0, side.answered - behind); place <= side.answered + ahead; ++place)
        if (isFor(place))
            return place;
    return std::nullopt;
}

/// Takes a place for the side's answer: one behind its own is no longer missed, and one at or past it moves the side
/// on past it, the places between missed.
void takePlace(Side& side, int place) {
    constexpr int Kept = (1 << AnswersBehind) - 1;
    if (place < side.answered) {
        side.missed &= ~(1 << (side.answered - 1 - place));
        return;
    }
    const int moved = place + 1 - side.answered;
    const int between = ((1 << (moved - 1)) - 1) << 1;
    side.missed = ((side.missed << moved) | between) & Kept;
    side.answered = place + 1;
}

/// A pass skips the side's card: its place goes by with no answer taken, and stays open for one that comes after all,
/// as from a game that was still grading the card when the pass came and so passed nothing.
void pass(Side& side) {
    takePlace(side, side.answered);
    side.missed |= 1;
}

BattleAnsweringAck battleAnswer(Call& call, const BattleAnsweringReq& request) {
    auto found = myMatch(call);
    if (!found)
        return {.takePoint = 0, .totalAngryPoint = 0, .totalPoint = 0};
    auto& [match, mine] = *found;
    Texts::limit(*request.userAnswers, 20);
    const Match polled = match;
    advance(call, match);
    Side& me = match.sides.at(mine);
    const int before = me.total;
    int take = 0;
    const std::optional<int> place = match.ended || match.started == 0 ? std::nullopt : placeOf(match, me, request);
    if (place) {
        takePlace(me, *place);
        const int chunks = chunksOf(call, match, request.cardIndex);
        const bool correct = isRightAnswer(call, match, request.cardIndex, request.userAnswers);
        take = answer(call, match, me, correct, chunks, nowMs());
    }
    if (match != polled)
        save(call, match);
    return {.takePoint = take, .totalAngryPoint = me.rage, .totalPoint = before};
}

BattleItemUseAck useItem(Call& call, const BattleItemUseReq& request) {
    using Result = ThPacket::PacketResult::BattleItemUse;
    auto found = myMatch(call);
    const auto item = BattleItemTable::GetItem(request.battleItemIndex);
    if (!found || !item)
        return {.result = Result::CoolTime, .useItemIndex = request.battleItemIndex, .isDropItem = false};
    auto& [match, mine] = *found;
    // Up to now first: a battle whose time ran out, or that the robot won, since the last poll takes no item.
    advance(call, match);
    save(call, match);
    if (match.ended || match.started == 0)
        return {.result = Result::CoolTime, .useItemIndex = request.battleItemIndex, .isDropItem = false};
    bool isDrop = false;
    if (const auto drop = call.db.value<qint64>(
            "SELECT rowid FROM battle_drops WHERE battle_id = ? AND side = ? AND item = ? LIMIT 1", match.id, mine,
            item->index)) {
        call.db.run("DELETE FROM battle_drops WHERE rowid = ?", *drop);
        isDrop = true;
    } else if (!Items::spend(call.db, call.me().id, item->itemIndex)) {
        return {.result = Result::CoolTime, .useItemIndex = request.battleItemIndex, .isDropItem = false};
    }
    const bool hits = Random::range(0, 100) < item->successRate;
    if (hits) {
        applyItem(call, match, match.sides.at(mine), *item, nowMs());
        if (item->kind == BattleKind::PassCard)
            pass(match.sides.at(mine));
        save(call, match);
    }
    return {.result = hits ? Result::Success : Result::Miss, .useItemIndex = item->index, .isDropItem = isDrop};
}

BattleResultGrade gradeOf(int total, int& score) {
    const int percent = rules().CompletePoint > 0 ? std::min(100, total * 100 / rules().CompletePoint) : 0;
    for (const auto& grade : rules().gradeInfoList) {
        if (percent >= grade.min && percent <= grade.max) {
            score = grade.score;
            return grade.grade;
        }
    }
    score = 0;
    return BattleResultGrade::F;
}

/// The robot whose figures a battle is worth: the one that played it, or for two learners the highest robot open to
/// the learner.
std::shared_ptr<const BattleTrainingRobotTable::Robot> robotOf(const Match& match, const Player& player) {
    const auto played = BattleTrainingRobotTable::GetRobot(match.robot);
    return played ? played : BattleTrainingRobotTable::GetRobot(robotFor(player));
}

/// A win's treasure box, drawn by the robot's reward odds: its bands, in order, hold a common item, a rare one and
/// BestRewardCount rare ones; a draw beyond the last band holds nothing. Gives the item and its count, or 0.
std::pair<int, int> drawReward(const BattleTrainingRobotTable::Robot* robot) {
    constexpr int Whole = 10'000; // the bands are running totals in hundredths of a percent
    if (!robot)
        return {0, 0};
    const int draw = Random::range(0, Whole);
    const auto band = std::ranges::find_if(robot->RewardItemRate, [draw](int upTo) { return draw < upTo; });
    const auto at = std::distance(robot->RewardItemRate.begin(), band);
    if (band == robot->RewardItemRate.end() || at > 2)
        return {0, 0};
    auto rows = at == 0 ? BattleItemTable::normalItemList() : BattleItemTable::rareItemList();
    rows.removeIf([](const auto& row) { return !row->resultTreasureBox; });
    if (rows.isEmpty())
        return {0, 0};
    return {Random::pick(rows)->itemIndex, at == 2 ? BestRewardCount : 1};
}

/// Counts an ended battle's result for one side, once: its record, streaks, weekly score, box and experience.
BattleResultAck settle(Call& call, Match& match, int mine) {
    Side& me = match.sides.at(mine);
    me.resultTaken = true;
    if (match.kind == Kind::Training) {
        QuestProgress trained{.kind = QuestCompleteType::SevenDays_BattleTrainingCount};
        call.announce(trained);
    }
    const bool won = match.winner == mine;
    const Side& other = match.sides.at(1 - mine);
    Player player = playerOf(call, call.me().id);
    const int otherStreak = other.learner ? playerOf(call, *other.learner).streak : 0;

    BattleResultAck ack{
        .winner = won, .itemIndex = 0, .itemCount = 0, .takeBonusScore = 0, .takeBonusExp = 0, .expDoubleEvent = false};
    int gradeScore = 0;
    ack.grade = gradeOf(me.total, gradeScore);
    const auto robot = robotOf(match, player);
    const int robotExp = robot ? int(robot->exp) : 0;
    int exp = won ? robotExp : robotExp / LossDivisor;
    int weekly = 0;
    if (match.kind == Kind::Random) {
        if (won) {
            ++player.wins;
            ++player.weekWins;
            ++player.streak;
            player.brokenStreak = 0;
            const auto streaks = BattleWinningStreakTable::winningStreakInfoMap();
            const int bonus = player.streak > BattleWinningStreakTable::MaxWinningStreak()
                                  ? BattleWinningStreakTable::MaxBonusPoint()
                                  : streaks.value(player.streak).bonusPoint;
            ack.takeBonusScore = qint16(bonus);
            weekly = gradeScore + bonus;
        } else {
            ++player.losses;
            player.brokenStreak = player.streak;
            player.streak = 0;
            weekly = gradeScore / LossDivisor;
        }
    } else if (match.kind == Kind::Friend) {
        weekly = int(float(gradeScore) * rules().FriendGradeScorePercent);
    } else if (robot) {
        weekly = won ? int(robot->score) : 0;
        const int robots = int(BattleTrainingRobotTable::robotList().size());
        if (won && match.robot == player.unlockRobot && player.unlockRobot < robots)
            ++player.unlockRobot;
    }
    player.weeklyScore += weekly;
    call.db.run("UPDATE battle_players SET streak = ?, broken_streak = ?, wins = ?, losses = ?, week = ?, "
                "weekly_score = ?, week_wins = ?, unlock_robot = ? WHERE learner_id = ?",
                player.streak, player.brokenStreak, player.wins, player.losses, thisWeek(), player.weeklyScore,
                player.weekWins, player.unlockRobot, call.me().id);
    if (won) {
        // Drawn once and kept on the side, so that the box holds the same whenever the result is asked for.
        auto kept = *call.db.row<std::optional<int>, int>(
            "SELECT reward_item, reward_count FROM battle_sides WHERE battle_id = ? AND side = ?", match.id, mine);
        if (!std::get<0>(kept)) {
            const auto [item, count] = drawReward(robot.get());
            call.db.run("UPDATE battle_sides SET reward_item = ?, reward_count = ? WHERE battle_id = ? AND side = ?",
                        item, count, match.id, mine);
            kept = {item, count};
        }
        const auto [item, count] = kept;
        if (*item > 0 && count > 0) {
            Items::give(call.db, call.me(), *item, count);
            ack.itemIndex = *item;
            ack.itemCount = quint8(count);
        }
    }
    ack.levelUp = Experience::add(call, exp);
    ack.userExp = call.me().exp;
    ack.takeUserExp = qint16(exp);
    ack.winCount = qint16(player.wins);
    ack.loseCount = qint16(player.losses);
    ack.winningStreak = qint16(won || match.kind != Kind::Random ? player.streak : player.brokenStreak);
    ack.otherWinningStreak = qint16(otherStreak);
    ack.takeGradeScore = qint16(gradeScore);
    ack.weeklyBattleScore = player.weeklyScore;
    save(call, match);
    BattleWeek week{.score = player.weeklyScore, .wins = player.weekWins};
    call.announce(week);
    return ack;
}

BattleResultAck battleResult(Call& call, const BattleResultReq&) {
    auto found = myMatch(call);
    if (!found)
        throw Refusal{};
    auto& [match, mine] = *found;
    advance(call, match);
    // A battle is won by its final attack, or by the other side leaving; until then, and after a draw, there is nothing
    // to count.
    if (!match.ended || match.winner < 0 || match.sides.at(mine).resultTaken)
        throw Refusal{};
    return settle(call, match, mine);
}

/// Leaving a battle that still runs gives it up: a random one counts as lost, and its streak is gone beyond revival.
/// One that is over counts as it ended. One left before its opening is called off, as when a side never comes: it is
/// nobody's win.
void leave(Call& call) {
    if (auto found = myMatch(call)) {
        auto& [match, mine] = *found;
        advance(call, match);
        if (match.ended) {
            // A result the learner never asked for (the game was closed during the final attack) still counts.
            if (match.winner >= 0 && !match.sides.at(mine).resultTaken)
                settle(call, match, mine);
            else
                save(call, match);
        } else {
            const bool wasRunning = match.started > 0;
            match.ended = true;
            match.winner = wasRunning ? 1 - mine : -1;
            match.leftBy = mine;
            match.sides.at(mine).resultTaken = true;
            save(call, match);
            if (wasRunning && match.kind == Kind::Random)
                call.db.run("UPDATE battle_players SET losses = losses + 1, streak = 0, broken_streak = 0 "
                            "WHERE learner_id = ?",
                            call.me().id);
        }
    }
    leaveBattle(call, call.me().id);
}

void exitResult(Call& call, const BattleResultExitNtf&) {
    leave(call);
}

void exitTraining(Call& call, const BattleTrainingExitNtf&) {
    leave(call);
}

BattleRevivalWinningStreakAck reviveStreak(Call& call, const BattleRevivalWinningStreakReq&) {
    Player player = playerOf(call, call.me().id);
    const int price = BattleWinningStreakTable::GetRevivalNeedGoldKey(player.brokenStreak);
    if (price > 0 && pay(call.me().goldKeys, price)) {
        call.db.run("UPDATE battle_players SET streak = broken_streak, broken_streak = 0 WHERE learner_id = ?",
                    call.me().id);
        player.streak = player.brokenStreak;
    }
    return {.goldKey = call.me().goldKeys, .winningStreak = qint16(player.streak)};
}

bool isOnline(Call& call, LearnerId id) {
    if (Society::mannerOf(call, id))
        return true;
    const auto seen = call.db.value<qint64>("SELECT seen_at FROM battle_players WHERE learner_id = ?", id);
    return seen && nowMs() - *seen <= OnlineMs;
}

/// An invitation stands while its inviter's game is heard from and the two are friends. One whose inviter was closed or
/// cut off while it waited (no withdrawal will come), or whose two have since parted or been parted by a block, or
/// whose friend's account is gone, is withdrawn by the server. Says whether it still stands.
bool stillStands(Call& call, LearnerId inviter, std::optional<LearnerId> invitee) {
    if (invitee && isOnline(call, inviter) && Society::areFriends(call, inviter, *invitee))
        return true;
    endPending(call, inviter, Invitation::Withdrawn);
    return false;
}

BattleOnlineFriendAck onlineFriends(Call& call, const BattleOnlineFriendReq&) {
    Society::meet(call);
    QList<MemberItemPtr> members;
    for (const LearnerId id : call.db.column<LearnerId>(
             "SELECT friend_id FROM friends WHERE learner_id = ? ORDER BY since DESC, friend_id", call.me().id)) {
        if (const Learner* friendOf = call.learner(id); friendOf && isOnline(call, id))
            members.append(Learners::memberItem(call, *friendOf));
    }
    return {.memberItems = members};
}

/// A friend whose box still shows the inviter's earlier invitation is told that it was withdrawn, since a new one
/// takes its place; unless the new one goes to them and shows anew.
void replaceInvitation(Call& call, std::optional<LearnerId> shownTo) {
    const LearnerId me = call.me().id;
    if (const auto earlier = call.db.row<std::optional<LearnerId>, int, int>(
            "SELECT invitee_id, state, shown FROM battle_invitations WHERE inviter_id = ?", me)) {
        const auto [whom, state, shown] = *earlier;
        if (whom && whom != shownTo && shown == 1 && state != int(Invitation::Accepted) &&
            state != int(Invitation::Refused))
            call.db.run("INSERT INTO battle_withdrawals (invitee_id, inviter_id) VALUES (?, ?)", *whom, me);
    }
}

/// Sends the inviter's invitation in place of any earlier one. One to a learner who is no friend, as one who has
/// unfriended or blocked the inviter or deleted their account while the list was open, reaches nobody: the inviter
/// hears at the next poll that it was refused, as from a friend who said no.
void invite(Call& call, const BattleFriendStartNtf& notice) {
    Society::meet(call);
    const Learner* friendOf = call.learner(*notice.userGUID);
    if (friendOf && friendOf->id == call.me().id)
        throw Refusal{};
    playerOf(call, call.me().id);
    call.db.run("UPDATE battle_players SET seen_at = ? WHERE learner_id = ?", nowMs(), call.me().id);
    const bool reaches = friendOf && Society::areFriends(call, call.me().id, friendOf->id);
    replaceInvitation(call, reaches ? std::optional(friendOf->id) : std::nullopt);
    call.db.run("INSERT OR REPLACE INTO battle_invitations (inviter_id, invitee_id, invitee_nickname, sent_at, state, "
                "shown) VALUES (?, ?, ?, ?, ?, ?)",
                call.me().id, friendOf ? std::optional(friendOf->id) : std::nullopt,
                friendOf ? friendOf->nickname : QString(), nowMs(),
                int(reaches ? Invitation::Pending : Invitation::Refused), reaches ? 0 : 2);
}

/// The friend may have said yes just before the inviter took the invitation back, and the battle that the yes made then
/// waits for a game that is not coming to it: the inviter leaves it, so that a search of theirs afterwards meets
/// whoever it meets, and the friend hears that the other side never came. Once the inviter's game has been told of the
/// yes it goes to that battle, and a taking back that comes after (one sent as the answer was on its way, or one sent
/// again late) leaves it be; so does one that the inviter's game has come to, as one begun, which is theirs to play.
void cancelInvitation(Call& call, const BattleFriendStartCancelNtf&) {
    const LearnerId me = call.me().id;
    endPending(call, me);
    const bool accepted = call.db.exists("SELECT 1 FROM battle_invitations WHERE inviter_id = ? AND state = ? AND "
                                         "told_inviter = 0",
                                         me, int(Invitation::Accepted));
    const auto found = myMatch(call);
    if (!found || !accepted)
        return;
    const auto& [match, mine] = *found;
    if (match.kind != Kind::Friend || match.started > 0 || match.sides.at(mine).readyAt > 0)
        return;
    leave(call);
    // Nor does a later poll for the invitation tell the inviter of the yes.
    call.db.run("UPDATE battle_invitations SET told_inviter = 1 WHERE inviter_id = ?", me);
}

/// Starts the battle of an accepted invitation, in the inviter's course. Where either side is in a battle already (met
/// at random meanwhile), the invitation is withdrawn instead, as one that no longer stands is: a battle that is on is
/// not to be left behind. Says whether the battle started.
bool acceptInvitation(Call& call, LearnerId inviter, LearnerId invitee, bool isRobot) {
    const Player host = playerOf(call, inviter);
    const bool inviteeBusy = playerOf(call, invitee).battle.has_value() && !isRobot;
    if (host.battle || inviteeBusy) {
        endPending(call, inviter, Invitation::Withdrawn);
        return false;
    }
    call.db.run("UPDATE battle_invitations SET state = ? WHERE inviter_id = ?", int(Invitation::Accepted), inviter);
    const ContentsType course = call.learner(inviter)->course;
    if (isRobot) {
        createMatch(call, Kind::Friend, course, robotFor(host),
                    {Side{.side = 0, .learner = inviter}, Side{.side = 1, .face = invitee}});
    } else {
        createMatch(call, Kind::Friend, course, 0,
                    {Side{.side = 0, .learner = inviter}, Side{.side = 1, .learner = invitee}});
    }
    return true;
}

void replyToInvitation(Call& call, const BattleFriendStartReplyNtf& notice) {
    const auto inviter = call.db.value<LearnerId>(
        "SELECT inviter_id FROM battle_invitations WHERE invitee_id = ? AND state = ? AND shown = 1 "
        "ORDER BY sent_at DESC LIMIT 1",
        call.me().id, int(Invitation::Pending));
    if (!inviter)
        return;
    if (!notice.accept) {
        call.db.run("UPDATE battle_invitations SET state = ? WHERE inviter_id = ?", int(Invitation::Refused), *inviter);
        return;
    }
    // A yes to an inviter who has gone, or to one who is no friend any more, would start a battle that should not be;
    // the next friend poll tells the learner the invitation was withdrawn instead.
    if (stillStands(call, *inviter, call.me().id))
        acceptInvitation(call, *inviter, call.me().id, false);
}

/// Tells each side of an invitation once what the other did. A seeded friend accepts after a few seconds, and a
/// robot plays in their name.
BattleFriendSyncUpdateAck friendSync(Call& call, const BattleFriendSyncUpdateReq&) {
    const LearnerId me = call.me().id;
    playerOf(call, me);
    call.db.run("UPDATE battle_players SET seen_at = ? WHERE learner_id = ?", nowMs(), me);
    const auto nicknameOf = [&call](std::optional<LearnerId> id) {
        const Learner* learner = id ? call.learner(*id) : nullptr;
        return learner ? learner->nickname : QString();
    };
    if (const auto sent = call.db.row<std::optional<LearnerId>, QString, qint64, int, int>(
            "SELECT invitee_id, invitee_nickname, sent_at, state, told_inviter FROM battle_invitations "
            "WHERE inviter_id = ?",
            me)) {
        auto [invitee, sentName, sentAt, state, told] = *sent;
        if (state == int(Invitation::Pending) && !stillStands(call, me, invitee))
            state = int(Invitation::Withdrawn);
        if (state == int(Invitation::Pending) && Society::mannerOf(call, *invitee) &&
            nowMs() - sentAt >= Society::AnswerSeconds * 1000LL) {
            state = int(acceptInvitation(call, me, *invitee, true) ? Invitation::Accepted : Invitation::Withdrawn);
        }
        if (!told && (state == int(Invitation::Accepted) || state == int(Invitation::Refused) ||
                      state == int(Invitation::Withdrawn))) {
            call.db.run("UPDATE battle_invitations SET told_inviter = 1 WHERE inviter_id = ?", me);
            const QString nickname = nicknameOf(invitee);
            return {.state = state == int(Invitation::Accepted) ? BattleFriendState::Accept : BattleFriendState::Refuse,
                    .friendNickname = nickname.isEmpty() ? sentName : nickname};
        }
    }
    if (const auto replaced = call.db.row<qint64, LearnerId>(
            "SELECT rowid, inviter_id FROM battle_withdrawals WHERE invitee_id = ? ORDER BY rowid LIMIT 1", me)) {
        const auto [row, inviter] = *replaced;
        call.db.run("DELETE FROM battle_withdrawals WHERE rowid = ?", row);
        return {.state = BattleFriendState::Cancel, .friendNickname = nicknameOf(inviter)};
    }
    // The newest invitation that still has something to tell: one withdrawn before it was shown has nothing, and
    // gives way to an older one.
    for (auto [inviter, state, shown] : call.db.rows<LearnerId, int, int>(
             "SELECT inviter_id, state, shown FROM battle_invitations WHERE invitee_id = ? "
             "AND (state = ? OR (state IN (?, ?) AND shown = 1)) ORDER BY sent_at DESC",
             me, int(Invitation::Pending), int(Invitation::Cancelled), int(Invitation::Withdrawn))) {
        if (state == int(Invitation::Pending) && !stillStands(call, inviter, me))
            state = int(Invitation::Withdrawn);
        if (state == int(Invitation::Pending)) {
            if (shown != 0)
                break; // its box is open
            call.db.run("UPDATE battle_invitations SET shown = 1 WHERE inviter_id = ?", inviter);
            // The game's box for it takes the place of any other, without a word; one that still waits for an answer
            // is shown again once this one has had its own.
            reopenShown(call, me, inviter);
            return {.state = BattleFriendState::Requset, .friendNickname = nicknameOf(inviter)};
        }
        if (shown == 1) {
            call.db.run("UPDATE battle_invitations SET shown = 2 WHERE inviter_id = ?", inviter);
            return {.state = BattleFriendState::Cancel, .friendNickname = nicknameOf(inviter)};
        }
    }
    return {.state = BattleFriendState::None};
}

/// The battle row opens once the learner has studied enough cards of the course.
void openBattleRow(Call& call, ThPacket::StudyBuilding::BuildingInfoAck& building) {
    constexpr int BattleRow = 1;
    const int studied = *call.db.value<int>("SELECT count(*) FROM user_cards WHERE learner_id = ? AND course = ?",
                                            call.me().id, int(call.me().course));
    if (studied >= rules().UnlockCardCount)
        building.buildingInfoExFlag = *building.buildingInfoExFlag | (1 << BattleRow);
}

} // namespace

void serveBattles(Router& router) {
    router.tables("Battles",
                  {Tables, Rewards, Withdrawals, InviteeNames, Missed, WeekWins, &addColumnsOfTheFirstBattles});
    router.when(&openBattleRow);
    router.on(&enterLobby, Router::Changes);
    router.on(&exitLobby, Router::Changes);
    router.on(&startSearch, Router::Changes);
    router.on(&cancelSearch, Router::Changes);
    router.on(&lobbySync, Router::Changes);
    router.on(&matchingInfo);
    router.on(&setGreeting, Router::Changes);
    router.on(&startTraining, Router::Changes);
    router.on(&battleInfo);
    router.on(&battleSync, Router::Changes);
    router.on(&battleAnswer, Router::Changes);
    router.on(&useItem, Router::Grants);
    router.on(&battleResult, Router::Grants);
    router.on(&exitResult, Router::Changes);
    router.on(&exitTraining, Router::Changes);
    router.on(&reviveStreak, Router::Grants);
    router.on(&onlineFriends);
    router.on(&invite, Router::Changes);
    router.on(&cancelInvitation, Router::Changes);
    router.on(&replyToInvitation, Router::Changes);
    router.on(&friendSync, Router::Changes);
}

} // namespace Server
