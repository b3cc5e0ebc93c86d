// The real-reward challenge: learners in Korea (and any that the testers' console lets in) do the event's quests on
// one course, and whoever has claimed every one of them wins a prize sent by post, for which they leave a phone
// number, an age group, a rating and, under 14, a guardian's consent. The quests themselves are the quests domain's:
// it counts them, gives their records and pays their claims.
//
// The prize's state follows the clock: the details can be changed for a day after they came, then the prize is on
// its way, and a week after them it counts as delivered, when the contact details are wiped.

#include "core/ContactDetails.h"
#include "core/Resources.h"
#include "core/WallClock.h"
#include "protocol/Answering.h"
#include "protocol/Etc.h"
#include "protocol/Quest.h"
#include "protocol/Quiz.h"
#include "protocol/StudyBuilding.h"
#include "server/Router.h"
#include "server/Texts.h"
#include "server/accounts/QACommand.h"
#include "server/content/Courses.h"
#include "server/progress/QuestProgress.h"
#include "server/progress/UserCards.h"
#include "tables/ItemTable.h"
#include "tables/progress/QuestTable.h"

namespace Server {
namespace {

using namespace ThPacket::Etc;
using State = RealRewardEventState;

constexpr Sql Tables = R"(
    CREATE TABLE real_reward (
        learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
        course INTEGER NOT NULL,
        let_in INTEGER NOT NULL DEFAULT 0, -- by the testers' console, wherever the learner is
        won_at INTEGER NOT NULL DEFAULT 0, -- seconds since 1970; 0 until every quest is claimed
        announced INTEGER NOT NULL DEFAULT 0,
        submitted_at INTEGER NOT NULL DEFAULT 0,
        phone TEXT NOT NULL DEFAULT '',
        age_group INTEGER NOT NULL DEFAULT 0,
        star_rating INTEGER NOT NULL DEFAULT 0,
        over_14 INTEGER NOT NULL DEFAULT 0,
        parent_name TEXT NOT NULL DEFAULT '',
        parent_relation TEXT NOT NULL DEFAULT '',
        parent_email TEXT NOT NULL DEFAULT ''
    );
)";

/// The wipe of delivered winners' details looks on each of home's answers, among every entry, for the few that have
/// sent theirs.
constexpr Sql BySubmission =
    "CREATE INDEX real_reward_by_submission ON real_reward (submitted_at) WHERE submitted_at > 0";

/// The event's quests, in the order in which the progress shows them.
constexpr std::array EventQuests{4005, 4001};
constexpr auto PicturesPath = "/content/RealReward/";
constexpr auto SurveyReward = "Survey";

constexpr int OpenBit = 4;
constexpr int PrizeWaitingBit = 5;

constexpr qint64 ChangeableSeconds = 24 * 60 * 60;
constexpr qint64 DeliverySeconds = 7 * 24 * 60 * 60;

constexpr int LongestPhone = 20;
constexpr int LongestName = 40;
constexpr int LongestRelation = 20;
constexpr int LongestEmail = 254;
constexpr int HighestAgeGroup = 90;
constexpr int HighestRating = 5;

struct Entry {
    ContentsType course{};
    bool isLetIn = false;
    qint64 wonAt = 0;
    bool isAnnounced = false;
    qint64 submittedAt = 0;
};

bool isKorea(Call& call) {
    return call.me().country == CountryType::Korea;
}

QList<QuestInfoPtr> questRecords(Call& call) {
    EventQuestRecords records{.questIndexes = {EventQuests.begin(), EventQuests.end()}};
    call.announce(records);
    return records.records;
}

/// A learner who has claimed every quest has won, once. Only a claim can make it so: the progress, which gives the
/// records anyway, and each claim of an event quest settle it, and every other request reads what they left.
void settleWin(Call& call, Entry& entry, const QList<QuestInfoPtr>& records) {
    if (entry.wonAt != 0)
        return;
    const bool isAllClaimed =
        records.size() == qsizetype(EventQuests.size()) && std::ranges::all_of(records, [](const QuestInfoPtr& record) {
            return record && record->state == QuestState::Closed;
        });
    if (!isAllClaimed)
        return;
    entry.wonAt = WallClock::unixSeconds();
    call.db.run("UPDATE real_reward SET won_at = ? WHERE learner_id = ?", entry.wonAt, call.me().id);
}

/// The form tells the winners that the details for sending the prize go once it has arrived: their phone numbers and
/// their guardians' details are wiped then. The age group and the rating stay, as the survey's answers. Home and every
/// card answered look at the event, so the wipe writes only where there is something to wipe: a write would send each
/// of them to the writers' turn.
void wipeDelivered(Call& call) {
    const qint64 arrived = WallClock::unixSeconds() - DeliverySeconds;
    if (call.db.exists("SELECT 1 FROM real_reward WHERE submitted_at > 0 AND submitted_at <= ? AND (phone <> '' OR "
                       "parent_name <> '' OR parent_relation <> '' OR parent_email <> '')",
                       arrived))
        call.db.run("UPDATE real_reward SET phone = '', parent_name = '', parent_relation = '', parent_email = '' "
                    "WHERE submitted_at > 0 AND submitted_at <= ?",
                    arrived);
}

/// Nothing for a learner who is not in the event. The first look puts a learner in Korea in it, on their course.
std::optional<Entry> entryOf(Call& call) {
    wipeDelivered(call);
    const auto read = [&call] {
        return call.db.row<ContentsType, bool, qint64, bool, qint64>(
            "SELECT course, let_in, won_at, announced, submitted_at FROM real_reward WHERE learner_id = ?",
            call.me().id);
    };
    auto row = read();
    if (!row && isKorea(call)) {
        call.db.run("INSERT INTO real_reward (learner_id, course) VALUES (?, ?)", call.me().id, call.me().course);
        row = read();
    }
    if (!row || (!isKorea(call) && !std::get<1>(*row)))
        return std::nullopt;
    const auto& [course, isLetIn, wonAt, isAnnounced, submittedAt] = *row;
    return Entry{course, isLetIn, wonAt, isAnnounced, submittedAt};
}

State stateOf(const Entry& entry) {
    if (entry.wonAt == 0)
        return State::None;
    if (entry.submittedAt == 0)
        return State::NeedPrivacyInfo;
    const qint64 since = WallClock::unixSeconds() - entry.submittedAt;
    if (since < ChangeableSeconds)
        return State::ModifyPrivacyInfo;
    return since < DeliverySeconds ? State::WaitingForReward : State::RewardComplete;
}

QString pictureUrl(Call& call, const QString& name) {
    return call.content.url + "/RealReward/" + name + ".svg";
}

RealRewardEventQuestInfoPtr eventQuest(const QuestInfoPtr& record) {
    RealRewardEventQuestInfo quest{.questInfo = record, .rewardItemIndex = 0, .rewardItemCount = 0};
    const QuestTable::QuestPtr definition = QuestTable::GetQuest(record->questIndex);
    const auto reward = definition ? definition->GetRewardInfo(record->repeatCount) : std::nullopt;
    if (reward && (reward->type == RewardType::Ruby || reward->type == RewardType::GoldKey)) {
        quest.rewardItemIndex =
            reward->type == RewardType::Ruby ? ItemTable::GetRubyItemIndex() : ItemTable::GetGoldKeyItemIndex();
        quest.rewardItemCount = reward->count;
    }
    return std::make_shared<RealRewardEventQuestInfo>(quest);
}

RealRewardEventProgressInfoAck progress(Call& call, const RealRewardEventProgressInfoReq&) {
    auto entry = entryOf(call);
    if (!entry)
        return {.questList = {}, .rewardState = State::None};
    const QList<QuestInfoPtr> records = questRecords(call);
    settleWin(call, *entry, records);
    QList<RealRewardEventQuestInfoPtr> quests;
    for (const QuestInfoPtr& record : records) {
        if (record)
            quests.append(eventQuest(record));
    }
    return {.bannerImageUrl = pictureUrl(call, "banner"),
            .iconImageUrl = pictureUrl(call, "prize"),
            .questList = quests,
            .rewardState = stateOf(*entry),
            .rewardType = SurveyReward,
            .targetCourse = entry->course};
}

/// The event's banner for its course, which the first-run survey marks among the courses; none for a learner who is
/// not in it.
RealRewardEventInfoAck events(Call& call, const RealRewardEventInfoReq&) {
    const auto entry = entryOf(call);
    if (!entry)
        return {.eventInfoList = QList<RealRewardEventInfoPtr>()};
    return {.eventInfoList = QList{std::make_shared<RealRewardEventInfo>(
                RealRewardEventInfo{.bannerImageUrl = pictureUrl(call, "banner"), .targetCourse = entry->course})}};
}

/// Asked for by the notice of a won prize, which it is then no more.
RealRewardEventRewardInfoAck rewardInfo(Call& call, const RealRewardEventRewardInfoReq&) {
    const auto entry = entryOf(call);
    if (!entry || entry->wonAt == 0)
        return {};
    if (!entry->isAnnounced)
        call.db.run("UPDATE real_reward SET announced = 1 WHERE learner_id = ?", call.me().id);
    return {.popupImageUrl = pictureUrl(call, "winner")};
}

RealRewardEventSubmittedPrivacyInfoAck submitted(Call& call, const RealRewardEventSubmittedPrivacyInfoReq&) {
    const auto entry = entryOf(call);
    if (!entry || entry->submittedAt == 0)
        return {.phoneNumber = QString()};
    const auto [phone, age, rating, isOver14, name, relation, email] =
        *call.db.row<QString, int, int, bool, QString, QString, QString>(
            "SELECT phone, age_group, star_rating, over_14, parent_name, parent_relation, parent_email "
            "FROM real_reward WHERE learner_id = ?",
            call.me().id);
    return {.phoneNumber = phone,
            .ageGroup = age,
            .starRating = rating,
            .over14YearsOld = isOver14,
            .parentName = name,
            .parentRelation = relation,
            .parentEmail = email};
}

/// Kept while the prize waits for them or they may still change; a guardian's details only for a learner under 14.
void submit(Call& call, const RealRewardEventPrivacyInfoSubmitNtf& notice) {
    const bool isOver14 = *notice.over14YearsOld;
    const QString name = isOver14 ? QString() : *notice.parentName;
    const QString relation = isOver14 ? QString() : *notice.parentRelation;
    const QString email = isOver14 ? QString() : *notice.parentEmail;
    Texts::limit(*notice.phoneNumber, LongestPhone);
    Texts::limit(name, LongestName);
    Texts::limit(relation, LongestRelation);
    Texts::limit(email, LongestEmail);
    for (const QString& text : {*notice.phoneNumber, name, relation, email})
        Texts::requireShowable(text);
    const int age = *notice.ageGroup;
    const int rating = *notice.starRating;
    if (!ContactDetails::isPhoneNumber(*notice.phoneNumber) || age < 10 || age > HighestAgeGroup || age % 10 != 0 ||
        rating < 0 || rating > HighestRating ||
        (!isOver14 &&
         (name.trimmed().size() < 2 || relation.trimmed().size() < 2 || !ContactDetails::isEmailAddress(email))))
        throw Refusal{};

    const auto entry = entryOf(call);
    if (!entry)
        return;
    const State state = stateOf(*entry);
    if (state != State::NeedPrivacyInfo && state != State::ModifyPrivacyInfo)
        return;
    call.db.run("UPDATE real_reward SET submitted_at = ?, phone = ?, age_group = ?, star_rating = ?, over_14 = ?, "
                "parent_name = ?, parent_relation = ?, parent_email = ? WHERE learner_id = ?",
                WallClock::unixSeconds(), *notice.phoneNumber, age, rating, isOver14, name, relation, email,
                call.me().id);
}

void showOnHome(Call& call, ThPacket::StudyBuilding::BuildingInfoAck& building) {
    const auto entry = entryOf(call);
    if (!entry)
        return;
    quint32 word = quint32(*building.buildingInfoExFlag) | (1U << OpenBit);
    if (entry->wonAt != 0 && !entry->isAnnounced)
        word |= 1U << PrizeWaitingBit;
    building.buildingInfoExFlag = qint32(word);
}

void settleOnClaim(Call& call, ThPacket::Quest::QuestRewardAck& claim) {
    if (std::ranges::find(EventQuests, *claim.questIndex) == EventQuests.end())
        return;
    if (auto entry = entryOf(call); entry && entry->wonAt == 0)
        settleWin(call, *entry, questRecords(call));
}

/// Every card of the event's course studied counts for its mastery quest.
void countMastery(Call& call, ThPacket::Answering::AnsweringResultAck&) {
    const auto entry = entryOf(call);
    if (!entry || entry->wonAt != 0)
        return;
    const UserCards cards = UserCards::of(call);
    if (!Courses::of(call).card(entry->course, cards.next(entry->course))) {
        QuestProgress mastered{.kind = QuestCompleteType::Event_Learning_Master};
        call.announce(mastered);
    }
}

/// A passed quiz of the event's course: the classroom's, a game of the quiz list over a unit, or the exam, which is
/// sent with a score above 0. One of another course does not count, as the event's quests are all of its course.
void countPassedQuiz(Call& call) {
    const auto entry = entryOf(call);
    if (!entry || entry->wonAt != 0 || call.me().course != entry->course)
        return;
    QuestProgress passed{.kind = QuestCompleteType::Event_PassTheQuiz_1};
    call.announce(passed);
}

void countPassedUnitQuiz(Call& call, UnitQuizPassed&) {
    countPassedQuiz(call);
}

void countPassedExam(Call& call, ThPacket::Quiz::ProficiencyTestResultAck& result) {
    if (*result.takeRankingScore > 0)
        countPassedQuiz(call);
}

/// Lets the learner in wherever they are; counts every quest as done; or wins the prize at once.
void testersFunction(Call& call, QACommand& command) {
    const bool isLetIn = command.take(u"RealRewardJoin");
    const bool isQuests = command.take(u"RealRewardQuests");
    const bool isWin = command.take(u"RealRewardWin");
    if (!isLetIn && !isQuests && !isWin)
        return;
    call.db.run("INSERT INTO real_reward (learner_id, course, let_in) VALUES (?, ?, 1) "
                "ON CONFLICT (learner_id) DO UPDATE SET let_in = 1",
                call.me().id, call.me().course);
    if (isQuests) {
        for (const QuestCompleteType kind :
             {QuestCompleteType::Event_PassTheQuiz_1, QuestCompleteType::Event_Learning_Master}) {
            QuestProgress done{.kind = kind};
            call.announce(done);
        }
    }
    if (isWin)
        call.db.run("UPDATE real_reward SET won_at = ?, announced = 0, submitted_at = 0 WHERE learner_id = ?",
                    WallClock::unixSeconds(), call.me().id);
}

std::optional<Page> picture(Call&, const PageRequest& request) {
    const QString name = request.path.mid(QString(PicturesPath).size());
    if (name.contains('/') || !name.endsWith(".svg"))
        return std::nullopt;
    const auto body = Resources::read("RealReward/" + name);
    if (!body)
        return std::nullopt;
    return Page{.body = *body, .type = "image/svg+xml"};
}

} // namespace

void serveRealRewards(Router& router) {
    router.tables("RealRewards", {Tables, BySubmission});
    router.on(&events, Router::Changes);
    router.on(&progress, Router::Changes);
    router.on(&rewardInfo, Router::Changes);
    router.on(&submitted, Router::Changes);
    router.on(&submit, Router::Changes);
    router.when(&settleOnClaim);
    router.when(&showOnHome);
    router.when(&countMastery);
    router.when(&countPassedUnitQuiz);
    router.when(&countPassedExam);
    router.when(&testersFunction);
    router.page(PicturesPath, &picture);
}

} // namespace Server
