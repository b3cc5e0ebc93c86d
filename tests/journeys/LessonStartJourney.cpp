/*
 * Drives the app from home into a lesson through its different rooms and checks what the ready
 * popup offers, then what the lesson receives. Tests seed a learner with studied or reviewed
 * cards, open a room, tap a start button and read the LearningInfo singleton, which carries the
 * choice into the Learning scene. Where a test edits cards, quizzes or friend rooms straight in
 * the server's database, it signs in again before relying on them in the app. Failures and
 * refusals are staged on the test server, and its tables and received requests are checked as well
 * as the screen.
 */
#include "account/signin/LoginManager.h"
#include "courses/start/ContentsStartManager.h"
#include "courses/start/Popup_LibrarySettings.h"
#include "engine/Engine.h"
#include "home/feeds/FriendsFeed.h"
#include "lesson/engine/LearningInfo.h"
#include "model/MyAccount.h"
#include "model/ReadyLearningInfo.h"
#include "navigation/LoadLevelController.h"
#include "operations/Building.h"
#include "protocol/Login.h"
#include "protocol/Room.h"
#include "protocol/StudyBuilding.h"
#include "server/Database.h"
#include "support/Journey.h"
#include "support/JourneyFriends.h"
#include "support/JourneyHome.h"
#include "support/JourneyLesson.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundController.h"

#include <QQuickItem>

namespace {

using testing::ElementsAre;

class LessonStarts : public Journey {
protected:
    // Returns only once the ready popup is found, so checks that look at the present moment, such
    // as isShown, do not run against home. A test that expects no popup has to tap the button
    // itself.
    void enter(const QString& roomButton) {
        app.tap(roomButton);
        app.waitFor("Popup_ReadyLearning1");
    }

    // Waits for the active scene rather than for the tap, because the lesson's data is read right
    // after this returns.
    void start(const QString& button) {
        app.tap(button);
        app.waitUntil([] { return Engine::scenes().activeSceneName() == "Learning"; }, "the lesson");
    }

    /// Gives the id of the friend who was in it.
    QByteArray removeAFriendRoom() {
        // The id is read before the delete, since afterwards the same query would name another
        // friend. At least one friend room must exist, so a learner has to be signed in first. The
        // delete takes all rows with that friend, whoever the learner is and whatever the course.
        // The app keeps its earlier room list until the next sign-in.
        auto& db = app.server.db();
        const auto id = *db.value<qint64>("SELECT min(friend_id) FROM friend_rooms");
        db.run("DELETE FROM friend_rooms WHERE friend_id = ?", id);
        return *db.value<QByteArray>("SELECT guid FROM learners WHERE id = ?", id);
    }

