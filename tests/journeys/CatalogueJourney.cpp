/*
 * Walks learners through the course catalogue: sorting and filtering it, choosing a course,
 * starting one anew, and taking up suggested or trial courses. Most tests begin with arrive(),
 * which prepares the learner's rows on the server between two sign-ins, so that the game loads
 * them as it would for a returning learner. They then work the screens through app and check the
 * names shown, the account's state and the requests counted by the server. Where timing or
 * refusals matter, answers are replaced, delayed or cut off before the tap that asks for them.
 */
#include "courses/catalogue/CourseActions.h"
#include "courses/catalogue/Popup_CourseDetail.h"
#include "courses/catalogue/Popup_Courses.h"
#include "courses/catalogue/Popup_UGUI_MyCardFilter.h"
#include "courses/catalogue/list/Popup_Course_InProgress.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "engine/UtilPlayerPrefs.h"
#include "lesson/engine/LearningInfo.h"
#include "model/HomeState.h"
#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "protocol/Contents.h"
#include "protocol/Login.h"
#include "protocol/UserCard.h"
#include "support/Journey.h"
#include "support/JourneyHome.h"
#include "support/JourneyLesson.h"
#include "support/SoundLog.h"
#include "tables/ContentsTable.h"
#include "tables/UtilContents.h"
#include "ui/popup/PopupCreator.h"

#include <QQuickItem>
#include <QScopedValueRollback>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The tests set purses relative to this price, but the message they wait for spells out 50, so the
// two have to change together.
constexpr int ResetPrice = 50;
constexpr int ResetTicket = 10800002;

/// Whether a course cell that shows no course stands within the item.
bool holdsBlankCell(const QQuickItem* item) {
    // A filled cell carries its course after the underscore, as in "Course_EverydayLife", so the
    // bare prefix marks a blank one. The search goes down through the children and stops at the
    // first find.
    return item->objectName() == "Course_" || std::ranges::any_of(item->childItems(), holdsBlankCell);
}

// Keeps the learner's database id in m_learner, which the give helpers bind into their rows; they
// must not be called before it is set.
class Catalogue : public Journey {
protected:
    /// Signs in with three cards of the everyday course, after `prepare` has had its way with the server's data.
    void arrive(CountryType country, int goldKeys = 80, const std::function<void()>& prepare = {}) {
        // The first sign-in is there to get a learner row to change. The game is quit before the
        // change and signed in again after it, so that it holds nothing from before.
        app.signIn();
        m_learner = *db().value<int>("SELECT id FROM learners WHERE guid = ?", MyAccount::UserGUID());
        app.quit();
        db().run("UPDATE learners SET country = ?, gold_keys = ? WHERE id = ?", country, goldKeys, m_learner);
        giveCards(ContentsType::EverydayLife, 3);
        // Runs after the three everyday cards are in and before the game loads anything, so a
        // preparation that adds cards to that course meets rows 1 to 3 already there.
        if (prepare)
            prepare();
        app.signIn();
    }

    void giveCards(ContentsType course, int count) {
        // Cards are numbered from 1, so a count of 3 gives cards 1, 2 and 3.
        for (int card = 1; card <= count; ++card)
            db().run("INSERT INTO user_cards (learner_id, course, card, attributes) VALUES (?, ?, ?, 1)", m_learner,
                     course, card);
    }

    // With interests stored, a learner in Korea gets to the courses directly; without them
    // bt_Course leads to Popup_SetInterest first.
    void giveInterests() { db().run(R"(INSERT INTO surveys VALUES (?, '{"InterestList": ["travel"]}'))", m_learner); }

    void openCourseTab() {
        app.tap("bt_Course");
        app.waitFor("t_Name");
    }

    /// The names of the courses that a list shows, from the top.
    QStringList namesIn(const QString& list) {
        // Gives the list a moment to lay itself out, since the order below rests on where the
        // labels stand.
        app.step(0.1);
        QList<QQuickItem*> labels = app.findAll(list + "/t_Name");
        // The order in which items are found need not be the order on screen. Scene coordinates
        // are needed because each label's own y is relative to its parent.
        std::ranges::stable_sort(labels, {}, [](const QQuickItem* label) { return label->mapToScene({}).y(); });
        QStringList names;
        for (const QQuickItem* label : std::as_const(labels))
            names.append(JourneyDriver::textOf(label));
        return names;
    }

