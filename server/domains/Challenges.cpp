// Time-limited challenges: one of each kind a month of the service's calendar. A learner who joins counts from then
// on: the longest combo of a lesson, the cards newly studied, or the turns taken in friend rooms. The seeded learners
// take part too, each with a goal that they reach evenly over the month. When the month is over the learner's rank
// and medal are settled once, and the medal's rewards, with those of the medals below it, come by mail.

#include "core/WallClock.h"
#include "protocol/Answering.h"
#include "protocol/Challenge.h"
#include "protocol/Login.h"
#include "protocol/StudyBuilding.h"
#include "protocol/User.h"
#include "server/Router.h"
#include "server/accounts/Mails.h"
#include "server/progress/QuestProgress.h"
#include "server/progress/UserCards.h"
#include "server/social/Society.h"
#include "tables/progress/ChallengeTable.h"

#include <QTimeZone>

namespace Server {
namespace {

using namespace ThPacket::Challenge;

// Runs the monthly challenges from joining to reward. Real learners have a row in challengers,
// which raise moves on as lessons and friend turns are announced; seeded learners have none, and
// their progress is computed from a hash and the clock. The function challengers merges both into
// one sorted list, from which ranks, friend pages and tags are read. Nothing happens at the turn
// of the month itself: settle runs when the learner next opens the challenge list or the completed
// list, and a row in challenge_results marks a month as done.
constexpr Sql Tables = R"(
    CREATE TABLE challengers (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        period INTEGER NOT NULL, -- year * 100 + month of the service's calendar
        kind INTEGER NOT NULL,
        progress INTEGER NOT NULL DEFAULT 0,
        baseline INTEGER NOT NULL DEFAULT 0, -- cards studied when the learner joined
        joined_at INTEGER NOT NULL,
        PRIMARY KEY (learner_id, period, kind)
    );
    CREATE TABLE challenge_results (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        period INTEGER NOT NULL,
        kind INTEGER NOT NULL,
        rank INTEGER NOT NULL,
        grade INTEGER NOT NULL,
        PRIMARY KEY (learner_id, period, kind)
    );
    CREATE TABLE challenge_invitations (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        friend_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        period INTEGER NOT NULL,
        kind INTEGER NOT NULL,
        PRIMARY KEY (learner_id, friend_id, period, kind)
    );
    CREATE TABLE challenge_nudges (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        friend_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        kind INTEGER NOT NULL,
        at INTEGER NOT NULL,
        PRIMARY KEY (learner_id, friend_id, kind)
    );
)";

// The number of a bit, not a value: showRow sets 1 << 6, which is 64.
constexpr int ChallengeRow = 6;
// Limits the rankings and the friend requests on the friend page, and is the last rank that earns
// the top hashtag.
constexpr int TopCount = 20;
constexpr int RecommendedCount = 5;
constexpr int RewardMailDays = 30;
constexpr int InvitationDays = 7;
constexpr int NudgeSeconds = 24 * 3600;
// The order here is the order in which challengeList sends the challenges. A kind also needs a row
// in ChallengeTable to be shown.
constexpr std::array Kinds{ChallengeType::ComboCount, ChallengeType::ObtainCardCount, ChallengeType::FriendTurnCount};

// The month

QDateTime serviceNow() {
    // The month turns at the same moment for everyone, by the service's clock and not by the
    // learner's own day.
    return WallClock::toServiceTime(WallClock::utcNow());
}

int periodOf(const QDate& date) {
    // March 2024 becomes 202403. Later months give larger numbers, also across a new year, and
    // settle relies on this to find the months that are over.
    return date.year() * 100 + date.month();
}

int currentPeriod() {
    return periodOf(serviceNow().date());
}

QDate firstDayOf(int period) {
    // Undoes periodOf: 202403 / 100 is 2024 and 202403 % 100 is 3.
    return {period / 100, period % 100, 1};
}

qint64 secondsAt(const QDate& day) {
    // Midnight is taken in the service's time zone, so that the limits of a month match
    // currentPeriod.
    return QDateTime(day, QTime(0, 0), serviceNow().timeZone()).toSecsSinceEpoch();
}

qint64 startOf(int period) {
    return secondsAt(firstDayOf(period));
}

qint64 endOf(int period) {
    // The first second of the next month, so the end itself is no longer part of the period.
    // Adding a month to the date carries over the year: 202412 ends on 1 January 2025, where
    // 202412 + 1 would be no month.
    return secondsAt(firstDayOf(period).addMonths(1));
}

bool isKnown(ChallengeType kind) {
    // Both conditions matter: robotProgress and friendPage use the table's row without a check of
    // their own, so a kind must pass here before it reaches them.
    return std::ranges::find(Kinds, kind) != Kinds.end() && ChallengeTable::GetChallengeInfo(kind);
}

/// Only the kinds that the table describes can be joined or asked about.
ChallengeType checked(std::optional<ChallengeType> kind) {
    // A missing kind is refused like an unknown one, before the operation reads or writes anything
    // for it.
    if (!kind || !isKnown(*kind))
        throw Refusal{};
    return *kind;
}

// The seeded learners

quint32 mix(quint32 value) {
    // Unsigned arithmetic wraps, which the hash relies on. Each step can be undone, as the factors
    // are odd, so two different values never give the same result.
    value ^= value >> 16;
    value *= 0x7feb352dU;
    value ^= value >> 15;
    value *= 0x846ca68bU;
    return value ^ (value >> 16);
}

quint32 seedOf(LearnerId robot, int period, ChallengeType kind) {
    // Nothing about a seeded learner's part in a challenge is stored, so the same learner, month
    // and kind must always give the same seed. Changing a constant would reshuffle the running
    // month, and also past months that are still to be settled.
    return mix(quint32(robot) * 2654435761U ^ quint32(period) * 40503U ^ quint32(kind));
}

/// Half the seeded learners take part in each challenge, and each one who is invited.
bool robotJoins(LearnerId robot, bool isInvited, int period, ChallengeType kind) {
    // An invitation overrides the hash; otherwise an even seed takes part.
    return isInvited || seedOf(robot, period, kind) % 2 == 0;
}

/// Between a third of bronze and a little past gold, reached evenly over the month.
int robotProgress(LearnerId robot, int period, ChallengeType kind) {
    const auto row = ChallengeTable::GetChallengeInfo(kind);
    // With bronze at 30 and gold at 100, low is 10 and high is 120, and the goal is one of the 111
    // values from 10 to 120. The lower limit of 1 keeps a tiny bronze value from giving a goal of
    // 0.
    const int low = std::max(1, row->BronzeCompleteValue / 3);
    const int high = row->GoldCompleteValue + row->GoldCompleteValue / 5;
    // The seed is mixed once more because robotJoins has already used its parity: uninvited
    // participants all have even seeds, and with an even number of possible goals they would
    // otherwise get only every second one.
    const int goal = low + int(mix(seedOf(robot, period, kind)) % quint32(high - low + 1));
    const qint64 start = startOf(period);
    // The clamp holds a past month at 1.0, so a late settlement sees the full goal. Halfway
    // through the month a goal of 61 gives 30, as the fraction is cut off.
    const double elapsed =
        std::clamp(double(WallClock::unixSeconds() - start) / double(endOf(period) - start), 0.0, 1.0);
    return int(goal * elapsed);
}

// One entry of the standings, in the same form for real and seeded learners. Its rank is not kept
// here but follows from its place in the sorted list.
struct Challenger {
    LearnerId id = 0;
    int progress = 0;
    qint64 joinedAt = 0;
};

/// Everyone in the challenge, the best first; of two alike, who joined first.
std::vector<Challenger> challengers(Call& call, int period, ChallengeType kind) {
    std::vector<Challenger> all;
    for (const auto& [id, progress, joinedAt] : call.db.rows<LearnerId, int, qint64>(
             "SELECT learner_id, progress, joined_at FROM challengers WHERE period = ? AND kind = ?", period, kind))
        all.push_back({id, progress, joinedAt});
    // An invitation from anyone brings a seeded learner in, not just one from the caller, so that
    // all learners see the same standings.
    for (const auto& [robot, isInvited] : call.db.rows<LearnerId, bool>(
             R"(SELECT s.learner_id, EXISTS (SELECT 1 FROM challenge_invitations i WHERE i.friend_id = s.learner_id
                                                AND i.period = ?1 AND i.kind = ?2)
                FROM society s ORDER BY s.learner_id)",
             period, kind)) {
        // Seeded learners count as having joined when the month began, which puts them ahead of a
        // learner with equal progress who joined later.
        if (robotJoins(robot, isInvited, period, kind))
            all.push_back({robot, robotProgress(robot, period, kind), startOf(period)});
    }
    std::ranges::stable_sort(all, [](const Challenger& one, const Challenger& other) {
        // Progress is compared with the sides swapped, to put the highest first, while joining
        // time and id run upwards. With progress 50 each, the one who joined at 100 comes before
        // the one who joined at 200. The id settles what is left, so ranks do not vary between
        // calls.
        return std::tie(other.progress, one.joinedAt, one.id) < std::tie(one.progress, other.joinedAt, other.id);
    });
    return all;
}

