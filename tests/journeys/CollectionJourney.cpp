#include "collection/Popup_UGUI_MyCard.h"
#include "collection/Popup_UGUI_MyCardDetail.h"
#include "model/MyAccount.h"
#include "support/Journey.h"

#include <QQuickItem>

namespace {

constexpr auto Sentences = ContentsType::EverydayLife;
constexpr auto Words = ContentsType::TravelWords;
constexpr auto WordsOnly = ContentsType::FirstWords;
constexpr int Studied = 0b1;

class Collection : public Journey {
protected:
    Collection() { app.signIn(); }

    /// Gives the learner the first cards of a course, and signs in again to see them.
    void seed(const QList<std::pair<ContentsType, int>>& courses) {
        for (const auto& [course, count] : courses) {
            for (int card = 1; card <= count; ++card) {
                app.server.db().run(R"(INSERT OR REPLACE INTO user_cards (learner_id, course, card, attributes)
                                       SELECT id, ?, ?, ? FROM learners WHERE guid = ?)",
                                    course, card, Studied, MyAccount::UserGUID());
            }
        }
        app.quit();
        app.signIn();
    }

    void openCollection() {
        app.tap("bt_Cards");
        app.waitFor("sc_AllCards");
    }

    static Popup_UGUI_MyCard& collection() { return *Popup_UGUI_MyCard::Instance(); }

    QList<int> shownNumbers(MyCardPage& page) const {
        QList<int> numbers;
        for (const BasicCardInfoPtr& card : page.datas())
            numbers.append(*card->cardIndex);
        return numbers;
    }
};

TEST_F(Collection, TenCardsFillFourRowsAndTheDetailWalksTheBookmarks) {
    seed({{Sentences, 10}});
    openCollection();
    MyCardListPage& all = *collection().allCards();
    EXPECT_EQ(all.cardsPerRow(), 3);
    EXPECT_EQ(all.rowCount(), 5) << "four rows and a spacer";
    EXPECT_EQ(app.waitForText("t_TotalCardCount"), "10");
    app.screenshot("Collection");

    app.tap("bt_MyCard2/tg_Bookmark1");
    app.tap("bt_MyCard9/tg_Bookmark1");
    EXPECT_EQ(app.server.count("ChangeBookmarkNtf"), 2);
    app.tap("tg_Bookmarks");
    EXPECT_EQ(app.waitForText("tmp_BookmarkCount"), "2 bookmarked");
    EXPECT_EQ(shownNumbers(*collection().bookmarks()), (QList<int>{2, 9}));
    app.screenshot("CollectionBookmarks");

    app.tap("sc_Bookmarks/bt_MyCard9/bt_Card");
    EXPECT_EQ(app.waitForText("t_CardIndex"), "9");
    app.screenshot("CardDetail");
    app.tap("bt_Next");
    app.waitUntil([] { return Popup_UGUI_MyCardDetail::Instance()->CardIndex() == 2; }, "card 2");
    app.tap("bt_Next");
    app.waitUntil([] { return Popup_UGUI_MyCardDetail::Instance()->CardIndex() == 9; }, "round to card 9");
    app.tap("bt_Prev");
    app.waitUntil([] { return Popup_UGUI_MyCardDetail::Instance()->CardIndex() == 2; }, "back to card 2");

    app.back();
    app.waitUntilGone("Popup_UGUI_MyCardDetail");
    app.tap("sc_Bookmarks/bt_MyCard2/tg_Bookmark1");
    EXPECT_EQ(app.waitForText("tmp_BookmarkCount"), "1 bookmarked");
    EXPECT_EQ(shownNumbers(*collection().bookmarks()), QList<int>{9});
}

TEST_F(Collection, TheFilterNarrowsByCourseAndDifficultyAndClearingItBringsEveryCardBack) {
    seed({{Sentences, 4}, {Words, 3}, {WordsOnly, 2}});
    MyAccount::SetCurrentContentsType(Sentences);
    openCollection();
    EXPECT_EQ(collection().allCards()->cardCount(), 4) << "a new course narrows the filter to itself";

    app.tap("bt_Filter");
    app.tap("tg_AllCourses");
    app.screenshot("CollectionFilter");
    app.tap("tg_DifficultyTab");
    EXPECT_TRUE(app.isShown("tg_Difficulty2"));
    app.tap("bt_Ok");
    app.waitUntilGone("Popup_UGUI_MyCardFilter");
    EXPECT_EQ(collection().allCards()->cardCount(), 9);
    EXPECT_EQ(app.waitForText("bt_MyCard9/tmp_Number"), "9") << "cards of several courses go by position";

    app.tap("bt_Filter");
    app.tap("tg_DifficultyTab");
    app.tap("tg_Difficulty0"); // the beginners', of which the word-only course is
    EXPECT_FALSE(collection().Filtering.CourseFilter.value(enumName(WordsOnly)));
    app.tap("tg_CourseTab");
    app.tap("bt_Ok");
    app.waitUntilGone("Popup_UGUI_MyCardFilter");
    EXPECT_EQ(collection().allCards()->cardCount(), 7);

    app.tap("tg_Bookmarks");
    app.tap("bt_Filter");
    app.tap("tg_AllCourses");
    app.back();
    app.waitUntilGone("Popup_UGUI_MyCardFilter");
    app.tap("tg_AllCards");
    EXPECT_EQ(collection().allCards()->cardCount(), 9);
}

} // namespace
