#include "protocol/Login.h"
#include "protocol/ProtocolUtil.h"
#include "protocol/StudyMember.h"
#include "protocol/User.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

namespace {

using namespace ThPacket;
using namespace ThPacket::StudyMember;

class FriendRules : public testing::Test {
protected:
    QByteArray guidOf(TestClient& client) { return client.account()->memberItem->userGUID; }

    qint64 idOf(TestClient& client) {
        return *server.db().value<qint64>("SELECT id FROM learners WHERE guid = ?", guidOf(client));
    }

    /// Gives the learner friends enough: fifty, each a learner of their own.
    void fillFriends(qint64 learner) {
        while (*server.db().value<int>("SELECT count(*) FROM friends WHERE learner_id = ?", learner) < 50) {
            server.db().run("INSERT INTO learners (guid) VALUES (randomblob(12))");
            const qint64 other = *server.db().value<qint64>("SELECT max(id) FROM learners");
            server.db().run("INSERT INTO friends VALUES (?, ?, 0), (?, ?, 0)", learner, other, other, learner);
        }
    }

    bool areFriends(qint64 one, qint64 other) {
        return server.db().exists("SELECT 1 FROM friends WHERE learner_id = ? AND friend_id = ?", one, other);
    }

    TestServer server;
    TestClient me = TestClient::guest(server);
};

TEST_F(FriendRules, PagesHoldTenFromPageOneAndEndInAnEmptyPage) {
    const MyFriendAck first = me.call(MyFriendReq{.page = 1, .sortType = SortType::Descending});
    const qint64 mine = idOf(me);
    server.db().run(R"(INSERT INTO friends SELECT ?, l.id, 0 FROM learners l
                       WHERE l.id != ? AND l.id NOT IN (SELECT friend_id FROM friends WHERE learner_id = ?)
                       ORDER BY l.id LIMIT ?)",
                    mine, mine, mine, 12 - int(first.friendItems->size()));

    QStringList seen;
    for (const auto& [page, expected] : {std::pair{1, 10}, {2, 2}, {3, 0}, {0, 0}}) {
        SCOPED_TRACE(page);
        const MyFriendAck ack = me.call(MyFriendReq{.page = page, .sortType = SortType::Ascending});
        EXPECT_EQ(ack.friendItems->size(), expected);
        EXPECT_EQ(*ack.friendCount, 12) << "the total, not the page";
        EXPECT_EQ(*ack.friendCountMax, 50);
        if (page > 0)
            for (const auto& item : *ack.friendItems)
                seen.append(item->memberItem->nickname);
    }
    EXPECT_EQ(seen.size(), 12);
    EXPECT_EQ(QSet<QString>(seen.begin(), seen.end()).size(), 12) << "no friend on two pages";
}

/// However many learners ask, or are asked, the lists show the oldest hundred requests, and the next as those go.
TEST_F(FriendRules, TheRequestListsShowTheOldestHundred) {
    const auto learners = [&] { return *server.db().value<int>("SELECT count(*) FROM learners"); };
    for (int more = learners(); more < 102; ++more)
        TestClient::guest(server, QString("asker%1").arg(more));
    const qint64 mine = idOf(me);
    server.db().run("INSERT INTO friend_requests SELECT id, ?1, id FROM learners WHERE id != ?1", mine);
    server.db().run("INSERT INTO friend_requests SELECT ?1, id, id FROM learners WHERE id != ?1", mine);
    const qint64 oldest = *server.db().value<qint64>("SELECT min(id) FROM learners WHERE id != ?", mine);
    const auto firstListed = [&](const QByteArray& data) {
        return ProtocolUtil::GetList(data, 1, &ProtocolUtil::GetMemberItem).first()->userGUID;
    };
    const FriendAcceptListAck_Bin received = me.call(FriendAcceptListReq{});
    const FriendRequestListAck_Bin sent = me.call(FriendRequestListReq{});
    EXPECT_EQ(*received.count, 100);
    EXPECT_EQ(*sent.count, 100);
    const QByteArray oldestGuid = *server.db().value<QByteArray>("SELECT guid FROM learners WHERE id = ?", oldest);
    EXPECT_EQ(firstListed(*received.memberData), oldestGuid);
    EXPECT_EQ(firstListed(*sent.memberData), oldestGuid);
}