    // Takes the name as home shows it, which can differ from the catalogue's: "Travel" here,
    // "Words for Travel" in a list.
    void waitForHomeOf(const QString& courseName) {
        waitForCourseName(app, courseName);
        app.waitForHome();
    }

    /// The learner's own profile, on the tab of their courses, where a course is started anew.
    void openStudyTab() {
        app.tap("TopUI/portrait");
        app.waitFor("Popup_UGUI_MyInfo/MyInfoPage");
        app.tap("tg_Study");
        app.waitFor("MyInfoStudy");
    }

    void confirmReset() {
        app.tap("bt_Yes");
        // The old home has to go first; otherwise the wait for home could be met by the one that
        // is about to be replaced.
        app.waitUntilGone("Building");
        app.waitForHome();
    }

    Server::Database& db() { return app.server.db(); }

    const QString first = "First English Words";
    const QString everyday = "Everyday English";
    const QString travel = "Words for Travel";
    const QString smallTalk = "Small Talk Challenge";
    const QString work = "English at Work";
    // Zero until arrive(), or a test that makes its own client, fills it in.
    int m_learner = 0;
};

TEST_F(Catalogue, SortsAndFiltersAndRemembersBoth) {
    arrive(CountryType::Global);
    openCourseTab();
    EXPECT_THAT(namesIn("go_Original"), ElementsAre(first, everyday, travel, work));
    const QList<QQuickItem*> percents = app.findAll("Course_EverydayLife/tmp_ProgressedNum");
    ASSERT_FALSE(percents.isEmpty());
    EXPECT_EQ(JourneyDriver::textOf(percents.first()), "8"); // The first stage's gauge, before its "%".
    EXPECT_FALSE(app.isShown("sv_Building"));
    app.tap("Course_FirstWords/tg_Detail");
    app.tap("Course_EverydayLife/tg_Detail");
    // Two cells were tapped and one detail is open: unfolding a cell folds the one before it.
    EXPECT_EQ(app.findAll("go_Detail").size(), 1);
    // The longer detail is written for learners in Korea alone: here the cell unfolds the course's description.
    EXPECT_EQ(app.waitForText("Course_EverydayLife/t_Description"),
              UtilContents::ToDescription(ContentsType::EverydayLife));
    EXPECT_FALSE(app.isShown("Course_EverydayLife/t_Sentence"));
    app.screenshot("Catalogue_Global");

    app.tap("bt_Sort");
    // The same four courses in reverse. The filter that follows takes the everyday course out and
    // leaves this order as it is.
    EXPECT_THAT(namesIn("go_Original"), ElementsAre(work, travel, everyday, first));
    app.tap("bt_Filter");
    app.tap("tg_Difficulty1");
    app.tap("bt_Ok");
    EXPECT_THAT(namesIn("go_Original"), ElementsAre(work, travel, first));

    app.tap("tg_Challenge");
    EXPECT_THAT(namesIn("go_Challenge"), ElementsAre(smallTalk));
    app.tap("Course_SmallTalk/tg_Detail");
    // A challenge unfolds in its cell as well, without opening the separate detail popup.
    EXPECT_EQ(app.waitForText("Course_SmallTalk/t_Description"), UtilContents::ToDescription(ContentsType::SmallTalk));
    EXPECT_FALSE(app.isShown("Popup_CourseDetail"));
    app.screenshot("Catalogue_ChallengeDetail");

    // Leaves the catalogue and opens it again; the list must come back both reversed and without
    // the everyday course.
    app.tap("bt_Home");
    app.waitUntilGone("Popup_UGUI_Course");
    app.waitFor("sv_Building");
    openCourseTab();
    EXPECT_THAT(namesIn("go_Original"), ElementsAre(work, travel, first));
    app.tap("bt_Filter");
    // The first tap selects every box and the second clears them all. Leaving by back() instead of
    // bt_Ok still applies the empty choice.
    app.tap("tg_All");
    app.tap("tg_All");
    app.back();
    EXPECT_THAT(namesIn("go_Original"), IsEmpty());
    EXPECT_TRUE(app.showsText("No course matches"));
}

