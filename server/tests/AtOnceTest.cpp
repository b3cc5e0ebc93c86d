#include "protocol/Battle.h"
#include "protocol/Board.h"
#include "protocol/Login.h"
#include "protocol/StudyGroup.h"
#include "protocol/StudyMember.h"
#include "server/tests/Learners.h"
#include "support/TestServer.h"
#include "tables/BuiltInTables.h"

#include <gtest/gtest.h>
#include <latch>
#include <thread>

namespace {

using namespace ThPacket;
namespace Result = ThPacket::PacketResult;

QByteArray guidOf(TestClient& learner) {
    return *learner.account()->memberItem->userGUID;
}

qint64 idOf(TestServer& server, TestClient& learner) {
    return *server.db().value<qint64>("SELECT id FROM learners WHERE guid = ?", guidOf(learner));
}

/// Has `leader` found a group of that name, with keys enough given to every learner so far, and puts its guid in
/// `guid`.
void foundGroup(TestServer& server, TestClient& leader, const QString& name, QByteArray& guid) {
    server.db().run("UPDATE learners SET gold_keys = 100");
    ASSERT_EQ(leader.call(StudyGroup::StudyGroupCreateReq{.groupName = name}).result,
              Result::StudyGroupCreate::Success);
    guid = *server.db().value<QByteArray>("SELECT guid FROM study_groups WHERE name = ?", name);
}

/// Runs each of `work` on a thread of its own, all let go at the same moment, as learners on their own phones who tap
/// together.
void atOnce(const std::vector<std::function<void()>>& work) {
    std::latch start(ptrdiff_t(work.size()));
    std::vector<std::jthread> threads;
    for (const auto& one : work)
        threads.emplace_back([&] {
            start.arrive_and_wait();
            one();
        });
}

/// Of those who ask for the last place of an open group together, one has it and the others hear that it is full.
TEST(AtOnce, TheLastPlaceOfAGroupGoesToOneOfThoseWhoAskTogether) {
    ASSERT_TRUE(TableManager::readBuiltInTables());
    TestServer server;
    TestClient leader = TestClient::guest(server, "leader");
    QByteArray guid;
    ASSERT_NO_FATAL_FAILURE(foundGroup(server, leader, "Owls", guid));
    const qint64 group = *server.db().value<qint64>("SELECT id FROM study_groups WHERE guid = ?", guid);
    std::vector<TestClient> joiners;
    for (int joiner = 0; joiner < 14; ++joiner)
        joiners.push_back(TestClient::guest(server, "joiner" + QString::number(joiner)));
    // Eight join one after another: nine of its ten places are taken.
    for (int i = 0; i < 8; ++i)
        ASSERT_EQ(joiners[i].call(StudyGroup::StudyGroupJoinReq{.groupGUID = guid}).result,
                  Result::StudyGroupJoin::SuccessAndJoind);
    std::atomic<int> joined = 0;
    std::atomic<int> full = 0;
    std::vector<std::function<void()>> work;
    for (int i = 8; i < 14; ++i)
        work.push_back([&, i] {
            const auto result = joiners[i].call(StudyGroup::StudyGroupJoinReq{.groupGUID = guid}).result;
            joined += result == Result::StudyGroupJoin::SuccessAndJoind;
            full += result == Result::StudyGroupJoin::MemberFull;
        });
    atOnce(work);
    EXPECT_EQ(joined, 1);
    EXPECT_EQ(full, 5);
    EXPECT_EQ(server.db().value<int>("SELECT count(*) FROM study_group_members WHERE group_id = ?", group), 10);
}

/// Two who accept each other's requests together are friends once, and no request of theirs waits.
TEST(AtOnce, TwoWhoAcceptEachOthersRequestsTogetherAreFriendsOnce) {
    TestServer server;
    TestClient ana = TestClient::guest(server, "ana");
    TestClient ben = TestClient::guest(server, "ben");
    const qint64 a = idOf(server, ana);
    const qint64 b = idOf(server, ben);
    server.db().run("INSERT INTO friend_requests VALUES (?1, ?2, 0), (?2, ?1, 0)", a, b);
    std::atomic<int> ok = 0;
    atOnce({[&] {
                ok += ana.call(StudyMember::FriendAcceptReq{.accept = true, .userGUID = guidOf(ben)}).result ==
                      Result::FriendAccept::Success;
            },
            [&] {
                ok += ben.call(StudyMember::FriendAcceptReq{.accept = true, .userGUID = guidOf(ana)}).result ==
                      Result::FriendAccept::Success;
            }});
    EXPECT_EQ(ok, 2);
    EXPECT_EQ(server.db().value<int>(
                  "SELECT count(*) FROM friends WHERE learner_id IN (?1, ?2) AND friend_id IN (?1, ?2)", a, b),
              2);
    EXPECT_EQ(server.db().value<int>("SELECT count(*) FROM friend_requests WHERE from_id IN (?1, ?2)", a, b), 0);
}

/// Two friends who invite each other and both say yes together meet in one battle.
TEST(AtOnce, TwoFriendsWhoAcceptEachOthersInvitationsTogetherMeetInOneBattle) {
    TestServer server;
    TestClient ana = TestClient::guest(server, "ana");
    TestClient ben = TestClient::guest(server, "ben");
    const qint64 a = idOf(server, ana);
    const qint64 b = idOf(server, ben);
    server.db().run("INSERT INTO friends (learner_id, friend_id, since) VALUES (?1, ?2, 0), (?2, ?1, 0)", a, b);
    for (TestClient* learner : {&ana, &ben})
        learner->call(Battle::BattleLobbyEnterReq{});
    ana.call(Battle::BattleFriendStartNtf{.userGUID = guidOf(ben)});
    ben.call(Battle::BattleFriendStartNtf{.userGUID = guidOf(ana)});
    ASSERT_EQ(ana.call(Battle::BattleFriendSyncUpdateReq{}).state, BattleFriendState::Requset);
    ASSERT_EQ(ben.call(Battle::BattleFriendSyncUpdateReq{}).state, BattleFriendState::Requset);
    atOnce({[&] { ana.call(Battle::BattleFriendStartReplyNtf{.accept = true}); },
            [&] { ben.call(Battle::BattleFriendStartReplyNtf{.accept = true}); }});
    EXPECT_EQ(server.db().value<int>("SELECT count(*) FROM battles"), 1);
    const auto battles = server.db().column<std::optional<qint64>>(
        "SELECT battle_id FROM battle_players WHERE learner_id IN (?, ?)", a, b);
    ASSERT_EQ(battles.size(), 2);
    EXPECT_TRUE(battles[0]);
    EXPECT_EQ(battles[0], battles[1]);
}

/// A post that its writer deletes while others like it and comment on it leaves no like or comment behind.
TEST(AtOnce, APostDeletedWhileOthersLikeAndCommentLeavesNothingOfThem) {
    TestServer server;
    TestClient ana = TestClient::guest(server, "ana");
    ana.call(Board::BoardPostNtf{.message = QString("hello all"), .boardType = BoardType::Free});
    const QByteArray post =
        *server.db().value<QByteArray>("SELECT guid FROM card_posts WHERE learner_id = ?", idOf(server, ana));
    std::vector<TestClient> others;
    for (int other = 0; other < 6; ++other)
        others.push_back(TestClient::guest(server, "other" + QString::number(other)));
    std::vector<std::function<void()>> work;
    work.push_back([&] { ana.call(Board::BoardDeleteNtf{.boardGUID = post}); });
    for (TestClient& other : others)
        work.push_back([&] {
            other.call(Board::BoardLikeUpdateNtf{.boardGUID = post});
            other.call(Board::BoardCommentNtf{.boardGUID = post, .comment = QString("nice")});
        });
    atOnce(work);
    EXPECT_EQ(server.db().value<int>("SELECT count(*) FROM card_posts WHERE guid = ?", post), 0);
    EXPECT_EQ(server.db().value<int>("SELECT count(*) FROM card_post_comments WHERE post = ?", post), 0);
    EXPECT_EQ(server.db().value<int>("SELECT count(*) FROM card_post_likes WHERE post = ?", post), 0);
}

/// A group handed over to a member who leaves at that moment keeps a leader who is among its members, and the member
/// is told of the leaving as it went.
TEST(AtOnce, AGroupHandedOverToAMemberWhoLeavesKeepsALeaderAmongItsMembers) {
    ASSERT_TRUE(TableManager::readBuiltInTables());
    TestServer server;
    for (int round = 0; round < 6; ++round) {
        TestClient leader = TestClient::guest(server, "leader" + QString::number(round));
        TestClient member = TestClient::guest(server, "member" + QString::number(round));
        QByteArray guid;
        ASSERT_NO_FATAL_FAILURE(foundGroup(server, leader, "G" + QString::number(round) + "x", guid));
        ASSERT_EQ(member.call(StudyGroup::StudyGroupJoinReq{.groupGUID = guid}).result,
                  Result::StudyGroupJoin::SuccessAndJoind);
        Result::StudyGroupLeave left{};
        atOnce({[&] { leader.call(StudyGroup::StudyGroupLeaderDelegateNtf{.memberGUID = guidOf(member)}); },
                [&] { left = member.call(StudyGroup::StudyGroupLeaveReq{}).result; }});
        const qint64 leaderId = *server.db().value<qint64>("SELECT leader_id FROM study_groups WHERE guid = ?", guid);
        EXPECT_TRUE(server.db().exists("SELECT 1 FROM study_group_members m JOIN study_groups g ON g.id = m.group_id "
                                       "WHERE g.guid = ? AND m.learner_id = ?",
                                       guid, leaderId))
            << round;
        EXPECT_EQ(left == Result::StudyGroupLeave::Success,
                  !server.db().exists("SELECT 1 FROM study_group_members WHERE learner_id = ?", idOf(server, member)))
            << round;
    }
}

/// A group's only member deletes their account as someone joins: either the group goes with its leader and nobody is
/// in it, or the newcomer is in and the leader, who may not leave members behind, stays.
TEST(AtOnce, ALoneLeaderWhoDeletesTheirAccountAsSomeoneJoinsLeavesNobodyInAGroupGone) {
    ASSERT_TRUE(TableManager::readBuiltInTables());
    TestServer server;
    for (int round = 0; round < 6; ++round) {
        TestClient leader = TestClient::guest(server, "leader" + QString::number(round));
        TestClient joiner = TestClient::guest(server, "joiner" + QString::number(round));
        QByteArray guid;
        ASSERT_NO_FATAL_FAILURE(foundGroup(server, leader, "G" + QString::number(round) + "y", guid));
        const qint64 joinerId = idOf(server, joiner);
        Result::StudyGroupJoin joined{};
        Result::MemberLeave gone{};
        atOnce({[&] { gone = leader.call(Login::MemberLeaveReq{}).result; },
                [&] { joined = joiner.call(StudyGroup::StudyGroupJoinReq{.groupGUID = guid}).result; }});
        const bool groupStands = server.db().exists("SELECT 1 FROM study_groups WHERE guid = ?", guid);
        EXPECT_EQ(groupStands, gone != Result::MemberLeave::Success) << round;
        EXPECT_EQ(joined == Result::StudyGroupJoin::SuccessAndJoind,
                  server.db().exists("SELECT 1 FROM study_group_members WHERE learner_id = ?", joinerId))
            << round;
    }
}

} // namespace