/// A learner answers only a request sent to them; another's id in an answer makes nobody friends.
TEST_F(FriendRules, OnlyTheLearnerAskedAnswersARequest) {
    TestClient mia = TestClient::guest(server, "mia");
    TestClient ben = TestClient::guest(server, "ben");
    const qint64 mias = idOf(mia);
    const qint64 bens = idOf(ben);
    const qint64 mine = idOf(me);
    const auto accept = [&](TestClient& by, TestClient& asker) {
        return *by.call(FriendAcceptReq{.accept = true, .userGUID = guidOf(asker)}).result;
    };

    EXPECT_EQ(accept(me, ben), PacketResult::FriendAccept::NotExistRequest) << "Ben never asked";
    EXPECT_FALSE(areFriends(mine, bens));
    EXPECT_FALSE(areFriends(bens, mine));

    ASSERT_EQ(*mia.call(FriendRequestReq{.userGUID = guidOf(ben)}).result, PacketResult::FriendRequest::Success);
    EXPECT_EQ(accept(me, mia), PacketResult::FriendAccept::NotExistRequest) << "Mia asked Ben, not me";
    EXPECT_EQ(accept(mia, ben), PacketResult::FriendAccept::NotExistRequest) << "nor herself for Ben";
    EXPECT_EQ(mia.statusOf(FriendAcceptReq{.accept = true, .userGUID = guidOf(mia)}), 400) << "nor her own request";
    EXPECT_FALSE(areFriends(mine, mias));
    EXPECT_FALSE(areFriends(mias, bens));

    EXPECT_EQ(accept(ben, mia), PacketResult::FriendAccept::Success);
    EXPECT_TRUE(areFriends(mias, bens));
    EXPECT_TRUE(areFriends(bens, mias));
    EXPECT_EQ(accept(ben, mia), PacketResult::FriendAccept::Success) << "answered once, and friends since";
}

/// A request still listed may be gone by the time it is answered: the other learner withdrew it or blocked the
/// learner, or the two became friends another way. Its answer changes nothing and closes nothing.
TEST_F(FriendRules, ARequestGoneBeforeItIsAnsweredChangesNothing) {
    TestClient mia = TestClient::guest(server, "mia");
    const qint64 mias = idOf(mia);
    const qint64 mine = idOf(me);
    const auto ask = [&] {
        ASSERT_EQ(*mia.call(FriendRequestReq{.userGUID = guidOf(me)}).result, PacketResult::FriendRequest::Success);
    };
    const auto answer = [&](bool accept) {
        return *me.call(FriendAcceptReq{.accept = accept, .userGUID = guidOf(mia)}).result;
    };

    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accepted" : "refused");
        ask();
        mia.call(FriendRequestCancleNtf{.userGUID = guidOf(me)});
        EXPECT_EQ(answer(accept),
                  accept ? PacketResult::FriendAccept::NotExistRequest : PacketResult::FriendAccept::Success);
        ask();
        mia.call(FriendBlockNtf{.userGUID = guidOf(me), .cancelBlock = false});
        EXPECT_EQ(answer(accept),
                  accept ? PacketResult::FriendAccept::NotExistRequest : PacketResult::FriendAccept::Success);
        EXPECT_FALSE(areFriends(mine, mias));
        mia.call(FriendBlockNtf{.userGUID = guidOf(me), .cancelBlock = true});
    }

    // Asking back makes the two friends at once, and the request that was listed goes with it.
    ask();
    ASSERT_EQ(*me.call(FriendRequestReq{.userGUID = guidOf(mia)}).result, PacketResult::FriendRequest::Success);
    ASSERT_TRUE(areFriends(mine, mias));
    EXPECT_EQ(answer(true), PacketResult::FriendAccept::Success);
    EXPECT_EQ(answer(false), PacketResult::FriendAccept::Success);
    EXPECT_TRUE(areFriends(mine, mias)) << "refusing a request that is gone parts nobody";
    EXPECT_TRUE(areFriends(mias, mine));
}

/// Asking back one who asked makes two friends at once only where both have room. Where either has friends enough, the
/// request is sent as any other is, and waits: the game would otherwise tell the learner that the other takes no
/// requests. Accepting either request says who has friends enough, and makes friends once there is room.
TEST_F(FriendRules, AskingBackWithFriendsEnoughSendsARequestThatWaits) {
    for (const bool isMineFull : {true, false}) {
        SCOPED_TRACE(isMineFull ? "the learner has friends enough" : "the other has");
        TestClient mia = TestClient::guest(server, isMineFull ? "mia" : "mia2");
        const qint64 mias = idOf(mia);
        const qint64 mine = idOf(me);
        const qint64 full = isMineFull ? mine : mias;
        server.db().run("DELETE FROM friends WHERE learner_id = ?1 OR friend_id = ?1", mine);
        fillFriends(full);
        ASSERT_EQ(*mia.call(FriendRequestReq{.userGUID = guidOf(me)}).result, PacketResult::FriendRequest::Success);

        EXPECT_EQ(*me.call(FriendRequestReq{.userGUID = guidOf(mia)}).result, PacketResult::FriendRequest::Success);
        EXPECT_FALSE(areFriends(mine, mias));
        EXPECT_TRUE(server.db().exists("SELECT 1 FROM friend_requests WHERE from_id = ? AND to_id = ?", mine, mias));
        EXPECT_EQ(*me.call(FriendAcceptReq{.accept = true, .userGUID = guidOf(mia)}).result,
                  isMineFull ? PacketResult::FriendAccept::MyFriendCountMax
                             : PacketResult::FriendAccept::FriendCountMax);

        server.db().run("DELETE FROM friends WHERE learner_id = ?1 AND "
                        "friend_id = (SELECT max(friend_id) FROM friends WHERE learner_id = ?1)",
                        full);
        EXPECT_EQ(*mia.call(FriendAcceptReq{.accept = true, .userGUID = guidOf(me)}).result,
                  PacketResult::FriendAccept::Success);
        EXPECT_TRUE(areFriends(mine, mias));
        EXPECT_FALSE(server.db().exists(
            "SELECT 1 FROM friend_requests WHERE (from_id = ?1 AND to_id = ?2) OR (from_id = ?2 AND to_id = ?1)", mine,
            mias));
    }
}

