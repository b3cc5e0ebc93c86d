/*
 * Checks which courses the catalogue suggests and in what order, how its grid and preview page are
 * measured, and what course items, gauges and filters show. The Recommending and CoursePreview
 * tests work on values built in memory and need no fixture. The Catalogue tests run on the engine
 * with a learner's account, as cards, filter choices and app settings come from shared stores,
 * which a test fills before it asks for a result.
 */
#include "core/AppConfig.h"
#include "courses/LearningGaugeControl.h"
#include "courses/catalogue/FilteringControl.h"
#include "courses/catalogue/Popup_CourseDetail.h"
#include "courses/catalogue/cells/CourseItem.h"
#include "courses/catalogue/list/CourseListPlan.h"
#include "courses/catalogue/recommend/RecommendCourse.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/MyAccount.h"
#include "model/UserCardProcessor.h"
#include "protocol/Common.h"
#include "protocol/Login.h"
#include "support/EngineTest.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"

#include <gmock/gmock.h>

namespace {

using namespace RecommendCourse;
using testing::ElementsAre;
using Kind = CourseListGroup::Kind;

// The number is what tells courses apart: two calls with the same number give one course twice, as
// separate objects.
CourseInfoPtr course(int number, int level, const QStringList& categories = {}) {
    auto info = std::make_shared<CourseInfo>();
    info->contentsType = ContentsType{number};
    info->courseLevel = level;
    info->courseCategory = categories;
    return info;
}

/// One course of each level, numbered one above it.
QList<CourseInfoPtr> everyLevel() {
    // The index in this list equals the level, so courses[7] has level 7 and number 8.
    QList<CourseInfoPtr> courses;
    for (int level = 0; level <= TopLevel; ++level)
        courses.append(course(level + 1, level, {"travel"}));
    return courses;
}

QList<int> levelsOf(const QList<CourseInfoPtr>& courses) {
    QList<int> levels;
    for (const CourseInfoPtr& each : courses)
        levels.append(each->courseLevel);
    return levels;
}

TEST(Recommending, TheRangeOfLevelsWidensUntilItHoldsEnough) {
    // Around level 5 a scale of 2 reaches levels 3 to 7, so nine wanted still give only five. At 0
    // and 10 the range can grow one way only. The order is checked too: a learner's own level
    // stands first.
    const struct {
        int level, amount, maxScale;
        QList<int> expected;
    } cases[] = {
        {5, 2, 2, {5, 4}},
        {5, 9, 2, {5, 6, 4, 7, 3}},
        {0, 3, Unlimited, {0, 1, 2}},
        {10, 3, Unlimited, {10, 9, 8}},
        {NoTestLevel, 9, 2, {0, 1}},
    };
    for (const auto& [level, amount, maxScale, expected] : cases)
        EXPECT_EQ(levelsOf(GetDifficultyRecommandCourses(level, everyLevel(), amount, maxScale)), expected) << level;
}

TEST(Recommending, ACourseListedTwiceIsOfferedOnce) {
    // Course 4 comes twice at one level, course 3 at two levels. Only two numbers remain, so two
    // courses come although three are wanted and the range has no limit.
    const QList courses{course(4, 5), course(3, 5), course(4, 5), course(3, 6)};
    QList<int> numbers;
    for (const CourseInfoPtr& each : GetDifficultyRecommandCourses(5, courses, 3, Unlimited))
        numbers.append(int(each->contentsType));
    EXPECT_EQ(numbers, QList({4, 3}));
}

TEST(Recommending, ACourseWalksAllItsCategoriesBeforeItIsFiled) {
    // A pick reads as category and course number: work2 is course 2 offered under work. With work
    // before food, course 2 is picked under both in the second row; with food first, in the third,
    // only under food. The fourth row differs from the second just in the level of course 9, and
    // food then goes to 9.
    const struct {
        QList<CourseInfoPtr> courses;
        QStringList picks;
    } cases[] = {
        {{course(9, 3, {"food"}), course(2, 3, {"work", "food"}), course(1, 3, {"food"}), course(4, 3, {"grammar"})},
         {"food1", "work2"}},
        {{course(9, 3, {"food"}), course(2, 3, {"work", "food"})}, {"food2", "work2"}},
        {{course(9, 3, {"food"}), course(2, 3, {"food", "work", "art"})}, {"food2"}},
        {{course(9, 4, {"food"}), course(2, 3, {"work", "food"})}, {"work2", "food9"}},
    };
    for (const auto& [courses, expected] : cases) {
        QStringList picks;
        for (const Pick& pick : GetInterestRecommandCourses({"food"}, 3, courses, 2, 1))
            picks.append(pick.category + QString::number(int(pick.course->contentsType)));
        EXPECT_EQ(picks, expected);
    }
}

/// Of the interests offered, a category that several courses share outlasts those of one course; each comes once.
TEST(Recommending, TheCategoriesThatCoursesShareAreOfferedFirst) {
    const QList<CourseInfoPtr> courses{course(1, 1, {"travel", "food"}), course(2, 1, {"work"}),
                                       course(3, 2, {"music", "food"})};
    // Food belongs to courses 1 and 3 and the other categories to one course each, so with room
    // for one the answer is certain.
    EXPECT_THAT(categoriesToOffer(courses, 1), ElementsAre(QString("food")));
    EXPECT_THAT(categoriesToOffer(courses, 9),
                testing::UnorderedElementsAre(QString("food"), QString("travel"), QString("work"), QString("music")));
}

TEST(Recommending, AnInterestGridFillsItsRowUpToItsLargestCellsAndIsThenCentred) {
    const struct {
        int columns, largest;
        qreal width, left, right, spacing, cell;
        int padding;
    } cases[] = {
        {2, 450, 1080, 48, 48, 48, 450, 17},
        {2, 450, 900, 48, 48, 48, 377.5, 0},
        {3, 300, 1080, 0, 0, 10, 300, 79},
        {1, 450, 451.5, 0, 0, 48, 450, 0},
    };
    // The expected sizes come from the width less one unit. In the second row 900 - 1 - 3 * 48
    // leaves 755, or 377.5 for each of two cells. In the first a cell could have 467.5 but stops
    // at 450, and half of the 35 left over, 17.5, is cut to 17.
    for (const auto& [columns, largest, width, left, right, spacing, cell, padding] : cases) {
        CourseListPlan plan;
        plan.config.interestGridColumnCount = columns;
        plan.config.interestItemSize = largest;
        const CourseListPlan::GridSize grid = plan.CalculateGridSize(width, left, right, spacing);
        EXPECT_DOUBLE_EQ(grid.cell, cell) << width;
        EXPECT_EQ(grid.padding, padding) << width;
    }
}

TEST(CoursePreview, ThePageGrowsWithTheScreensHeightAndIsCentredOnIt) {
    // The area is scaled by the screen's height over 1920, and what is left of the screen is
    // halved, with fractions cut off. At a height of 2400 the factor is 1.25: 768 x 1200 becomes
    // 960 x 1500, which leaves 60 at each side and 450 above and below.
    const struct {
        QSizeF area, screen;
        QMargins margins;
    } cases[] = {
        {{984, 1500}, {1080, 1920}, {48, 210, 48, 210}},
        {{768, 1200}, {1080, 2400}, {60, 450, 60, 450}},
        {{983, 1501}, {1080, 1920}, {48, 209, 48, 209}},
        {{1080, 1920}, {1920, 1080}, {656, 0, 656, 0}},
        // Not yet laid out: no margins rather than a number out of range.
        {{qQNaN(), qQNaN()}, {0, 0}, {}},
        {{qInf(), 1500}, {1080, 1920}, {}},
    };
    for (const auto& [area, screen, margins] : cases)
        EXPECT_EQ(Popup_CourseDetail::SetMargin(area, screen), margins) << screen.width() << 'x' << screen.height();
}

class Catalogue : public EngineTest {
protected:
    struct Learner : PreferenceScope {
        QByteArray userId() const override { return QByteArray(12, 'a'); }
    };

