#include "account/signin/LoginManager.h"
#include "courses/start/ContentsStartManager.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "games/ox/OXQuizManager.h"
#include "model/MyAccount.h"
#include "navigation/LoadLevelController.h"
#include "protocol/Login.h"
#include "protocol/Room.h"
#include "server/Database.h"
#include "services/ads/AppLovinMaxManager.h"
#include "support/Journey.h"
#include "support/JourneyAnswers.h"
#include "support/JourneyHome.h"
#include "support/JourneyLesson.h"
#include "ui/popup/PopupBase.h"
#include "ui/popup/PopupBaseManager.h"

#include <functional>
#include <optional>

namespace {

using ThPacket::Login::ContentsInfoReq;
using ThPacket::Room::CreateRoomReq;

constexpr auto NextLearner = "jun_park@example.com";

// An answer that comes once the learner has gone on, into a lesson or out of the account, changes nothing of where
// they are now, nor of the learner signed in after them.
class AfterLeaving : public Journey {
protected:
    Server::Database& db() { return app.server.db(); }

    /// The classes of the popups that are open, in order.
    static QStringList popups() {
        QStringList open;
        for (const PopupBaseImpl* popup : PopupBaseManager::PopupList())
            open.append(popup->metaObject()->className());
        return open;
    }

    static QString scene() { return Engine::scenes().activeSceneName(); }

    /// Takes the first friend room away on the server, so that the friend in it may be asked for one again.
    QByteArray removeAFriendRoom() {
        const auto id = *db().value<qint64>("SELECT min(friend_id) FROM friend_rooms");
        db().run("DELETE FROM friend_rooms WHERE friend_id = ?", id);
        return *db().value<QByteArray>("SELECT guid FROM learners WHERE id = ?", id);
    }

    /// Takes the first friend room away, and gives the friend in it; one who refuses lets nobody move in.
    QByteArray friendWithoutARoom(bool isRefused = false) {
        const QByteArray other = removeAFriendRoom();
        if (isRefused)
            refuseMoveIn(other);
        return other;
    }

    void refuseMoveIn(const QByteArray& other) {
        db().run("UPDATE learners SET options = options & ? WHERE guid = ?",
                 ~(1 << int(UserOptionFlag::AllowFriendMoveIn)), other);
    }

    /// Asks for a friend room with `other` whose request to `operation`, the check or the room's creation, fails once
    /// and whose answer to the try after is held until `act` has run; gives what the caller heard.
    std::optional<bool> startFriendRoomAnsweredAfter(const QByteArray& other, const std::function<void()>& act,
                                                     const QString& operation = "CheckCreateRoomReq") {
        auto heard = std::make_shared<std::optional<bool>>();
        app.whileHeld(
            operation,
            [&] {
                // The newest fault comes first: the first try is refused, and the one sent again answered late.
                app.server.inject(operation, {.refuses = true});
                const ContentsType course = MyAccount::CurrentContentsType();
                ContentsStartManager::Start(other, course, course, Callback<bool>::permanent([heard](bool isPossible) {
                                                *heard = isPossible;
                                            }));
                app.waitUntil([&] { return app.server.count(operation) == 1 && !app.isWaiting(); },
                              "the request refused once");
                act();
                app.waitUntil([&] { return app.server.count(operation) == 2; }, "the request sent again", 15);
            },
            JourneyDriver::Held::Answer);
        app.waitUntil([&] { return heard->has_value(); }, "the check's answer");
        app.step(0.2);
        // The room is told of with the check's answer: a creation answered late has told of it before.
        if (operation == "CheckCreateRoomReq")
            EXPECT_FALSE(app.isShown("Popup_ToastMessage")) << "no room is told of";
        app.step(3);
        return *heard;
    }