// The seeded learners who befriend every newcomer or accept every request keep the friends' limit as anyone does.
TEST_F(FriendRules, ASeededLearnerWithFriendsEnoughBefriendsNoNewcomerAndLeavesARequestWaiting) {
    me.call(User::MyUserInfoReq{}); // seeds the world
    const auto seeded = [&](const char* name) {
        return *server.db().value<qint64>("SELECT learner_id FROM society WHERE seed = ?", QString(name));
    };
    const auto friends = [&](qint64 learner) {
        return *server.db().value<int>("SELECT count(*) FROM friends WHERE learner_id = ?", learner);
    };
    const qint64 mateo = seeded("Mateo");
    const qint64 hana = seeded("Hana");
    fillFriends(mateo);
    fillFriends(hana);

    TestClient newcomer = TestClient::guest(server, "newcomer");
    newcomer.call(User::MyUserInfoReq{}); // meets the seeded learners
    const qint64 mine = idOf(newcomer);
    EXPECT_FALSE(areFriends(mine, mateo)) << "Mateo has friends enough";
    EXPECT_TRUE(areFriends(mine, seeded("Yuki"))) << "the other friends of newcomers still befriend them";
    EXPECT_EQ(friends(mateo), 50);

    const QByteArray hanas = *server.db().value<QByteArray>("SELECT guid FROM learners WHERE id = ?", hana);
    ASSERT_EQ(*newcomer.call(FriendRequestReq{.userGUID = hanas}).result, PacketResult::FriendRequest::Success);
    const auto waits = [&] {
        return server.db().exists("SELECT 1 FROM friend_requests WHERE from_id = ? AND to_id = ?", mine, hana);
    };
    server.advanceClock(6);
    newcomer.call(User::MyUserInfoReq{});
    EXPECT_FALSE(areFriends(mine, hana)) << "Hana has friends enough";
    EXPECT_TRUE(waits()) << "the request waits, as it would for anyone";
    EXPECT_EQ(friends(hana), 50);

    server.db().run("DELETE FROM friends WHERE learner_id = ?1 AND "
                    "friend_id = (SELECT max(friend_id) FROM friends WHERE learner_id = ?1)",
                    hana);
    newcomer.call(User::MyUserInfoReq{});
    EXPECT_TRUE(areFriends(mine, hana)) << "accepted once she has room";
    EXPECT_FALSE(waits());
}

// A seeded learner who accepts every request leaves one from a learner with friends enough waiting too, as a learner
// who tried to accept it would be told that the other has friends enough.
TEST_F(FriendRules, ASeededLearnerLeavesTheRequestOfOneWithFriendsEnoughWaiting) {
    me.call(User::MyUserInfoReq{}); // seeds the world
    const qint64 hana = *server.db().value<qint64>("SELECT learner_id FROM society WHERE seed = 'Hana'");
    const qint64 mine = idOf(me);
    server.db().run("DELETE FROM friends WHERE learner_id = ?1 OR friend_id = ?1", hana);
    const QByteArray hanas = *server.db().value<QByteArray>("SELECT guid FROM learners WHERE id = ?", hana);
    ASSERT_EQ(*me.call(FriendRequestReq{.userGUID = hanas}).result, PacketResult::FriendRequest::Success);
    fillFriends(mine);

    server.advanceClock(6);
    me.call(User::MyUserInfoReq{});
    EXPECT_FALSE(areFriends(mine, hana));
    EXPECT_TRUE(server.db().exists("SELECT 1 FROM friend_requests WHERE from_id = ? AND to_id = ?", mine, hana))
        << "the request waits for the asker to have room";
}

} // namespace
