#include "collection/send/Popup_UGUI_SendCard.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/UtilPlayerPrefs.h"
#include "lesson/engine/LearningInfo.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "navigation/LoadLevelController.h"
#include "protocol/Asking.h"
#include "protocol/Common.h"
#include "protocol/InRoom.h"
#include "server/Database.h"
#include "support/Journey.h"
#include "support/JourneyFriends.h"
#include "support/JourneyInterruptions.h"
#include "support/JourneyLesson.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"

#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>

namespace {

class SendCard : public Journey {
protected:
    /// Opens the lesson start of the learner's room with that friend, from the friend rooms already shown.
    void enterListedRoomWith(const QString& nickname) {
        app.tap(JourneyFriends::partOf(app, nickname, "bt_SendCard", "Popup_UGUI_BuildingFriends"));
        passTheReadyPopupsPreview(app);
    }

    /// Opens the lesson start of the learner's room with that friend, from home's friend rooms.
    void enterRoomWith(const QString& nickname) {
        app.tap("bt_SendCard");
        enterListedRoomWith(nickname);
    }

    /// Enters the room with that friend from the friend rooms already shown, where the card the friend sent opens
    /// first. Gives the number of the card it shows.
    QString openSentCardFrom(const QString& nickname) {
        enterListedRoomWith(nickname);
        app.waitFor("Popup_SendedCardDetail");
        return app.waitForText("SentCard/tmp_Number");
    }

    /// Each of the two has a room with the other, in which it is their turn.
    void shareRooms(const QByteArray& one, const QByteArray& other) {
        for (const auto& [owner, friendOf] : {std::pair{one, other}, {other, one}}) {
            app.server.db().run(R"(INSERT INTO friend_rooms (guid, learner_id, friend_id, course, state)
                                   SELECT randomblob(12), owner.id, other.id, ?, ? FROM learners owner, learners other
                                   WHERE owner.guid = ? AND other.guid = ?)",
                                ContentsType::EverydayLife, StudyState::Answering, owner, friendOf);
        }
    }

    /// The friend and the learner share rooms, and the learner signs in. Gives the friend's id.
    QByteArray signInSharingRoomsWith(const QTemporaryDir& friendsDevice, const QString& nickname) {
        const auto [friendOf, learner] = friendAndLearner(friendsDevice, nickname);
        shareRooms(learner, friendOf);
        app.signIn();
        return friendOf;
    }

    /// The friend has sent that card into their room with the learner.
    void sendCard(const QByteArray& friendOf, int card) {
        app.server.db().run(R"(INSERT OR REPLACE INTO room_sent_cards (room_guid, learner_id, card)
                               SELECT r.guid, r.learner_id, ? FROM friend_rooms r
                               JOIN learners l ON l.id = r.learner_id WHERE l.guid = ?)",
                            card, friendOf);
    }

    void rename(const QByteArray& guid, const QString& nickname) {
        app.server.db().run("UPDATE learners SET nickname = ? WHERE guid = ?", nickname, guid);
    }

    /// Plays the learner's room with that friend to its result and goes on to the cards to send them.
    void playTheRoomToTheCardsToSend(const QString& nickname) {
        enterRoomWith(nickname);
        app.tap("Popup_ReadyLearning1/bt_Start");
        waitForQuestion(app);
        playToResult(app);
        app.tap("UIResult/bt_Continue");
        app.waitFor("Popup_UGUI_SendCard");
    }

    /// The friend signs up on a device of their own and is given that name; then the learner, who has studied six
    /// cards, signs in. Gives the friend's id, then the learner's.
    std::pair<QByteArray, QByteArray> friendAndLearner(const QTemporaryDir& friendsDevice, const QString& nickname) {
        app.signIn({"--data", friendsDevice.path()});
        const QByteArray friendOf = MyAccount::UserGUID();
        app.quit();
        signInAs(app, {.studied = 6});
        rename(friendOf, nickname);
        return {friendOf, MyAccount::UserGUID()};
    }
};