    /// How many requests of that operation the server has had.
    template <class Req>
    int received() const {
        return int(app.server.received<Req>().size());
    }
};

// Whether the friend takes the room or refuses it, the learner who went on is shown nothing of it, nor is the next
// learner.
class InALessonBeforeTheRoom : public AfterLeaving, public testing::WithParamInterface<bool> {
protected:
    void goIntoALesson() {
        app.tap("Building/bt_Start");
        app.tap(app.waitFor("Popup_ReadyLearning1/bt_Start"));
        app.waitUntil([] { return scene() == "Learning"; }, "the lesson");
    }
};
class SignedOutBeforeTheRoom : public AfterLeaving, public testing::WithParamInterface<bool> {};

TEST_P(InALessonBeforeTheRoom, AFriendRoomAnsweredOnceTheLearnerIsInALessonLeavesThemThere) {
    signInAs(app, {.studied = 3});
    const int contentsAsked = received<ContentsInfoReq>();
    const std::optional<bool> heard =
        startFriendRoomAnsweredAfter(friendWithoutARoom(GetParam()), [&] { goIntoALesson(); });
    EXPECT_EQ(heard, false) << "the caller hears that no room is made";
    EXPECT_EQ(scene(), "Learning");
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox")) << "no box over the lesson";
    EXPECT_EQ(received<CreateRoomReq>(), 0);
    EXPECT_EQ(received<ContentsInfoReq>(), contentsAsked) << "no course is loaded for the room";
    waitForQuestion(app);
}

// The check was passed, and the room's creation is answered once the learner is in a lesson: a room taken is still
// theirs to count, and a refusal shows no box over the lesson.
TEST_P(InALessonBeforeTheRoom, ARoomMadeOnceTheLearnerIsInALessonIsCountedAndShowsNoBox) {
    const bool isRefused = GetParam();
    signInAs(app, {.studied = 3});
    const QByteArray other = friendWithoutARoom();
    const int rooms = MyAccount::ContentsInfo()->enableRoomCount;
    startFriendRoomAnsweredAfter(
        other,
        [&] {
            if (isRefused)
                refuseMoveIn(other);
            goIntoALesson();
        },
        "/CreateRoomReq");
    EXPECT_EQ(scene(), "Learning");
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox")) << "no box over the lesson";
    EXPECT_EQ(MyAccount::ContentsInfo()->enableRoomCount, isRefused ? rooms : rooms + 1);
    waitForQuestion(app);
}

TEST_P(SignedOutBeforeTheRoom, AFriendRoomAnsweredAfterASignOutDoesNothingForTheNextLearner) {
    app.signIn();
    QStringList before;
    const std::optional<bool> heard = startFriendRoomAnsweredAfter(friendWithoutARoom(GetParam()), [&] {
        // The retry goes before the sign-out, which drops those still waiting.
        app.waitUntil([&] { return app.server.count("CheckCreateRoomReq") == 2; }, "the check sent again", 15);
        signUpAnotherLearner(app, NextLearner);
        before = popups();
    });
    EXPECT_EQ(heard, false);
    EXPECT_EQ(received<CreateRoomReq>(), 0);
    EXPECT_EQ(popups(), before) << "no box of the first learner's friend room";
    EXPECT_TRUE(app.isHomeUsable());
}

// The check was passed, and the room's creation is answered after the sign-out: the friend may have refused meanwhile.
TEST_P(SignedOutBeforeTheRoom, ARoomMadeAfterASignOutIsNotTheNextLearners) {
    const bool isRefused = GetParam();
    app.signIn();
    const QByteArray other = friendWithoutARoom();
    QStringList before;
    int rooms = -1;
    startFriendRoomAnsweredAfter(
        other,
        [&] {
            if (isRefused)
                refuseMoveIn(other);
            app.waitUntil([&] { return app.server.count("/CreateRoomReq") == 2; }, "the room asked for again", 15);
            signUpAnotherLearner(app, NextLearner);
            before = popups();
            rooms = MyAccount::ContentsInfo()->enableRoomCount;
        },
        "/CreateRoomReq"); // apart from the check, whose name holds it
    EXPECT_EQ(popups(), before) << "no box of the first learner's friend room";
    EXPECT_EQ(MyAccount::ContentsInfo()->enableRoomCount, rooms);
    EXPECT_TRUE(app.isHomeUsable());
}

/// Names a case by whether the friend refuses the room.
std::string byFriend(const testing::TestParamInfo<bool>& info) {
    return info.param ? "TheFriendRefuses" : "TheFriendTakesIt";
}

INSTANTIATE_TEST_SUITE_P(AfterLeaving, InALessonBeforeTheRoom, testing::Bool(), byFriend);
INSTANTIATE_TEST_SUITE_P(AfterLeaving, SignedOutBeforeTheRoom, testing::Bool(), byFriend);

// A unit game killed in the middle of its try leaves its score for home to hand in, once the server has said that the
// try is still open. That answer may come after a sign-out, and another sign-in.
class KilledGame : public AfterLeaving {
protected:
    /// Plays the first question of a unit game, and kills the game in the second.
    void killAUnitGame() {
        app.tap("bt_OXQuiz");
        app.tap(app.waitFor("Popup_UGUI_QuizMain/Unit1"));
        app.tap(app.waitFor("Popup_UGUI_QuizRank/bt_Start"));
        app.waitFor("bt_O");
        OXQuizManager& quiz = OXQuizManager::Instance();
        app.waitUntil([&] { return quiz.isTouchable() && !quiz.isCompleted(); }, "the first question");
        app.tap(quiz.info().CurrentQuestion().isTrue(quiz.isOnlyVoca()) ? "bt_O" : "bt_X");
        app.waitUntil([&] { return quiz.isTouchable() && quiz.info().TakeScore > 0; }, "the second question");
        app.quit();
    }

