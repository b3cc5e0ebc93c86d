/*
 * Follows the monthly challenges from joining through progress and ranking to the medal and its
 * mailed reward, and covers invitations between friends. The server's clock is set by hand near
 * the end of May 2026, and tests advance it to cross into June. Lessons supply the progress, while
 * joins, lists and invitations go through protocol calls. Direct SQL relies on `me` being learner
 * 1, the first guest made on the server.
 */
#include "protocol/Answering.h"
#include "protocol/Challenge.h"
#include "protocol/MailBox.h"
#include "protocol/StudyBuilding.h"
#include "protocol/StudyMember.h"
#include "server/tests/Learners.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

namespace {

using namespace ThPacket;
using namespace ThPacket::Challenge;

/// 200,000 seconds before the end of May in the service's calendar, which ends at 15:00 UTC on the 31st.
const QDateTime MayEnding = QDateTime(QDate(2026, 5, 31), QTime(15, 0), Qt::UTC).addSecs(-200000);

class Challenges : public testing::Test {
protected:
    // Runs after the members are built, so the guest already exists when the clock is set.
    Challenges() { server.setClock(MayEnding); }

    // Asks the server anew on each call, so a result reflects everything done before it. Returns
    // null when the kind is not listed; the tests look up kinds that the list is expected to hold.
    ChallengeInfoPtr find(ChallengeType type) {
        const auto list = me.call(ChallengeInfoListReq{});
        for (const ChallengeInfoPtr& info : *list.infos) {
            if (info->challengeType == type)
                return info;
        }
        return nullptr;
    }

    /// A lesson on the first card of the course whose combo reaches `combo`.
    void playLesson(int combo) {
        // Stored one short, as the lesson itself adds the last step: for a combo of 35 the row
        // gets 34 and the card played makes it 35.
        server.db().run("UPDATE learners SET combo_count = ? WHERE id = 1", combo - 1);
        playCard(me, RoomType::Classroom);
    }

    int rewardMails() {
        return *server.db().value<int>("SELECT count(*) FROM mails WHERE learner_id = 1 AND str_index = ?",
                                       QString("mail_challenge_reward"));
    }