TEST_F(SendCard, AfterAFriendRoomTheLearnerSendsACardOnceAndTheFriendsNextLessonThereShowsIt) {
    // The friend plays on a device of their own.
    const QTemporaryDir friendsDevice;
    const QStringList asFriend{"--data", friendsDevice.path()};
    const auto [friendOf, learner] = friendAndLearner(friendsDevice, "Sora37");
    rename(learner, "Mina37");
    shareRooms(learner, friendOf);
    app.signIn();

    playTheRoomToTheCardsToSend("Sora37");
    EXPECT_EQ(app.waitForText("bt_Send"), "Next card");
    EXPECT_EQ(app.server.last<ThPacket::InRoom::NextFriendRoomGUIDReq>().selectedCourseList,
              QList{ContentsType::EverydayLife})
        << "the next room is looked for among the courses ticked in the friend rooms";

    app.tap("bt_SentCard1");
    EXPECT_FALSE(app.waitForText("Popup_UGUI_SendCard/tmp_Sentence").isEmpty()) << "the card shows its sentence";
    const int chosen = *LearningInfo::Instance().AskingCardItems[1]->cardInfo->cardIndex;
    app.type("input_Message", "Good luck!");
    app.screenshot("SendCard");
    app.tap("bt_Send");
    app.back();                          // while the card flies
    app.waitFor("Popup_ReadyLearning1"); // the next friend room
    EXPECT_EQ(app.server.count("AskingReq"), 1) << "sent once";
    EXPECT_EQ(app.server.count("ChattingMessageNtf"), 1) << "with its note";
    EXPECT_EQ(app.server.last<ThPacket::Asking::AskingReq>().cardIndex, chosen);
    app.back();
    app.waitUntilGone("Popup_ReadyLearning1");

    // The friend's next lesson in their room with the learner begins with the card, whose detail is made ahead
    // while they look at their rooms.
    app.signIn(asFriend);
    app.tap("bt_SendCard");
    const auto madeAhead = [&] { return qobject_cast<Popup_SendedCardDetail*>(app.spare("Popup_SendedCardDetail")); };
    ASSERT_TRUE(app.stepUntil([&] { return madeAhead() != nullptr; }, 10));
    const QPointer ahead = madeAhead();
    EXPECT_EQ(openSentCardFrom("Mina37"), QString::number(chosen));
    EXPECT_EQ(Popup_SendedCardDetail::Instance(), ahead.get());
    app.screenshot("SentCardDetail");
    app.tap("Popup_SendedCardDetail/bt_Ok");
    app.waitUntilGone("Popup_SendedCardDetail");
    EXPECT_TRUE(app.isShown("Popup_ReadyLearning1/bt_Start"));
    EXPECT_EQ(app.waitForText("Popup_ReadyLearning1/tmp_FriendMessage"), "Good luck!");
}

// The card goes at the tap, after its note: a game killed while the card flies has sent both.
TEST_F(SendCard, ACardSentIsInTheFriendsRoomWithItsNoteThoughTheGameIsKilledWhileItFlies) {
    const QTemporaryDir friendsDevice;
    const auto [friendOf, learner] = friendAndLearner(friendsDevice, "Sora41");
    shareRooms(learner, friendOf);
    app.signIn();
    playTheRoomToTheCardsToSend("Sora41");
    // A soft hyphen pasted into the note, which no one may be shown, is dropped: the server would refuse the note,
    // and the card that waits for it.
    app.type("input_Message", QString("See you\u00AD!"));
    app.tap("bt_Send");
    app.step(0.5);
    ASSERT_TRUE(app.isShown("Popup_UGUI_SendCard")) << "the card still flies";
    app.quit();

    const auto sent = app.server.db().row<int, QString>(
        "SELECT card, message FROM room_sent_cards s JOIN learners l ON l.id = s.learner_id WHERE l.guid = ?", learner);
    ASSERT_TRUE(sent);
    EXPECT_GT(std::get<0>(*sent), 0) << "the card was sent";
    EXPECT_EQ(std::get<1>(*sent), "See you!") << "with its note";
}

