/*
 * Drives the onboarding survey with inline JSON documents, from choosing a survey for the learner
 * to the courses it recommends. A test starts the shared TutorialSurveyManager on a document,
 * answers by option index with Next, and checks the two records that grow from it: the stored
 * answers and the answer path. That path, with SelectedInterest, is the key under which interests
 * and recommendations are looked up, so the answers have to come before those calls. Two tests
 * instead play a one-state graph, to see what the tutorial's finishing actions write to the
 * answers, the account and the preferences.
 */
#include "core/WallClock.h"
#include "engine/UtilPlayerPrefs.h"
#include "exam/placement/Popup_PlacementLearning.h"
#include "model/MyAccount.h"
#include "protocol/Login.h"
#include "support/EngineTest.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"
#include "tutorial/onboarding/TutorialSurveyManager.h"
#include "tutorial/runners/TutorialPlayMaker.h"
#include "tutorial/runtime/GuideGraph.h"
#include "tutorial/runtime/GuideMachine.h"
#include "tutorial/tests/TestGraphs.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// Two branches after the first question; "goal-1" and "goal_2" share one answer slot.
constexpr auto Plain = R"({"Global": [{
    "campaign": "",
    "questions": {
        "early": {"question": "q_early", "isFirst": true, "isKey": true, "examples": [
            {"example": "o", "name": "x", "next": null}]},
        "job": {"question": "q_job", "isFirst": true, "isKey": true, "examples": [
            {"example": "o_student", "name": "student", "next": "goal-1"},
            {"example": "o_worker", "name": "worker", "next": "goal_2"},
            {"example": "o_lost", "name": "lost", "next": "nowhere"}]},
        "goal-1": {"question": "q_goal", "isKey": true, "examples": [
            {"example": "o_travel", "name": "travel", "next": "age"}]},
        "goal_2": {"question": "q_goal", "isKey": true, "examples": [
            {"example": "o_travel", "name": "travel", "next": "age"}]},
        "age": {"question": "q_age", "isKey": false, "isTag": true, "isAge": true, "examples": [
            {"example": "o_years", "args": ["20"], "age": 20, "next": null},
            {"example": "o_none", "next": null},
            {"example": "o_years", "args": ["40"], "age": 40, "next": null}]}
    },
    "interests": {
        "student_travel": [{"type": "Drama", "name": "Drama"}, {"type": "Food", "name": "Food"}],
        "worker_travel": [{"type": "Work"}],
        "student_travel_챌린지": []
    },
    "recommends": {
        "student_travel_Drama": {"contentsType": ["Alpha", "Nobody", "Beta"], "parameter": "drama_fan"},
        "student_travel_Food": {"contentsType": ["Beta"]}
    }
}]})";

/// Placement-test surveys for both variants, a campaign's and the default one.
constexpr auto Grouped = R"({"Korea": [
    {"campaign": "promo", "questions": {"a": {"question": "promo", "isFirst": true, "isKey": true, "examples": []}},
     "recommends": {}},
    {"hasLevelTest": true, "learningTypetest": true,
     "questions": {"a": {"question": "typed", "isFirst": true, "isKey": true, "examples": []}}, "recommends": {}},
    {"campaign": null, "questions": {"a": {"question": "fallback", "isFirst": true, "isKey": true, "examples": []}},
     "recommends": {}},
    {"hasLevelTest": false, "questions": {"a": {"question": "plain", "isFirst": true, "isKey": true, "examples": []}},
     "recommends": {}}
]})";

// Here each course lists the grades it suits, as strings, and "indexs" may give it a card. Grade 5
// matches Beta alone, whose card is "7"; grade 3 matches Alpha, which has no card entry, while
// Gamma's 3 is a number and does not count.
constexpr auto Placement = R"({"Global": [{"hasLevelTest": true,
    "questions": {"job": {"question": "q", "isFirst": true, "isKey": true, "examples": [
        {"example": "o", "name": "student", "next": null}]}},
    "interests": {"student": [{"type": "Drama", "name": "Drama"}]},
    "recommends": {"Drama": {
        "contentsType": {"Alpha": ["1", "2", "3"], "Beta": ["4", "5", "6"], "Gamma": [3]},
        "indexs": {"Beta": "7"}}}}]})";