std::optional<int> progressOf(Call& call, int period, ChallengeType kind) {
    // Empty means that the learner has not joined, which differs from having joined with a
    // progress of 0.
    return call.db.value<int>("SELECT progress FROM challengers WHERE learner_id = ? AND period = ? AND kind = ?",
                              call.me().id, period, kind);
}

/// The first threshold reached, from gold down.
MedalType medalOf(ChallengeType kind, int progress) {
    // Max stands for no medal here. With thresholds of 10, 20 and 30, a progress of 25 misses gold
    // and gets silver, and 9 gets Max. The order of the tests matters, as a progress that reaches
    // gold reaches the others too.
    const auto row = ChallengeTable::GetChallengeInfo(kind);
    if (!row)
        return MedalType::Max;
    if (progress >= row->GoldCompleteValue)
        return MedalType::Gold;
    if (progress >= row->SilverCompleteValue)
        return MedalType::Silver;
    return progress >= row->BronzeCompleteValue ? MedalType::Bronze : MedalType::Max;
}

/// The place of `who` among `all`, from 1; 0 for one who is not there.
int rankOf(const std::vector<Challenger>& all, LearnerId who) {
    // Relies on the list being sorted already: the first entry has rank 1.
    const auto found = std::ranges::find(all, who, &Challenger::id);
    return found == all.end() ? 0 : int(found - all.begin()) + 1;
}

