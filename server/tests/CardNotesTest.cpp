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
    QStringList memosOf(TestClient& learner, int page) {
        const auto packed = learner.call(CardMemoListReq{.page = page, .cardIndex = 1, .contentsType = Course});
        QStringList memos;
        for (const auto& memo : ProtocolUtil::GetList(*packed.memoData, *packed.count, &ProtocolUtil::GetCardMemoItem))
            memos.append(*memo->memo);
        return memos;
    }

    QByteArray miasNewestMemo() {
        const auto packed = mia.call(CardMemoListReq{.page = 1, .cardIndex = 1, .contentsType = Course});
        return *ProtocolUtil::GetList(*packed.memoData, *packed.count, &ProtocolUtil::GetCardMemoItem)
                    .first()
                    ->memoGUID;
    }

    int questionsOn(TestClient& learner, int card) {
        return *learner.call(CardDetailInfoReq{.cardIndex = card, .contentsType = Course}).questionCount;
    }

    TestServer server;
    TestClient mia = TestClient::guest(server, "mia");
    TestClient ben = TestClient::guest(server, "ben");
};

TEST_F(CardNotes, MemosAreTheLearnersOwnAndPagedNewestFirstUntilAnEmptyPage) {
    for (int memo = 1; memo <= 11; ++memo)
        mia.call(CardMemoPostingNtf{.cardIndex = 1, .contentsType = Course, .memo = QString("memo %1").arg(memo)});
    EXPECT_EQ(memosOf(mia, 1).first(), "memo 11");
    EXPECT_THAT(memosOf(mia, 2), ElementsAre("memo 1"));
    EXPECT_TRUE(memosOf(mia, 3).isEmpty());
    EXPECT_TRUE(memosOf(ben, 1).isEmpty());

    const QByteArray newest = miasNewestMemo();
    ben.call(CardMemoModifyNtf{.memoGUID = newest, .memo = "Ben was here"});
    ben.call(CardMemoDeleteNtf{.memoGUID = newest});
    EXPECT_EQ(memosOf(mia, 1).first(), "memo 11");
    mia.call(CardMemoModifyNtf{.memoGUID = newest, .memo = "edited"});
    EXPECT_EQ(memosOf(mia, 1).first(), "edited");
    mia.call(CardMemoDeleteNtf{.memoGUID = newest});
    EXPECT_EQ(*mia.call(CardDetailInfoReq{.cardIndex = 1, .contentsType = Course}).memoCount, 10);

    EXPECT_EQ(mia.statusOf(CardMemoPostingNtf{.cardIndex = 1, .contentsType = Course, .memo = QString(201, 'a')}), 413);
}

TEST_F(CardNotes, ACardsBoardIsSeededAndEveryLearnerReadsItsQuestions) {
    const int seeded = questionsOn(mia, 2);
    EXPECT_GT(seeded, 0);
    EXPECT_EQ(*ben.call(PreCheckBoardPostReq{.boardType = BoardType::StudyInCard}).result,
              ThPacket::PacketResult::PreCheckBoardPost::Success);
    ben.call(BoardPostNtf{
        .message = "Why “at”?", .contentsType = Course, .cardIndex = 2, .boardType = BoardType::StudyInCard});
    EXPECT_EQ(questionsOn(mia, 2), seeded + 1);
    EXPECT_EQ(*ben.call(PreCheckBoardPostReq{.boardType = BoardType::StudyInCard}).result,
              ThPacket::PacketResult::PreCheckBoardPost::ConsecutionDelay);

    const auto packed =
        mia.call(BoardListReq{.page = 1, .contentsType = Course, .cardIndex = 2, .boardType = BoardType::StudyInCard});
    const auto posts = ProtocolUtil::GetList(*packed.messageData, *packed.count, &ProtocolUtil::GetBoardItem);
    EXPECT_EQ(*posts.first()->message, "Why “at”?");
    EXPECT_EQ(mia.statusOf(BoardPostNtf{
                  .message = "a\u0007b", .contentsType = Course, .cardIndex = 2, .boardType = BoardType::StudyInCard}),
              400);
}

} // namespace