class Survey : public EngineTest {
protected:
    // The courses have to be in the table before a survey recommends, since documents name them by
    // text: "Alpha" resolves to course 5, and "Nobody" to none.
    Survey() {
        for (const auto& [number, name] : {std::pair{5, "Alpha"}, {6, "Beta"}, {7, "Gamma"}})
            ContentsTable::AddContentsInfo(course(number, name));
        // Just three keys get a text. The others come back wrapped, as "STR(o_worker)", which lets
        // the tests tell a looked-up text from a missing one.
        StringTable::Instance().Init(
            StringTable::Texts{{"q_job", "What do you do?"}, {"o_student", "Student"}, {"o_years", "{0} years"}});
    }

    static CourseInfo course(int number, const QString& name) {
        CourseInfo info;
        info.contentsType = ContentsType{number};
        info.contentsTypeString = name;
        return info;
    }

    // One instance serves every test here, so a test that starts several documents in a loop
    // resets it before each.
    TutorialSurveyManager& survey = TutorialSurveyManager::Instance();
    SurveyAudience everyone{.country = "Global"};
};

// Both "early" and "job" are marked isFirst; the survey opens with "job", the later one in the
// document.
TEST_F(Survey, FollowsTheBranchesOfTheLastQuestionMarkedFirst) {
    survey.start(Plain, everyone);
    ASSERT_TRUE(survey.CurrentQuestion);
    EXPECT_EQ(survey.CurrentQuestion->question, "What do you do?");
    EXPECT_THAT(survey.CurrentQuestion->examples, ElementsAre("Student", "STR(o_worker)", "STR(o_lost)"));

    const auto goal = survey.Next(0);
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->stepIndex, 1);
    const auto age = survey.Next(0);
    ASSERT_TRUE(age);
    EXPECT_TRUE(age->isTag && age->isAge);
    // The options' args fill the placeholder of their text: "{0} years" with "20" gives "20
    // years".
    EXPECT_THAT(age->examples, ElementsAre("20 years", "STR(o_none)", "40 years"));
    EXPECT_THAT(age->ages, ElementsAre(20, 40)); // The option without an age adds none.
    // The option's next is null, so nothing follows, but the answer is still recorded, as the next
    // check shows.
    EXPECT_FALSE(survey.Next(1));
    // The slot is the question's key up to its "-" or "_", so "goal-1" is kept as "goal". The
    // chosen age option has no name, so its index, "1", stands in for it.
    EXPECT_EQ(survey.userSurvey(), (QMap<QString, QString>{{"job", "student"}, {"goal", "travel"}, {"age", "1"}}));
    // The age question has isKey false: its answer is stored but does not lengthen the path, which
    // would otherwise match no entry of the interests.
    EXPECT_EQ(survey.answerPath(), "student_travel");
}

// Two records are at work: stepping back takes the last answer off the path at once, while the
// stored map is only overwritten by the next answer to the same question.
TEST_F(Survey, SteppingBackForgetsTheKeyAnswerButKeepsTheValueUntilAnsweredAgain) {
    survey.start(Plain, everyone);
    EXPECT_FALSE(survey.Previous()) << "on the first question";
    survey.Next(0);
    const auto first = survey.Previous();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->stepIndex, 0);
    EXPECT_EQ(survey.answerPath(), "");
    EXPECT_EQ(survey.userSurvey().value("job"), "student");

    survey.Next(1); // "worker" leads to goal_2, whose slot is the same "goal".
    survey.Next(0);
    EXPECT_EQ(survey.answerPath(), "worker_travel");
    EXPECT_EQ(survey.userSurvey().value("job"), "worker");
}

