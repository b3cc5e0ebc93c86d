/*
 * Plays learners' phones against a running test server to check who asks a learner to study
 * together, whom the friend screen lists, and what an invite code pays. The guests of a test share
 * one server, so a call from one shows in what another is answered. Where no request would set up
 * or reveal a state, a test reads or changes the server's database directly. Invite codes are
 * followed from the inviter's account data through the invited guest's input to the inviter's
 * count and reward mails.
 */
#include "protocol/Login.h"
#include "protocol/MailBox.h"
#include "protocol/Room.h"
#include "protocol/StudyMember.h"
#include "support/TestServer.h"
#include "tables/BuiltInTables.h"
#include "tables/CommonConfigTable.h"
#include "tables/ItemTable.h"

#include <gtest/gtest.h>

namespace {

using namespace ThPacket;

class StudyFriendRules : public testing::Test {
protected:
    // The nicknames of those whose asks await this learner, in the order listed. The answer is
    // kept in a local because the loop walks a list that belongs to it.
    QStringList askers(TestClient& client) {
        const auto manage = client.call(StudyMember::StudyFriendManageInfoReq{});
        QStringList names;
        for (const MemberItemPtr& member : *manage.reserveMembers)
            names.append(member->nickname);
        return names;
    }

    // Stands before `me` because members are built in the order of their declaration, and the
    // guest needs a server to sign in to.
    TestServer server;
    TestClient me = TestClient::guest(server);
};

TEST_F(StudyFriendRules, ASeededLearnerAsksOnceACourseAndARefusalIsTheLearnersOwn) {
    EXPECT_EQ(askers(me), QStringList({"Sora"}));
    EXPECT_EQ(askers(me), QStringList({"Sora"})) << "asked once, shown until answered";
    // Sora is a seeded learner without a client here, so her guid comes from the table. The same
    // row asks both guests, which is why one guid serves for both refusals.
    const QByteArray sora = *server.db().value<QByteArray>("SELECT guid FROM learners WHERE nickname = 'Sora'");

    // Another learner refusing with Sora's id refuses only what was asked of them.
    TestClient other = TestClient::guest(server, "other");
    EXPECT_EQ(askers(other), QStringList({"Sora"}));
    other.call(Room::RoomReserveRefuseNtf{.userGUID = sora});
    // The refusal must be kept for the pair of asker and asked: were it kept for Sora alone, she
    // would vanish from the first guest's list too.
    EXPECT_TRUE(askers(other).isEmpty());
    EXPECT_EQ(askers(me), QStringList({"Sora"}));

    me.call(Room::RoomReserveRefuseNtf{.userGUID = sora});
    EXPECT_TRUE(askers(me).isEmpty());
    // Reading the list is what brought Sora's ask up at the start of the test, so a second reading
    // checks that it does not raise a new one after the refusal.
    EXPECT_TRUE(askers(me).isEmpty()) << "a refused learner does not ask again in that course";
}

/// An ask kept through a block, which the block would have ended, is not listed whichever of the two blocked.
TEST_F(StudyFriendRules, AnAskKeptThroughABlockIsNotListedWhicheverOfTheTwoBlocked) {
    TestClient mia = TestClient::guest(server, "mia");
    const QString miasName = *mia.account()->memberItem->nickname;
    // Mia asks while neither has blocked the other, so that there is an ask for the blocks below
    // to hide.
    ASSERT_EQ(*mia.call(Room::RoomReserveReq{.userGUID = *me.account()->memberItem->userGUID,
                                             .contentsType = ContentsType::EverydayLife})
                   .result,
              PacketResult::RoomReserve::Success);
    ASSERT_TRUE(askers(me).contains(miasName));
    for (const bool byMe : {true, false}) {
        SCOPED_TRACE(byMe ? "the learner blocked Mia" : "Mia blocked the learner");
        // Writing the row directly skips whatever a block sent by a client would do to the ask, so
        // both exist side by side. Each guid picks one learner, so the unconditioned join inserts
        // a single row.
        server.db().run(R"(INSERT INTO blocks (learner_id, blocked_id)
                           SELECT blocker.id, blocked.id FROM learners blocker, learners blocked
                           WHERE blocker.guid = ? AND blocked.guid = ?)",
                        *(byMe ? me : mia).account()->memberItem->userGUID,
                        *(byMe ? mia : me).account()->memberItem->userGUID);
        EXPECT_FALSE(askers(me).contains(miasName));
        // With the block gone the ask must show again, which proves that it was hidden and not
        // deleted, and gives the second pass the same start as the first.
        server.db().run("DELETE FROM blocks");
        EXPECT_TRUE(askers(me).contains(miasName)) << "the ask itself is kept";
    }
}

