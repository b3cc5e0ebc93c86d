/*
 * Exercises what learners write and mark on a study card: private memos, a shared board of
 * questions with likes and comments, reports, and a like or dislike of the card itself. Mia and
 * ben are guests on one server, and typically one of them writes while both read, which separates
 * what is private from what is shared. Lists arrive as packed data with a count, and the helpers
 * unpack them into plain values. Most writes are notifications, so a test judges them by reading
 * back, by their status or by counting rows.
 */
#include "protocol/Board.h"
#include "protocol/ProtocolUtil.h"
#include "protocol/UserCard.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

namespace {

using namespace ThPacket::UserCard;
using namespace ThPacket::Board;
using testing::ElementsAre;

constexpr auto Course = ContentsType::EverydayLife;

class CardNotes : public testing::Test {
protected:
    // Unpacks one page of memos for card 1. The count has to come from the same answer as the
    // data, as it tells the reader how many items to expect.
    QStringList memosOf(TestClient& learner, int page) {
        const auto packed = learner.call(CardMemoListReq{.page = page, .cardIndex = 1, .contentsType = Course});
        QStringList memos;
        for (const auto& memo : ProtocolUtil::GetList(*packed.memoData, *packed.count, &ProtocolUtil::GetCardMemoItem))
            memos.append(*memo->memo);
        return memos;
    }

    // Takes the head of page 1, as memos come newest first. Mia must have at least one memo on
    // card 1, since `first()` may not be called on an empty list.
    QByteArray miasNewestMemo() {
        const auto packed = mia.call(CardMemoListReq{.page = 1, .cardIndex = 1, .contentsType = Course});
        return *ProtocolUtil::GetList(*packed.memoData, *packed.count, &ProtocolUtil::GetCardMemoItem)
                    .first()
                    ->memoGUID;
    }

    int questionsOn(TestClient& learner, int card) {
        return *learner.call(CardDetailInfoReq{.cardIndex = card, .contentsType = Course}).questionCount;
    }

    // Returns the first page of the card's questions, newest first, so a question just posted is
    // found with `first()`.
    QList<BoardItemInPacketPtr> postsOn(TestClient& learner, int card) {
        const auto packed = learner.call(
            BoardListReq{.page = 1, .contentsType = Course, .cardIndex = card, .boardType = BoardType::StudyInCard});
        return ProtocolUtil::GetList(*packed.messageData, *packed.count, &ProtocolUtil::GetBoardItem);
    }

    // Comments come oldest first, unlike posts and memos.
    QStringList commentsOn(TestClient& learner, const QByteArray& post, int page = 1) {
        const auto packed = learner.call(BoardCommentListReq{.boardGUID = post, .page = page});
        QStringList comments;
        for (const auto& comment :
             ProtocolUtil::GetList(*packed.commentData, *packed.count, &ProtocolUtil::GetBoardCommentItem))
            comments.append(*comment->message);
        return comments;
    }