TEST_F(Survey, AnAnswerLeadingNowhereEndsTheSurveyAndOpeningItAgainAsksTheLastKeyQuestion) {
    survey.start(Plain, everyone);
    // "lost" points to "nowhere", a key that no question has. The survey ends there as it does on
    // null, with the answer kept in the path.
    EXPECT_FALSE(survey.Next(2));
    EXPECT_EQ(survey.answerPath(), "lost");
    // Init takes the last key answer back, so the path goes from "lost" to empty and the learner
    // can answer that question anew.
    survey.Init(); // Back into the survey.
    EXPECT_EQ(survey.answerPath(), "");
    EXPECT_EQ(survey.CurrentQuestion->question, "What do you do?");
}

TEST_F(Survey, RecommendsByTheAnswersAndTheInterestInDocumentOrder) {
    survey.start(Plain, everyone);
    survey.Next(0);
    survey.Next(0);
    ASSERT_TRUE(survey.HasInterests());
    // The path has a challenge entry of its own among the interests, "student_travel_챌린지". Its
    // list is empty, so the key's presence is enough.
    EXPECT_TRUE(survey.HasChallenge());
    const QList<InterestInfo> interests = survey.GetInterests();
    ASSERT_EQ(interests.size(), 2);
    EXPECT_EQ(interests[0].name, "Drama");

    // The interest is joined to the path, giving the key "student_travel_Drama". Its courses are
    // Alpha, Nobody and Beta, of which 5 and 6 remain, in that order.
    survey.SelectedInterest = "Drama";
    QList<ContentsType> courses;
    for (const RecommendContentsInfo& info : survey.GetRecommendContents().recommendContentsInfos)
        courses.append(info.contentsType);
    EXPECT_THAT(courses, ElementsAre(ContentsType{5}, ContentsType{6})) << "unknown names are skipped";
    // GetRecommendContents also sets SurveyResponse: to the entry's "parameter" if it has one,
    // otherwise to the entry's key, as with Food below.
    EXPECT_EQ(survey.SurveyResponse, "drama_fan");

    survey.SelectedInterest = "Food";
    survey.GetRecommendContents();
    EXPECT_EQ(survey.SurveyResponse, "student_travel_Food");

    // No entry matches this interest, so the single course 5 is recommended and SurveyResponse
    // keeps what the previous call left.
    survey.SelectedInterest = "Nothing";
    const SurveyRecommened fallback = survey.GetRecommendContents();
    ASSERT_EQ(fallback.recommendContentsInfos.size(), 1);
    EXPECT_EQ(fallback.recommendContentsInfos[0].contentsType, ContentsType{5});
    EXPECT_EQ(survey.SurveyResponse, "student_travel_Food") << "unchanged";
}

// The one interest under "worker_travel" has a type but no name. It is left out, and a "Daily"
// interest stands in its place, so the list is not empty.
TEST_F(Survey, ABrokenInterestAddsTheEverydayFallback) {
    survey.start(Plain, everyone);
    survey.Next(1);
    survey.Next(0);
    EXPECT_FALSE(survey.HasChallenge());
    const QList<InterestInfo> interests = survey.GetInterests();
    ASSERT_EQ(interests.size(), 1);
    EXPECT_EQ(interests[0].type, "Daily");
}