RankingItemPtr rankingItem(Call& call, const Challenger& challenger, int rank) {
    // The learner may not be found; the entry then keeps its rank and value but has no member.
    const Learner* learner = call.learner(challenger.id);
    return std::make_shared<RankingItem>(
        RankingItem{.rank = rank,
                    .value = challenger.progress,
                    .subValue = 0,
                    .memberItem = learner ? Learners::memberItem(call, *learner) : nullptr});
}

RankingItemPtr myRanking(Call& call, const std::vector<Challenger>& all) {
    const int rank = rankOf(all, call.me().id);
    // Ranks start at 1 and places at 0. A learner who is not in the list gets an entry with rank 0
    // and progress 0 instead of none.
    const Challenger mine = rank > 0 ? all[size_t(rank - 1)] : Challenger{.id = call.me().id};
    return rankingItem(call, mine, rank);
}

// Settling

void sendRewards(Call& call, ChallengeType kind, MedalType grade, int month) {
    const auto row = ChallengeTable::GetChallengeInfo(kind);
    // A month without a medal sends no mail, though settle still records its result.
    if (!row || grade == MedalType::Max)
        return;
    for (const UserItemInfo& reward : row->GetRewardItemList(grade)) {
        // One mail for each reward item. The arguments go with the text in this order: title,
        // month, medal.
        MailToSend mail{.to = call.me().id,
                        .type = MailType::Event,
                        .text = "mail_challenge_reward",
                        .args = {row->TitleString, QString::number(month), QString::number(int(grade))},
                        .itemIndex = *reward.itemIndex,
                        .itemCount = *reward.itemCount,
                        .days = RewardMailDays};
        call.announce(mail);
    }
}