TEST_F(SendCard, ACardSentByAFriendWhoseRecordCannotBeLoadedSaysSoAndOpensOnTheNextVisit) {
    const QTemporaryDir friendsDevice;
    const auto [friendOf, learner] = friendAndLearner(friendsDevice, "Sora39");
    shareRooms(learner, friendOf);
    // The friend has sent the learner the third card, into the friend's own room with them.
    app.server.db().run(R"(INSERT INTO room_sent_cards (room_guid, learner_id, card)
                           SELECT r.guid, r.learner_id, 3 FROM friend_rooms r JOIN learners l ON l.id = r.learner_id
                           WHERE l.guid = ?)",
                        friendOf);
    app.signIn();

    app.server.inject("/3.json", {.times = TestServer::Always, .refuses = true});
    enterRoomWith("Sora39");
    app.waitUntilTextShows("The card your friend sent could not be loaded. Please try again.");
    app.screenshot("SentCardFailed");
    EXPECT_GT(app.server.count("/3.json"), 0);
    EXPECT_FALSE(app.isShown("Popup_SendedCardDetail"));
    EXPECT_TRUE(app.isShown("Popup_ReadyLearning1/bt_Start")) << "the lesson can still begin";
    app.waitUntilGone("Popup_ToastMessage", 10);

    app.server.heal();
    app.back();
    app.waitUntilGone("Popup_ReadyLearning1");
    EXPECT_EQ(openSentCardFrom("Sora39"), "3");
}

TEST_F(SendCard, ACardSentByAFriendThatIsStillLoadingIsSeenBeforeTheLessonOrOnTheVisitAfterGoingBack) {
    const QTemporaryDir friendsDevice;
    const QByteArray friendOf = signInSharingRoomsWith(friendsDevice, "Sora42");
    // Each time the friend has sent another card, which the game has yet to load.
    sendCard(friendOf, 3);
    app.whileHeld("/3.json", [&] {
        enterRoomWith("Sora42");
        app.closeByBack("Popup_ReadyLearning1");
    });
    app.step(2);
    EXPECT_FALSE(app.isShown("Popup_SendedCardDetail")) << "over the rooms, to which the learner went back";
    EXPECT_TRUE(app.isShown("Popup_UGUI_BuildingFriends"));
    EXPECT_EQ(openSentCardFrom("Sora42"), "3") << "the card waits in the room";
    app.closeByTap("Popup_SendedCardDetail", "bt_Ok");
    app.closeByBack("Popup_ReadyLearning1");

    sendCard(friendOf, 4);
    const quint64 loads = Engine::scenes().loadsStarted();
    app.whileHeld("/4.json", [&] {
        enterListedRoomWith("Sora42");
        app.tap("Popup_ReadyLearning1/bt_Start");
        app.step(2);
        EXPECT_EQ(Engine::scenes().loadsStarted(), loads) << "the lesson waits for the card";
        app.screenshot("SentCardAwaitedByStart");
    });
    app.waitFor("Popup_SendedCardDetail");
    EXPECT_EQ(app.waitForText("SentCard/tmp_Number"), "4");
    EXPECT_EQ(Engine::scenes().loadsStarted(), loads) << "the card comes first";
    app.closeByTap("Popup_SendedCardDetail", "bt_Ok");
    waitForQuestion(app);
}

// Another request may take the busy sign away while Start waits for the card, or put up its own; and the card may be
// closed by the game rather than by the learner.
TEST_F(SendCard, AStartThatWaitsForTheSentCardLeavesOtherSignsAloneAndFollowsOnlyTheLearnersClose) {
    const QTemporaryDir friendsDevice;
    const QByteArray friendOf = signInSharingRoomsWith(friendsDevice, "Sora43");
    sendCard(friendOf, 3);
    const auto takeTheSign = [this] {
        Popup_UGUI_Spinner::Delete();
        app.step(0.2);
    };
    app.whileHeld("/3.json", [&] {
        enterRoomWith("Sora43");
        app.tap("Popup_ReadyLearning1/bt_Start");
        app.step(0.2);
        EXPECT_TRUE(app.isShown("Popup_UGUI_Spinner"));
        takeTheSign();
        app.tap("Popup_ReadyLearning1/bt_Start");
        app.step(0.2);
        EXPECT_TRUE(app.isShown("Popup_UGUI_Spinner")) << "a Start tapped again once the sign went";
        takeTheSign();
        Popup_UGUI_Spinner::Create(); // another request's
    });
    app.waitFor("Popup_SendedCardDetail");
    EXPECT_EQ(app.waitForText("SentCard/tmp_Number"), "3");
    EXPECT_TRUE(app.isShown("Popup_UGUI_Spinner")) << "the other request's sign stays";
    takeTheSign();

    // A landing link loads home again while the card shows: that closes it, but readies no lesson.
    ASSERT_FALSE(LearningInfo::Instance().Card);
    const quint64 loads = Engine::scenes().loadsStarted();
    LoadLevelController::LoadLevelBuilding();
    app.waitForHome();
    app.step(2);
    EXPECT_FALSE(LearningInfo::Instance().Card) << "a lesson readied in the scene that follows";
    EXPECT_EQ(Engine::scenes().activeSceneName(), "Building");
    EXPECT_EQ(Engine::scenes().loadsStarted(), loads + 1);
}

