// What watching an ad, writing a review or following an invitation earns.

#include "protocol/Etc.h"
#include "protocol/StudyMember.h"
#include "server/Router.h"
#include "server/Texts.h"
#include "server/accounts/Items.h"
#include "server/accounts/Mails.h"
#include "tables/CommonConfigTable.h"
#include "tables/progress/AttendanceTable.h"

namespace Server {
namespace {

using namespace ThPacket::Etc;
using namespace ThPacket::StudyMember;

constexpr Sql Tables = R"(
    CREATE TABLE ruby_ad_views (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        day INTEGER NOT NULL
    );
)";

constexpr Sql DailyAdsAndInvitations = R"(
    CREATE TABLE daily_ad_rewards (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        kind TEXT NOT NULL,
        day INTEGER NOT NULL,
        PRIMARY KEY (learner_id, kind, day)
    );
    CREATE TABLE invitations (
        learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
        inviter_id INTEGER REFERENCES learners ON DELETE SET NULL
    );
)";

/// The inviter's reward steps that have been sent, each once.
constexpr Sql InviterRewards = R"(
    CREATE TABLE invite_rewards (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        invite_count INTEGER NOT NULL,
        item_index INTEGER NOT NULL,
        PRIMARY KEY (learner_id, invite_count, item_index)
    );
)";

/// The devices, by their stored key, on which an invite code was taken: a device takes one, whichever of its accounts
/// sends it, and keeps it though that account goes.
constexpr Sql InviteDevices = "CREATE TABLE invite_devices (device_key TEXT PRIMARY KEY)";
/// A server of an earlier day took a fourth step of its own, since dropped, and its worlds skipped the one above.
constexpr Sql InviteDevicesOfEveryWorld = "CREATE TABLE IF NOT EXISTS invite_devices (device_key TEXT PRIMARY KEY)";

constexpr int RubiesAnAd = 1;
constexpr int InviteRewardDays = 30;
constexpr int RubyAdsADay = 5;

int rubyAdsToday(Call& call) {
    return *call.db.value<int>("SELECT count(*) FROM ruby_ad_views WHERE learner_id = ? AND day = ?", call.me().id,
                               Learner::rewardDay().toJulianDay());
}

CheckRubyAdViewsAck checkRubyAds(Call& call, const CheckRubyAdViewsReq&) {
    const int count = rubyAdsToday(call);
    return {.exceed = count >= RubyAdsADay, .count = count};
}

AdRewardRubyAck rewardRubyAd(Call& call, const AdRewardRubyReq&) {
    Learner& me = call.me();
    if (rubyAdsToday(call) < RubyAdsADay) {
        call.db.run("INSERT INTO ruby_ad_views VALUES (?, ?)", me.id, Learner::rewardDay().toJulianDay());
        Items::giveRubies(me, RubiesAnAd);
    }
    return {.Coin = me.rubies};
}

/// False if the learner has had this reward on that day of the service's calendar.
bool claimDailyAd(Call& call, const QString& kind, qint64 day = Learner::rewardDay().toJulianDay()) {
    return call.db.run("INSERT OR IGNORE INTO daily_ad_rewards VALUES (?, ?, ?)", call.me().id, kind, day) > 0;
}

/// The bonus is the first day's reward again, once for the attendance that offered it: the last one stamped, not the
/// day on which the claim comes, since an attendance shown before midnight may be watched after it. A learner who has
/// never attended is offered none. The answer names what was paid at its new total, and nothing when none was.
AdRewardAttendanceAck rewardAttendanceAd(Call& call, const AdRewardAttendanceReq&) {
    const auto attended =
        call.db.value<qint64>("SELECT last_day FROM attendance_cycles WHERE learner_id = ?", call.me().id);
    const auto reward = AttendanceTable::GetAttendanceRewardItem(1);
    AdRewardAttendanceAck ack;
    ack.itemList.edit(); // named even when empty: nothing was paid
    if (attended && reward && claimDailyAd(call, "attendance", *attended)) {
        Items::give(call.db, call.me(), reward->itemIndex, reward->itemCount);
        ack.itemList.edit().append(Items::holding(call.db, call.me(), reward->itemIndex));
    }
    return ack;
}

AdRewardZentorTicketAck rewardContestAd(Call& call, const AdRewardZentorTicketReq&) {
    return {.success = claimDailyAd(call, "contest ticket")};
}