    TestServer server;
    TestClient mia = TestClient::guest(server, "mia");
    TestClient ben = TestClient::guest(server, "ben");
};

TEST_F(CardNotes, MemosAreTheLearnersOwnAndPagedNewestFirstUntilAnEmptyPage) {
    // Eleven is one more than a page holds: page 1 starts at memo 11 and runs to memo 2, page 2
    // has memo 1 alone, and page 3 is empty, which is how a reader learns that the list has ended.
    for (int memo = 1; memo <= 11; ++memo)
        mia.call(CardMemoPostingNtf{.cardIndex = 1, .contentsType = Course, .memo = QString("memo %1").arg(memo)});
    EXPECT_EQ(memosOf(mia, 1).first(), "memo 11");
    EXPECT_THAT(memosOf(mia, 2), ElementsAre("memo 1"));
    EXPECT_TRUE(memosOf(mia, 3).isEmpty());
    EXPECT_TRUE(memosOf(ben, 1).isEmpty());

    const QByteArray newest = miasNewestMemo();
    // Ben knows the right GUID, and still his edit and his delete change nothing. The same two
    // notifications then work for mia.
    ben.call(CardMemoModifyNtf{.memoGUID = newest, .memo = "Ben was here"});
    ben.call(CardMemoDeleteNtf{.memoGUID = newest});
    EXPECT_EQ(memosOf(mia, 1).first(), "memo 11");
    mia.call(CardMemoModifyNtf{.memoGUID = newest, .memo = "edited"});
    EXPECT_EQ(memosOf(mia, 1).first(), "edited");
    mia.call(CardMemoDeleteNtf{.memoGUID = newest});
    // Eleven memos less the deleted one.
    EXPECT_EQ(*mia.call(CardDetailInfoReq{.cardIndex = 1, .contentsType = Course}).memoCount, 10);

    EXPECT_EQ(mia.statusOf(CardMemoPostingNtf{.cardIndex = 1, .contentsType = Course, .memo = QString(201, 'a')}), 413);
}

/// The hundredth memo is taken and the next is refused, with nothing stored, until one of them goes.
TEST_F(CardNotes, ACardTakesAHundredMemosAndRefusesTheNextUntilOneIsDeleted) {
    // Returns the status and not an answer, because the refusal at the limit is what the test is
    // after.
    const auto post = [this](const QString& memo) {
        return mia.statusOf(CardMemoPostingNtf{.cardIndex = 1, .contentsType = Course, .memo = memo});
    };
    const auto count = [this] {
        return *mia.call(CardDetailInfoReq{.cardIndex = 1, .contentsType = Course}).memoCount;
    };
    ASSERT_EQ(post("memo 1"), 200);
    // The numbers 2 to 99 make 98 rows, each joined to the one memo stored so far, for 99 in all.
    // The table must hold exactly one memo here: with two, the join would add 196.
    server.db().run(R"(WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 99)
                       INSERT INTO card_memos SELECT randomblob(12), learner_id, course, card, 'memo ' || i, written
                       FROM n, card_memos)");
    ASSERT_EQ(count(), 99);
    // 99 + 1 = 100 is still accepted, and the one after it gets 403 and leaves the count at 100.
    EXPECT_EQ(post("memo 100"), 200);
    EXPECT_EQ(post("one too many"), 403);
    EXPECT_EQ(count(), 100);
    // Page 1 is enough to look at, because a stored memo would be the newest and stand on it.
    EXPECT_FALSE(memosOf(mia, 1).contains("one too many"));
    EXPECT_EQ(ben.statusOf(CardMemoPostingNtf{.cardIndex = 1, .contentsType = Course, .memo = "Ben's"}), 200)
        << "the limit is each learner's";

    // Deleting one memo brings the count to 99, so exactly one more fits and the count returns to
    // 100.
    mia.call(CardMemoDeleteNtf{.memoGUID = miasNewestMemo()});
    EXPECT_EQ(post("in its place"), 200);
    EXPECT_EQ(memosOf(mia, 1).first(), "in its place");
    EXPECT_EQ(count(), 100);
}

TEST_F(CardNotes, ACardsBoardIsSeededAndEveryLearnerReadsItsQuestions) {
    // Taken before anybody has opened or written on this board, so the count consists of seeded
    // questions. Later counts are compared with it, so the test does not depend on how many are
    // seeded.
    const int seeded = questionsOn(mia, 2);
    EXPECT_GT(seeded, 0);
    EXPECT_EQ(*ben.call(PreCheckBoardPostReq{.boardType = BoardType::StudyInCard}).result,
              ThPacket::PacketResult::PreCheckBoardPost::Success);
    ben.call(BoardPostNtf{
        .message = "Why “at”?", .contentsType = Course, .cardIndex = 2, .boardType = BoardType::StudyInCard});
    EXPECT_EQ(questionsOn(mia, 2), seeded + 1);
    // The same question was answered with success before the post. Having just written, ben is now
    // told to wait.
    EXPECT_EQ(*ben.call(PreCheckBoardPostReq{.boardType = BoardType::StudyInCard}).result,
              ThPacket::PacketResult::PreCheckBoardPost::ConsecutionDelay);

    const auto packed =
        mia.call(BoardListReq{.page = 1, .contentsType = Course, .cardIndex = 2, .boardType = BoardType::StudyInCard});
    const auto posts = ProtocolUtil::GetList(*packed.messageData, *packed.count, &ProtocolUtil::GetBoardItem);
    // The new question stands ahead of the seeded ones, and its curly quotes survive the round
    // trip.
    EXPECT_EQ(*posts.first()->message, "Why “at”?");
    // Mia sends the control character because she has not posted yet, so ben's waiting time plays
    // no part in the refusal.
    EXPECT_EQ(mia.statusOf(BoardPostNtf{
                  .message = "a\u0007b", .contentsType = Course, .cardIndex = 2, .boardType = BoardType::StudyInCard}),
              400);
}

TEST_F(CardNotes, ACardThatTheCourseDoesNotHoldHasNoBoardAndTakesNoWriting) {
    // Adds up posts, memos, seeded boards and learners, so a single comparison shows whether any
    // request left something behind. Learners are included because seeding a board might bring in
    // writers.
    const auto rows = [&] {
        return *server.db().value<int>("SELECT (SELECT count(*) FROM card_posts) + (SELECT count(*) FROM card_memos) + "
                                       "(SELECT count(*) FROM seeded_card_boards) + (SELECT count(*) FROM learners)");
    };
    const int before = rows();
    // Card numbers below the first card, far past the last and at the edge of the integer range,
    // and then an ordinary number in a course that does not exist.
    const struct {
        ContentsType course;
        int card;
    } cards[] = {{Course, 0}, {Course, -1}, {Course, 100'000}, {Course, INT32_MAX}, {ContentsType(999), 1}};
    for (const auto& [course, card] : cards) {
        SCOPED_TRACE(testing::Message() << int(course) << " " << card);
        // Reading is answered as an empty board with a count of 0, while writing to the same card
        // is refused with 400.
        EXPECT_EQ(*mia.call(CardDetailInfoReq{.cardIndex = card, .contentsType = course}).questionCount, 0);
        EXPECT_EQ(
            *mia.call(BoardListReq{
                          .page = 1, .contentsType = course, .cardIndex = card, .boardType = BoardType::StudyInCard})
                 .count,
            0);
        EXPECT_EQ(mia.statusOf(CardMemoPostingNtf{.cardIndex = card, .contentsType = course, .memo = "memo"}), 400);
        EXPECT_EQ(
            ben.statusOf(BoardPostNtf{
                .message = "Why?", .contentsType = course, .cardIndex = card, .boardType = BoardType::StudyInCard}),
            400);
    }
    EXPECT_EQ(rows(), before);
}

// An edition is named for the language it teaches, so the questions are in the other one. The
// English edition must have no question in plain ASCII, and the Korean edition nothing else.
TEST_F(CardNotes, TheSeededQuestionsAreInTheLanguageThatTheEditionsLearnersWrite) {
    const std::pair<LanguageType, ContentsType> editions[] = {{LanguageType::English, ContentsType::EverydayLife},
                                                              {LanguageType::Korean, ContentsType::EverydayKorean}};
    for (const auto& [edition, course] : editions) {
        // Set before the guest is created and the board is first read, as the seeding has to see
        // the edition.
        server.setEdition(edition);
        TestClient learner = TestClient::guest(server, "sam");
        const auto packed = learner.call(
            BoardListReq{.page = 1, .contentsType = course, .cardIndex = 1, .boardType = BoardType::StudyInCard});
        const auto posts = ProtocolUtil::GetList(*packed.messageData, *packed.count, &ProtocolUtil::GetBoardItem);
        // Without this an empty board would pass, since the loop below would check nothing.
        ASSERT_FALSE(posts.isEmpty());
        for (const auto& post : posts) {
            const QString& message = *post->message;
            // English is taken to mean that every character is below 128. A curly quote in a
            // seeded English question would therefore count as not English and fail the Korean
            // edition.
            const bool isEnglish = std::ranges::all_of(message, [](QChar letter) { return letter.unicode() < 128; });
            EXPECT_EQ(isEnglish, edition == LanguageType::Korean) << message.toStdString();
        }
    }
}

TEST_F(CardNotes, OthersLikeAndCommentOnAQuestionOnceEachAndOnlyItsWriterEditsOrDeletesIt) {
    mia.call(BoardPostNtf{
        .message = "Why “at”?", .contentsType = Course, .cardIndex = 3, .boardType = BoardType::StudyInCard});
    const QByteArray post = *postsOn(mia, 3).first()->boardGUID;
    // Three likes are sent and one counts. Ben's second neither adds another nor takes back his
    // first, and mia's is ignored as she wrote the question.
    for (TestClient* learner : {&ben, &ben, &mia})
        learner->call(BoardLikeUpdateNtf{.boardGUID = post});
    EXPECT_EQ(*postsOn(mia, 3).first()->likeCount, 1) << "once, and not by its writer";
    EXPECT_TRUE(*postsOn(ben, 3).first()->liked);
    EXPECT_FALSE(*postsOn(mia, 3).first()->liked);

    ben.call(BoardCommentNtf{.boardGUID = post, .comment = "Because of the time. "});
    // A comment of spaces alone is dropped, and the one before it loses its trailing space, so two
    // comments remain out of three.
    ben.call(BoardCommentNtf{.boardGUID = post, .comment = "   "});
    mia.call(BoardCommentNtf{.boardGUID = post, .comment = "Thank you!"});
    EXPECT_THAT(commentsOn(mia, post), ElementsAre("Because of the time.", "Thank you!"));
    EXPECT_TRUE(commentsOn(mia, post, 2).isEmpty());
    EXPECT_EQ(*postsOn(mia, 3).first()->commentCount, 2);
    EXPECT_EQ(ben.statusOf(BoardCommentNtf{.boardGUID = post, .comment = QString(201, 'a')}), 413);

    // The 2 is the number of comments checked just above. It has to change along with the comments
    // posted there.
    const auto bens = ProtocolUtil::GetList(*ben.call(BoardCommentListReq{.boardGUID = post, .page = 1}).commentData, 2,
                                            &ProtocolUtil::GetBoardCommentItem);
    const QByteArray bensComment = *bens.first()->commentGUID;
    // Mia may not edit or delete ben's comment, but her like counts. Ben's like of his own comment
    // does not, so the total is 1, and his edit is the text that stays.
    mia.call(BoardCommentModifyNtf{.commentGUID = bensComment, .comment = "Mia was here"});
    mia.call(BoardCommentDeleteNtf{.commentGUID = bensComment});
    mia.call(BoardCommentLikeUpdateNtf{.commentGUID = bensComment});
    ben.call(BoardCommentLikeUpdateNtf{.commentGUID = bensComment});
    ben.call(BoardCommentModifyNtf{.commentGUID = bensComment, .comment = "Because it is a time."});
    const auto liked = ProtocolUtil::GetList(*ben.call(BoardCommentListReq{.boardGUID = post, .page = 1}).commentData,
                                             2, &ProtocolUtil::GetBoardCommentItem);
    EXPECT_EQ(*liked.first()->message, "Because it is a time.");
    EXPECT_EQ(*liked.first()->likeCount, 1);

    // The post follows the same rule as the comment: ben's edit and delete pass without effect,
    // then mia's take hold.
    ben.call(BoardModifyNtf{.boardGUID = post, .message = "Ben was here"});
    ben.call(BoardDeleteNtf{.boardGUID = post});
    EXPECT_EQ(*postsOn(mia, 3).first()->message, "Why “at”?");
    mia.call(BoardModifyNtf{.boardGUID = post, .message = "Why “at” and not “in”?"});
    EXPECT_EQ(*postsOn(ben, 3).first()->message, "Why “at” and not “in”?");
    // Counted while mia's question is still there, so her delete must lower it by exactly one,
    // with the seeded questions untouched.
    const int before = questionsOn(mia, 3);
    mia.call(BoardDeleteNtf{.boardGUID = post});
    EXPECT_EQ(questionsOn(mia, 3), before - 1);
    EXPECT_TRUE(commentsOn(ben, post).isEmpty()) << "the comments go with it";
    ben.call(BoardLikeUpdateNtf{.boardGUID = post});
    ben.call(BoardCommentNtf{.boardGUID = post, .comment = "Still there?"});
    // `?1` appears twice and is bound once, so both tables are searched for the same post. Reading
    // through the protocol would not do, as the post is gone and leftover rows would not show.
    EXPECT_EQ(*server.db().value<int>("SELECT (SELECT count(*) FROM card_post_likes WHERE post = ?1) + "
                                      "(SELECT count(*) FROM card_post_comments WHERE post = ?1)",
                                      post),
              0)
        << "a like or a comment on a post deleted meanwhile keeps nothing";
}

} // namespace

namespace {

/// A report is the reporter's own: the post or comment comes back marked to them alone, and a report that names no
/// offered reason, no known kind or no writing that exists keeps nothing.
TEST_F(CardNotes, AReportedPostOrCommentComesBackReportedToItsReporterAlone) {
    // Nobody has posted in this test, so this is a seeded question.
    const QByteArray post = *postsOn(mia, 3).first()->boardGUID;
    ben.call(BoardCommentNtf{.boardGUID = post, .comment = "Try it with an article."});
    // Returns the whole answer, because the reported GUIDs come in a list beside the comments.
    const auto commentsSeenBy = [&](TestClient& learner) {
        return learner.call(BoardCommentListReq{.boardGUID = post, .page = 1});
    };
    const QByteArray comment =
        *ProtocolUtil::GetList(*commentsSeenBy(mia).commentData, 1, &ProtocolUtil::GetBoardCommentItem)
             .first()
             ->commentGUID;

    mia.call(BoardReportNtf{.boardGUID = post, .message = "", .type = "board", .reasonType = "Bad"});
    // The comment's GUID travels in `boardGUID` too, and `type` tells which kind of writing is
    // meant.
    mia.call(BoardReportNtf{.boardGUID = comment, .message = "spam", .type = "boardComment", .reasonType = "Etc"});
    EXPECT_TRUE(*postsOn(mia, 3).first()->reported);
    EXPECT_FALSE(*postsOn(ben, 3).first()->reported);
    EXPECT_THAT(*commentsSeenBy(mia).reportedList, ElementsAre(comment));
    EXPECT_TRUE(commentsSeenBy(ben).reportedList->isEmpty());

    struct Case {
        const char* what;
        QByteArray writing;
        const char* kind;
        const char* reason;
        int status;
    };
    // A reason or kind outside the known ones is an invalid request and gets 400. A well-formed
    // report whose writing cannot be found under that kind gets 200, yet is not stored either.
    for (const auto& [what, writing, kind, reason, status] :
         {Case{"a reason not offered", post, "board", "Boring", 400}, Case{"an unknown kind", post, "card", "Bad", 400},
          Case{"a post that is not there", QByteArray(12, 'x'), "board", "Bad", 200},
          Case{"a post named as a guestbook's", post, "guestBook", "Bad", 200}}) {
        SCOPED_TRACE(what);
        EXPECT_EQ(ben.statusOf(BoardReportNtf{.boardGUID = writing, .message = "", .type = kind, .reasonType = reason}),
                  status);
    }
    EXPECT_FALSE(*postsOn(ben, 3).first()->reported);
    // The two rows are mia's reports from above. None of ben's four added one.
    EXPECT_EQ(*server.db().value<int>("SELECT count(*) FROM writing_reports"), 2);
}

TEST_F(CardNotes, ALearnersLikeOrDislikeOfACardIsKeptUntilBothAreOff) {
    // Reads 1 for a like, 0 for a dislike and no value when no row is kept. The query names no
    // learner, which works because mia alone gives an opinion here.
    const auto opinion = [this] {
        return server.db().value<int>("SELECT liked FROM card_opinions WHERE course = ? AND card = 1", Course);
    };
    const auto tell = [this](bool like, bool dislike, int card = 1) {
        return mia.statusOf(
            CardLikeUpdateNtf{.contentsType = Course, .cardIndex = card, .like = like, .dislike = dislike});
    };
    EXPECT_EQ(tell(true, false), 200);
    EXPECT_EQ(opinion(), 1);
    EXPECT_EQ(tell(false, true), 200);
    EXPECT_EQ(opinion(), 0);
    EXPECT_EQ(tell(true, true), 400) << "the toggles never hold both";
    EXPECT_EQ(tell(true, false, 99999), 400) << "no such card";
    // Still the dislike from before, so the two refused requests did not touch it.
    EXPECT_EQ(opinion(), 0);
    EXPECT_EQ(tell(false, false), 200);
    // This tests for the absence of a value, which differs from the 0 of a dislike.
    EXPECT_FALSE(opinion());
}

} // namespace