TEST_F(StudyFriendRules, TheManageListsLeaveOutWhoeverHasARoomAndCountTheRooms) {
    const auto manage = me.call(StudyMember::StudyFriendManageInfoReq{});
    // The count and the list describe the same three rooms.
    EXPECT_EQ(manage.friendRoomCount, 3);
    ASSERT_EQ(manage.studyFriends->size(), 3);
    QStringList offered;
    // Recommended learners and friends are checked together, since someone with a room may appear
    // in neither list.
    for (const MemberItemPtr& member : *manage.recommendMembers + *manage.myFriends)
        offered.append(member->nickname);
    for (const auto& room : *manage.studyFriends) {
        EXPECT_FALSE(offered.contains(room->memberItem->nickname));
        EXPECT_EQ(room->elapsedMinutes, 0) << "the computer's friends are about";
    }
    EXPECT_FALSE(offered.contains("Sora")) << "who asked is not offered twice";
}

TEST_F(StudyFriendRules, InvitationsCountWhoJoinedWithTheLearnersCode) {
    EXPECT_EQ(me.call(StudyMember::FriendInviteInfoReq{}).totalCount, 0);
    const QString code = *me.call(Login::AccountDataReq{}).inviteCode;
    TestClient invited = TestClient::guest(server, "invited");
    // The invited guest sends the code, yet the count that rises is that of the code's owner; the
    // sender's own stays at 0.
    EXPECT_TRUE(invited.call(StudyMember::FriendInviteCodeInputReq{.code = code}).success);
    EXPECT_EQ(me.call(StudyMember::FriendInviteInfoReq{}).totalCount, 1);
    EXPECT_EQ(invited.call(StudyMember::FriendInviteInfoReq{}).totalCount, 0);
}

/// A friend's code typed on a Korean or Japanese keyboard in full-width small letters is that friend's code.
TEST_F(StudyFriendRules, AnInviteCodeTypedInFullWidthIsTheFriendsCode) {
    const QString code = *me.call(Login::AccountDataReq{}).inviteCode;
    QString typed;
    // Adding 0xFEE0 moves a printable ASCII character to its full-width form: 'a' (0x61) becomes
    // 0xFF41 and '0' (0x30) becomes 0xFF10.
    for (const QChar letter : code.toLower())
        typed.append(QChar(letter.unicode() + 0xFEE0)); // the full-width form of a letter or digit
    TestClient invited = TestClient::guest(server, "invited");
    // The code now differs in width, in case and by a line break at its end, and must still be
    // matched to its owner.
    EXPECT_TRUE(invited.call(StudyMember::FriendInviteCodeInputReq{.code = typed + '\n'}).success);
    EXPECT_EQ(me.call(StudyMember::FriendInviteInfoReq{}).totalCount, 1);
}

/// A phone takes one code: an account made anew on it, once the one that took a code has gone, is told that the phone
/// used one, and a code that it sends pays neither side.
TEST_F(StudyFriendRules, APhoneTakesOneInviteCodeWhateverAccountSendsIt) {
    const QString code = *me.call(Login::AccountDataReq{}).inviteCode;
    // The guest's device name is the same string as the deviceID asked about below, which ties the
    // account to the phone.
    TestClient first = TestClient::guest(server, "phone");
    EXPECT_FALSE(first.call(StudyMember::FriendInviteUsedDeviceIDReq{.deviceID = "phone"}).used);
    ASSERT_TRUE(first.call(StudyMember::FriendInviteCodeInputReq{.code = code}).success);
    EXPECT_TRUE(first.call(StudyMember::FriendInviteUsedDeviceIDReq{.deviceID = "phone"}).used);
    // Deletes the account but must leave the record of the phone, or the next guest could take a
    // code again.
    first.call(Login::MemberLeaveReq{});

    TestClient again = TestClient::guest(server, "phone");
    EXPECT_TRUE(again.call(StudyMember::FriendInviteUsedDeviceIDReq{.deviceID = "phone"}).used);
    // Read before the refused code, so that the comparison after it shows that no keys were paid.
    const int keys = *again.account()->goldKey;
    EXPECT_FALSE(again.call(StudyMember::FriendInviteCodeInputReq{.code = code}).success);
    EXPECT_EQ(*again.account()->goldKey, keys);
    EXPECT_EQ(me.call(StudyMember::FriendInviteInfoReq{}).totalCount, 0) << "who joined has gone";

    // The same code still works from another phone: the limit is on the phone, not on the code.
    TestClient other = TestClient::guest(server, "other phone");
    EXPECT_FALSE(other.call(StudyMember::FriendInviteUsedDeviceIDReq{.deviceID = "other phone"}).used);
    EXPECT_TRUE(other.call(StudyMember::FriendInviteCodeInputReq{.code = code}).success);
}

