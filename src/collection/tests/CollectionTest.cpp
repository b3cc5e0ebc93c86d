/*
 * Checks which cards the collection shows and in what order, how the player's options are read
 * from stored JSON, and how a learner's text and waiting time are prepared for posting. The card
 * tests share a fixture that fills the application-wide tables and card store, then read the
 * result through shown(). The others need no fixture and mostly run tables of cases, printing the
 * input of a case that fails.
 */
#include "collection/Popup_UGUI_MyCard.h"
#include "collection/player/MyCardPlayerOptionControl.h"
#include "collection/study/StudyPages.h"
#include "collection/study/StudyQnAPage.h"
#include "core/AppConfig.h"
#include "model/MyAccount.h"
#include "model/UserCardProcessor.h"
#include "protocol/Login.h"
#include "support/EngineTest.h"
#include "tables/ContentsTable.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class Collection : public EngineTest {
protected:
    // The account and the course levels are set before the cards go in, and every test starts from
    // the same five cards.
    Collection() {
        AppConfig::Instance().CountryType = CountryType::Japan;
        MyAccount::SetAccountData(std::make_shared<ThPacket::Login::AccountDataAck>());
        // Course 7 is of a lower level than course 5, and course 9 of the same.
        ContentsTable::addFromJson(R"([{"contentsType": 5, "courseLevel": 2}, {"contentsType": 7, "courseLevel": 1},
                                       {"contentsType": 9, "courseLevel": 2}])");
        // The cards go in out of order, so that a sorted result cannot come from the store's own
        // order.
        for (const auto& [course, index] : {std::pair{9, 2}, {5, 3}, {7, 4}, {5, 1}, {9, 1}}) {
            UserCardProcessor::InsertCard(std::make_shared<UserCardItem>(
                UserCardItem{.baseCardInfo = std::make_shared<BasicCardInfo>(
                                 BasicCardInfo{.cardIndex = index, .contentsType = ContentsType{course}})}));
        }
        // This list follows neither level nor number either, so it cannot account for the expected
        // order.
        filter.CourseList = {ContentsType{9}, ContentsType{5}, ContentsType{7}};
    }

    // Writes each card as course/number: "7/4" is card 4 of course 7.
    QStringList shown() const {
        QStringList cards;
        for (const BasicCardInfoPtr& card : Popup_UGUI_MyCard::filteredCards(filter))
            cards.append(QString("%1/%2").arg(int(*card->contentsType)).arg(*card->cardIndex));
        return cards;
    }

    FilteringControl filter;
};

TEST_F(Collection, CardsGoByLevelThenCourseThenNumberAndAnUntickedLevelHidesItsTickedCourses) {
    // Course 7 leads with the lower level although its number is higher than 5. Courses 5 and 9
    // share a level and go by their numbers, then each course's cards by theirs.
    EXPECT_THAT(shown(), ElementsAre("7/4", "5/1", "5/3", "9/1", "9/2"));

    // Courses 7 and 9 have no entry in the filter and stay, so a missing entry counts as ticked.
    filter.CourseFilter = {{enumName(ContentsType{5}), false}};
    EXPECT_THAT(shown(), ElementsAre("7/4", "9/1", "9/2"));

    filter.CourseFilter = {{enumName(ContentsType{5}), true}, {enumName(ContentsType{9}), true}};
    // Courses 5 and 9 are ticked but belong to level 2, which is not; course 7 remains through
    // level 1, without an entry of its own.
    filter.DifficultyFilter = {{"2", false}, {"1", true}};
    EXPECT_THAT(shown(), ElementsAre("7/4"));
}

TEST_F(Collection, ACardOfACourseWithoutALevelKeepsTheOrderOfTheStore) {
    // Course 400 is not among the levels set up by the fixture. One such card is enough to leave
    // the whole list unsorted, as the expected order is that of insertion. The course is also
    // absent from CourseList, yet its card is shown.
    UserCardProcessor::InsertCard(std::make_shared<UserCardItem>(UserCardItem{
        .baseCardInfo =
            std::make_shared<BasicCardInfo>(BasicCardInfo{.cardIndex = 1, .contentsType = ContentsType{400}})}));
    EXPECT_THAT(shown(), ElementsAre("9/2", "5/3", "7/4", "5/1", "9/1", "400/1"));
}

} // namespace