    /// Comes home again, and runs `act` while home's question of the try waits for its answer.
    void answerTheTryAfter(const std::function<void()>& act) {
        const int asked = app.server.count("QuizChallengeInfoReq");
        app.whileHeld(
            "QuizChallengeInfoReq",
            [&] {
                app.signIn();
                app.waitUntil([&] { return app.server.count("QuizChallengeInfoReq") == asked + 1; },
                              "home's question of the try");
                act();
            },
            JourneyDriver::Held::Answer);
        app.step(5);
    }
};

TEST_F(KilledGame, ItsScoreIsNotHandedInUnderTheNextLearner) {
    signInAs(app, {.studied = 13, .goldKeys = 10});
    killAUnitGame();
    answerTheTryAfter([&] { signUpAnotherLearner(app, NextLearner); });
    EXPECT_EQ(app.server.count("QuizResultReq"), 0);
    EXPECT_FALSE(app.isShown("Popup_ToastMessage"));
}

TEST_F(KilledGame, ItsScoreIsHandedInOnceWhenItsLearnerSignsInAgain) {
    constexpr auto Address = "mia_lee@example.com";
    app.signIn();
    signUpAnotherLearner(app, Address);
    app.quit();
    signInAs(app, {.studied = 13, .goldKeys = 10});
    const QByteArray learner = MyAccount::UserGUID();
    killAUnitGame();
    answerTheTryAfter([&] {
        LoginManager::Instance().Logout(false, Callback<>::permanent(&LoadLevelController::LoadLevelStart));
        signInByEmail(app, Address, "rainy-day8");
        app.waitForHome();
        ASSERT_EQ(MyAccount::UserGUID(), learner);
        app.waitUntil([&] { return app.server.count("QuizResultReq") == 1; }, "the score handed in again");
    });
    EXPECT_EQ(app.server.count("QuizResultReq"), 1) << "the answer of the first sign-in hands in nothing";
}

// A help of the lesson is paid for in the background; the learner may have signed out before the server answers.
class LateKeys : public AfterLeaving, public testing::WithParamInterface<bool> {};

TEST_P(LateKeys, AHelpPaidForBeforeASignOutLeavesTheNextLearnersKeys) {
    const bool serverHasTooFew = GetParam();
    signInAs(app, {.studied = 1, .goldKeys = 50, .exp = 130});
    if (serverHasTooFew)
        app.setGoldKeysOnServer(0);
    startLesson(app, {.room = RoomType::ReviewRoom, .stage = CardAttributeFlag::Review1});
    waitForQuestion(app);
    int keys = 0;
    QStringList before;
    app.whileHeld(
        "GoldKeyUseReq",
        [&] {
            app.tap("bt_Hint");
            app.waitUntil([&] { return app.server.count("GoldKeyUseReq") == 1; }, "the help paid for");
            signUpAnotherLearner(app, NextLearner);
            keys = MyAccount::GoldKey();
            before = popups();
        },
        JourneyDriver::Held::Answer);
    app.step(3);
    EXPECT_EQ(MyAccount::GoldKey(), keys);
    EXPECT_EQ(app.goldKeysOnServer(), keys);
    EXPECT_EQ(popups(), before) << "no box of the first learner's keys";
}

INSTANTIATE_TEST_SUITE_P(AfterLeaving, LateKeys, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "TheServerFoundTooFew" : "TheServerTookThem";
});

// An ad's reward is asked for in the background once the ad has played; the learner may have signed out before the
// server answers.
class LateAdReward : public AfterLeaving, public testing::WithParamInterface<ADRewardType> {};

TEST_P(LateAdReward, AnAdsRewardAnsweredAfterASignOutIsNotTheNextLearners) {
    const ADRewardType reward = GetParam();
    const QString operation = reward == ADRewardType::Ruby ? "AdRewardRubyReq" : "AdRewardAttendanceReq";
    app.signIn();
    int rubies = 0;
    int keys = 0;
    app.whileHeld(
        operation,
        [&] {
            auto& ads = AppLovinMaxManager::Instance();
            ads.Init();
            app.waitUntil([&] { return ads.isAdReady(); }, "an ad");
            ads.ShowAD(reward);
            app.tap("Popup_GDPR/bt_Disagree");
            app.waitUntil([&] { return app.server.count(operation) == 1; }, "the reward asked for");
            signUpAnotherLearner(app, NextLearner);
            rubies = MyAccount::Ruby();
            keys = MyAccount::GoldKey();
        },
        JourneyDriver::Held::Answer);
    app.step(0.5);
    EXPECT_FALSE(app.isShown("Popup_ToastMessage")) << "no word of the first learner's reward";
    app.step(3);
    const auto [storedRubies, storedKeys] =
        *db().row<int, int>("SELECT rubies, gold_keys FROM learners WHERE guid = ?", MyAccount::UserGUID());
    EXPECT_EQ(MyAccount::Ruby(), rubies);
    EXPECT_EQ(MyAccount::Ruby(), storedRubies);
    EXPECT_EQ(MyAccount::GoldKey(), keys);
    EXPECT_EQ(MyAccount::GoldKey(), storedKeys);
}

