// The seven-day plan: a week of quests from the learner's first day, two or three a day, each closed by what the
// learner did from its day on to the plan's last. Every answer reckons the quests from the records of study and of the
// other domains; what no domain keeps (quizzes and exams tried, training battles, contests, visits to screens) the plan
// notes by the learner's day as it is announced, while the plan runs. Only a learner of the plan's trial is paid or
// told of a quest: a quest pays its reward at the first check after it closed, while the plan runs, and enough closed
// quests pay the plan's own reward; that check answers with the new totals, and tells of one closed quest at a time.
// The first sign-in after the plan's end pays, once, a learner of its trial for what closed after the last check, as a
// quest done late on the last day does. It also remembers which closed quests it has told the learner of, and whether
// it has told of the plan's end, which every learner is told of.

#include "core/ObjectIdUtil.h"
#include "core/WallClock.h"
#include "protocol/Login.h"
#include "protocol/Quest.h"
#include "protocol/StudyBuilding.h"
#include "server/Router.h"
#include "server/accounts/Items.h"
#include "server/accounts/Learner.h"
#include "server/accounts/TestGroups.h"
#include "server/content/Courses.h"
#include "server/progress/Attendance.h"
#include "server/progress/QuestProgress.h"
#include "server/progress/QuestRewards.h"
#include "server/progress/UserCards.h"
#include "tables/progress/QuestTable.h"

namespace Server {
namespace {

using namespace ThPacket::Quest;

constexpr int PlanDays = 7;
/// A garden wallpaper, for the plan's stars, one for each closed quest.
constexpr int RewardItem = 10200002;
/// The mark, among the payments, of the one made after the plan's end.
constexpr int EndPayment = -1;

constexpr Sql Tables = R"(
    CREATE TABLE seven_days_told (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        quest_index INTEGER NOT NULL,
        PRIMARY KEY (learner_id, quest_index)
    );
)";

constexpr Sql EndTold = R"(
    CREATE TABLE seven_days_end_told (
        learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE
    );
)";

constexpr Sql Done = R"(
    CREATE TABLE seven_days_done (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        kind INTEGER NOT NULL,
        day INTEGER NOT NULL, -- the learner's own day, as a Julian day
        count INTEGER NOT NULL,
        PRIMARY KEY (learner_id, kind, day)
    );
)";

constexpr Sql Paid = R"(
    CREATE TABLE seven_days_paid (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        quest_index INTEGER NOT NULL, -- 0 for the plan's own reward, -1 for what is paid after its end
        PRIMARY KEY (learner_id, quest_index)
    );
)";

/// The course that the plan began in, where the learner was when it was first looked at. The plan stays that
/// course's, whichever course the learner goes on to.
constexpr Sql StartCourse = R"(
    CREATE TABLE seven_days_course (
        learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
        course INTEGER NOT NULL
    );
)";

/// A quest's day of the plan is its index's tens digit: 5011 and 5012 belong to day 1.
int dayOfQuest(const QuestTable::Quest& quest) {
    return quest.index / 10 % 10;
}

/// What the learner has done, from which a quest is judged: only what falls within the plan's days counts.
class Record {
public:
    Record(Call& call, QDate lastDay)
        : m_call(call),
          m_lastDay(lastDay),
          m_goalDays(Attendance::goalDays(call)),
          m_cards(UserCards::of(call).all()) {}

    /// Whether the quest was done on `from` or later, by the plan's last day.
    bool hasDone(const QuestTable::Quest& quest, QDate from) const {
        const int target = std::max(1, quest.GetCompleteValue(1));
        const auto within = [&](QDate day) { return day >= from && day <= m_lastDay; };
        switch (quest.completeType) {
        case QuestCompleteType::SevenDays_LearningObjectiveComplete: return std::ranges::any_of(m_goalDays, within);
        case QuestCompleteType::SevenDays_ReviewRoomVisit:
        case QuestCompleteType::SevenDays_ReviewCardCount: return reviewedWithin(within) >= target;
        case QuestCompleteType::SevenDays_VisitMyInfo:
            return m_call.db.exists("SELECT 1 FROM own_profile_days WHERE learner_id = ? AND day BETWEEN ? AND ?",
                                    me().id, from.toJulianDay(), m_lastDay.toJulianDay());
        case QuestCompleteType::SevenDays_FriendRoomMake: return roomsMadeWithin(within) >= target;
        case QuestCompleteType::SevenDays_StudyGroupJoin: return hasJoinedAGroupWithin(within);
        default: return notedWithin(quest.completeType, from) >= target;
        }
    }

private:
    const Learner& me() const { return m_call.me(); }