    Catalogue() {
        m_plugs.add<Learner>();
        MyAccount::SetAccountData(std::make_shared<ThPacket::Login::AccountDataAck>());
    }

    // One card is enough to take its course out of the suggestions and to list it in the
    // collection's filter.
    static void giveCard(int number) {
        UserCardProcessor::InsertCard(std::make_shared<UserCardItem>(UserCardItem{
            .baseCardInfo =
                std::make_shared<BasicCardInfo>(BasicCardInfo{.cardIndex = 1, .contentsType = ContentsType{number}})}));
    }

private:
    Plugs m_plugs;
};

TEST_F(Catalogue, InterestsSuggestNewCoursesOfThreeLevels) {
    CourseListPlan plan{.courses = everyLevel(), .interests = {"travel"}};
    // The three levels are moved inwards at the ends: 0 gives 0 to 2, and 10 gives 8 to 10.
    // Without a test there are four. NoTestLevel must stay last, as the checks after the loop go
    // on with it.
    const std::pair<int, QList<int>> cases[] = {
        {0, {0, 1, 2}}, {5, {4, 5, 6}}, {10, {8, 9, 10}}, {NoTestLevel, {0, 1, 2, 3}}};
    for (const auto& [level, expected] : cases) {
        plan.testLevel = level;
        EXPECT_EQ(levelsOf(plan.mainView({})[1].list), expected) << level;
    }
    // Course 1 is the one of level 0, which therefore leaves the suggestions. The popular course
    // of level 7 fills the first group and also heads the second, though it lies outside levels 0
    // to 3.
    giveCard(1);
    plan.courses[7]->PopularSortValue = 1;
    EXPECT_THAT(levelsOf(plan.mainView({})[0].list), ElementsAre(7));
    EXPECT_THAT(levelsOf(plan.mainView({})[1].list), ElementsAre(7, 1, 2, 3));
}

TEST_F(Catalogue, TheServiceDecidesWhereTheStartedCoursesStand) {
    const QString groups = R"({"interestGroupCount": 2, "interestItemCount": 6, %1})";
    // Each number is the shelf's place among the groups of the main view. The index counts only
    // with moveUpInprogress: without it, 1 leaves the shelf at 4, just as -1 does. Nor is it the
    // place itself, as 2 leads to 3.
    const std::pair<QString, int> cases[] = {
        {"unreadable", 1},
        {groups.arg(R"("inprogressIndex": 1)"), 4},
        {groups.arg(R"("moveUpInprogress": true, "inprogressIndex": 0)"), 0},
        {groups.arg(R"("moveUpInprogress": true, "inprogressIndex": 2)"), 3},
        {groups.arg(R"("moveUpInprogress": true, "inprogressIndex": -1)"), 4},
        {groups.arg(R"("moveUpInprogress": true, "inprogressIndex": 1, "disableInterestGroup": true)"), 0},
    };
    CourseListPlan plan{.courses = {course(1, 0, {"a", "b", "c"})}, .interests = {"a", "b", "c"}};
    plan.courses[0]->IsNew = true;
    for (const auto& [setting, place] : cases) {
        plan.config = CourseListPlan::Config::fromJson(setting);
        EXPECT_EQ(plan.mainView(plan.courses)[place].kind, Kind::InProgressShelf) << setting.toStdString();
    }
}

TEST_F(Catalogue, TheCollectionsFilterFollowsTheCardsAndTheCurrentCourse) {
    using Key = UtilPlayerPrefs::Type;
    using Choices = FilteringControl::Choices;
    AppConfig::Instance().CountryType = CountryType::Japan;
    ContentsTable::addFromJson(R"([{"contentsType": 5, "courseLevel": 2}, {"contentsType": 30, "courseLevel": 4}])");
    giveCard(5);
    giveCard(30);
    UtilPlayerPrefs::SetStringWithAccount(Key::MyCardCourseFilterData, R"({"Gone": true, "EverydayLife": false})");
    UtilPlayerPrefs::SetStringWithAccount(Key::MyCardDifficultyFilterData, R"({"9": true})");

    FilteringControl filter;
    ContentsType lastSeen = MyAccount::CurrentContentsType();
    filter.InitMyCard({}, lastSeen);
    // A stored choice stays, a course without cards goes, and one new to the filter starts
    // switched on. Levels are not weeded out: 9 stays, though no card has it.
    EXPECT_EQ(filter.CourseFilter, (Choices{{"EverydayLife", false}, {"TravelWords", true}}));
    EXPECT_EQ(filter.DifficultyFilter, (Choices{{"2", true}, {"4", true}, {"9", true}}));

    // Choosing a course switches on just that course and its level, 2, switches the rest off, and
    // stores both filters at once.
    filter.SetContentsType(ContentsType::EverydayLife);
    EXPECT_EQ(UtilPlayerPrefs::GetStringWithAccount(Key::MyCardCourseFilterData),
              R"({"EverydayLife":true,"TravelWords":false})");
    EXPECT_EQ(UtilPlayerPrefs::GetStringWithAccount(Key::MyCardDifficultyFilterData),
              R"({"2":true,"4":false,"9":false})");
}

TEST_F(Catalogue, OnlyLearnersOfEnglishInKoreaUnfoldTheLongerDetail) {
    const CourseInfoPtr info = course(30, 2);
    info->detail = {.detailDescriptionKey = "course_30_detail",
                    .detailInfoKey = "course_30_info",
                    .detailSentences = {"Where is the gate?"},
                    .detailInterprets = QList<QMap<QString, QString>>{{{"Korean", "탑승구가 어디예요?"}}}};
    const struct {
        LanguageType edition;
        CountryType country;
        bool isDetailed;
    } cases[] = {
        {LanguageType::English, CountryType::Korea, true},   {LanguageType::English, CountryType::Japan, false},
        {LanguageType::English, CountryType::Global, false}, {LanguageType::Korean, CountryType::Korea, false},
        {LanguageType::Korean, CountryType::Global, false},
    };
    for (const auto& [edition, country, isDetailed] : cases) {
        AppConfig::Instance().AppType = edition;
        AppConfig::Instance().CountryType = country;
        CourseItem item(info, nullptr);
        // An unknown property reads as an empty string, so only the detailed row can show that
        // these names are right.
        const auto shown = [&item](const char* name) { return item.property(name).toString(); };
        EXPECT_EQ(shown("description"), isDetailed ? StringTable::GetString("course_30_detail") : item.summary())
            << int(edition) << ' ' << int(country);
        EXPECT_EQ(shown("information"), isDetailed ? StringTable::GetString("course_30_info") : QString());
        EXPECT_EQ(shown("sentences").contains("Where is the gate?"), isDetailed);
    }
}

/// Their badges read as every count badge does: past the most they show, a plus and that most.
TEST_F(Catalogue, TheFriendRoomsAndTheCardsLeftOfACourseReadAsCountBadges) {
    // The count is a qint8, so 127 is the highest possible. For 0 the text is not compared.
    for (const auto& [rooms, text] : {std::pair{0, ""}, {7, "7"}, {100, "100"}, {101, "+100"}, {127, "+100"}}) {
        CourseItem item(course(30, 2), nullptr);
        item.InitCourse(ServiceContentsInfo{.enableFriendRoomCount = qint8(rooms)}, false);
        EXPECT_EQ(item.property("friendRooms").toInt() > 0, rooms > 0) << rooms;
        if (rooms > 0)
            EXPECT_EQ(item.property("friendRoomsText").toString(), text) << rooms;
    }
    for (const auto& [total, text] : {std::pair{999, "999"}, {1000, "+999"}, {1200, "+999"}}) {
        LearningGaugeControl gauge;
        gauge.Init(0, total, {}, true);
        EXPECT_EQ(gauge.property("badgeText").toString(), text) << total;
    }
}

TEST_F(Catalogue, AChallengesConversationsOpenOneAfterAnother) {
    using State = LearningGaugeControl::State;
    const CourseInfoPtr challenge = course(32, 5);
    challenge->IsChallengeCourse = true;
    challenge->totalCardCount = 36;
    ContentsInfo record;
    record.obtainCardInfo.edit().studyCardCount = 36;
    record.obtainCardInfo.edit().dialogRoomProgressInfo = std::make_shared<DialogRoomProgressInfo>(
        DialogRoomProgressInfo{.step1Progress = 100, .step1Grade = 2, .step2Progress = 40});

    CourseItem item(challenge, nullptr);
    item.InitMyInfo(record, false);
    const QVariantList gauges = item.property("gauges").toList();
    QList<State> states;
    for (const QVariant& gauge : gauges)
        states.append(gauge.value<QObject*>()->property("state").value<State>());
    // The first gauge is for the cards, 36 of 36, and the others for the conversations: 100 is
    // mastered, 40 is progressed, and the last stays locked while the one before it is unfinished.
    EXPECT_THAT(states, ElementsAre(State::Mastered, State::Mastered, State::Progressed, State::Locked));
    // A step1Grade of 2 shows as medal 1, so the two scales differ.
    EXPECT_EQ(gauges[1].value<QObject*>()->property("medal").toInt(), 1);
    EXPECT_FALSE(item.property("resettable").toBool());
}

} // namespace