/// The learner's challenges of months that are over get their rank and medal, and the medal's rewards, once.
void settle(Call& call) {
    const int now = currentPeriod();
    // Finds the learner's finished challenges that have no result yet. This is what makes a second
    // call harmless: once the result is there, the challenge is no longer selected.
    for (const auto& [period, kind, progress] : call.db.rows<int, ChallengeType, int>(
             R"(SELECT c.period, c.kind, c.progress FROM challengers c WHERE c.learner_id = ? AND c.period < ?
                    AND NOT EXISTS (SELECT 1 FROM challenge_results r WHERE r.learner_id = c.learner_id
                                    AND r.period = c.period AND r.kind = c.kind)
                ORDER BY c.period, c.kind)",
             call.me().id, now)) {
        // A skipped kind gets no result, so it is looked at again on the next call and can still
        // be settled if the kind becomes known again.
        if (!isKnown(kind))
            continue;
        const MedalType grade = medalOf(kind, progress);
        // The whole field of that past month is rebuilt to find the rank, with the seeded learners
        // at their full goals. The rank is then stored and not computed again.
        const int rank = rankOf(challengers(call, period, kind), call.me().id);
        // Written even when no medal was won; otherwise the same month would come up on each call.
        call.db.run("INSERT INTO challenge_results VALUES (?, ?, ?, ?, ?)", call.me().id, period, kind, rank, grade);
        sendRewards(call, kind, grade, period % 100);
    }
}

// Operations

ChallengeInfoListAck challengeList(Call& call, const ChallengeInfoListReq&) {
    Society::meet(call);
    // Earlier months are settled before the current ones are listed, so opening the list is enough
    // to have the rewards sent.
    settle(call);
    const int period = currentPeriod();
    const QList<LearnerId> friends = Society::friendsOf(call, call.me().id);
    ChallengeInfoListAck ack{.infos = QList<ChallengeInfoPtr>{}};
    // The month can turn between reading the period and reading the clock; the game then gets 0
    // and not a negative time.
    const int remain = int(std::max<qint64>(0, endOf(period) - WallClock::unixSeconds()));
    for (const ChallengeType kind : Kinds) {
        if (!isKnown(kind))
            continue;
        const std::vector<Challenger> all = challengers(call, period, kind);
        const auto progress = progressOf(call, period, kind);
        // Seeded friends count too, as the list holds everyone who takes part. The learner's own
        // entry is counted only in the total.
        const int friendCount = int(
            std::ranges::count_if(all, [&](const Challenger& challenger) { return friends.contains(challenger.id); }));
        ack.infos.edit().append(std::make_shared<ChallengeInfo>(ChallengeInfo{.challengeType = kind,
                                                                              .challengerCount = int(all.size()),
                                                                              .friendChallengerCount = friendCount,
                                                                              .joined = progress.has_value(),
                                                                              .endRemainTime = remain,
                                                                              .progressValue = progress.value_or(0)}));
    }
    return ack;
}

void join(Call& call, ChallengeType kind) {
    // Joining again changes nothing: the existing row keeps its progress, baseline and joining
    // time. The baseline is the card total at this moment, so that countLesson credits only what
    // is studied afterwards.
    call.db.run("INSERT OR IGNORE INTO challengers (learner_id, period, kind, progress, baseline, joined_at) "
                "VALUES (?, ?, ?, 0, ?, ?)",
                call.me().id, currentPeriod(), kind, UserCards::of(call).total(), WallClock::unixSeconds());
}

/// Whether a challenge that ends that many seconds from now is this month's, rather than one that is over: a card
/// left open over the month's turn still shows last month's. Without an end it is this month's.
bool isOfThisMonth(std::optional<int> secondsLeft) {
    if (!secondsLeft)
        return true;
    const int period = currentPeriod();
    // Turns the seconds left back into a point in time and asks which limit of the current month
    // is nearer. If the month began 50 seconds ago and an old card still says 10 seconds left, the
    // end lies 60 seconds from the month's start but weeks from its end, so the card is last
    // month's.
    const qint64 end = WallClock::unixSeconds() + *secondsLeft;
    return std::abs(end - endOf(period)) < std::abs(end - startOf(period));
}

