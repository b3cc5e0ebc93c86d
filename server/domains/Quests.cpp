// Quests. Each quest counts what the learner did of its kind: a daily quest on the service's day, the others ever.
// A quest whose goal is reached waits for its claim; a claim pays the reward of that step once and moves the quest to
// its next step, or closes it after the last. Lessons, quizzes and exams are counted here as their domains announce
// them, and so are looks at the study record and the rankings, which their domains see asked; other visits to screens
// are what the game tells (UpdateQuestProgressValueNtf); a few kinds are read from the records that other domains keep
// (cards studied, days attended, level, what the avatar owns).

#include "protocol/Etc.h"
#include "protocol/Login.h"
#include "protocol/Quest.h"
#include "protocol/StudyBuilding.h"
#include "protocol/User.h"
#include "server/Router.h"
#include "server/accounts/Items.h"
#include "server/progress/Attendance.h"
#include "server/progress/QuestProgress.h"
#include "server/progress/QuestRewards.h"
#include "server/progress/UserCards.h"
#include "tables/ItemTable.h"
#include "tables/LevelUpTable.h"
#include "tables/progress/QuestTable.h"

namespace Server {
namespace {

using namespace ThPacket::Quest;
using Kind = QuestCompleteType;
using Quest = QuestTable::Quest;

constexpr Sql Tables = R"(
    CREATE TABLE quest_counts (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        kind INTEGER NOT NULL,
        day INTEGER NOT NULL, -- of the service's calendar
        count INTEGER NOT NULL,
        PRIMARY KEY (learner_id, kind, day)
    );
    CREATE TABLE quest_claims (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        quest_index INTEGER NOT NULL,
        day INTEGER NOT NULL, -- the day of a daily quest, 0 for the others
        claims INTEGER NOT NULL,
        PRIMARY KEY (learner_id, quest_index, day)
    );
)";

/// What only the game sees: the screens that the learner has visited.
constexpr std::array ToldByTheGame{
    Kind::Guide_MyCardVisit,           Kind::Guide_CardAutoPlayer,     Kind::Guide_ContentsOptionClick,
    Kind::Guide_SettingsFunctionClick, Kind::Guide_SettingsSoundClick, Kind::Guide_SettingsInquiryClick,
    Kind::Guide_OutsideFriendInvite,
};

/// What only the game sees of the seven-day plan's quests, for the plan to hear of.
constexpr std::array ToldForThePlan{
    Kind::SevenDays_CardAutoPlayer,
    Kind::SevenDays_VisitFAQ,
    Kind::SevenDays_VRStudyRoomChangeRule,
};

/// The quest types that the quest list shows.
constexpr std::array ListedTypes{QuestType::Guide, QuestType::Daily, QuestType::Achievement};

qint64 today() {
    return Learner::rewardDay().toJulianDay();
}

qint64 dayOf(const Quest& quest) {
    return quest.type == QuestType::Daily ? today() : 0;
}

int claimsOf(Call& call, const Quest& quest) {
    return call.db
        .value<int>("SELECT claims FROM quest_claims WHERE learner_id = ? AND quest_index = ? AND day = ?",
                    call.me().id, quest.index, dayOf(quest))
        .value_or(0);
}

int counted(Call& call, Kind kind, std::optional<qint64> day) {
    if (day)
        return call.db
            .value<int>("SELECT count FROM quest_counts WHERE learner_id = ? AND kind = ? AND day = ?", call.me().id,
                        kind, *day)
            .value_or(0);
    return *call.db.value<int>("SELECT coalesce(sum(count), 0) FROM quest_counts WHERE learner_id = ? AND kind = ?",
                               call.me().id, kind);
}

int ownedOf(Call& call, ItemKind kind) {
    const QList<UserItemInfoPtr> items = Items::all(call.db, call.me().id);
    return int(std::ranges::count_if(items, [kind](const UserItemInfoPtr& owned) {
        const ItemInfoPtr item = ItemTable::GetItem(owned->itemIndex);
        return item && owned->itemCount > 0 && item->ItemCategory() == ItemCategory::Parts &&
               (kind == ItemKind::None || item->ItemKind() == kind);
    }));
}

/// The run of days checked in that counts towards a goal: the run going on now, or the longest once it has reached the
/// goal, which keeps the goal's step due though the run has broken since.
int runTowards(Call& call, int goal) {
    const QList<QDate> days = Attendance::days(call);
    const int current = Attendance::currentRun(days, call.me().today());
    if (current >= goal)
        return current;
    const int longest = Attendance::longestRun(days);
    return longest >= goal ? longest : current;
}

/// How far the learner has come towards the quest's goals, of which the step's is `goal`.
int progressOf(Call& call, const Quest& quest, int goal) {
    const bool isDaily = quest.type == QuestType::Daily;
    switch (quest.completeType) {
    case Kind::Guide_CardCount:
    case Kind::Achieve_Learning_CardCollector: return UserCards::of(call).total();
    case Kind::Guide_MyInfoPhoto: return call.me().photoVersion > 0 ? 1 : 0;
    case Kind::Achieve_Learning_DailyObjective: return int(Attendance::goalDays(call).size());
    case Kind::Achieve_Etc_ContinuationAttendance: return runTowards(call, goal);
    case Kind::Achieve_Game_LevelUp: return LevelUpTable::GetLevel(call.me().exp);
    case Kind::Achieve_Etc_AvatarCollector: return ownedOf(call, ItemKind::None);
    case Kind::Achieve_Etc_WallpaperCollector:
        return int(std::ranges::count_if(Items::all(call.db, call.me().id), [](const UserItemInfoPtr& owned) {
            const ItemInfoPtr item = ItemTable::GetItem(owned->itemIndex);
            return item && owned->itemCount > 0 && item->ItemCategory() == ItemCategory::WallPaper;
        }));
    case Kind::Daily_DailyQuestComplete:
        return *call.db.value<int>("SELECT coalesce(sum(claims), 0) FROM quest_claims WHERE learner_id = ? AND day = ?",
                                   call.me().id, today());
    case Kind::Achieve_Game_QuestComplete:
        return *call.db.value<int>("SELECT coalesce(sum(claims), 0) FROM quest_claims WHERE learner_id = ?",
                                   call.me().id);
    default: return counted(call, quest.completeType, isDaily ? std::optional(today()) : std::nullopt);
    }
}

QuestInfo recordOf(Call& call, const Quest& quest) {
    const int steps = std::max(1, quest.GetCompleteValueCount());
    const int claims = claimsOf(call, quest);
    if (claims >= steps) {
        return {.questIndex = quest.index,
                .state = QuestState::Closed,
                .progressValue = quest.GetCompleteValue(steps),
                .repeatCount = qint8(steps),
                .newQuest = false};
    }
    const int step = claims + 1;
    const int goal = quest.GetCompleteValue(step);
    const int progress = progressOf(call, quest, goal);
    return {.questIndex = quest.index,
            .state = goal > 0 && progress >= goal ? QuestState::Reward : QuestState::InProgress,
            .progressValue = progress,
            .repeatCount = qint8(step),
            .newQuest = claims == 0 && progress == 0};
}

QList<QuestInfoPtr> listedRecords(Call& call) {
    QList<QuestInfoPtr> records;
    for (const QuestType type : ListedTypes) {
        for (const QuestTable::QuestPtr& quest : QuestTable::GetQuests(type, call.me().country))
            records.append(std::make_shared<QuestInfo>(recordOf(call, *quest)));
    }
    return records;
}

QuestTable::QuestPtr listedQuest(int index) {
    const QuestTable::QuestPtr quest = QuestTable::GetQuest(index);
    return quest && std::ranges::find(ListedTypes, quest->type) != ListedTypes.end() ? quest : nullptr;
}

/// The list's quests, and those of the events, which show them apart.
QuestTable::QuestPtr claimableQuest(int index) {
    const QuestTable::QuestPtr quest = QuestTable::GetQuest(index);
    return quest && quest->type == QuestType::Event ? quest : listedQuest(index);
}

QuestInfoAck questInfo(Call& call, const QuestInfoReq& request) {
    const QuestTable::QuestPtr quest = listedQuest(request.questIndex);
    if (!quest)
        return {};
    return {.questInfo = std::make_shared<QuestInfo>(recordOf(call, *quest))};
}

/// Pays the step's reward once. The answer gives the new balances, and the next step's record; a quest that cannot
/// be claimed is answered with its record as it stands, so that the game shows it.
QuestRewardAck claim(Call& call, const QuestRewardReq& request) {
    const QuestTable::QuestPtr quest = claimableQuest(request.questIndex);
    if (!quest)
        return {.questIndex = request.questIndex};
    const QuestInfo before = recordOf(call, *quest);
    if (before.state != QuestState::Reward)
        return {.questIndex = quest->index, .nextQuestInfo = std::make_shared<QuestInfo>(before)};

    call.db.run("INSERT INTO quest_claims VALUES (?, ?, ?, 1) ON CONFLICT DO UPDATE SET claims = claims + 1",
                call.me().id, quest->index, dayOf(*quest));
    QuestRewardAck ack{.questIndex = quest->index, .levelUp = false};
    if (const auto reward = quest->GetRewardInfo(before.repeatCount))
        ack.levelUp = payQuestReward(call, *reward);
    ack.rewardItems = Items::balances(call.db, call.me());
    if (const QuestInfo after = recordOf(call, *quest); after.state != QuestState::Closed)
        ack.nextQuestInfo = std::make_shared<QuestInfo>(after);
    call.announce(ack); // an event whose prize the claims win hears of each one paid
    return ack;
}

void count(Call& call, Kind kind, int amount) {
    if (amount > 0)
        call.db.run("INSERT INTO quest_counts VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET count = count + ?4",
                    call.me().id, kind, today(), amount);
}

void takeProgress(Call& call, QuestProgress& progress) {
    // The seven-day plan keeps what counts for its own quests, by the learner's day.
    if (!QuestTable::isSevenDaysKind(progress.kind))
        count(call, progress.kind, progress.amount);
}

void takeVisit(Call& call, const UpdateQuestProgressValueNtf& notice) {
    if (std::ranges::find(ToldByTheGame, *notice.type) != ToldByTheGame.end()) {
        count(call, notice.type, 1);
    } else if (std::ranges::find(ToldForThePlan, *notice.type) != ToldForThePlan.end()) {
        QuestProgress told{.kind = *notice.type};
        call.announce(told);
    }
}

void takeRename(Call& call, ThPacket::User::ChangeNicknameAck& ack) {
    if (ack.result == ThPacket::PacketResult::ChangeNickname::Success)
        count(call, Kind::Achieve_Hidden_ChangeNickname, 1);
}

void addToAccount(Call& call, ThPacket::Login::AccountDataAck& account) {
    account.questList = listedRecords(call);
}

/// Home shows the first guide quest not yet closed.
void addToBuilding(Call& call, ThPacket::StudyBuilding::BuildingInfoAck& building) {
    for (const QuestTable::QuestPtr& quest : QuestTable::GetQuests(QuestType::Guide, call.me().country)) {
        if (QuestInfo record = recordOf(call, *quest); record.state != QuestState::Closed) {
            building.guideQuestInfo = std::make_shared<QuestInfo>(record);
            return;
        }
    }
}

void addEventRecords(Call& call, EventQuestRecords& event) {
    for (const int index : event.questIndexes) {
        const QuestTable::QuestPtr quest = QuestTable::GetQuest(index);
        event.records.append(
            quest && quest->type == QuestType::Event ? std::make_shared<QuestInfo>(recordOf(call, *quest)) : nullptr);
    }
}

void addToChanges(Call& call, ThPacket::Etc::ChangedInfoAck& changes) {
    changes.questList = listedRecords(call);
}

} // namespace

void serveQuests(Router& router) {
    router.tables("Quests", {Tables});
    router.on(&questInfo);
    router.on(&claim, Router::Grants);
    router.on(&takeVisit, Router::Changes);
    router.ignore<NewQuestOpenNtf>();
    router.when(&takeProgress);
    router.when(&takeRename);
    router.when(&addToAccount);
    router.when(&addToBuilding);
    router.when(&addToChanges);
    router.when(&addEventRecords);
}

} // namespace Server