    int notedWithin(QuestCompleteType kind, QDate from) const {
        return *m_call.db.value<int>("SELECT coalesce(sum(count), 0) FROM seven_days_done WHERE learner_id = ? "
                                     "AND kind = ? AND day BETWEEN ? AND ?",
                                     me().id, kind, from.toJulianDay(), m_lastDay.toJulianDay());
    }

    /// The group that the learner belongs to now, joined or founded: a leader's admission counts too.
    bool hasJoinedAGroupWithin(const auto& within) const {
        const std::optional<qint64> joined =
            m_call.db.value<qint64>("SELECT joined_at FROM study_group_members WHERE learner_id = ?", me().id);
        return joined && within(me().dayOf(QDateTime::fromSecsSinceEpoch(*joined, Qt::UTC)));
    }

    int reviewedWithin(const auto& within) const {
        return int(std::ranges::count_if(m_cards, [&](const CardRecord& card) {
            return card.attributes.has(CardAttributeFlag::Review1) && within(me().dayOf(card.lastStudied));
        }));
    }

    /// The rooms that the learner opened with a friend; those with the game's own friends are there from the start.
    int roomsMadeWithin(const auto& within) const {
        const QList<QByteArray> rooms =
            m_call.db.column<QByteArray>("SELECT guid FROM friend_rooms WHERE learner_id = ? AND friend_id NOT IN "
                                         "(SELECT learner_id FROM computer_friends)",
                                         me().id);
        return int(std::ranges::count_if(
            rooms, [&](const QByteArray& room) { return within(me().dayOf(ObjectIdUtil::GetCreationTime(room))); }));
    }

    Call& m_call;
    QDate m_lastDay;
    QList<QDate> m_goalDays;
    QList<CardRecord> m_cards;
};

/// Whether a quest of the plan's days so far has closed: done on its own day or since.
bool isClosed(const Record& record, const QuestTable::Quest& quest, QDate firstDay, int currentDay) {
    const int day = dayOfQuest(quest);
    return day >= 1 && day <= currentDay && record.hasDone(quest, firstDay.addDays(day - 1));
}

/// The plan's kind of quest that what another domain announces counts for, if any.
std::optional<QuestCompleteType> planKindOf(QuestCompleteType announced) {
    using enum QuestCompleteType;
    switch (announced) {
    case Daily_FriendTurnCount: return SevenDays_FriendTurnCount;
    case Achieve_Game_OXQuiz:
    case Achieve_Game_JumpQuiz: return SevenDays_TryQuiz;
    case SevenDays_TryQuiz:
    case SevenDays_BattleTrainingCount:
    case SevenDays_TakePartInZentor:
    case SevenDays_QELPT_Try:
    case SevenDays_MenuRankingVisit:
    case SevenDays_VisitCourseList:
    case SevenDays_CardAutoPlayer:
    case SevenDays_VisitFAQ:
    case SevenDays_VRStudyRoomChangeRule: return announced;
    default: return std::nullopt;
    }
}

QDate firstDayOf(const Learner& learner) {
    return learner.dayOf(ObjectIdUtil::GetCreationTime(learner.guid));
}

/// The learner's day of the plan, 1 on the first.
int planDayOf(const Learner& learner) {
    return int(firstDayOf(learner).daysTo(learner.today())) + 1;
}

/// The plan runs through the learner's first seven days.
bool planRuns(const Learner& learner) {
    return planDayOf(learner) <= PlanDays;
}

