/*
 * Plays a new learner's tutorial against a test server and checks what the server reports back:
 * the point reached, the guides seen, the course to resume with and the share of stars earned.
 * Guests sign in by device name and send the requests that a game would, while some progress is
 * written straight into the server's database. The next answer has to reflect that stored
 * progress, so the order of writes and requests within a test matters.
 */
#include "protocol/Etc.h"
#include "protocol/Login.h"
#include "protocol/Quest.h"
#include "protocol/User.h"
#include "protocol/UserCard.h"
#include "server/accounts/Items.h"
#include "server/accounts/Secrets.h"
#include "server/progress/UserCards.h"
#include "support/Printers.h"
#include "support/TestServer.h"

namespace {

using namespace ThPacket;

class Tutorial : public testing::Test {
protected:
    // Runs before a test's body signs anyone in, because a new learner's starting state depends on
    // this setting.
    Tutorial() { server.setTutorial(true); }

    // The enum's value is a bit's position, not a mask: a value of 3 would test 1 << 3, which is
    // 8.
    static bool hasFinished(TestClient& client) {
        const int flags = *client.account()->userInfoExFlag;
        return (flags & (1 << int(UserInfoExFlag::TutorialFinished))) != 0;
    }
    TutorialMarkingPointType markingPoint(TestClient& client) {
        return *client.call(Login::TutorialMarkingPointInfoReq{}).markingPointType;
    }
    // The identity is stored under the hash of the device's name, so the plain name would find no
    // row. The device must have signed in before, since the result is dereferenced unchecked.
    Server::LearnerId idOf(const QString& device) {
        return *server.db().value<qint64>("SELECT learner_id FROM identities WHERE name = ?",
                                          Server::Secrets::hashDeviceId(device));
    }
    // Records the card directly, with no lesson played, and always in the EverydayLife course.
    void study(const QString& device, int card, int stars) {
        Server::UserCards(server.db(), idOf(device))
            .record({.course = ContentsType::EverydayLife, .index = card, .basicStars = stars});
    }