TEST_F(Catalogue, WithBothListsOfCoursesOpenTheFilterChangesAndSavesEach) {
    arrive(CountryType::Global);
    openCourseTab();
    // Opened over the catalogue with a single course, so that one filter change can be seen to
    // empty this list and shorten the one beneath.
    Popup_Course_InProgress::Create({ContentsTable::GetContentsInfo(ContentsType::EverydayLife)});
    app.listenToGuide(); // the guide to the started courses, the first time they open
    const QString inProgress = "Popup_Course_InProgress";
    EXPECT_THAT(namesIn(inProgress), ElementsAre(everyday));
    app.tap(inProgress + "/bt_Filter");
    // Both lists share their difficulties here: each has one box, which changes both.
    const QStringList names = Popup_UGUI_MyCardFilter::Instance()->property("names").toStringList();
    EXPECT_EQ(names.size(), QSet(names.begin(), names.end()).size()) << names.join(", ").toStdString();
    app.tap("tg_Difficulty1"); // the everyday course's

    app.tap("bt_Ok");
    EXPECT_THAT(namesIn(inProgress), IsEmpty());
    app.back();
    app.waitUntilGone(inProgress);
    // The list underneath has lost the everyday course too, though the filter was opened from the
    // list on top.
    EXPECT_THAT(namesIn("go_Original"), ElementsAre(first, travel, work));
}

TEST_F(Catalogue, ALongListSoundsAsItScrollsAndHoldsAnUnfoldingCellStill) {
    const auto entry = [](ContentsType course) {
        return std::make_shared<ServiceContentsInfo>(ServiceContentsInfo{.contensType = course});
    };
    // Six entries of one course make the list long enough to scroll. The two courses added after
    // them appear once each, so their cell names are unambiguous in the taps below.
    QList<ServiceContentsInfoPtr> courses(6, entry(ContentsType::FirstWords));
    courses << entry(ContentsType::EverydayLife) << entry(ContentsType::TravelWords);
    app.signIn();
    app.server.answer<ThPacket::Contents::ServiceContentsInfoListReq>({.contentsInfoList = courses});
    openCourseTab();
    const SoundLog sounds;
    const auto scrollToEnd = [this] {
        for (int pull = 0; pull < 3; ++pull)
            app.drag("go_Original", {0, -800}, 1);
        // Lets the list come to rest, as a position read while it still moves would make the
        // comparison below meaningless.
        app.step(2);
    };
    scrollToEnd();
    EXPECT_THAT(sounds.names, testing::Contains("se_popup_open_01"));

    app.tap("Course_EverydayLife/tg_Detail");
    scrollToEnd();
    // Measured in the scene, so that a shift of the whole list counts as well as a move of the
    // cell within it.
    const auto top = [this] { return app.waitFor("Course_TravelWords")->mapToScene({}).y(); };
    const qreal before = top();
    // Unfolding this cell folds the everyday one above it, which shortens the content over it. The
    // list has to make up for that, or the tapped cell would jump away from the finger.
    app.tap("Course_TravelWords/tg_Detail");
    app.step(2);
    EXPECT_TRUE(app.isShown("Course_TravelWords/go_Detail"));
    EXPECT_NEAR(top(), before, 1);
}

TEST_F(Catalogue, OneMadeAheadOpensOnItsOwnCoursesFromTheTop) {
    arrive(CountryType::Global);
    // Home makes the catalogue ahead while the learner looks at it, with blank cells for the courses to fill.
    const auto blanksStand = [this] {
        const PopupBaseImpl* spare = app.spare("Popup_UGUI_Course");
        return spare && holdsBlankCell(spare->view());
    };
    // Where the first cell belongs: the list's upper edge plus its top margin, in scene
    // coordinates.
    const auto listTop = [this] {
        const QQuickItem* list = app.waitFor("go_Original");
        return list->mapToScene({0, list->property("topMargin").toReal()}).y();
    };
    app.waitUntil(blanksStand, "a catalogue made ahead");
    openCourseTab();
    EXPECT_THAT(namesIn("go_Original"), ElementsAre(first, everyday, travel, work));
    EXPECT_FALSE(app.isShown("Course_")) << "a blank cell is left";
    EXPECT_NEAR(app.waitFor("Course_FirstWords")->mapToScene({}).y(), listTop(), 1);
    EXPECT_TRUE(app.isShown("Course_EverydayLife/tmp_ProgressedNum")) << "the started course shows its gauges";

    // Fewer courses than blank cells: the others go.
    app.tap("bt_Home");
    app.waitUntilGone("Popup_UGUI_Course");
    const auto entry = [](ContentsType course) {
        return std::make_shared<ServiceContentsInfo>(ServiceContentsInfo{.contensType = course});
    };
    // Given with the travel course first but expected the other way round, so the catalogue's own
    // sorting is checked too.
    const QList<ServiceContentsInfoPtr> two{entry(ContentsType::TravelWords), entry(ContentsType::FirstWords)};
    app.server.answer<ThPacket::Contents::ServiceContentsInfoListReq>({.contentsInfoList = two});
    app.waitUntil(blanksStand, "the next catalogue made ahead");
    openCourseTab();
    EXPECT_THAT(namesIn("go_Original"), ElementsAre(first, travel));
    EXPECT_FALSE(app.isShown("Course_"));
    // Removing the surplus cells must not leave the list scrolled or the first course pushed down.
    EXPECT_NEAR(app.waitFor("Course_FirstWords")->mapToScene({}).y(), listTop(), 1);
}

