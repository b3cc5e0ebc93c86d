#include "protocol/Board.h"
#include "protocol/Login.h"
#include "protocol/StudyMember.h"
#include "protocol/User.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

namespace {

using namespace ThPacket;

class GuestbookRules : public testing::Test {
protected:
    QByteArray guidOf(TestClient& client) { return client.account()->memberItem->userGUID; }

    /// What Mia has written in the learner's guestbook: its posts and their comments.
    std::pair<int, int> miasWriting() {
        const QByteArray mias = guidOf(mia);
        return {*server.db().value<int>(
                    "SELECT count(*) FROM guestbook_posts WHERE writer_id = (SELECT id FROM learners WHERE guid = ?)",
                    mias),
                *server.db().value<int>("SELECT count(*) FROM guestbook_comments WHERE writer_id = (SELECT id FROM "
                                        "learners WHERE guid = ?)",
                                        mias)};
    }

    QByteArray miasPost() {
        return *server.db().value<QByteArray>(
            "SELECT guid FROM guestbook_posts WHERE writer_id = (SELECT id FROM learners WHERE guid = ?)", guidOf(mia));
    }

    TestServer server;
    TestClient me = TestClient::guest(server);
    TestClient mia = TestClient::guest(server, "mia");
};

/// While a visitor writes, the owner may delete the post they comment on, or block them: what they send then is kept
/// nowhere, and their game goes on.
TEST_F(GuestbookRules, WritingThatTheOwnerEndedMeanwhileIsKeptNowhere) {
    mia.call(Board::GuestMessageNtf{.userGUID = guidOf(me), .message = QString("Hello")});
    const QByteArray deleted = miasPost();
    me.call(Board::GuestMessageDeleteNtf{.guessBookGUID = deleted});
    mia.call(Board::GuestBookCommentNtf{.guestBookGUID = deleted, .comment = QString("Still there?")});
    EXPECT_EQ(miasWriting(), std::pair(0, 0)) << "a comment on a deleted post";

    mia.call(Board::GuestMessageNtf{.userGUID = guidOf(me), .message = QString("Hello again")});
    const QByteArray post = miasPost();
    me.call(StudyMember::FriendBlockNtf{.userGUID = guidOf(mia), .cancelBlock = false});
    mia.call(Board::GuestMessageNtf{.userGUID = guidOf(me), .message = QString("Why?")});
    mia.call(Board::GuestBookCommentNtf{.guestBookGUID = post, .comment = QString("Hello?")});
    EXPECT_EQ(miasWriting(), std::pair(1, 0)) << "blocked, Mia writes nothing more";

    me.call(StudyMember::FriendBlockNtf{.userGUID = guidOf(mia), .cancelBlock = true});
    mia.call(Board::GuestBookCommentNtf{.guestBookGUID = post, .comment = QString("Thanks")});
    EXPECT_EQ(miasWriting(), std::pair(1, 1));
}

/// Whom the owner blocked no longer rewrites what they wrote in the guestbook either, posts or comments.
TEST_F(GuestbookRules, AVisitorWhomTheGuestbookNoLongerTakesEditsNothingInIt) {
    mia.call(Board::GuestMessageNtf{.userGUID = guidOf(me), .message = QString("Hello")});
    const QByteArray post = miasPost();
    mia.call(Board::GuestBookCommentNtf{.guestBookGUID = post, .comment = QString("First")});
    const QByteArray comment = *server.db().value<QByteArray>("SELECT guid FROM guestbook_comments");
    const auto stored = [&] {
        return std::pair(*server.db().value<QString>("SELECT message FROM guestbook_posts WHERE guid = ?", post),
                         *server.db().value<QString>("SELECT message FROM guestbook_comments WHERE guid = ?", comment));
    };
    const auto edit = [&](const QString& text) {
        mia.call(Board::GuestMessageModifyNtf{.guessBookGUID = post, .message = text});
        mia.call(Board::GuestBookCommentModifyNtf{.commentGUID = comment, .comment = text});
    };
    me.call(StudyMember::FriendBlockNtf{.userGUID = guidOf(mia), .cancelBlock = false});
    edit("Rude");
    EXPECT_EQ(stored(), std::pair(QString("Hello"), QString("First"))) << "blocked";
    me.call(StudyMember::FriendBlockNtf{.userGUID = guidOf(mia), .cancelBlock = true});
    edit("Sorry");
    EXPECT_EQ(stored(), std::pair(QString("Sorry"), QString("Sorry"))) << "unblocked";
}

/// A profile stays open while its learner deletes their account: its guestbook then reads empty and takes no post,
/// and the visitor's game goes on.
TEST_F(GuestbookRules, TheGuestbookOfALearnerWhoLeftMeanwhileIsEmptyAndTakesNothing) {
    const QByteArray mine = guidOf(me);
    mia.call(Board::GuestMessageNtf{.userGUID = mine, .message = QString("Hello")});
    me.call(Login::MemberLeaveReq{});
    EXPECT_EQ(mia.statusOf(Board::GuestBookListReq{.userGUID = mine, .page = 1}), 200);
    EXPECT_EQ(*mia.call(Board::GuestBookListReq{.userGUID = mine, .page = 1}).count, 0);
    EXPECT_EQ(mia.statusOf(Board::GuestMessageNtf{.userGUID = mine, .message = QString("Still there?")}), 200);
    EXPECT_EQ(miasWriting(), std::pair(0, 0));
}

/// The owner's two guestbook switches decide who writes in it, posts and comments alike: a closed guestbook takes
/// nobody's writing, one kept for friends only a friend's, and its owner writes in it in any case. Whom the owner
/// blocked writes in none. A visitor's profile of the owner tells the game how the guestbook stands.
TEST_F(GuestbookRules, TheOwnersSwitchesDecideWhoWrites) {
    TestClient ben = TestClient::guest(server, "ben");
    TestClient zoe = TestClient::guest(server, "zoe");
    ASSERT_EQ(*mia.call(StudyMember::FriendRequestReq{.userGUID = guidOf(me)}).result,
              PacketResult::FriendRequest::Success);
    ASSERT_EQ(*me.call(StudyMember::FriendAcceptReq{.accept = true, .userGUID = guidOf(mia)}).result,
              PacketResult::FriendAccept::Success);
    me.call(StudyMember::FriendBlockNtf{.userGUID = guidOf(zoe), .cancelBlock = false});
    me.call(Board::GuestMessageNtf{.userGUID = guidOf(me), .message = QString("Welcome")});
    const QByteArray post = *server.db().value<QByteArray>(
        "SELECT guid FROM guestbook_posts WHERE writer_id = (SELECT id FROM learners WHERE guid = ?)", guidOf(me));

    const auto writings = [&](TestClient& writer) {
        return std::pair(*server.db().value<int>("SELECT count(*) FROM guestbook_posts WHERE message = 'Hi' AND "
                                                 "writer_id = (SELECT id FROM learners WHERE guid = ?)",
                                                 guidOf(writer)),
                         *server.db().value<int>("SELECT count(*) FROM guestbook_comments WHERE writer_id = "
                                                 "(SELECT id FROM learners WHERE guid = ?)",
                                                 guidOf(writer)));
    };
    struct Case {
        const char* name;
        bool isOpen;
        bool isFriendsOnly;
        bool owner, friendOf, stranger, blocked;
    };
    const Case cases[] = {
        {"open", true, false, true, true, true, false},
        {"friends only", true, true, true, true, false, false},
        {"closed", false, false, true, false, false, false},
        {"closed, friends only", false, true, true, false, false, false},
    };
    for (const Case& kept : cases) {
        SCOPED_TRACE(kept.name);
        server.db().run("DELETE FROM guestbook_posts WHERE message = 'Hi'");
        server.db().run("DELETE FROM guestbook_comments");
        me.call(User::ChangeUserOptionNtf{.type = UserOptionFlag::GuestBookOpen, .enable = kept.isOpen});
        me.call(User::ChangeUserOptionNtf{.type = UserOptionFlag::GuestBookOnlyFriend, .enable = kept.isFriendsOnly});

        const std::tuple<const char*, TestClient*, bool> visitors[] = {{"owner", &me, kept.owner},
                                                                       {"friend", &mia, kept.friendOf},
                                                                       {"stranger", &ben, kept.stranger},
                                                                       {"blocked", &zoe, kept.blocked}};
        for (const auto& [who, visitor, mayWrite] : visitors) {
            visitor->call(Board::GuestMessageNtf{.userGUID = guidOf(me), .message = QString("Hi")});
            visitor->call(Board::GuestBookCommentNtf{.guestBookGUID = post, .comment = QString("Hi")});
            EXPECT_EQ(writings(*visitor), std::pair(int(mayWrite), int(mayWrite))) << who;
        }

        const auto profile = ben.call(User::OtherUserInfoReq{.userGUID = guidOf(me)});
        EXPECT_EQ(*profile.openGuestBook, kept.isOpen);
        EXPECT_EQ(*profile.onlyFriendGuestBook, kept.isFriendsOnly);
    }
}

/// The welcome that a seeded learner leaves in a newcomer's guestbook keeps the owner's switches and blocks, as any
/// visitor's post does: a closed guestbook gets none, one kept for friends only none from a stranger but one from the
/// owner's seeded friend, and none comes from a seeded learner whom the owner blocked.
TEST_F(GuestbookRules, TheSeededWelcomeKeepsTheOwnersSwitchesAndBlocks) {
    enum class Keeps { Closed, FriendsOnlyWithNoFriend, FriendsOnlyWithOneSeededFriend, EverySeededLearnerBlocked };
    for (const auto& [name, keeps] : {std::pair("closed", Keeps::Closed),
                                      {"friends only, with no friend", Keeps::FriendsOnlyWithNoFriend},
                                      {"friends only, with one seeded friend", Keeps::FriendsOnlyWithOneSeededFriend},
                                      {"every seeded learner blocked", Keeps::EverySeededLearnerBlocked}}) {
        SCOPED_TRACE(name);
        TestClient owner = TestClient::guest(server, name);
        const QByteArray mine = guidOf(owner);
        const auto friends = owner.call(StudyMember::MyFriendReq{.page = 1});
        ASSERT_GE(friends.friendItems->size(), 2) << "a newcomer is given seeded friends";
        QList<QByteArray> writers;
        if (keeps == Keeps::Closed)
            owner.call(User::ChangeUserOptionNtf{.type = UserOptionFlag::GuestBookOpen, .enable = false});
        if (keeps == Keeps::FriendsOnlyWithNoFriend || keeps == Keeps::FriendsOnlyWithOneSeededFriend) {
            owner.call(User::ChangeUserOptionNtf{.type = UserOptionFlag::GuestBookOnlyFriend, .enable = true});
            // With one friend kept, the last listed, they are the one seeded learner who may write there.
            if (keeps == Keeps::FriendsOnlyWithOneSeededFriend)
                writers.append(friends.friendItems->last()->memberItem->userGUID);
            for (const auto& friendOf : *friends.friendItems)
                if (!writers.contains(friendOf->memberItem->userGUID))
                    owner.call(StudyMember::FriendDeleteNtf{.userGUID = friendOf->memberItem->userGUID});
        }
        if (keeps == Keeps::EverySeededLearnerBlocked) {
            for (const QByteArray& seeded :
                 server.db().column<QByteArray>("SELECT l.guid FROM learners l JOIN society s ON s.learner_id = l.id"))
                owner.call(StudyMember::FriendBlockNtf{.userGUID = seeded, .cancelBlock = false});
        }
        mia.call(Board::GuestBookListReq{.userGUID = mine, .page = 1});
        EXPECT_EQ(*owner.call(Board::GuestBookListReq{.userGUID = mine, .page = 1}).count, writers.size());
        EXPECT_EQ(server.db().column<QByteArray>(R"(SELECT w.guid FROM guestbook_posts p
                                                    JOIN learners o ON o.id = p.owner_id
                                                    JOIN learners w ON w.id = p.writer_id WHERE o.guid = ?)",
                                                 mine),
                  writers);
    }
}

} // namespace