    TestServer server;
};

TEST_F(Tutorial, ANewLearnerBeginsWithItAndEveryGuideUnseenAndResumesFromWhatTheyDid) {
    TestClient mia = TestClient::guest(server, "mia");
    EXPECT_FALSE(hasFinished(mia));
    const auto guides = *mia.call(User::GuideTutorialStatusListReq{}).completeInfos;
    EXPECT_EQ(guides.size(), 9);
    // keys(false) gives just the guides whose value is false, so a count equal to the whole map's
    // shows that none is marked as seen.
    EXPECT_EQ(guides.keys(false).size(), 9) << "every guide is named, as unseen";
    EXPECT_EQ(markingPoint(mia), TutorialMarkingPointType::AccountCreateComplete);
    EXPECT_FALSE(mia.call(User::LastLoginContentsInfoReq{}).contentsInfo.isSet()) << "no lesson yet";

    // No request reports the avatar as made: the marking point has to follow from the item stored
    // and equipped here.
    Server::Items::add(server.db(), idOf("mia"), 10100001);
    Server::Items::setEquipped(server.db(), idOf("mia"), 10100001, true);
    EXPECT_EQ(markingPoint(mia), TutorialMarkingPointType::AvatarCreateComplete);

    study("mia", 1, 3);
    EXPECT_EQ(markingPoint(mia), TutorialMarkingPointType::SentenceLearningComplete);
    EXPECT_EQ(*mia.call(User::LastLoginContentsInfoReq{}).contentsInfo->contensType, ContentsType::EverydayLife);
    const auto tutorialCards = *mia.call(Login::TutorialUserCardInfoReq{}).userCardItemList;
    // Stops the test here if a card is missing, as both entries are indexed below.
    ASSERT_EQ(tutorialCards.size(), 2) << "the next card to learn, and the one studied";
    EXPECT_EQ(*tutorialCards[0]->baseCardInfo->cardIndex, 2);
    EXPECT_EQ(*tutorialCards[0]->cardAttributFlag, 0);
    EXPECT_EQ(*tutorialCards[1]->baseCardInfo->cardIndex, 1);

    mia.call(Login::TutorialFinishReq{});
    EXPECT_TRUE(hasFinished(mia));
    EXPECT_EQ(markingPoint(mia), TutorialMarkingPointType::ContentsSelectComplete);
}

TEST_F(Tutorial, TheCourseOpenedAtTheSurveysEndIsTheOneThatTheTutorialGoesOnWith) {
    TestClient mia = TestClient::guest(server, "mia");
    mia.call(Login::ContentsInfoReq{.contentsType = ContentsType::AtWork});
    const auto last = mia.call(User::LastLoginContentsInfoReq{}).contentsInfo;
    ASSERT_TRUE(last.isSet()) << "no card yet, but the course is chosen";
    EXPECT_EQ(*last->contensType, ContentsType::AtWork);
    mia.call(Login::ContentsInfoReq{.contentsType = ContentsType::SmallTalk});
    EXPECT_EQ(*mia.call(User::LastLoginContentsInfoReq{}).contentsInfo->contensType, ContentsType::SmallTalk)
        << "the course chosen last";

    TestClient ben = TestClient::guest(server, "ben");
    EXPECT_FALSE(ben.call(User::LastLoginContentsInfoReq{}).contentsInfo.isSet())
        << "a learner who never reached the survey's end has no course to resume with";
}

/// Servers kept first no table of the survey's courses, and then one that held the course itself too.
TEST_F(Tutorial, AWorldKeptByAnOlderServerStillNotesTheSurveysCourse) {
    // Both rounds share one server, so each takes a learner of its own who has not chosen a course
    // yet.
    for (const bool keptTheCourse : {false, true}) {
        SCOPED_TRACE(keptTheCourse ? "with the course kept too" : "before the survey's course was kept");
        TestClient mia = TestClient::guest(server, keptTheCourse ? "mia" : "ben");
        server.stop();
        server.db().run("DROP TABLE tutorial_courses");
        if (keptTheCourse) {
            server.db().run("CREATE TABLE tutorial_courses (learner_id INTEGER PRIMARY KEY REFERENCES learners "
                            "ON DELETE CASCADE, course INTEGER NOT NULL)");
        }
        // With the version set back to 1, the start below has to bring the table up to date from
        // either older form.
        server.db().run("UPDATE schema_versions SET version = 1 WHERE owner = 'Tutorial'");
        server.start();

        EXPECT_FALSE(mia.call(User::LastLoginContentsInfoReq{}).contentsInfo.isSet());
        mia.call(Login::ContentsInfoReq{.contentsType = ContentsType::AtWork});
        const auto last = mia.call(User::LastLoginContentsInfoReq{}).contentsInfo;
        ASSERT_TRUE(last.isSet());
        EXPECT_EQ(*last->contensType, ContentsType::AtWork);
    }
}

TEST_F(Tutorial, TheGuidesListTellsTheSeenFromTheUnseenAndAResetPlaysThemAgain) {
    TestClient mia = TestClient::guest(server, "mia");
    mia.call(User::GuideTutorialCompleteNtf{.key = "Quest"});
    auto guides = *mia.call(User::GuideTutorialStatusListReq{}).completeInfos;
    EXPECT_EQ(guides.value("Quest"), true);
    // The default is the opposite of what is expected, so a guide missing from the map fails the
    // check instead of passing as unseen.
    EXPECT_EQ(guides.value("Battle", true), false);
    mia.call(Etc::QACommandReq{.functionName = "GuideTutorialReset"});
    guides = *mia.call(User::GuideTutorialStatusListReq{}).completeInfos;
    EXPECT_EQ(guides.value("Quest", true), false) << "named, so that the game replays it";
}

TEST_F(Tutorial, WithoutItANewLearnerStartsPastItAsTheSeededOnesDo) {
    server.setTutorial(false);
    TestClient ben = TestClient::guest(server, "ben");
    EXPECT_TRUE(hasFinished(ben));
    EXPECT_EQ(ben.call(User::GuideTutorialStatusListReq{}).completeInfos->value("Battle"), true);
}

// With no cards the rate is 0. Three stars on one card give 3 of 3, or 100; a second card with
// none makes it 3 of 6, or 50.
TEST_F(Tutorial, TheAnswerRateIsTheShareOfStarsThatTheCardsEarned) {
    TestClient mia = TestClient::guest(server, "mia");
    EXPECT_EQ(*mia.call(UserCard::TutorialCorrectAnswerRateReq{}).correctAnswerRate, 0.0);
    study("mia", 1, 3);
    EXPECT_EQ(*mia.call(UserCard::TutorialCorrectAnswerRateReq{}).correctAnswerRate, 100.0);
    study("mia", 2, 0);
    EXPECT_EQ(*mia.call(UserCard::TutorialCorrectAnswerRateReq{}).correctAnswerRate, 50.0);
}

} // namespace