// An update may shorten a course after a learner has studied past its new end: studied to that end, it is mastered.
TEST_F(Catalogue, ACourseStudiedToTheEndThatAnUpdateGaveItIsMastered) {
    // The first three cards are there already from arrive(), which is why the insert ignores rows
    // that exist.
    arrive(CountryType::Global, 80, [this] {
        for (int card = 1; card <= 99; ++card)
            db().run("INSERT OR IGNORE INTO user_cards (learner_id, course, card, attributes) VALUES (?, ?, ?, 1)",
                     m_learner, ContentsType::EverydayLife, card);
    });
    // If the course had 99 cards or more, the learner would not be past its end and the test would
    // show nothing.
    ASSERT_LT(ContentsTable::GetTotalCardCount(ContentsType::EverydayLife), 99);
    openCourseTab();
    app.waitFor("Course_EverydayLife/tmp_ProgressedNum");
    EXPECT_EQ(app.findAll("Course_EverydayLife/Mastered").size(), 1) << "the first stage is mastered";
    app.screenshot("catalogue-shortened-course");
}

TEST_F(Catalogue, ChoosingAnotherCourseRebuildsHome) {
    arrive(CountryType::Global);
    openCourseTab();
    // Clears the requests of signing in, so that the zero below speaks for the tap alone: choosing
    // the course already current asks for nothing.
    app.server.forgetRequests();
    app.tap("Course_EverydayLife");
    app.waitUntilGone("Popup_UGUI_Course");
    EXPECT_EQ(app.server.count("/ContentsInfoReq"), 0);

    // Raised by hand for two reasons: it narrows the catalogue to one course, and it shows later
    // whether the change of course has cleared it.
    HomeFlags::Instance().isDifficultyReported = true;
    openCourseTab();
    EXPECT_THAT(namesIn("go_Original"), ElementsAre(first));
    EXPECT_EQ(app.waitForText("bt_Course/NotificationsBadge"), "2") << "the rooms of a hidden course still count";
    app.tap("Course_FirstWords");
    waitForHomeOf("First Words");
    EXPECT_FALSE(HomeFlags::Instance().isDifficultyReported);

    // After a restart the chosen course must still be the current one, so the choice did not live
    // in memory alone.
    app.restart();
    waitForHomeOf("First Words");
}

TEST_F(Catalogue, AResetCostsItsKeysAndEmptiesThatCourse) {
    // 57 keys less the price of 50 leave the 7 expected below. The travel cards are there to show
    // that the reset empties one course and not the account.
    arrive(CountryType::Global, ResetPrice + 7, [this] { giveCards(ContentsType::TravelWords, 2); });
    openCourseTab();
    app.tap("Course_EverydayLife/tg_Detail");
    EXPECT_FALSE(app.isShown("bt_Delete")) << "a course is started anew from the learner's profile";
    app.back();
    openStudyTab();
    app.tap("Course_EverydayLife/bt_Delete");
    app.waitUntilTextShows("Spend 50 gold keys");
    confirmReset();
    EXPECT_EQ(MyAccount::GoldKey(), 7);
    EXPECT_THAT(MyAccount::UserCardItemDictionary().keys(), ElementsAre(ContentsType::TravelWords));

    openCourseTab();
    EXPECT_FALSE(app.isShown("Course_EverydayLife/gaugeGroup"));
    app.back();
    openStudyTab();
    EXPECT_FALSE(app.isShown("Course_EverydayLife")) << "nothing of it is studied now";
    // The 7 keys left do not cover another reset, so a message comes up but not the offer to spend
    // 50. Waiting for the box first keeps the check from passing before anything is shown.
    app.tap("Course_TravelWords/bt_Delete");
    app.waitFor("Popup_UGUI_MessageBox");
    EXPECT_FALSE(app.showsText("Spend 50 gold keys"));
}

