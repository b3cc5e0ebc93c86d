/*
 * Checks the rules behind the prize form and the event's popup through static functions alone,
 * with no popup opened and no server asked. Most tests run a table of inputs and print the failing
 * one; the others measure how the address check's time grows and look at single pixels.
 */
#include "core/ContactDetails.h"
#include "events/realreward/Popup_ChallengeEventProgress.h"
#include "events/realreward/Popup_ChallengeEventSurvey.h"
#include "support/Growth.h"

#include <gtest/gtest.h>

namespace {

using Survey = Popup_ChallengeEventSurvey;

// The first group may be 010, 011 or 019 but not 012, the second has three or four digits and the
// third four. Words around the number do no harm.
TEST(ChallengeEvent, APhoneNumberHasThreeHyphenedGroupsAnywhereInTheText) {
    const std::vector<std::pair<QString, bool>> cases{
        {"010-1234-5678", true},
        {"011-123-4567", true},
        {"019-9999-0000", true},
        {"call 010-1234-5678 please", true},
        {"01012345678", false},
        {"012-1234-5678", false},
        {"010-12-5678", false},
        {"010-1234-567", false},
        {"", false},
    };
    for (const auto& [text, isNumber] : cases)
        EXPECT_EQ(ContactDetails::isPhoneNumber(text), isNumber) << text.toStdString();
}

// Unlike the phone number, the address must fill the whole text. Spaces pass only inside a quoted
// first part, and the last label needs two letters or more.
TEST(ChallengeEvent, AnEmailAddressIsCheckedWhole) {
    const std::vector<std::pair<QString, bool>> cases{
        {"mina@example.com", true},
        {"Mina.Kim+prize@mail.example.co.kr", true},
        {"\"mina kim\"@example.com", true},
        {"\"a\\\"b\"@example.com", true},
        {"@example.com", true}, // the part before the at sign may be empty
        {"a_b@ex_ample.com", true},
        {".mina@example.com", false},
        {"mina.@example.com", false},
        {"mi..na@example.com", false},
        {"mina@example", false},
        {"mina@example.c", false},
        {"mina@-example.com", false},
        {"mina@example.com.", false},
        {"mina@exa mple.com", false},
        {"mina@example.c0m", false},
        {"mina example.com", false},
        {"\"mina@example.com", false},
        {"", false},
    };
    for (const auto& [text, isAddress] : cases)
        EXPECT_EQ(ContactDetails::isEmailAddress(text), isAddress) << text.toStdString();
}

TEST(ChallengeEvent, ALongAddressThatAlmostMatchesIsRefusedAtOnce) {
    const auto address = [](int parts) { return "a@b" + QString(".c-").repeated(parts) + "%"; };
    EXPECT_TRUE(takesTimeInStep(&ContactDetails::isEmailAddress, address, 625, 8, false));
}

TEST(ChallengeEvent, TheRewardButtonFollowsTheState) {
    // States 0 and 1 share a label and differ only in whether the button can be pressed. An
    // unknown state such as 9 is treated like 0.
    const std::vector<std::tuple<int, const char*, bool>> cases{
        {0, "challenge_event_reward_btn_01", false}, {1, "challenge_event_reward_btn_01", true},
        {2, "challenge_event_reward_btn_02", true},  {3, "challenge_event_reward_btn_03", false},
        {4, "challenge_event_reward_btn_04", false}, {9, "challenge_event_reward_btn_01", false},
    };
    for (const auto& [state, key, canPress] : cases) {
        const auto button = Popup_ChallengeEventProgress::rewardButtonFor(state);
        // Compares the characters of the keys, not their pointers.
        EXPECT_STREQ(button.labelKey, key) << state;
        EXPECT_EQ(button.canPress, canPress) << state;
    }
}

TEST(ChallengeEvent, AGreyPrizeKeepsItsShapeAndLosesItsColour) {
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(255, 0, 0, 255));
    // Blue but fully transparent, to show that greying leaves the alpha as it was.
    picture.setPixel(1, 0, qRgba(0, 0, 255, 0));
    const QImage grey = Popup_ChallengeEventProgress::greyed(picture);
    const QRgb first = grey.pixel(0, 0);
    // Equal channels are what makes a pixel grey; the shade itself is left open.
    EXPECT_EQ(qRed(first), qGreen(first));
    EXPECT_EQ(qGreen(first), qBlue(first));
    EXPECT_EQ(qAlpha(first), 255);
    EXPECT_EQ(qAlpha(grey.pixel(1, 0)), 0);
}

} // namespace