ChallengeJoinAck joinChallenge(Call& call, const ChallengeJoinReq& request) {
    const ChallengeType kind = checked(request.challengeType);
    // An outdated card is an ordinary case and is answered with no success, while an unknown kind
    // is refused above. Joining here would put the learner into a month that the card did not
    // show.
    if (!isOfThisMonth(request.endRemainTime.ifSet()))
        return {.success = false};
    join(call, kind);
    return {.success = true};
}

ChallengeCompletedListAck completedList(Call& call, const ChallengeCompletedListReq&) {
    // Comes first so that a month that has just ended is already in the list below.
    settle(call);
    ChallengeCompletedListAck ack{.infos = QList<ChallengeCompleteInfoPtr>{}};
    // With three kinds a month, 36 rows reach back twelve months for someone who joined them all,
    // and further for others.
    for (const auto& [period, kind, rank, grade] : call.db.rows<int, ChallengeType, int, MedalType>(
             "SELECT period, kind, rank, grade FROM challenge_results WHERE learner_id = ? "
             "ORDER BY period DESC, kind LIMIT 36",
             call.me().id)) {
        ack.infos.edit().append(std::make_shared<ChallengeCompleteInfo>(
            ChallengeCompleteInfo{.challengeType = kind, .month = period % 100, .rank = rank, .grade = grade}));
    }
    return ack;
}

ChallengeTopRankingAck topRanking(Call& call, const ChallengeTopRankingReq& request) {
    Society::meet(call);
    const ChallengeType kind = checked(request.challengeType);
    const std::vector<Challenger> all = challengers(call, currentPeriod(), kind);
    // The learner's own rank is taken from the full list, so it is right even when it lies beyond
    // the entries sent below.
    ChallengeTopRankingAck ack{.rankingItems = QList<RankingItemPtr>{},
                               .myRanking = myRanking(call, all),
                               .friendRequestUsers = Society::askedOrKnown(call)};
    for (size_t place = 0; place < all.size() && place < size_t(TopCount); ++place)
        ack.rankingItems.edit().append(rankingItem(call, all[place], int(place) + 1));
    return ack;
}

/// Why someone is recommended: that they take part too, and how far they have come.
QStringList hashTagsOf(const std::vector<Challenger>& all, LearnerId who, ChallengeType kind) {
    // Someone outside the standings gets the newcomer tag alone. Rank 5 with a bronze medal gives
    // three tags: joined, medal and top.
    const int rank = rankOf(all, who);
    if (rank == 0)
        return {"challenge_hashtag_newcomer"};
    QStringList tags{"challenge_hashtag_joined"};
    const int progress = all[size_t(rank - 1)].progress;
    if (medalOf(kind, progress) != MedalType::Max)
        tags.append("challenge_hashtag_medal");
    if (rank <= TopCount)
        tags.append("challenge_hashtag_top");
    return tags;
}

ChallengeFriendPageInfoAck friendPage(Call& call, const ChallengeFriendPageInfoReq& request) {
    Society::meet(call);
    const ChallengeType kind = checked(request.challengeType);
    const LearnerId me = call.me().id;
    const std::vector<Challenger> all = challengers(call, currentPeriod(), kind);
    const QList<LearnerId> friends = Society::friendsOf(call, call.me().id);
    std::vector<Challenger> circle;
    // Copying keeps the sorted order, so places in the circle are ranks among friends: someone
    // 40th overall may be first here.
    std::ranges::copy_if(all, std::back_inserter(circle), [&](const Challenger& challenger) {
        return challenger.id == me || friends.contains(challenger.id);
    });
    const auto row = ChallengeTable::GetChallengeInfo(kind);
    ChallengeFriendPageInfoAck ack{
        .friendRankingItems = QList<RankingItemPtr>{},
        .myRanking = myRanking(call, circle),
        .friendRequestUsers = Learners::membersOf(
            call, call.db.column<LearnerId>("SELECT from_id FROM friend_requests WHERE to_id = ? ORDER BY sent_at, "
                                            "rowid LIMIT ?",
                                            me, TopCount)),
        .recommendedUsers = QList<ChallengeRecommendUserItemPtr>{},
        .wakeUpUsers = QList<QByteArray>{}};
    for (size_t place = 0; place < circle.size() && place < size_t(TopCount); ++place) {
        const Challenger& challenger = circle[place];
        ack.friendRankingItems.edit().append(rankingItem(call, challenger, int(place) + 1));
        const Learner* learner = call.learner(challenger.id);
        // Only the learner's own nudges in this same challenge count; one from another friend does
        // not hide anybody.
        const bool nudgedLately = call.db.exists(
            "SELECT 1 FROM challenge_nudges WHERE learner_id = ? AND friend_id = ? AND kind = ? AND at > ?", me,
            challenger.id, kind, WallClock::unixSeconds() - NudgeSeconds);
        // Offers a nudge to friends who have joined but are still short of bronze, and only to
        // those among the entries shown.
        if (learner && challenger.id != me && challenger.progress < row->BronzeCompleteValue && !nudgedLately)
            ack.wakeUpUsers.edit().append(learner->guid);
    }
    for (const LearnerId id : Society::strangers(call, RecommendedCount)) {
        const Learner* learner = call.learner(id);
        // The tags use the full standings, as the circle holds just the learner and friends, and a
        // stranger would look like a newcomer in it.
        ack.recommendedUsers.edit().append(std::make_shared<ChallengeRecommendUserItem>(ChallengeRecommendUserItem{
            .memberItem = Learners::memberItem(call, *learner), .hashTagList = hashTagsOf(all, id, kind)}));
    }
    return ack;
}