TEST_F(Survey, APlacementSurveyRecommendsByTheLevelOfTheTest) {
    PlacementGrades::Instance().resultGrade = 5;
    // The survey marked hasLevelTest is taken because the audience is in the level test group.
    survey.start(Placement, {.country = "Global", .inLevelTestGroup = true});
    ASSERT_TRUE(survey.HasLevelTest);
    survey.Next(0);
    // A placement survey's recommendations are keyed by the interest alone, "Drama", without the
    // answer path "student" before it.
    survey.SelectedInterest = "Drama";
    const auto recommended = survey.GetRecommendContents().recommendContentsInfos;
    ASSERT_EQ(recommended.size(), 1);
    EXPECT_EQ(recommended[0].contentsType, ContentsType{6});
    const auto forServer = survey.GetRecommendContentsForServer();
    ASSERT_EQ(forServer.size(), 1);
    EXPECT_EQ(forServer[0], (QMap<QString, QString>{{"ContentsType", "Beta"}, {"CardIndex", "7"}}));

    // The grade is read when the recommendation is asked for, so a new one takes effect without
    // starting the survey again.
    PlacementGrades::Instance().resultGrade = 3; // Numbers in the list recommend nothing.
    EXPECT_EQ(survey.GetRecommendContents().recommendContentsInfos.size(), 1);
    EXPECT_EQ(survey.GetRecommendContentsForServer()[0]["CardIndex"], "1");
}

TEST_F(Survey, AfterThePlacementTestTheAnswersGoWithTheInterestTheGradesAndTheCoursesForTheServer) {
    QMap<QString, QString>& answers = TutorialPlayMaker::Instance().userSurvey; // the tutorial keeps them
    // The finishing action writes the reached level into the account data, so there has to be some
    // before the graph plays.
    MyAccount::SetAccountData(std::make_shared<ThPacket::Login::AccountDataAck>());
    PlacementGrades::Instance().startGrade = 2;
    PlacementGrades::Instance().resultGrade = 5;
    survey.start(Placement, {.country = "Global", .inLevelTestGroup = true});
    survey.Next(0);
    survey.SelectedInterest = "Drama";

    // A graph of one state with one action is enough: playGraph starts the machine, and the
    // results are read after a step.
    playGraph<TutorialPlayMaker>(
        testGraph(R"({"name": "A", "actions": [{"type": "TutorialFinishLevelTestAction"}], "transitions": {}})"));
    step();
    EXPECT_EQ(answers.value("job"), "student");
    EXPECT_EQ(answers.value("Interest"), "Drama");
    EXPECT_EQ(answers.value("StartLevelTest"), "2");
    EXPECT_EQ(answers.value("EndLevelTest"), "5");
    // The account gets the grade reached, 5, not the starting grade, 2.
    EXPECT_EQ(*MyAccount::AccountData()->abilityTestLevel, 5);
}

TEST_F(Survey, BothEndsOfTheSurveyKeepTheTimeInTheFormThatTheTutorialsEndReadsBack) {
    MyAccount::SetAccountData(std::make_shared<ThPacket::Login::AccountDataAck>());
    // Nine hours ahead, 23:30 UTC on 1 March is 08:30 on 2 March. A time stored without its offset
    // would be read back as another moment, even another day.
    WallClock::setTimeZone(QTimeZone(9 * 3600));
    const QDateTime then(QDate(2026, 3, 1), QTime(23, 30), Qt::UTC);
    WallClock::set(then);
    for (const char* action : {"TutorialFinishSurveyAction", "TutorialFinishLevelTestAction"}) {
        // Without this, the second action could pass on the time that the first one stored.
        UtilPlayerPrefs::DeleteKey(UtilPlayerPrefs::Type::TutorialElapsedTime);
        GuideMachine& machine = playGraph<TutorialPlayMaker>(
            testGraph(R"({"name": "A", "actions": [{"type": ")" + QByteArray(action) + R"("}], "transitions": {}})"));
        step();
        const QString stored = UtilPlayerPrefs::GetString(UtilPlayerPrefs::Type::TutorialElapsedTime);
        EXPECT_EQ(QDateTime::fromString(stored, Qt::ISODate), then) << action << ": " << stored.toStdString();
        EXPECT_TRUE(stored.endsWith("+09:00")) << "local time, with its offset";
        machine.stop();
    }
}