// Keys spent on another phone leave too few for the reset: the learner is told so, the purse shows the server's count,
// and the course stays as it was.
TEST_F(Catalogue, AResetWithKeysSpentElsewhereSaysSoAndKeepsTheCourse) {
    arrive(CountryType::Global, ResetPrice + 7, [this] { giveCards(ContentsType::TravelWords, 2); });
    openStudyTab();
    app.tap("Course_EverydayLife/bt_Delete");
    app.waitUntilTextShows("Spend 50 gold keys");
    // Changed behind the running game, which still believes in 57 keys and so lets the learner
    // confirm.
    db().run("UPDATE learners SET gold_keys = 7"); // spent elsewhere
    app.tap("bt_Yes");
    app.expectToldTooFewKeys(7, "CourseResetRefused");
    EXPECT_EQ(app.server.count("ContentsDeleteReq"), 1) << "the server's refusal, not the game's own check";
    // Closing the message must leave the row usable and the course's cards in the account, as
    // nothing was deleted.
    app.tap("Popup_UGUI_MessageBox/bt_No");
    EXPECT_TRUE(app.canTap("Course_EverydayLife/bt_Delete"));
    EXPECT_TRUE(MyAccount::UserCardItemDictionary().contains(ContentsType::EverydayLife));
}

TEST_F(Catalogue, ATicketPaysForAResetInsteadOfKeys) {
    // Three keys are far below the price, so the reset can go through by the ticket alone.
    arrive(CountryType::Korea, 3, [this] {
        giveInterests();
        db().run("INSERT INTO items (learner_id, item_index, count) VALUES (?, ?, 1)", m_learner, ResetTicket);
    });
    openStudyTab();
    app.tap("MyInfoStudy/Course_EverydayLife");
    app.screenshot("MyInfoStudyRows");
    app.tap("MyInfoStudy/bt_Delete");
    app.waitUntilTextShows("Use a reset ticket");
    confirmReset();
    // The keys are untouched, the one ticket is used up, and no cards remain, since the everyday
    // course was the only one with any.
    EXPECT_EQ(MyAccount::GoldKey(), 3);
    EXPECT_FALSE(MyAccount::ItemUtil::IsExistItem(ResetTicket));
    EXPECT_THAT(MyAccount::UserCardItemList(), IsEmpty());
}

TEST_F(Catalogue, AChallengesPreviewPageKeepsToItsAreaCentredOnTheScreen) {
    arrive(CountryType::Global);
    Popup_CourseDetail::Create(ContentsType::SmallTalk);
    const QQuickItem* page = app.waitFor("WebView");
    const QQuickItem* area = app.find("tr_WebView");
    // All three rectangles are mapped to the scene, as the page, its area and the stage each have
    // coordinates of their own.
    const QRectF screen = app.stage()->mapRectToScene(app.stage()->boundingRect());
    const QRectF placed = page->mapRectToScene(page->boundingRect());
    const QRectF room = area->mapRectToScene(area->boundingRect());
    EXPECT_NEAR(placed.width(), room.width(), 0.01);
    EXPECT_NEAR(placed.height(), room.height(), 0.01);
    // A page that filled the whole screen would be centred as well; the margin on the left rules
    // that out.
    EXPECT_GT(placed.left(), screen.left());
    EXPECT_NEAR(placed.left() - screen.left(), screen.right() - placed.right(), 1);
    EXPECT_NEAR(placed.top() - screen.top(), screen.bottom() - placed.bottom(), 1);
    app.screenshot("Catalogue_Preview");
}