ChallengeFriendInvitePageInfoAck invitePage(Call& call, const ChallengeFriendInvitePageInfoReq& request) {
    Society::meet(call);
    const ChallengeType kind = checked(request.challengeType);
    const int period = currentPeriod();
    const std::vector<Challenger> all = challengers(call, period, kind);
    QList<LearnerId> invitable;
    for (const LearnerId id : Society::friendsOf(call, call.me().id)) {
        const bool invited =
            call.db.exists("SELECT 1 FROM challenge_invitations WHERE learner_id = ? AND friend_id = ? AND "
                           "period = ? AND kind = ?",
                           call.me().id, id, period, kind);
        // Leaves out friends who already take part, seeded ones included, and those whom this
        // learner has invited this month. An invitation by somebody else does not count here.
        if (rankOf(all, id) == 0 && !invited)
            invitable.append(id);
    }
    return {.recommendedUsers = Learners::membersOf(call, Society::strangers(call, RecommendedCount)),
            .friendItems = Learners::membersOf(call, invitable)};
}

/// A seeded friend takes part at once; anyone else finds the invitation in the mailbox.
void invite(Call& call, const ChallengeInvitationNtf& notice) {
    const ChallengeType kind = checked(notice.challengeType);
    const Learner* whom = call.learner(notice.userGUID);
    // An invitation to someone who is unknown or not a friend is dropped without a refusal, and no
    // row is written.
    if (!whom || !Society::areFriends(call, call.me().id, whom->id))
        return;
    const int period = currentPeriod();
    // The insert has to run first. It changes no row when the invitation was already made, so
    // repeating it sends no second mail. For a seeded friend the new row is all that is needed,
    // since challengers finds it and lets them take part.
    if (call.db.run("INSERT OR IGNORE INTO challenge_invitations VALUES (?, ?, ?, ?)", call.me().id, whom->id, period,
                    kind) == 0 ||
        Society::mannerOf(call, whom->id))
        return;
    // takeInvitation reads the kind and the period back from the second and third arguments, so
    // their order and number form must stay the same in both places.
    MailToSend mail{.to = whom->id,
                    .from = call.me().id,
                    .type = MailType::ChallengeInvitation,
                    .text = "mail_challenge_invitation",
                    .args = {call.me().nickname, QString::number(int(kind)), QString::number(period)},
                    .days = InvitationDays};
    call.announce(mail);
}

/// An invitation of a month that is over has nothing to join.
void takeInvitation(Call& call, ChallengeInvitationTaken& taken) {
    if (taken.args.size() < 3)
        return;
    const auto kind = ChallengeType(taken.args[1].toInt());
    // An invitation for 202403 that is opened in April finds 202404 as the current period: nobody
    // is joined and `joined` is left untouched.
    if (isKnown(kind) && taken.args[2].toInt() == currentPeriod()) {
        join(call, kind);
        taken.joined = kind;
    }
}