/// The course that the plan began in: the learner's course now, the first time that it is asked while the plan runs
/// once the first run is over, in which the learner picks a course.
ContentsType startCourseOf(Call& call) {
    const Learner& me = call.me();
    // Asked first, so that every later look stays a read.
    if (const auto kept =
            call.db.value<ContentsType>("SELECT course FROM seven_days_course WHERE learner_id = ?", me.id))
        return *kept;
    if (planRuns(me) && me.flags.has(UserInfoExFlag::TutorialFinished) && Courses::of(call).find(me.course))
        call.db.run("INSERT OR IGNORE INTO seven_days_course VALUES (?, ?)", me.id, me.course);
    return me.course;
}

/// The plan of the course that it began in: the basic one, or the challenge one for a challenge course.
CourseType planOf(Call& call) {
    const auto course = Courses::of(call).find(startCourseOf(call));
    return course && course->IsChallengeCourse ? CourseType::Challenge : CourseType::Basic;
}

Record recordOf(Call& call) {
    return Record(call, firstDayOf(call.me()).addDays(PlanDays - 1));
}

/// A record of one of the plan's quests in that state.
QuestInfoPtr infoOf(int questIndex, QuestState state) {
    return std::make_shared<QuestInfo>(QuestInfo{.questIndex = questIndex,
                                                 .state = state,
                                                 .progressValue = state == QuestState::Closed,
                                                 .repeatCount = 1,
                                                 .newQuest = false});
}

/// Notes what counts for one of the plan's quests on the learner's day, while the plan runs.
void note(Call& call, QuestProgress& progress) {
    const std::optional<QuestCompleteType> kind = planKindOf(progress.kind);
    if (!kind || progress.amount <= 0 || !planRuns(call.me()))
        return;
    call.db.run("INSERT INTO seven_days_done VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET count = count + ?4",
                call.me().id, *kind, call.me().today().toJulianDay(), progress.amount);
}

/// While the plan runs, home shows it.
void showOnHome(Call& call, ThPacket::StudyBuilding::BuildingInfoAck& info) {
    if (planRuns(call.me()))
        info.sevenDaysPlanInfo =
            std::make_shared<SevenDaysPlanInfo>(SevenDaysPlanInfo{.startContentsType = startCourseOf(call)});
}

SevenDaysPlanInfoAck plan(Call& call, const SevenDaysPlanInfoReq&) {
    const Learner& me = call.me();
    const QDate first = firstDayOf(me);
    const int currentDay = planDayOf(me);
    const Record record = recordOf(call);

    QMap<int, QList<QuestInfoPtr>> quests;
    int stars = 0;
    for (const auto& quest : QuestTable::sevenDaysPlanQuests(planOf(call))) {
        const int day = dayOfQuest(*quest);
        if (day < 1 || day > PlanDays)
            continue;
        QuestState state = QuestState::Ready;
        if (day <= currentDay)
            state = isClosed(record, *quest, first, currentDay) ? QuestState::Closed : QuestState::InProgress;
        stars += state == QuestState::Closed;
        quests[day].append(infoOf(quest->index, state));
    }
    // The plan ends at the learner's midnight after its seventh day.
    const QDateTime end = QDateTime(first.addDays(PlanDays), QTime(0, 0), Qt::UTC).addSecs(-3600 * me.utcOffsetHours);
    return {.questList = quests,
            .missionRewardItemInfo =
                std::make_shared<UserItemInfo>(UserItemInfo{.itemIndex = RewardItem, .itemCount = 1}),
            .remainTime = int(std::max<qint64>(0, WallClock::utcNow().secsTo(end))),
            .totalObtainStars = stars,
            .currentDay = currentDay};
}

/// Marks what is paid once, and gives whether it is the first time.
bool isFirstPayment(Call& call, int questIndex) {
    return call.db.run("INSERT OR IGNORE INTO seven_days_paid VALUES (?, ?)", call.me().id, questIndex) > 0;
}

/// The plan's quests of its days so far that the learner has done, each on its own day.
Rows<QuestTable::Quest> closedQuests(Call& call, const Record& record, int currentDay) {
    const QDate first = firstDayOf(call.me());
    Rows<QuestTable::Quest> closed;
    for (const auto& quest : QuestTable::sevenDaysPlanQuests(planOf(call))) {
        if (isClosed(record, *quest, first, currentDay))
            closed.append(quest);
    }
    return closed;
}