TEST_F(Catalogue, InKoreaInterestsLeadToSuggestions) {
    arrive(CountryType::Korea);
    app.tap("bt_Course");
    app.waitFor("Popup_SetInterest");
    // No confirming before an interest has been picked.
    EXPECT_FALSE(app.isShown("bt_Ok"));
    // Four are tapped but three are kept: the fourth pushes out the first, so "work" is missing
    // from the interests checked at the end.
    for (const QString category : {"work", "travel", "food", "grammar"})
        app.tap("Category_" + category);
    app.screenshot("Catalogue_Interests");
    app.tap("bt_Ok");
    app.waitUntilTextShows("#Travel");
    // value(1) is the second name from the top, and an empty string if the list is shorter, so a
    // missing suggestion fails the check instead of crashing.
    EXPECT_EQ(namesIn("Popup_CourseList").value(1), travel);
    app.screenshot("Catalogue_Korea");

    app.tap("tg_Categories");
    app.tap("Category_food");
    EXPECT_THAT(namesIn("Popup_CourseList"), ElementsAre(everyday, smallTalk, first));
    app.tap("Course_FirstWords");
    app.tap("courseDetail/tg_Detail");
    app.waitFor("t_Sentence");
    app.screenshot("Catalogue_Detail");
    app.back();
    app.waitUntilGone("courseDetail");
    app.tap("tg_Categories");
    app.tap("Course_TravelWords");
    app.tap("bt_Move");
    waitForHomeOf("Travel");

    // The interests are read after a restart, so they must have been stored and not just held by
    // the popup.
    app.restart();
    app.waitForHome();
    EXPECT_THAT(CourseActions::interests(), ElementsAre("travel", "food", "grammar"));
}

TEST_F(Catalogue, InKoreaStartedCoursesSortAndFilter) {
    arrive(CountryType::Korea, 80, [this] {
        giveInterests();
        giveCards(ContentsType::TravelWords, 20);
        giveCards(ContentsType::SmallTalk, 5);
    });
    openCourseTab();
    app.screenshot("Catalogue_Shelves");
    // The path goes through the shelf's own scroller, as the same course may also have a cell
    // elsewhere on the page.
    const QString shelved = "CourseGroup/scroller/Course_TravelWords";
    // The courses picked for the learner's interests come first, and the shelf of those begun below them.
    const auto scrollTo = [&](const QString& name) {
        for (int pull = 0; pull < 4 && !app.isShown(name); ++pull)
            app.drag("Popup_CourseList/scroller", {0, -600}, 0.5);
    };
    // Scrolls to the shelf before each reading, because the page may have moved away from it in
    // between.
    const auto left = [&] {
        scrollTo(shelved);
        return app.waitFor(shelved)->mapToScene({}).x();
    };
    const qreal unmoved = left();
    app.drag(shelved, {-300, 0}, 1);
    app.step(2);
    const qreal moved = left();
    EXPECT_LT(moved, unmoved);
    // Choosing a category changes the lists around the shelf; its sideways position has to outlast
    // that.
    app.tap("tg_Categories");
    app.tap("Category_food");
    app.tap("tg_Categories");
    app.step(0.5);
    EXPECT_NEAR(left(), moved, 1) << "a shelf keeps its place";

    scrollTo("Popup_CourseList/bt_Detail");
    app.tap("Popup_CourseList/bt_Detail");
    app.listenToGuide();
    const QString list = "Popup_Course_InProgress";
    EXPECT_THAT(namesIn(list), ElementsAre(everyday, travel, smallTalk));
    // Two changes checked together: the sort turns the order round, and the type button takes the
    // challenge out, leaving travel before everyday.
    app.tap("bt_Sort");
    app.tap("bt_Type");
    EXPECT_THAT(namesIn(list), ElementsAre(travel, everyday));
    app.tap("bt_Filter");
    app.tap("tg_Difficulty0");
    app.tap("bt_Ok");
    EXPECT_THAT(namesIn(list), ElementsAre(travel));
    app.back();
    app.waitUntilGone(list);

    // Opened anew, the list still has the filter on, as travel stands alone without any further
    // tap.
    scrollTo("Popup_CourseList/bt_Detail");
    app.tap("Popup_CourseList/bt_Detail");
    EXPECT_THAT(namesIn(list), ElementsAre(travel));
    app.tap(list + "/Course_TravelWords");
    waitForHomeOf("Travel");
}

TEST_F(Catalogue, EachCountryReadsItsOwnFormInItsOwnLanguage) {
    arrive(CountryType::Korea, 80, [this] { giveInterests(); });
    // The first entry spells out std::tuple so that the list's type can be deduced; the braces of
    // the second convert to it.
    for (const auto& [country, language, title] :
         {std::tuple{CountryType::Korea, LanguageType::Korean, "나를 위한 추천"},
          {CountryType::Japan, LanguageType::Japanese, "難易度"}}) {
        // The language is set both in the local preferences and in the learner's row before the
        // restart, so the game finds the same one in either place.
        UtilPlayerPrefs::SetUILanguageType(language);
        db().run("UPDATE learners SET country = ?, ui_language = ?", country, language);
        app.restart();
        app.waitForHome();
        openCourseTab();
        app.waitUntilTextShows(title);
        app.screenshot("Catalogue_" + Language::name(language));
    }
}

