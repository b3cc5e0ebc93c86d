#include "protocol/Board.h"
#include "protocol/Login.h"
#include "protocol/StudyMember.h"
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

} // namespace