// Group comes before campaign. "typed" needs both group flags; a learner in the level test group
// alone finds no placement survey that fits and goes by campaign. There "spring_promo_kr" matches
// "promo" because it contains it, and "other", matching none, gets the survey whose campaign is
// null.
TEST_F(Survey, PicksTheSurveyOfTheLearnersGroupOrElseOfTheCampaign) {
    const struct {
        SurveyAudience audience;
        bool levelTest;
        QString document;
        QString name;
    } cases[] = {
        {{.country = "Korea"}, false, Grouped, "promo"}, // The first that is not a placement survey.
        {{.country = "Korea", .inLevelTestGroup = true, .inLearningTypeGroup = true}, true, Grouped, "typed"},
        {{.country = "Korea", .inLevelTestGroup = true, .campaign = "spring_promo_kr"}, false, Grouped, "promo"},
        {{.country = "Korea", .inLevelTestGroup = true, .campaign = "other"}, false, Grouped, "fallback"},
    };
    for (const auto& each : cases) {
        // Clears the previous case's survey, so that what is checked comes from this document.
        survey.ResetSurvey();
        survey.start(each.document.toUtf8(), each.audience);
        EXPECT_EQ(survey.HasLevelTest, each.levelTest) << each.name;
        ASSERT_TRUE(survey.CurrentQuestion);
        EXPECT_EQ(survey.CurrentQuestion->question, "STR(" + each.name + ")");
    }
}

TEST_F(Survey, RefusesADocumentThatCannotBePlayed) {
    // In order: empty, not JSON, not an object, lacking the country, a country that is not a list,
    // isKey as text, an age that is not whole, and lastly an option without "next" beside
    // recommends given as a list.
    const char* documents[] = {
        "",
        "not json",
        "[1, 2]",
        R"({"Japan": []})",
        R"({"Global": {"questions": {}}})",
        R"({"Global": [{"questions": {"a": {"question": "q", "isKey": "yes", "isFirst": true, "examples": []}},
                        "recommends": {}}]})",
        R"({"Global": [{"questions": {"a": {"question": "q", "isKey": true, "isFirst": true,
                        "examples": [{"example": "o", "next": null, "age": 2.5}]}}, "recommends": {}}]})",
        R"({"Global": [{"questions": {"a": {"question": "q", "isKey": true, "isFirst": true,
                        "examples": [{"example": "o"}]}}, "recommends": []}]})",
    };
    for (const char* document : documents) {
        survey.ResetSurvey();
        // Emptied by hand, so that a question found after start could only have been put there by
        // the refused document.
        survey.CurrentQuestion.reset();
        survey.start(document, everyone);
        EXPECT_FALSE(survey.isInitialized()) << document;
        EXPECT_FALSE(survey.CurrentQuestion) << document;
        EXPECT_FALSE(survey.Next(0)) << document;
    }
}

// The order carries meaning: the later of two questions marked first opens the survey, and courses
// are offered as listed. Sorted keys would put "age" before "early".
TEST(SurveyDocument, IsReadInTheOrderOfItsText) {
    const auto surveys = SurveyDocument::surveysOf(Plain, "Global");
    ASSERT_TRUE(surveys && surveys->size() == 1);
    QStringList keys;
    for (const auto& [key, question] : (*surveys)[0]["questions"].items())
        keys.append(SurveyDocument::toQString(key));
    EXPECT_THAT(keys, ElementsAre("early", "job", "goal-1", "goal_2", "age"));
}

// Course 5 is written by name rather than number and has to read back as the same course. An
// unknown name, or JSON that is not an object, gives nothing.
TEST(RecommendContentsInfo, IsStoredByTheCoursesName) {
    EXPECT_EQ(RecommendContentsInfo{ContentsType{5}}.toJson(), R"({"contentsType":"EverydayLife"})");
    EXPECT_EQ(RecommendContentsInfo::fromJson(R"({"contentsType":"EverydayLife"})")->contentsType, ContentsType{5});
    EXPECT_FALSE(RecommendContentsInfo::fromJson(R"({"contentsType":"Nothing"})"));
    EXPECT_FALSE(RecommendContentsInfo::fromJson("[1]"));
}

} // namespace