    // This is the app's one shared instance, so its values belong to whichever room or lesson was
    // set up last.
    static LearningInfo& lesson() { return LearningInfo::Instance(); }
};

TEST_F(LessonStarts, TheClassroomOffersTheNextCardAndStartsItsLesson) {
    signInAs(app, {.studied = 3});
    enter("Building/bt_Start");
    EXPECT_EQ(app.waitForText("tmp_CardIndex"), "No.4");
    // Only the start of the text is compared: 3 studied cards of the 36 used for a complete course
    // further down are 8.3 percent.
    EXPECT_THAT(app.waitForText("ClassGuage/tmp_ProgressedNum").toStdString(), testing::StartsWith("8"));
    EXPECT_FALSE(app.isShown("Popup_ReadyLearning1/tg_Bookmark1"));
    app.screenshot("ReadyClassroom");

    // The path with the popup's name is needed because Building has a bt_Start too.
    start("Popup_ReadyLearning1/bt_Start");
    EXPECT_EQ(lesson().cardIndex(), 4);
    EXPECT_EQ(lesson().RoomType, RoomType::Classroom);
    EXPECT_FALSE(app.isShown("Popup_ReadyLearning1"));
}

TEST_F(LessonStarts, TheCardSwingsInAgainEachTimeThePopupShows) {
    signInAs(app);
    enter("Building/bt_Start");
    QQuickItem* card = app.waitFor("Popup_ReadyLearning1/ImageCard");
    // The first swing has to end before the popup is hidden, or the values read below could be
    // left over from it.
    app.waitUntil([card] { return card->scale() == 1; }, "the card to settle");

    // Hiding keeps the card item alive, which the pointer relies on, and puts it back in its
    // starting pose of scale 0.85 and rotation -5. Once shown again, it must still be below full
    // size after 0.05 seconds, which proves that the swing restarted instead of jumping to its
    // end.
    PopupBaseManager::HideAll(true);
    app.step(0.1);
    EXPECT_EQ(card->scale(), 0.85);
    EXPECT_EQ(card->rotation(), -5);
    PopupBaseManager::HideAll(false);
    app.step(0.05);
    EXPECT_LT(card->scale(), 1);
    app.waitUntil([card] { return card->scale() == 1 && card->rotation() == 0; }, "the card to settle again");
}

TEST_F(LessonStarts, ThreePreviewPagesShowOnce) {
    signInAs(app, {.studied = 12});
    // The first unit's quiz is passed, so the classroom offers card 13.
    const QByteArray guid = MyAccount::UserGUID();
    app.quit();
    // The SELECT turns the guid into the learner's id and course, so the quiz row fits the course
    // they are on. The guid was taken before quitting, while the account was still signed in.
    app.server.db().run("INSERT INTO unit_quizzes (learner_id, course, unit, tries, passed, best) "
                        "SELECT id, course, 1, 1, 1, 100 FROM learners WHERE guid = ?",
                        guid);
    app.signIn();
    enter("Building/bt_Start");
    EXPECT_FALSE(app.waitFor("bt_Previous")->isEnabled());
    app.screenshot("CardPreview");
    app.tap("bt_Next");
    const QString secondPage = app.waitForText("tmp_DescriptionTitle");
    // This second step reaches the third and last page, where bt_Next is gone.
    app.tap("bt_Next");
    EXPECT_FALSE(app.isShown("bt_Next"));
    app.tap("bt_Previous");
    EXPECT_EQ(app.waitForText("tmp_DescriptionTitle"), secondPage);
    // Returns to the last page, because the test confirms from there.
    app.tap("bt_Next");
    app.tap("bt_Confirm");

    app.back();
    app.waitUntilGone("Popup_ReadyLearning1");
    enter("Building/bt_Start");
    // An absence cannot be waited for, so the preview gets a full second in which it could wrongly
    // appear.
    app.step(1);
    EXPECT_FALSE(app.isShown("Popup_UGUI_Preview"));
}

TEST_F(LessonStarts, ACardThatDoesNotComeOpensNothingAndLeavesHomeUsable) {
    // The failure is set to repeat, so a retry by the app cannot succeed before heal is called.
    app.server.inject("/Cards/", {.times = TestServer::Always, .status = 404});
    app.signIn();
    const AudioSource& music = SoundController::Instance().bgmAudioSource();
    // Tapped directly, because enter would wait for a popup that must not open. The toast shows
    // that the failure has been handled, and only then does the popup's absence mean anything.
    app.tap("Building/bt_Start");
    app.waitFor("Popup_ToastMessage");
    EXPECT_FALSE(app.isShown("Popup_ReadyLearning1"));
    EXPECT_TRUE(music.isPlaying()) << "home's music goes on, as home does";
    app.server.heal();
    // The same button must work after the failure, without a new sign-in.
    enter("Building/bt_Start");
    EXPECT_FALSE(music.isPlaying()) << "the card's start is quiet";
    app.back();
    app.waitUntilGone("Popup_ReadyLearning1");
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(LessonStarts, TheReviewRoomTakesTheCardsThatAreDue) {
    // Cards 1 and 2 of the six are already reviewed, so 3 to 6 are due and card 3 is the one
    // shown.
    signInAs(app, {.studied = 6, .reviewed = 2});
    enter("bt_StartReview");
    EXPECT_EQ(app.waitForText("tmp_CardIndex"), "No.3");
    EXPECT_TRUE(app.isShown("Popup_ReadyLearning1/Review2/Locked"));
    app.screenshot("ReadyReview");

    start("Popup_ReadyLearning1/bt_Start");
    // ElementsAre checks the order too: the due cards are played by ascending index.
    EXPECT_THAT(lesson().LearningCardIndexList, ElementsAre(3, 4, 5, 6));
    EXPECT_EQ(lesson().StudyProgressType, CardAttributeFlag::Review1);
}

TEST_F(LessonStarts, AFreeReviewSelectsItsRangeByCardIndexAndRemembersIt) {
    signInAs(app, {.studied = 8});
    // Cards 2 to 8 remain, so card 4 stands at position 3.
    app.server.db().run("DELETE FROM user_cards WHERE card = 1"); // So that positions and indexes differ.
    app.signIn();
    enter("bt_StartReview");
    app.tap("bt_Free");
    app.tap("tg_Bookmark");
    app.waitUntilTextShows("no bookmarked cards");
    EXPECT_FALSE(app.waitFor("tg_Sentences2")->isEnabled());
    app.tap("tg_Sentences1");
    // Picks the upper end of the range as the one that bt_Left moves.
    app.tap("HighHandle");
    // Four taps, for card values 8, 7, 6 and 5, bring the end from 8 down to 4.
    for (int card = 8; card > 4; --card)
        app.tap("bt_Left");
    EXPECT_EQ(app.waitForText("t_EndIndex"), "4");
    app.screenshot("ReviewSettings", 2);

    start("Popup_LibrarySettings/bt_Start");
    // An end of 4 read as a position would have let card 5 in as well, the fourth of those left.
    EXPECT_THAT(lesson().LearningCardIndexList, ElementsAre(2, 3, 4));
    EXPECT_EQ(lesson().SentenceAnswerLevel, AnswerLevel::Level2);

    app.signIn();
    enter("bt_StartReview");
    app.tap("bt_Free");
    // A forgotten range would end at 8 again, the last studied card.
    EXPECT_EQ(app.waitForText("t_EndIndex"), "4");
}

TEST_F(LessonStarts, AFreeReviewCanBeOfBookmarksAndNeedsAStep) {
    signInAs(app, {.studied = 6});
    // The flag's value is a bit number, so it is shifted into a mask, and OR leaves the other
    // attributes as they are.
    app.server.db().run("UPDATE user_cards SET attributes = attributes | ? WHERE card IN (2, 5)",
                        1 << int(CardAttributeFlag::Bookmark));
    app.signIn();
    enter("bt_StartReview");
    app.tap("bt_Free");
    app.tap("tg_Bookmark");
    // The three steps start selected, so tapping each one clears them all and leaves nothing to
    // practise. Selecting a single one again is enough to start.
    for (const char* step : {"tg_Sentence", "tg_Listening", "tg_Speaking"})
        app.tap(step);
    EXPECT_FALSE(app.find("Popup_LibrarySettings/bt_Start")->isEnabled());
    app.tap("tg_Listening");

    start("Popup_LibrarySettings/bt_Start");
    EXPECT_THAT(lesson().LearningCardIndexList, ElementsAre(2, 5));
}

TEST_F(LessonStarts, TheNextLearnerOnThePhoneFindsTheirOwnReviewChoicesNotTheLastLearners) {
    signInAs(app, {.studied = 6});
    app.server.db().run("UPDATE user_cards SET attributes = attributes | ? WHERE card IN (2, 5)",
                        1 << int(CardAttributeFlag::Bookmark));
    app.signIn();
    app.tap("bt_SendCard");
    enter("Popup_UGUI_BuildingFriends/bt_SendCard");
    app.tap("Popup_ReadyLearning1/bt_Setting");
    app.tap("tg_Review1");
    // An assertion, because the last check of the test would prove nothing if the first learner's
    // choice had not been made.
    ASSERT_TRUE(app.find("tg_Review1")->property("selected").toBool());
    app.backToHome();
    enter("bt_StartReview");
    app.tap("bt_Free");
    app.tap("tg_Bookmark");
    start("Popup_LibrarySettings/bt_Start");
    playToResult(app);
    returnHome(app);

    signUpAnotherLearner(app, "jun_park@example.com");
    const QByteArray jun = MyAccount::UserGUID();
    // Card 3 is bookmarked on purpose. Without any bookmarked card the toggle could not be chosen
    // at all, and finding it unselected would say nothing about the first learner's choice.
    for (int card = 1; card <= 6; ++card)
        app.server.db().run("INSERT INTO user_cards (learner_id, course, card, attributes) SELECT id, ?, ?, ? "
                            "FROM learners WHERE guid = ?",
                            ContentsType::EverydayLife, card, card == 3 ? 1 | 1 << int(CardAttributeFlag::Bookmark) : 1,
                            jun);
    app.spareTheFeedback(jun);
    JourneyDriver::equipAvatar(app.server.db(), jun);
    // Signed in again, the learner hears of those cards.
    LoginManager::Instance().Logout(false, Callback<>::permanent(&LoadLevelController::LoadLevelStart));
    signInByEmail(app, "jun_park@example.com", "rainy-day8");
    app.waitForHome();
    app.closeAttendance();
    enter("bt_StartReview");
    app.tap("bt_Free");
    EXPECT_FALSE(app.waitFor("tg_Bookmark")->property("selected").toBool()) << "the first learner chose bookmarks";
    app.backToHome();
    app.tap("bt_SendCard");
    enter("Popup_UGUI_BuildingFriends/bt_SendCard");
    app.tap("Popup_ReadyLearning1/bt_Setting");
    // The first learner left tg_Review1 selected here, so tg_Basic shows that the mode did not
    // carry over.
    EXPECT_TRUE(app.waitFor("tg_Basic")->property("selected").toBool()) << "the first learner's mode";
    app.screenshot("FriendRoomSettingsOfTheNextLearner");
}

TEST_F(LessonStarts, AReviewOfAListOfCardsSelectsByPositionAndShowsItsPlayOrder) {
    signInAs(app, {.studied = 6});
    // Dropping the first two leaves cards 3 to 6, so position 1 is card 3. The list is set before
    // the popup is created, as the popup works from it.
    MyAccount::FilteredStudyCardItemList() = Popup_LibrarySettings::cardsOf(ContentsType::EverydayLife).mid(2);
    PopupCreator::CreatePopup<Popup_LibrarySettings>()->Init(true, ContentsType::EverydayLife, nullptr, false);
    EXPECT_EQ(app.waitFor("bt_PlayType")->property("text").toString(), "Repeat");
    app.tap("bt_Right");
    EXPECT_EQ(app.waitForText("t_StartIndex"), "2");

    start("Popup_LibrarySettings/bt_Start");
    // Start position 2 of 3, 4, 5, 6 is card 4. Taken as a card index, 2 would have kept card 3
    // in.
    EXPECT_THAT(lesson().LearningCardIndexList, ElementsAre(4, 5, 6));
}

TEST_F(LessonStarts, AWordOnlyCourseWithoutMissedCardsOffersOnlyAFreeReview) {
    signInAs(app, {.course = ContentsType::FirstWords, .studied = 6});
    enter("bt_StartReview");
    EXPECT_EQ(app.waitForText("tmp_CardIndex"), "No.1");
    EXPECT_FALSE(app.find("bt_StartWrongCard")->isEnabled());
    EXPECT_FALSE(app.isShown("Popup_ReadyLearning1/bt_Start"));
    app.screenshot("ReadyWordOnly");

    // A course of words has no review stages, so its free review shows no gauge of them.
    app.tap("bt_Free");
    app.waitFor("Popup_LibrarySettings/bt_Start");
    // Gives a gauge that is built late the time to turn up before its absence is checked.
    app.step(0.5);
    EXPECT_TRUE(app.findAll("Popup_LibrarySettings/ClassGuage").isEmpty());
    EXPECT_TRUE(app.findAll("Popup_LibrarySettings/Review1").isEmpty());
}

TEST_F(LessonStarts, AMissedWordIsOfferedForReviewUntilItIsAnsweredRightly) {
    // Counts on the server, over all learners, so it shows what was saved and not just what the
    // app displays.
    const auto missedCards = [&] {
        return *app.server.db().value<int>("SELECT count(*) FROM user_cards WHERE attributes & ?",
                                           1 << int(CardAttributeFlag::Wrong));
    };
    signInAs(app, {.course = ContentsType::FirstWords, .studied = 6});
    startLesson(app, {.card = 7});
    // Card 7 is answered wrongly once and then retried, so the lesson can be finished while the
    // miss stays recorded.
    answerStep(app, false);
    retryStep(app);
    playToResult(app);
    returnHome(app);

    enter("bt_StartReview");
    EXPECT_EQ(app.waitForText("tmp_CardIndex"), "No.7");
    app.screenshot("ReadyMissedWord", 1);
    start("bt_StartWrongCard");
    EXPECT_THAT(lesson().LearningCardIndexList, ElementsAre(7));
    // Starting the review does not clear the mark. It goes only when the lesson has been played to
    // its result.
    EXPECT_EQ(missedCards(), 1);
    playToResult(app);
    EXPECT_EQ(missedCards(), 0);
}

TEST_F(LessonStarts, ACourseWhoseCardsAreAllReviewedOffersItsAssessment) {
    signInAs(app, {.studied = 36});
    // Replaces the whole attribute value of every card, unlike the updates above that add one bit.
    app.server.db().run("UPDATE user_cards SET attributes = 7");
    app.signIn();
    app.step(2); // The guide points out the final test.
    app.tap("bt_Highlight");
    // The guide lies over home, so it has to be gone before the room's button is tapped.
    app.waitUntilGone("Popup_UGUI_TutorialTemplate");
    enter("Building/bt_Start");
    EXPECT_TRUE(app.isShown("AssessmentGuage"));
    EXPECT_FALSE(app.isShown("AssessmentGuage/Locked"));
    EXPECT_FALSE(app.isShown("go_KeyExpression"));
    app.screenshot("ReadyAssessment");
}

TEST_F(LessonStarts, AFriendRoomShowsItsPartnerAndStartsItsLesson) {
    signInAs(app, {.studied = 6});
    app.tap("bt_SendCard");
    app.waitFor("Popup_UGUI_BuildingFriends/bt_SendCard");
    enter("Popup_UGUI_BuildingFriends/bt_SendCard");
    // Read before the start, since the popup is gone once the lesson's scene is active.
    const QString partner = app.waitForText("Popup_ReadyLearning1/tmp_Name");
    app.screenshot("ReadyFriendRoom");

    start("Popup_ReadyLearning1/bt_Start");
    EXPECT_EQ(lesson().RoomType, RoomType::FriendRoom);
    EXPECT_EQ(*lesson().StudyMember->nickname, partner);
    EXPECT_GE(lesson().AskingCardItems.size(), 3);
}

TEST_F(LessonStarts, AFriendRoomOpenedOverAnotherShowsNoneOfTheFirstPartner) {
    signInAs(app, {.studied = 6});
    QList<RoomInfoPtr> rooms;
    for (const RoomInfoPtr& room : *Packet::Building::buildingInfoAck()->friendRoomList) {
        if (room->studyState == StudyState::Answering)
            rooms.append(room);
    }
    // Stops the test here, because the next line indexes the first two rooms.
    ASSERT_GE(rooms.size(), 2);
    // The second room's guid is bound twice below: once for the learner's own row, and once to
    // find the mirrored row in which learner and friend are swapped. With no mirrored row, the
    // second SELECT adds nothing.
    const RoomInfoPtr first = rooms[0], second = rooms[1];
    // A card handed back in the second room opens over the popup, which fills its partner's panel only after it.
    // It is looked for in the friend's own room with the learner, where there is one.
    app.server.db().run(R"(INSERT INTO room_sent_cards (room_guid, learner_id, card)
                           SELECT guid, learner_id, 2 FROM friend_rooms WHERE guid = ?
                           UNION ALL SELECT theirs.guid, theirs.learner_id, 2 FROM friend_rooms theirs
                           JOIN friend_rooms mine ON theirs.learner_id = mine.friend_id
                                AND theirs.friend_id = mine.learner_id AND theirs.course = mine.course
                           WHERE mine.guid = ?)",
                        *second->roomGUID, *second->roomGUID);

    app.tap("bt_SendCard");
    // Each friend's entry has a bt_SendCard, so the button is looked up by the partner's nickname.
    app.tap(JourneyFriends::partOf(app, first->studyMember->nickname, "bt_SendCard", "Popup_UGUI_BuildingFriends"));
    passTheReadyPopupsPreview(app);
    EXPECT_EQ(app.waitForText("Popup_ReadyLearning1/tmp_Name"), *first->studyMember->nickname);
    EXPECT_TRUE(app.isShown("Popup_ReadyLearning1/bt_Setting"));

    // As a link to the other room does while the popup is open.
    FriendsFeed::CreateReadyLearning(second, false);
    // Waits for the model and not for the screen, to catch the moment when the partner has changed
    // but the panel is not yet filled. The partner may be null meanwhile, so that is tested first.
    app.waitUntil(
        [&] {
            const MemberItemPtr& partner = LearningInfo::Instance().StudyMember;
            return partner && partner->userGUID == second->studyMember->userGUID;
        },
        "the second room's answer");
    // Looks without waiting. A missing name passes, and so does any text other than the first
    // partner's.
    const QQuickItem* name = app.find("Popup_ReadyLearning1/tmp_Name");
    EXPECT_FALSE(name && JourneyDriver::textOf(name) == *first->studyMember->nickname)
        << "the first partner's panel is gone at once";
    EXPECT_FALSE(app.isShown("Popup_ReadyLearning1/bt_Setting")) << "no settings until the panel is filled";
    app.waitFor("Popup_SendedCardDetail");
    EXPECT_EQ(app.waitForText("Popup_ReadyLearning1/tmp_Name"), *second->studyMember->nickname);
    EXPECT_TRUE(app.isShown("Popup_ReadyLearning1/bt_Setting"));
}

TEST_F(LessonStarts, AnInvitedFriendMovesIntoHomeAtOnce) {
    app.signIn();
    const QByteArray other = removeAFriendRoom();
    app.signIn();
    // Taken after the second sign-in, so the count already lacks the removed room and the new one
    // must raise it by exactly one.
    const int roomsBefore = MyAccount::ContentsInfo()->enableRoomCount;

    ContentsStartManager::Start(other, ContentsType::EverydayLife, ContentsType::EverydayLife);
    app.waitUntil([&] { return MyAccount::ContentsInfo()->enableRoomCount == roomsBefore + 1; }, "the room");
    // A new room is expected at the end of the list.
    EXPECT_EQ(Packet::Building::buildingInfoAck()->friendRoomList->last()->studyMember->userGUID, other);
}

TEST_F(LessonStarts, ARefusedFriendRoomOffersAReservationAndAnAcceptedOneChangesCourse) {
    using namespace ThPacket::Room;
    using Result = ThPacket::PacketResult::CreateRoom;
    app.signIn();
    const QByteArray other = removeAFriendRoom();
    const auto invite = [&] {
        ContentsStartManager::Start(other, ContentsType::EverydayLife, ContentsType::TravelWords);
    };

    // The refusal comes at the check, before any room is requested, so accepting the offer must
    // send a reservation and no CreateRoomReq.
    app.server.answer<CheckCreateRoomReq>({.result = Result::OhterNoVacancy});
    invite();
    app.tap("bt_Yes");
    app.waitUntilTextShows("reserved");
    EXPECT_EQ(app.server.last<RoomReserveReq>().contentsType, ContentsType::TravelWords);
    EXPECT_TRUE(app.server.received<CreateRoomReq>().isEmpty());

    app.server.heal();
    app.server.answer<CheckCreateRoomReq>({.result = Result::Success});
    // This time the check passes and the creation itself is refused. The learner's course still
    // changes to the invited one, which is why it is checked after the refusal's message.
    app.server.answer<CreateRoomReq>({.result = Result::MyNoVacancy});
    invite();
    app.waitUntilTextShows("no free friend room");
    EXPECT_EQ(MyAccount::CurrentContentsType(), ContentsType::TravelWords);
    EXPECT_EQ(app.server.last<CreateRoomReq>().userGUID, other);
}

} // namespace