void nudge(Call& call, const ChallengeFriendWakeupNtf& notice) {
    const ChallengeType kind = checked(notice.challengeType);
    const Learner* whom = call.learner(notice.userGUID);
    // The key holds one row for each learner, friend and kind, so a further nudge only moves its
    // time and the 24 hours in friendPage start again.
    if (whom && Society::areFriends(call, call.me().id, whom->id))
        call.db.run("INSERT INTO challenge_nudges VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET at = excluded.at",
                    call.me().id, whom->id, kind, WallClock::unixSeconds());
}

// Counting

void raise(Call& call, ChallengeType kind, const std::function<int(int progress, int baseline)>& next) {
    const int period = currentPeriod();
    const auto row = call.db.row<int, int>(
        "SELECT progress, baseline FROM challengers WHERE learner_id = ? AND period = ? AND kind = ?", call.me().id,
        period, kind);
    // Someone who has not joined this month has no row, so callers may report every lesson or turn
    // without checking first.
    if (!row)
        return;
    const auto& [progress, baseline] = *row;
    const int raised = next(progress, baseline);
    // The callback returns the new total, not a step. An unchanged value, as after a shorter
    // combo, costs no write.
    if (raised != progress)
        call.db.run("UPDATE challengers SET progress = ? WHERE learner_id = ? AND period = ? AND kind = ?", raised,
                    call.me().id, period, kind);
}

/// A lesson's result: the combo that it reached, and the cards studied since joining.
void countLesson(Call& call, ThPacket::Answering::AnsweringResultAck& result) {
    if (!*result.success)
        return;
    const int combo = *result.answerComboCount;
    // The longest combo counts, not the sum: after 20, a lesson with 12 leaves 20.
    raise(call, ChallengeType::ComboCount, [combo](int progress, int) { return std::max(progress, combo); });
    const int cards = UserCards::of(call).total();
    // Joined with 40 cards and now at 55, the learner has 15. Taking the larger value keeps the
    // progress from falling should the card total drop, even below the baseline.
    raise(call, ChallengeType::ObtainCardCount,
          [cards](int progress, int baseline) { return std::max(progress, cards - baseline); });
}

void countFriendTurn(Call& call, QuestProgress& progress) {
    // Turns are added up by the announced amount, unlike the other two kinds, which keep a
    // maximum. Other quest progress passes through here and is ignored.
    if (progress.kind == QuestCompleteType::Daily_FriendTurnCount)
        raise(call, ChallengeType::FriendTurnCount, [&](int value, int) { return value + progress.amount; });
}

/// The study dashboard leads to the challenges that the learner takes part in.
void markJoined(Call& call, ThPacket::User::DashboardPageInfoAck& dashboard) {
    // One challenge of any kind in the current month is enough; those of past months do not count.
    dashboard.joinedChallenge =
        call.db.exists("SELECT 1 FROM challengers WHERE learner_id = ? AND period = ?", call.me().id, currentPeriod());
}

/// A newcomer meets the challenges after a first card.
void showRow(Call& call, ThPacket::StudyBuilding::BuildingInfoAck& building) {
    // The bit is added to the flags already set, so rows switched on by others stay on.
    if (UserCards::of(call).total() > 0)
        building.buildingInfoExFlag = *building.buildingInfoExFlag | (1 << ChallengeRow);
}

} // namespace

void serveChallenges(Router& router) {
    // The two operations that call settle are registered with Grants, since they may send rewards;
    // joining, inviting and nudging write rows and carry Changes.
    router.tables("Challenges", {Tables});
    router.on(&challengeList, Router::Grants);
    router.on(&joinChallenge, Router::Changes);
    router.on(&completedList, Router::Grants);
    router.on(&topRanking);
    router.on(&friendPage);
    router.on(&invitePage);
    router.on(&invite, Router::Changes);
    router.on(&nudge, Router::Changes);
    router.when(&countLesson);
    router.when(&countFriendTurn);
    router.when(&takeInvitation);
    router.when(&showRow);
    router.when(&markJoined);
}

} // namespace Server