TEST_F(Catalogue, TheServerListsProgressAndRefusesAResetThatIsNotPaidFor) {
    using namespace ThPacket::Contents;
    // A client without screens, so the refusal below is the server's own and not a check made in
    // the game.
    TestClient mia = TestClient::guest(app.server);
    // The guest made just now has the highest id.
    m_learner = *db().value<int>("SELECT max(id) FROM learners");
    giveCards(ContentsType::TravelWords, 2);
    // One key short of the price, the nearest purse that must still be refused.
    db().run("UPDATE learners SET gold_keys = ?", ResetPrice - 1);
    mia.call(ThPacket::Login::ContentsInfoReq{.contentsType = ContentsType::TravelWords});
    // Asked for after the travel course, which gives the everyday course the later access while it
    // has no cards at all.
    mia.call(ThPacket::Login::ContentsInfoReq{.contentsType = ContentsType::EverydayLife});
    EXPECT_EQ(mia.statusOf(ContentsDeleteReq{.contentsType = ContentsType::TravelWords}), 403);

    const QList<ServiceContentsInfoPtr> courses = mia.call(ServiceContentsInfoListReq{}).contentsInfoList;
    EXPECT_GT(*courses[0]->accessSortValue, *courses[1]->accessSortValue);
    EXPECT_LT(*courses[0]->progressSortValue, *courses[1]->progressSortValue);
    // Two studied cards identify the second entry as the travel course: further on in progress
    // than the first, but opened less recently, so the two sort values must rank them in opposite
    // ways.
    EXPECT_EQ(*courses[1]->obtainCardInfo->studyCardCount, 2);
}

TEST_F(Catalogue, ACourseRecommendedAfterALessonStartsAtOnce) {
    arrive(CountryType::Korea, 80, [this] { giveInterests(); });
    // The first card beyond the three that arrive() gave.
    startLesson(app, {.card = 4});
    playToResult(app);
    app.tap("ResultRecommendCourseControl");
    app.waitFor("go_Content/t_Name");
    EXPECT_THAT(namesIn("go_Content"), ElementsAre(work, travel, smallTalk));
    app.tap("Course_TravelWords");
    app.tap("bt_Move");
    // Moving to the recommended course leads on to its ready screen, with no tap on home in
    // between.
    app.waitFor("Popup_ReadyLearning1");
    EXPECT_EQ(MyAccount::CurrentContentsType(), ContentsType::TravelWords);
    EXPECT_EQ(Preferences::GetInt("Change_RecommendedCourse_Count"), 1);
}

// The loading screen of the course's home goes by itself while the ready screen is asked for again: a tap meanwhile
// is no going on.
TEST_F(Catalogue, ACourseRecommendedAfterALessonStartsOnceTheServerAnswersAgain) {
    arrive(CountryType::Korea, 80, [this] { giveInterests(); });
    startLesson(app, {.card = 4});
    playToResult(app);
    app.tap("ResultRecommendCourseControl");
    app.tap("Course_TravelWords");
    // Counted before the move, since the lesson just played may have asked for the same thing.
    const int asked = app.server.count("ClassRoomInfoReq");
    app.server.inject("ClassRoomInfoReq", {.refuses = true});
    app.tap("bt_Move");
    app.waitFor("Popup_ToastMessage", 30);
    app.waitUntilGone("Popup_Loading", 5);
    app.tapAt({1065, 1000}); // the wall beside the rooms
    // Two more than before: the request that was refused and the one repeated after it. The tap on
    // the wall must not have broken off the repeat.
    app.waitUntil([&] { return app.server.count("ClassRoomInfoReq") == asked + 2; }, "the ready screen asked again",
                  15);
    app.waitFor("Popup_ReadyLearning1");
    EXPECT_EQ(MyAccount::CurrentContentsType(), ContentsType::TravelWords);
}