INSTANTIATE_TEST_SUITE_P(AfterLeaving, LateAdReward, testing::Values(ADRewardType::Ruby, ADRewardType::BonusAttendance),
                         [](const testing::TestParamInfo<ADRewardType>& info) {
                             return info.param == ADRewardType::Ruby ? "Rubies" : "AttendanceBonus";
                         });

// What the friends screen opens (the blocked learners, the friends to manage, their ranking, the invitation) opens
// with its answer, which may come once the learner has signed out.
struct FriendsList {
    const char* button;
    const char* operation;
    const char* popup;
};

void PrintTo(const FriendsList& list, std::ostream* out) {
    *out << list.button;
}

class LateFriendsList : public AfterLeaving, public testing::WithParamInterface<FriendsList> {};

TEST_P(LateFriendsList, AListAnsweredAfterASignOutDoesNotOpenForTheNextLearner) {
    const FriendsList list = GetParam();
    app.signIn();
    app.tap("bt_Friends");
    app.waitFor("Popup_UGUI_Friends");
    app.step(1);
    const int asked = app.server.count(list.operation);
    QStringList before;
    app.whileHeld(
        list.operation,
        [&] {
            // The first try is refused, and the one sent again answered late.
            app.server.inject(list.operation, {.refuses = true});
            app.tap(QString("Popup_UGUI_Friends/") + list.button);
            app.waitUntil([&] { return app.server.count(list.operation) == asked + 1 && !app.isWaiting(); },
                          "the list refused once");
            app.waitUntil([&] { return app.server.count(list.operation) == asked + 2; }, "the list asked again", 15);
            signUpAnotherLearner(app, NextLearner);
            before = popups();
        },
        JourneyDriver::Held::Answer);
    app.step(1);
    EXPECT_FALSE(app.isShown(list.popup)) << "the first learner's list stays shut";
    EXPECT_EQ(popups(), before);
    EXPECT_TRUE(app.isHomeUsable());
}

INSTANTIATE_TEST_SUITE_P(
    AfterLeaving, LateFriendsList,
    testing::Values(FriendsList{"bt_Block", "/FriendBlockListReq", "Popup_UGUI_FriendsBlocked"},
                    FriendsList{"bt_Manage", "/MyFriendReq", "Popup_UGUI_FriendsManage"},
                    FriendsList{"bt_Rank", "/RankingReq", "Popup_UGUI_FriendsRanking"},
                    FriendsList{"bt_AddFriends", "/FriendInviteInfoReq", "Popup_UGUI_FriendsInvite"}),
    [](const testing::TestParamInfo<FriendsList>& info) { return std::string(info.param.button).substr(3); });

// Home asks in the background how many friend rooms the learner has, and offers learners to study with to one who has
// none.
TEST_F(AfterLeaving, TheFriendRoomCountOfALearnerWhoSignedOutIsNotTheNextOnes) {
    app.signIn();
    db().run("DELETE FROM friend_rooms WHERE learner_id = (SELECT id FROM learners WHERE guid = ?)",
             MyAccount::UserGUID());
    app.quit();
    const int asked = app.server.count("FriendRoomCountReq");
    int rooms = -1;
    app.whileHeld(
        "FriendRoomCountReq",
        [&] {
            app.signIn();
            app.waitUntil([&] { return app.server.count("FriendRoomCountReq") == asked + 1; },
                          "the first learner's count");
            signUpAnotherLearner(app, NextLearner);
            rooms = *db().value<int>(
                "SELECT count(*) FROM friend_rooms WHERE learner_id = (SELECT id FROM learners WHERE guid = ?)",
                MyAccount::UserGUID());
            ASSERT_GT(rooms, 0) << "the next learner is given rooms";
            app.waitUntil([&] { return MyAccount::CurrentTotalFriendRoomCount() == rooms; }, "the next one's count");
        },
        JourneyDriver::Held::Answer);
    app.step(3);
    EXPECT_EQ(MyAccount::CurrentTotalFriendRoomCount(), rooms);
    EXPECT_FALSE(app.isShown("Popup_UGUI_RecommendFriends"));
    EXPECT_EQ(app.server.count("TodayRecommendedMemberReq"), 0);
}

} // namespace