TEST_F(SendCard, WithoutANextRoomToGoOnToTheCardIsSentAndTheLearnerGoesHome) {
    const QTemporaryDir friendsDevice;
    const auto [friendOf, learner] = friendAndLearner(friendsDevice, "Sora38");
    app.quit();

    struct Case {
        const char* name;
        bool inARow;
    };
    for (const Case& kind : {Case{"rooms one at a time", false}, Case{"no other room waits", true}}) {
        SCOPED_TRACE(kind.name);
        app.server.db().run("DELETE FROM friend_rooms");
        shareRooms(learner, friendOf);
        app.server.forgetRequests();
        app.signIn();
        UtilPlayerPrefs::SetInt(UtilPlayerPrefs::Type::FriendRoomContinuity, kind.inARow ? 1 : 0, true);

        enterRoomWith("Sora38");
        app.server.db().run("DELETE FROM friend_rooms WHERE guid != ?",
                            *BuildingInfo::Instance().LastEnterFriendRoomInfo->roomGUID);
        app.tap("Popup_ReadyLearning1/bt_Start");
        waitForQuestion(app);
        playToResult(app);
        app.tap("UIResult/bt_Continue");
        EXPECT_EQ(app.waitForText("Popup_UGUI_SendCard/bt_Send"), "Send the card");
        app.tap("bt_Send");
        app.waitForHome();
        EXPECT_EQ(app.server.count("AskingReq"), 1);
        EXPECT_EQ(app.server.count("FriendRoomInfoReq"), 1) << "only the room studied was opened";
        app.quit();
    }
}

} // namespace

namespace {

class SendCardInterrupted : public SendCard, public testing::WithParamInterface<Interruption> {};

// However sending the card is interrupted, the learner leaves the card's screen for the next room or home, and the
// friend's room holds one card from them, or none when the game was killed before it went.
TEST_P(SendCardInterrupted, LeavesTheScreenWithOneCardSentAtMost) {
    const Interruption by = GetParam();
    const QTemporaryDir friendsDevice;
    const auto [friendOf, learner] = friendAndLearner(friendsDevice, "Sora40");
    shareRooms(learner, friendOf);
    app.signIn();
    playTheRoomToTheCardsToSend("Sora40");
    switch (by) {
    case Interruption::Relaunch:
        app.quit();
        app.signIn();
        break;
    case Interruption::Back: break;
    case Interruption::Background:
        app.tap("bt_Send");
        visitBackground(app);
        break;
    case Interruption::Refused:
        app.server.inject("AskingReq", {.refuses = true});
        app.tap("bt_Send");
        break;
    case Interruption::DoubleTap: tapTwice(app, "bt_Send"); break;
    }
    app.step(3);
    app.screenshot(QString("SendCardInterrupted_%1").arg(nameOf(by)));
    if (app.canTap("Popup_UGUI_MessageBox/bt_Ok"))
        app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitUntil([this] { return app.isShown("Popup_ReadyLearning1") || app.isHomeUsable(); },
                  "the next room, or home");
    EXPECT_FALSE(app.isShown("Popup_UGUI_SendCard"));
    const int sent = *app.server.db().value<int>(
        "SELECT count(*) FROM room_sent_cards s JOIN learners l ON l.id = s.learner_id WHERE l.guid = ? AND card > 0",
        learner);
    EXPECT_EQ(sent, by == Interruption::Relaunch ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(SendCard, SendCardInterrupted,
                         testing::Values(Interruption::Relaunch, Interruption::Background, Interruption::Refused,
                                         Interruption::DoubleTap),
                         [](const auto& at) { return std::string(nameOf(at.param)); });

} // namespace