TEST_F(Catalogue, AListThatComesLateOpensNothingOverAnotherHome) {
    app.signIn();
    // The first answer is cut off, so the list arrives through a second request, by which time
    // home has been replaced.
    app.server.inject("ServiceContentsInfoListReq", {.cutsOff = true});
    app.tap("bt_Course");
    app.waitUntil([&] { return app.server.count("ServiceContentsInfoListReq") == 1; }, "the request");
    // The new home has the same scene name, so the name cannot tell them apart; the QPointer turns
    // null once the old scene is destroyed.
    const QPointer<Scene> home = Engine::scenes().activeScene();
    Engine::scenes().LoadScene("Building");
    app.waitUntil([&] { return !home; }, "another home");
    app.waitUntil([&] { return app.server.count("ServiceContentsInfoListReq") == 2; }, "the request sent again");
    app.step(1);
    EXPECT_FALSE(app.isShown("Popup_UGUI_Course"));
    app.waitForHome();
    // Dropping the late list must not block the button: the next tap opens the catalogue as usual.
    openCourseTab();
}

/// The choice of two courses, as the lab's course trial offers it.
void offerTwoCourses() {
    // The popup is created inside the callback, as it needs the fetched list; callers have to wait
    // for it to appear.
    CourseActions::fetchServiceList([](const auto& list) {
        PopupCreator::CreatePopup<Popup_Courses>(list)->Init({ContentsType::EverydayLife, ContentsType::SmallTalk},
                                                             true, "Which one shall we try?");
    });
}

TEST_F(Catalogue, TheBetaChoiceAsksForEachCardOnceAndNeedsAnAnswer) {
    using ThPacket::UserCard::BasicCardInfoListReq;
    app.signIn();
    offerTwoCourses();
    app.tap("Course_SmallTalk");
    // An answer without cards. The game must not start a lesson on nothing, so the choice stays
    // open for another try.
    app.server.answer<BasicCardInfoListReq>({});
    app.tap("bt_Play");
    app.step(2);
    EXPECT_EQ(*app.server.last<BasicCardInfoListReq>().contentsType, ContentsType::SmallTalk);
    const QList<int> asked = app.server.last<BasicCardInfoListReq>().cardIndexes;
    EXPECT_EQ(asked.size(), 36);
    // The course has 36 cards, and the last is counted separately because asking for one index
    // twice would still look plausible in a long list.
    EXPECT_EQ(asked.count(36), 1);
    EXPECT_TRUE(app.isShown("Popup_Courses"));

    app.server.heal();
    app.tap("bt_Play");
    app.waitUntilGone("Popup_Courses");
    EXPECT_EQ(LearningInfo::Instance().ContentsType, ContentsType::SmallTalk);
    // One study card for each index asked for, now that the server answers properly again.
    EXPECT_EQ(MyAccount::StudyCardItemList().size(), 36);
}

// The cards of a course chosen first come while the learner, having chosen another since, waits for that one's: the
// course chosen last is the one played.
TEST_F(Catalogue, TheBetaChoiceChangedBeforeItsCardsCameStartsTheCourseChosenLast) {
    using ThPacket::UserCard::BasicCardInfoListReq;
    app.signIn();
    offerTwoCourses();
    // The newest fault comes first: the first choice's cards are answered after a second, the second's after three.
    app.server.inject("BasicCardInfoListReq", {.answerDelayMs = 3000});
    app.server.inject("BasicCardInfoListReq", {.answerDelayMs = 1000});
    // Put back when the test ends, even if an assertion leaves it early.
    const QScopedValueRollback noBackgroundWaits(app.waitsForBackgroundWork, false); // for the answers held
    // The server's delays are given in milliseconds of real time, so the taps and waits run by the
    // same clock.
    app.inRealTime([&] {
        app.tap("Course_EverydayLife");
        app.tap("bt_Play");
        app.tap("Course_SmallTalk");
        app.tap("bt_Play");
        // Both requests have to be under way before the popup goes, or the order of their answers
        // would not be put to the test.
        app.waitUntil([&] { return app.server.count("BasicCardInfoListReq") == 2; }, "both courses' cards asked for");
        app.waitUntilGone("Popup_Courses", 15);
    });
    EXPECT_EQ(*app.server.last<BasicCardInfoListReq>().contentsType, ContentsType::SmallTalk);
    EXPECT_EQ(LearningInfo::Instance().ContentsType, ContentsType::SmallTalk) << "the first choice's cards came first";
}

} // namespace