/// For a while a server took a fourth step over the reward tables that let go of who reached a step, where the fourth
/// now keeps the phones that took a code: its world has the count of steps but not that table.
TEST_F(StudyFriendRules, AWorldWhoseFourthRewardStepWasAnotherStillTakesInviteCodes) {
    // The tables are changed while the server is down, so that its start meets a recorded count of
    // 4 with no invite_devices. A start that trusted the count alone would leave the table out,
    // and taking a code would have nowhere to note the phone.
    server.stop();
    server.db().run("DROP TABLE invite_devices");
    server.db().run("UPDATE schema_versions SET version = 4 WHERE owner = 'Rewards'");
    server.start();
    const QString code = *me.call(Login::AccountDataReq{}).inviteCode;
    TestClient invited = TestClient::guest(server, "phone");
    EXPECT_TRUE(invited.call(StudyMember::FriendInviteCodeInputReq{.code = code}).success);
    EXPECT_TRUE(invited.call(StudyMember::FriendInviteUsedDeviceIDReq{.deviceID = "phone"}).used);
}

TEST_F(StudyFriendRules, TheInviterIsMailedEachRewardStepOnceAsItIsReached) {
    ASSERT_TRUE(TableManager::ReadCommonTables());
    // Writes a reward as text, so that mails received and steps expected compare as plain lists
    // and a failure shows both.
    const auto line = [](int item, int count, const QString& joined) {
        return QString::number(item) + " x" + QString::number(count) + " for " + joined;
    };
    const auto rewardMails = [&] {
        QStringList mails;
        const auto list = me.call(MailBox::MailListReq{});
        for (const auto& mail : *list.mailList) {
            // Other mail may lie in the box, so only invitation rewards are kept. The mail's first
            // argument is the number of joined friends that earned it; value(0) gives an empty
            // string if there is none.
            if (mail->mailType == MailType::FriendInvite)
                mails.append(line(*mail->itemIndex, *mail->itemCount, mail->argList->value(0)));
        }
        return mails;
    };
    const QString code = *me.call(Login::AccountDataReq{}).inviteCode;
    const auto& steps = CommonConfigTable::FriendInvite().SenderRewardList;
    // The loop below counts on steps at one and three friends. These checks stop the test if the
    // table says otherwise.
    ASSERT_GE(steps.size(), 2);
    ASSERT_EQ(steps[0].inviteCount, 1);
    ASSERT_EQ(steps[1].inviteCount, 3);
    const auto expected = [&](int count) {
        QStringList mails;
        for (int step = 0; step < count; ++step)
            mails.append(line(steps[step].itemIndex, steps[step].itemCount, QString::number(steps[step].inviteCount)));
        return mails;
    };

    // The guests are kept so that the first of them can send the code a second time after the
    // loop.
    std::vector<TestClient> invited;
    for (int joined = 1; joined <= 3; ++joined) {
        invited.push_back(TestClient::guest(server, QString("invited %1").arg(joined)));
        EXPECT_TRUE(invited.back().call(StudyMember::FriendInviteCodeInputReq{.code = code}).success);
        // One friend reaches the first step, a second adds nothing, and the third reaches the
        // second step: 1, 1, then 2 mails. Comparing the whole list also catches a step mailed
        // twice.
        EXPECT_EQ(rewardMails(), expected(joined < 3 ? 1 : 2)) << joined << " joined";
    }
    EXPECT_FALSE(invited.front().call(StudyMember::FriendInviteCodeInputReq{.code = code}).success);
    EXPECT_EQ(rewardMails(), expected(2)) << "a code used again pays nothing";

    const auto mails = *me.call(MailBox::MailListReq{}).mailList;
    const auto first =
        std::ranges::find(mails, MailType::FriendInvite, [](const auto& mail) { return *mail->mailType; });
    ASSERT_NE(first, mails.end());
    // The check on the key balance below means something only if the first step pays in gold keys.
    ASSERT_EQ(steps[0].itemIndex, ItemTable::GetGoldKeyItemIndex());
    const auto keys = [&] { return *me.account()->goldKey; };
    const int before = keys();
    const auto taken = me.call(MailBox::MailItemGetReq{.mailGUID = (*first)->mailGUID});
    EXPECT_EQ(taken.itemIndex, steps[0].itemIndex);
    EXPECT_EQ(keys(), before + steps[0].itemCount);
    // For this item the answer carries the balance after the reward and not the amount given: with
    // 5 keys and a reward of 3 it says 8.
    EXPECT_EQ(taken.itemCount, keys()) << "the new balance";
}

} // namespace
