/*
 * Checks which review rows of a quiz list are open, by giving an account some obtained cards and
 * then initialising one row for each span of cards. The fixture sets the account first, because
 * the cards are stored through it.
 */
#include "speech/conversation/QuizListItem.h"
#include "model/MyAccount.h"
#include "protocol/Login.h"
#include "support/EngineTest.h"

namespace {

class QuizListRows : public EngineTest {
protected:
    QuizListRows() { MyAccount::SetAccountData(std::make_shared<ThPacket::Login::AccountDataAck>()); }

    /// The learner's cards of the course, in the order that the store keeps them.
    static void obtain(ContentsType course, const QList<int>& indexes) {
        for (const int index : indexes) {
            MyAccount::UserCardItemDictionary()[course].append(std::make_shared<UserCardItem>(UserCardItem{
                .baseCardInfo =
                    std::make_shared<BasicCardInfo>(BasicCardInfo{.cardIndex = index, .contentsType = course}),
                .cardAttributFlag = 1}));
        }
    }
};

TEST_F(QuizListRows, AReviewIsOpenOnceTheHighestObtainedCardReachesItsEnd) {
    const ContentsType course{73};
    obtain(course, {24, 3});
    struct Case {
        int first;
        int last;
        bool locked;
    };
    // The highest card is 24, though 3 was stored after it. Rows ending at 12 and 24 are open, and
    // the one ending at 36 is locked. Taking the last stored card instead would lock all three.
    for (const Case& row : {Case{1, 12, false}, Case{13, 24, false}, Case{25, 36, true}}) {
        QuizListItem item;
        item.Init(course, 1, 80, row.first, row.last);
        EXPECT_EQ(item.property("locked").toBool(), row.locked) << row.last;
        EXPECT_EQ(item.property("record").toString().isEmpty(), row.locked) << row.last;
    }
}

} // namespace
