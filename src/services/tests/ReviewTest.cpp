/*
 * Checks that the reward for a store review is credited to the learner who wrote it. Each round
 * opens the review page, returns to the app, takes the held-back claim from the fixture and
 * answers it, in one round only after another learner has signed in.
 */
#include "engine/Engine.h"
#include "services/ads/AppStoreReviewControl.h"
#include "services/tests/ServicesTest.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/PopupBaseManager.h"

namespace {

// A box on its way out can still be in the list, so closing ones are not counted.
qsizetype openBoxes() {
    return std::ranges::count_if(PopupBaseManager::PopupList(), [](PopupBaseImpl* open) {
        const auto* box = qobject_cast<Popup_UGUI_MessageBox*>(open);
        return box && !box->isClosing();
    });
}

/// The learner writes a review, comes back, and the server answers with the gold keys it gave; none go to the learner
/// who signed in while the answer was on its way.
TEST_F(ServicesTest, AReviewsRewardGoesOnlyToItsLearner) {
    AppStoreReviewControl review;
    const struct {
        int given;
        bool isAnotherLearnerIn;
        int keysAdded;
        bool isFlagged;
    } cases[] = {
        {5, true, 0, false},
        {5, false, 5, true},
    };
    for (const auto& [given, isAnotherLearnerIn, keysAdded, isFlagged] : cases) {
        MyAccount::SetUserInfoExFlag(UserInfoExFlag::ReviewEventReward, false);
        const int keys = MyAccount::GoldKey();
        review.OpenReviewURL();
        // The return to the app is what makes the control claim the reward.
        Engine::instance().setPaused(true);
        Engine::instance().setPaused(false);
        ASSERT_EQ(requests.reviewClaims.size(), 1);
        // Taken out of the list, so that the next round again finds exactly one claim.
        const Callback<int> answer = requests.reviewClaims.takeFirst();
        if (isAnotherLearnerIn)
            MyAccount::SetAccountData(std::make_shared<ThPacket::Login::AccountDataAck>(
                ThPacket::Login::AccountDataAck{.memberItem = MemberItem{.userGUID = ObjectIdUtil::generate()}}));
        answer(given);
        step(0.1);
        EXPECT_EQ(MyAccount::GoldKey(), keys + keysAdded) << given;
        EXPECT_EQ(MyAccount::HasFlag(UserInfoExFlag::ReviewEventReward), isFlagged) << given;
        EXPECT_EQ(openBoxes(), isFlagged ? 1 : 0) << given;
    }
}

} // namespace