AdRewardQELPTTicketAck rewardExamAd(Call& call, const AdRewardQELPTTicketReq&) {
    return {.success = claimDailyAd(call, "exam ticket")};
}

/// The device signed in on, rather than the one that the request names.
bool deviceHasInvited(Call& call) {
    return call.db.exists("SELECT 1 FROM invite_devices WHERE device_key = ?", call.session.deviceKey());
}

FriendInviteUsedDeviceIDAck checkInvitation(Call& call, const FriendInviteUsedDeviceIDReq&) {
    return {.used = call.db.exists("SELECT 1 FROM invitations WHERE learner_id = ?", call.me().id) ||
                    deviceHasInvited(call)};
}

/// How many people the learner's invitations have brought.
int invitesOf(Call& call, LearnerId learner) {
    return *call.db.value<int>("SELECT count(*) FROM invitations WHERE inviter_id = ?", learner);
}

FriendInviteInfoAck invitationCount(Call& call, const FriendInviteInfoReq&) {
    return {.totalCount = invitesOf(call, call.me().id)};
}

/// The inviter's mailbox gets, from the one who joined, each reward step that the number who joined has reached and
/// that was not sent before.
void rewardInviter(Call& call, LearnerId inviter) {
    const int joined = invitesOf(call, inviter);
    for (const auto& reward : CommonConfigTable::FriendInvite().SenderRewardList) {
        const bool isNew =
            reward.inviteCount <= joined &&
            call.db.run("INSERT OR IGNORE INTO invite_rewards (learner_id, invite_count, item_index) VALUES (?, ?, ?)",
                        inviter, reward.inviteCount, reward.itemIndex) > 0;
        if (!isNew)
            continue;
        MailToSend mail{.to = inviter,
                        .from = call.me().id,
                        .type = MailType::FriendInvite,
                        .text = "mail_invite_reward",
                        .args = {QString::number(reward.inviteCount)},
                        .itemIndex = reward.itemIndex,
                        .itemCount = reward.itemCount,
                        .days = InviteRewardDays};
        call.announce(mail);
    }
}

/// An invite code is the end of the inviter's id. Both sides are rewarded: the one who joined at once, the inviter
/// by mail. A learner takes one code, and so does a device.
FriendInviteCodeInputAck acceptInvitation(Call& call, const FriendInviteCodeInputReq& request) {
    if (deviceHasInvited(call))
        return {.success = false};
    const bool isAccepted = call.db.run("INSERT OR IGNORE INTO invitations SELECT ?1, id FROM learners "
                                        "WHERE id != ?1 AND hex(substr(guid, -4)) = ?2 LIMIT 1",
                                        call.me().id, Texts::typedCode(*request.code)) > 0;
    if (isAccepted) {
        call.db.run("INSERT OR IGNORE INTO invite_devices VALUES (?)", call.session.deviceKey());
        for (const auto& reward : CommonConfigTable::FriendInvite().ReceiverRewardList)
            Items::give(call.db, call.me(), reward.itemIndex, reward.itemCount);
        rewardInviter(
            call, *call.db.value<LearnerId>("SELECT inviter_id FROM invitations WHERE learner_id = ?", call.me().id));
    }
    return {.success = isAccepted};
}

ReviewEventRewardAck rewardReview(Call& call, const ReviewEventRewardReq&) {
    Learner& me = call.me();
    if (me.flags.has(UserInfoExFlag::ReviewEventReward))
        return {.goldKey = 0};
    me.flags.set(UserInfoExFlag::ReviewEventReward);
    const int reward = CommonConfigTable::BonusGoldKey().ReviewEvent;
    Items::giveGoldKeys(me, reward);
    return {.goldKey = reward};
}

} // namespace

void serveRewards(Router& router) {
    router.tables("Rewards",
                  {Tables, DailyAdsAndInvitations, InviterRewards, InviteDevices, InviteDevicesOfEveryWorld});
    router.on(&checkRubyAds);
    router.on(&rewardRubyAd, Router::Grants);
    router.on(&rewardAttendanceAd, Router::Grants);
    router.on(&rewardContestAd, Router::Grants);
    router.on(&rewardExamAd, Router::Grants);
    router.on(&checkInvitation);
    router.on(&invitationCount);
    router.on(&acceptInvitation, Router::Grants);
    router.on(&rewardReview, Router::Grants);
}

} // namespace Server