/// Pays each closed quest that has not been paid yet, and the plan's reward once its stars are all won. Gives the
/// learner's new totals of what it paid, or nothing if it paid nothing.
QList<UserItemInfoPtr> payClosed(Call& call, const Rows<QuestTable::Quest>& closed) {
    bool isPaid = false;
    for (const auto& quest : closed) {
        if (const auto reward = quest->GetRewardInfo(1); reward && isFirstPayment(call, quest->index)) {
            payQuestReward(call, *reward);
            isPaid = true;
        }
    }
    QList<UserItemInfoPtr> totals;
    if (isPaid)
        totals = Items::balances(call.db, call.me());
    if (closed.size() >= QuestTable::SevenDaysPlanRewardStars && isFirstPayment(call, 0)) {
        Items::give(call.db, call.me(), RewardItem, 1);
        totals.append(Items::holding(call.db, call.me(), RewardItem));
    }
    return totals;
}

/// Whether the learner is among those that the game shows the plan to.
bool isInTrial(Call& call) {
    return TestGroups::isIn(call, "7PlanABTest", "Apply");
}

/// Pays what has closed, and tells of one closed quest of the plan's days so far that the learner has not been told
/// of yet, the earliest first, an earlier day's that closed since among them; the next check tells of the next. The end
/// of any guide checks, so a learner never shown the plan is told of nothing and paid nothing.
SevenDaysPlanQuestCompleteCheckAck newlyClosed(Call& call, const SevenDaysPlanQuestCompleteCheckReq&) {
    const Learner& me = call.me();
    if (!planRuns(me) || !isInTrial(call))
        return {};
    const Rows<QuestTable::Quest> closed = closedQuests(call, recordOf(call), planDayOf(me));
    SevenDaysPlanQuestCompleteCheckAck ack;
    if (QList<UserItemInfoPtr> totals = payClosed(call, closed); !totals.isEmpty())
        ack.rewardItems = std::move(totals);
    for (const auto& quest : closed) {
        if (call.db.run("INSERT OR IGNORE INTO seven_days_told VALUES (?, ?)", me.id, quest->index) == 0)
            continue;
        ack.questInfo = infoOf(quest->index, QuestState::Closed);
        break;
    }
    return ack;
}

/// After the plan's end, the first sign-in pays a learner of the trial once for each of the plan's quests that closed
/// after the last check, as one done late on the seventh day does; nothing is paid at any later time. The account reads
/// its totals after this, so the game loads the new ones: home's answer carries no balances.
void payAtSignIn(Call& call, ThPacket::Login::AccountDataAck&) {
    // Asked first, so that every later sign-in stays a read and is not sent again to the writers' turn.
    const bool paidAlready = call.db.exists("SELECT 1 FROM seven_days_paid WHERE learner_id = ? AND quest_index = ?",
                                            call.me().id, EndPayment);
    if (paidAlready || planRuns(call.me()) || !isInTrial(call) || !isFirstPayment(call, EndPayment))
        return;
    payClosed(call, closedQuests(call, recordOf(call), PlanDays));
}

/// The first arrival at home after the plan's last day tells of its end, once.
void tellEnd(Call& call, ThPacket::Login::ContentsInfoAck& info) {
    if (planRuns(call.me()) || call.db.run("INSERT OR IGNORE INTO seven_days_end_told VALUES (?)", call.me().id) == 0)
        return;
    info.contentsNoticeFlag = *info.contentsNoticeFlag | (1 << int(ContentsNoticeFlag::SevenDaysPlanEnd));
}

} // namespace

void serveSevenDaysPlans(Router& router) {
    router.tables("SevenDaysPlans", {Tables, EndTold, Done, Paid, StartCourse});
    router.on(&plan);
    router.on(&newlyClosed, Router::Grants);
    router.when(&note);
    router.when(&showOnHome);
    router.when(&payAtSignIn);
    router.when(&tellEnd);
}

} // namespace Server