namespace {

TEST(PlayerOptions, ACourseOfWordsAlonePlaysItsWordsAndWhatCannotBeReadIsTheDefault) {
    const struct {
        QString stored;
        bool isOnlyVoca, sentenceSound, vocaSound, interpretation;
    } cases[] = {
        {"", false, true, false, true},
        {"", true, false, true, true},
        {"not json", false, true, false, true},
        {R"({"IsInterpretation": false, "IsVocaSound": true})", false, true, true, false},
    };
    for (const auto& [stored, isOnlyVoca, sentenceSound, vocaSound, interpretation] : cases) {
        const CardPlayerOptionInfo info = CardPlayerOptionInfo::fromJson(stored, isOnlyVoca);
        EXPECT_EQ(info.IsSentenceSound, sentenceSound) << stored.toStdString();
        EXPECT_EQ(info.IsVocaSound, vocaSound) << stored.toStdString();
        EXPECT_EQ(info.IsInterpretation, interpretation) << stored.toStdString();
        EXPECT_TRUE(info.IsRecordedSound);
    }
    // What toJson writes, fromJson must read back.
    CardPlayerOptionInfo changed;
    changed.IsNative = false;
    changed.CurrentCardIndex = 7;
    const CardPlayerOptionInfo back = CardPlayerOptionInfo::fromJson(changed.toJson(), false);
    EXPECT_FALSE(back.IsNative);
    EXPECT_EQ(back.CurrentCardIndex, 7);
}

TEST(Posting, EmojiAndTagsGoBeforeATextIsTested) {
    // The blanks on both sides of the cup stay, hence two in a row. The cup sign lies inside the
    // basic plane and still goes, while the "<" of "1 < 2" opens no tag and stays.
    EXPECT_EQ(cleanedWriting("a <b>cup</b> ☕️ of 🍳tea, 1 < 2"), "a cup  of tea, 1 < 2");
    EXPECT_TRUE(cleanedWriting("🍳<i></i>☕").trimmed().isEmpty());
}

// What the server would refuse from a post, and so close the game over, never reaches it; line breaks do.
TEST(Posting, AQuestionOrMemoLosesWhatNoOneMayBeShown) {
    // A removed character leaves no blank behind: the tab in the first case joins its two words.
    // The line separator U+2028 goes, though a plain line break stays.
    const struct {
        QString text, sent;
    } cases[] = {
        {"Why\there?", "Whyhere?"},
        {QString("Why\u200B here?\r"), "Why here?"},
        {QString("co\u00ADffee\u200E\u2028ok\uFFFD"), "coffeeok"},
        {"two\nlines", "two\nlines"},
        {QString("\u200B\t\u2029"), ""},
    };
    // Questions pass through cleaned() and memos through cleanedWriting(), so both must agree.
    // Trimming evens out the blanks at the end, which only the first removes.
    for (const auto& [text, sent] : cases) {
        EXPECT_EQ(PostingCheck::cleaned(text).trimmed(), sent) << text.toStdString();
        EXPECT_EQ(cleanedWriting(text).trimmed(), sent) << text.toStdString();
    }
}

TEST(Posting, AWaitOfMoreThanADayIsToldInWholeDays) {
    // The cases sit on the edges: 0 is told as one hour, 24 is the last wait in hours, 25 to 47
    // are one day, and 71 is still two days where 72 is three.
    const struct {
        int hours;
        const char* key;
        int count;
    } cases[] = {
        {0, "unavailable_post_3_one", 1},  {1, "unavailable_post_3_one", 1},  {24, "unavailable_post_3", 24},
        {25, "unavailable_post_4_one", 1}, {30, "unavailable_post_4_one", 1}, {35, "unavailable_post_4_one", 1},
        {47, "unavailable_post_4_one", 1}, {48, "unavailable_post_4", 2},     {71, "unavailable_post_4", 2},
        {72, "unavailable_post_4", 3},
    };
    for (const auto& [hours, key, count] : cases) {
        const auto [shownKey, shownCount] = PostingCheck::restriction(hours);
        EXPECT_EQ(shownKey, key) << hours;
        EXPECT_EQ(shownCount, count) << hours;
    }
}

} // namespace
