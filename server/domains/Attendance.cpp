// Attendance. The first contents information of each of the service's days moves the learner one day on in a cycle
// as long as the attendance table has days, pays that day's reward, earns the loyalty points of an attendance where
// the learner collects them, and has that answer alone set the attendance notice bit, so that the game shows the day
// once: the game never says it has. The last day of the cycle also opens a chest once: rubies drawn by the table's
// chances, and gold keys; the draw is the day's, the same for everyone. A chest that its day left unopened, as when the
// game closed before the attendance had shown, comes by mail with the next attendance.
// The attendance event of the home screen runs through a learner's first cycle: its days are those attendances.
// The first contents information of a week later than the last one the learner was told of says that a new week has
// begun, once; a learner's first week is not one. The weeks begin on Monday of the learner's own calendar, as the
// report card's do.

#include "protocol/Etc.h"
#include "protocol/Login.h"
#include "server/Router.h"
#include "server/Weeks.h"
#include "server/accounts/Chests.h"
#include "server/accounts/Items.h"
#include "server/accounts/Mails.h"
#include "server/accounts/QACommand.h"
#include "server/progress/QuestProgress.h"
#include "tables/ItemTable.h"
#include "tables/progress/AttendanceTable.h"

#include <array>

namespace Server {
namespace {

using namespace ThPacket::Etc;

constexpr Sql Tables = R"(
    CREATE TABLE attendance_cycles (
        learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
        cycle INTEGER NOT NULL,        -- how many cycles the learner has begun
        day INTEGER NOT NULL,          -- of the cycle, from 1
        last_day INTEGER NOT NULL,     -- of the service's calendar
        points INTEGER NOT NULL,       -- the loyalty points that the last attendance earned
        is_shown INTEGER NOT NULL,     -- whether an answer has told the game of it
        is_chest_open INTEGER NOT NULL -- whether the chest of this cycle's last day has been opened
    );
)";

constexpr Sql WeekTable = R"(
    CREATE TABLE week_notices (
        learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
        week INTEGER NOT NULL -- the last week that the game was told of, or the learner's first
    );
)";
/// A learner who came before the weeks were told of is no newcomer: the week of their last attendance counts as told.
/// It is the week of the last day that the records keep by the learner's own calendar, a sign-in's or a study's, as
/// the notice counts; the cycle keeps the service's day, which far from its zone may lie in another week.
void weeksSoFar(Database& db) {
    for (const auto& [learner, lastDay] : db.rows<qint64, qint64>(R"(
             SELECT learner_id, coalesce((SELECT max(day) FROM (SELECT day FROM attendance_days a
                                                                WHERE a.learner_id = c.learner_id
                                                                UNION ALL SELECT day FROM study_days s
                                                                WHERE s.learner_id = c.learner_id AND seconds > 0)),
                                         last_day)
             FROM attendance_cycles c)"))
        db.run("INSERT INTO week_notices VALUES (?, ?)", learner, Weeks::weekOf(QDate::fromJulianDay(lastDay)));
}

constexpr int PointsAnAttendance = 10;
constexpr int ChestGoldKeys = 5;
constexpr int EventDays = 7;
constexpr int ChestMailDays = 30;

struct Cycle {
    int cycle = 0;
    int day = 0;
    qint64 lastDay = 0;
    int points = 0;
    bool isShown = true;
    bool isChestOpen = false;
};

Cycle cycleOf(Call& call) {
    const auto row = call.db.row<int, int, qint64, int, bool, bool>(
        "SELECT cycle, day, last_day, points, is_shown, is_chest_open FROM attendance_cycles WHERE learner_id = ?",
        call.me().id);
    if (!row)
        return {};
    const auto& [cycle, day, lastDay, points, isShown, isChestOpen] = *row;
    return {cycle, day, lastDay, points, isShown, isChestOpen};
}

void save(Call& call, const Cycle& cycle) {
    call.db.run("REPLACE INTO attendance_cycles VALUES (?, ?, ?, ?, ?, ?, ?)", call.me().id, cycle.cycle, cycle.day,
                cycle.lastDay, cycle.points, cycle.isShown, cycle.isChestOpen);
}

int cycleLength() {
    return int(AttendanceTable::GetItemList().size());
}

/// The day draws the chest, so that everyone who opens one that day finds the same.
int drawnRubies(qint64 day) {
    const auto mixed = quint64(day) * 6364136223846793005ULL + 1442695040888963407ULL;
    float draw = float(mixed >> 40) / float(1 << 24);
    for (const auto& chest : AttendanceTable::treasureChestInfoList()) {
        draw -= chest->probability;
        if (draw < 0)
            return chest->rubyCount;
    }
    const auto& chests = AttendanceTable::treasureChestInfoList();
    return chests.isEmpty() ? 0 : chests.first()->rubyCount;
}

/// What the chest of the cycle's last day holds: its rubies, drawn as on that day, and the gold keys.
std::array<std::pair<int, int>, 2> chestOf(const Cycle& cycle) {
    return {std::pair(ItemTable::GetRubyItemIndex(), drawnRubies(cycle.lastDay)),
            std::pair(ItemTable::GetGoldKeyItemIndex(), ChestGoldKeys)};
}

/// Sends the chest of the cycle's last day when the learner never opened it.
void sendUnopenedChest(Call& call, const Cycle& cycle) {
    if (cycle.day != cycleLength() || cycle.isChestOpen)
        return;
    for (const auto& [item, count] : chestOf(cycle)) {
        if (count <= 0)
            continue;
        MailToSend mail{.to = call.me().id,
                        .type = MailType::Event,
                        .text = "mail_attendance_chest",
                        .itemIndex = item,
                        .itemCount = count,
                        .days = ChestMailDays};
        call.announce(mail);
    }
}

void attend(Call& call, Cycle& cycle) {
    sendUnopenedChest(call, cycle);
    cycle.day = cycle.day % cycleLength() + 1;
    if (cycle.day == 1)
        ++cycle.cycle;
    cycle.lastDay = Learner::rewardDay().toJulianDay();
    Learner& me = call.me();
    cycle.points = collectsLoyaltyPoints(me) ? PointsAnAttendance : 0;
    cycle.isShown = false;
    cycle.isChestOpen = false;
    if (const auto reward = AttendanceTable::GetAttendanceRewardItem(cycle.day))
        Items::give(call.db, me, reward->itemIndex, reward->itemCount);
    if (cycle.points == 0)
        return;
    LoyaltyPointsEarned earned{.before = me.vipPoints, .after = me.vipPoints + cycle.points};
    me.vipPoints = earned.after;
    call.announce(earned);
}

void addAttendance(Call& call, ThPacket::Login::ContentsInfoAck& info) {
    if (cycleLength() == 0)
        return;
    Cycle cycle = cycleOf(call);
    if (cycle.lastDay < Learner::rewardDay().toJulianDay())
        attend(call, cycle);
    info.attendanceCount = cycle.day;
    info.attendanceGainVIPPoint = cycle.isShown ? 0 : cycle.points;
    if (!cycle.isShown) {
        info.contentsNoticeFlag = *info.contentsNoticeFlag | (1 << int(ContentsNoticeFlag::AttendanceBonus));
        cycle.isShown = true;
        save(call, cycle);
    }
    if (cycle.cycle == 1)
        info.contentsNoticeFlag = *info.contentsNoticeFlag | (1 << int(ContentsNoticeFlag::AttendanceEvent));
}

/// The week is that of the learner's own day, as the report card's is. Asks first, so that a sign-in within a week
/// that has been told writes nothing.
void tellOfNewWeek(Call& call, ThPacket::Login::ContentsInfoAck& info) {
    const qint64 week = Weeks::weekOf(call.me().today());
    const auto told = call.db.value<qint64>("SELECT week FROM week_notices WHERE learner_id = ?", call.me().id);
    if (told && *told >= week)
        return;
    call.db.run("REPLACE INTO week_notices VALUES (?, ?)", call.me().id, week);
    if (told)
        info.contentsNoticeFlag = *info.contentsNoticeFlag | (1 << int(ContentsNoticeFlag::NewWeeklyStart));
}

/// The chest of the cycle's last day, once. Its items carry the new balances.
OpenTreasureChestAck openChest(Call& call, const OpenTreasureChestReq& request) {
    if (request.type != TreasureChestType::AttendanceBonus) {
        ChestOpening opening{.type = request.type};
        call.announce(opening); // the lab event's chest is paid by its own domain
        return {.itemList = opening.items};
    }
    Cycle cycle = cycleOf(call);
    if (cycle.day != cycleLength() || cycle.isChestOpen)
        return {.itemList = QList<UserItemInfoPtr>()};
    cycle.isChestOpen = true;
    save(call, cycle);
    for (const auto& [item, count] : chestOf(cycle))
        Items::give(call.db, call.me(), item, count);
    return {.itemList = Items::balances(call.db, call.me())};
}

/// The welcome week: its days are those of the first cycle, and the attendances so far count.
AttendanceEventInfoAck eventInfo(Call& call, const AttendanceEventInfoReq&) {
    const Cycle cycle = cycleOf(call);
    QList<BasicItemInfoPtr> days;
    for (int day = 1; day <= std::min(EventDays, cycleLength()); ++day) {
        const auto reward = AttendanceTable::GetAttendanceRewardItem(day);
        days.append(std::make_shared<BasicItemInfo>(
            BasicItemInfo{.itemIndex = reward->itemIndex, .itemCount = reward->itemCount}));
    }
    return {.itemList = days,
            .completeCount = cycle.cycle == 1 ? std::min(cycle.day, EventDays) : 0,
            .bannerImageUrl = QString(),
            .detailInfoUrl = QString()};
}

/// The testers' reset: the next contents information begins a new first cycle, as for a newcomer.
void runCommand(Call& call, QACommand& command) {
    if (command.take(u"ResetAttendance"))
        call.db.run("DELETE FROM attendance_cycles WHERE learner_id = ?", call.me().id);
}

} // namespace

void serveAttendance(Router& router) {
    router.tables("AttendanceRewards", {Tables, WeekTable, &weeksSoFar});
    router.when(&addAttendance);
    router.when(&tellOfNewWeek);
    router.when(&runCommand);
    router.on(&openChest, Router::Grants);
    router.on(&eventInfo);
}

} // namespace Server