    // Declared first because the guest below is made on it.
    TestServer server;
    TestClient me = TestClient::guest(server);
};

TEST_F(Challenges, EachKindRunsToTheMonthsEndWithSeededChallengersAndTheHomeRow) {
    const auto infos = *me.call(ChallengeInfoListReq{}).infos;
    ASSERT_EQ(infos.size(), 3);
    for (const ChallengeInfoPtr& info : infos) {
        // The clock has not been advanced since the fixture set it, so the full 200,000 seconds
        // remain.
        EXPECT_EQ(info->endRemainTime, 200000);
        EXPECT_FALSE(info->joined);
        EXPECT_GT(info->challengerCount, 0) << "the seeded learners take part";
        EXPECT_LE(info->friendChallengerCount, info->challengerCount);
    }
    const auto building = me.call(StudyBuilding::BuildingInfoReq{});
    EXPECT_NE(building.buildingInfo->size(), 0);
    // A kind that is no challenge is an invalid request, refused with a status and not with an
    // unsuccessful answer.
    EXPECT_EQ(me.statusOf(ChallengeJoinReq{.challengeType = ChallengeType::None}), 400);
}

// A join whose answer was lost comes again after the month's turn, from the card that showed May's challenge or from
// one that gave no end: it is answered as the first time, and joins June's challenge for neither.
TEST_F(Challenges, AJoinSentAgainAfterTheMonthsTurnIsAnsweredAsBeforeAndJoinsNoOtherMonth) {
    // Leaves 30 seconds of May, the same figure that the first join reports.
    server.advanceClock(200000 - 30);
    const ChallengeJoinReq joins[]{{.challengeType = ChallengeType::ComboCount, .endRemainTime = 30},
                                   {.challengeType = ChallengeType::ObtainCardCount}};
    // Posts by hand so that the request id can be chosen. It is built from the kind, so sending a
    // join again repeats its id and the server can recognise it as the same request.
    const auto send = [&](const ChallengeJoinReq& join) {
        ChallengeJoinAck ack;
        const QByteArray id = "join-" + QByteArray::number(int(*join.challengeType));
        TestServer::read(me.post(ChallengeJoinReq::operation, serialize(join), id).body, ack);
        return *ack.success;
    };
    for (const ChallengeJoinReq& join : joins)
        EXPECT_TRUE(send(join));
    // Thirty seconds into June. Without the repeated id, the join that names no end would be taken
    // as one for June.
    server.advanceClock(60);
    for (const ChallengeJoinReq& join : joins) {
        SCOPED_TRACE(int(*join.challengeType));
        EXPECT_TRUE(send(join)) << "the answer that was lost";
        // Joins all the learner's periods into one string, so a second row for June would show up
        // beside 202605 and break the match.
        EXPECT_EQ(server.db().value<QString>("SELECT group_concat(period) FROM challengers "
                                             "WHERE learner_id = 1 AND kind = ?",
                                             join.challengeType),
                  QString("202605"));
    }
}

TEST_F(Challenges, ALessonAfterJoiningCountsItsComboAndOneBeforeDoesNot) {
    // Played before joining, this combo of 40 must not count. It also makes the first card a
    // studied one, which keeps the card challenge at 0 later on.
    playLesson(40);
    EXPECT_TRUE(*me.call(ChallengeJoinReq{.challengeType = ChallengeType::ComboCount}).success);
    EXPECT_TRUE(*me.call(ChallengeJoinReq{.challengeType = ChallengeType::ObtainCardCount}).success);
    // Taken after the first join, so that the repeated one can be seen to succeed without counting
    // the learner twice.
    const int before = find(ChallengeType::ComboCount)->challengerCount;
    EXPECT_TRUE(*me.call(ChallengeJoinReq{.challengeType = ChallengeType::ComboCount}).success) << "joined already";
    EXPECT_EQ(find(ChallengeType::ComboCount)->challengerCount, before);
    EXPECT_EQ(find(ChallengeType::ComboCount)->progressValue, 0);

    playLesson(35);
    EXPECT_EQ(find(ChallengeType::ComboCount)->progressValue, 35);
    EXPECT_EQ(find(ChallengeType::ObtainCardCount)->progressValue, 0) << "the card was studied before joining";
    // Progress keeps the highest combo and does not add up: 35 followed by 10 stays 35, not 45.
    playLesson(10);
    EXPECT_EQ(find(ChallengeType::ComboCount)->progressValue, 35) << "the longest combo counts";

    const auto ranking = me.call(ChallengeTopRankingReq{.challengeType = ChallengeType::ComboCount});
    EXPECT_LE(ranking.rankingItems->size(), 20);
    // The learner's own place comes apart from the list, which holds at most twenty and need not
    // include them.
    EXPECT_EQ(ranking.myRanking->value, 35);
    EXPECT_GT(ranking.myRanking->rank, 0);
    // Starts at 1 to compare each place with the one before it. Equal values are allowed.
    for (qsizetype place = 1; place < ranking.rankingItems->size(); ++place)
        EXPECT_GE(ranking.rankingItems->at(place - 1)->value, ranking.rankingItems->at(place)->value);
}

TEST_F(Challenges, AtTheMonthsEndTheMedalIsSettledAndItsRewardsMailedOnce) {
    me.call(ChallengeJoinReq{.challengeType = ChallengeType::ComboCount});
    playLesson(35);
    // Asked while May still runs, to show that a medal is not settled early.
    EXPECT_TRUE(me.call(ChallengeCompletedListReq{}).infos->isEmpty());

    // One second past the end of the month.
    server.advanceClock(200001);
    const auto done = *me.call(ChallengeCompletedListReq{}).infos;
    ASSERT_EQ(done.size(), 1);
    EXPECT_EQ(done[0]->challengeType, ChallengeType::ComboCount);
    EXPECT_EQ(done[0]->month, 5);
    EXPECT_EQ(done[0]->grade, MedalType::Bronze);
    EXPECT_GT(done[0]->rank, 0);
    EXPECT_EQ(rewardMails(), 1) << "bronze earns one item";

    // Both lists are asked for again, and neither may settle the month or mail the reward a second
    // time.
    me.call(ChallengeInfoListReq{});
    me.call(ChallengeCompletedListReq{});
    EXPECT_EQ(rewardMails(), 1);
    // The one mail carries 15 of its item, so the count of mails and the count within the mail are
    // separate checks.
    EXPECT_EQ(
        server.db().value<int>("SELECT item_count FROM mails WHERE str_index = ?", QString("mail_challenge_reward")),
        15);
    EXPECT_FALSE(find(ChallengeType::ComboCount)->joined) << "June's challenge is a new one";
}

// A Join tells how long the challenge on its card had left: one that has ended by the time it comes is refused, and
// the month's new challenge of its kind is not joined in its place.
TEST_F(Challenges, AJoinOfAChallengeThatHasEndedIsRefusedAndJoinsNotTheNextMonths) {
    const auto joins = [&](int left) {
        return *me.call(ChallengeJoinReq{.challengeType = ChallengeType::ComboCount, .endRemainTime = left}).success;
    };
    // Five seconds of May remain, which agrees with the 5 that the join tells.
    server.advanceClock(200000 - 5);
    EXPECT_TRUE(joins(5)) << "May's, with five seconds left";
    EXPECT_TRUE(find(ChallengeType::ComboCount)->joined);

    server.advanceClock(10);
    // The clock is now five seconds into June. An end 5 or 2,000 seconds ago is past, and one 200
    // seconds ahead is not June's either. Thirty days, 2,592,000 seconds, miss June's end by just
    // five seconds and are accepted. The accepted case has to stay last, because once joined the
    // challenge would show as joined in any case after it.
    const std::pair<int, bool> cases[] = {{-5, false}, {-2000, false}, {200, false}, {30 * 86400, true}};
    for (const auto& [left, isJoined] : cases) {
        EXPECT_EQ(joins(left), isJoined) << left;
        EXPECT_EQ(find(ChallengeType::ComboCount)->joined, isJoined) << left;
    }
    EXPECT_TRUE(*me.call(ChallengeJoinReq{.challengeType = ChallengeType::ObtainCardCount}).success)
        << "a join that tells no end is of this month";
}

TEST_F(Challenges, AFriendInvitedOrNudgedLeavesTheInvitePageAndTheNudgeList) {
    // Replaces the fixture's clock with the start of May, so that the invited friend has no
    // progress yet and can appear among those to nudge.
    server.setClock(QDateTime(QDate(2026, 5, 1), QTime(0, 0), Qt::UTC)); // nobody has come far yet
    me.call(ChallengeJoinReq{.challengeType = ChallengeType::ComboCount});
    const auto page = me.call(ChallengeFriendInvitePageInfoReq{.challengeType = ChallengeType::ComboCount});
    EXPECT_FALSE(page.recommendedUsers->isEmpty());
    // Kept from before the invitation, as the test expects exactly one friend fewer afterwards.
    const qsizetype friends = page.friendItems->size();
    ASSERT_GT(friends, 0);
    const QByteArray guid = page.friendItems->first()->userGUID;
    me.call(ChallengeInvitationNtf{.userGUID = guid, .challengeType = ChallengeType::ComboCount});
    const auto after = me.call(ChallengeFriendInvitePageInfoReq{.challengeType = ChallengeType::ComboCount});
    EXPECT_EQ(after.friendItems->size(), friends - 1) << "a seeded friend joins at once";

    const auto circle = me.call(ChallengeFriendPageInfoReq{.challengeType = ChallengeType::ComboCount});
    EXPECT_FALSE(circle.recommendedUsers->isEmpty());
    EXPECT_FALSE(circle.recommendedUsers->first()->hashTagList->isEmpty());
    // Ends the test if nobody is left to nudge, since the next line takes the first of the list.
    ASSERT_FALSE(circle.wakeUpUsers->isEmpty()) << "the invited friend has not begun";
    const QByteArray sleeper = circle.wakeUpUsers->first();
    me.call(ChallengeFriendWakeupNtf{.userGUID = sleeper, .challengeType = ChallengeType::ComboCount});
    const auto again = me.call(ChallengeFriendPageInfoReq{.challengeType = ChallengeType::ComboCount});
    // Looks for this one friend and not for an empty list, as others may still be waiting for a
    // nudge.
    EXPECT_FALSE(again.wakeUpUsers->contains(sleeper)) << "a friend is nudged once a day";
}

TEST_F(Challenges, AnInvitationByMailJoinsTheLearnerWhoTakesIt) {
    TestClient other = TestClient::guest(server, "other");
    // Ids follow the order in which the guests were made: `me` is 1 and `other` is 2.
    const QByteArray otherGuid = *server.db().value<QByteArray>("SELECT guid FROM learners WHERE id = 2");
    const QByteArray myGuid = *server.db().value<QByteArray>("SELECT guid FROM learners WHERE id = 1");
    ASSERT_FALSE(otherGuid.isEmpty());
    // A friendship takes two rows, one for each direction.
    server.db().run("INSERT INTO friends VALUES (1, 2, 0), (2, 1, 0)");
    me.call(ChallengeInvitationNtf{.userGUID = otherGuid, .challengeType = ChallengeType::ObtainCardCount});
    // Sent twice on purpose: the second invitation to the same challenge must not produce another
    // mail.
    me.call(ChallengeInvitationNtf{.userGUID = otherGuid, .challengeType = ChallengeType::ObtainCardCount});
    const auto mails = *other.call(MailBox::MailListReq{}).mailList;
    QList<MailBox::MailItemPtr> invitations;
    std::ranges::copy_if(mails, std::back_inserter(invitations), [](const MailBox::MailItemPtr& mail) {
        return mail->mailType == MailType::ChallengeInvitation;
    });
    ASSERT_EQ(invitations.size(), 1) << "once a month for each challenge";
    EXPECT_EQ(invitations[0]->memberItem->userGUID, myGuid);
    // Any mail with an item in it serves as the wrong kind of mail for the accept request.
    const auto gift =
        std::ranges::find_if(mails, [](const MailBox::MailItemPtr& mail) { return *mail->itemCount > 0; });
    ASSERT_NE(gift, mails.end());
    const auto accept = [&](const QByteArray& mail) {
        return other.call(MailBox::MailChallengeInvitationAcceptReq{.mailGUID = mail}).challengeType;
    };
    EXPECT_FALSE(accept((*gift)->mailGUID).isSet());
    // The refused accept must leave the gift unclaimed, so its item can still be collected.
    EXPECT_GT(*other.call(MailBox::MailItemGetReq{.mailGUID = (*gift)->mailGUID}).itemCount, 0)
        << "it is no invitation";
    const auto taken = accept(invitations[0]->mailGUID);
    // An unset kind is how a failed accept is told, so this has to hold before the value is read.
    ASSERT_TRUE(taken.isSet());
    EXPECT_EQ(*taken, ChallengeType::ObtainCardCount);
    EXPECT_FALSE(accept(invitations[0]->mailGUID).isSet()) << "used";
    // Looks at the list as `other` sees it, since the joining has to happen on the side of the
    // learner who was invited.
    const auto joined = [&](ChallengeType kind) {
        const auto list = other.call(ChallengeInfoListReq{});
        return std::ranges::any_of(
            *list.infos, [kind](const ChallengeInfoPtr& info) { return info->challengeType == kind && info->joined; });
    };
    EXPECT_TRUE(joined(ChallengeType::ObtainCardCount));

    // An invitation of a month that is over is taken out of the mailbox and joins nothing.
    me.call(ChallengeInvitationNtf{.userGUID = otherGuid, .challengeType = ChallengeType::ComboCount});
    // Turns the new invitation into one for January 2010 by rewriting the third argument, which
    // holds the period. The filter on `claimed` leaves out the invitation accepted above, here and
    // in the query that follows.
    server.db().run("UPDATE mails SET args = json_set(args, '$[2]', '201001') WHERE mail_type = ? AND claimed = 0",
                    MailType::ChallengeInvitation);
    const auto old = *server.db().value<QByteArray>("SELECT guid FROM mails WHERE mail_type = ? AND claimed = 0",
                                                    MailType::ChallengeInvitation);
    EXPECT_FALSE(accept(old).isSet());
    EXPECT_FALSE(joined(ChallengeType::ComboCount));
}

} // namespace
