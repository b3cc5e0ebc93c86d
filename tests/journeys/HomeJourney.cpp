/*
 * Drives the home screen through a running app and its test server, by taps, the back key and
 * steps of time, and checks what is shown, what the server was asked and what the local state
 * holds. The Home fixture signs a learner in at noon. A test then changes the server's rows or its
 * answers and signs in again or reloads home, since the building is made from what the server says
 * at that moment. Plugged-in entries such as Lessons and Exams take the place of the pages that
 * home leads to and record what they were handed. Server rows outlast a sign-in within a test,
 * while the set clock has to be set again for each launch.
 */
#include "avatar/rig/AvatarAnimator.h"
#include "core/WallClock.h"
#include "courses/Entries.h"
#include "engine/Engine.h"
#include "engine/UtilPlayerPrefs.h"
#include "home/BuildingManager.h"
#include "home/HomePorts.h"
#include "home/feeds/QuestFeed.h"
#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "protocol/Etc.h"
#include "protocol/InRoom.h"
#include "protocol/Log.h"
#include "protocol/Login.h"
#include "protocol/PackedWriter.h"
#include "protocol/Quest.h"
#include "protocol/Quiz.h"
#include "protocol/StudyBuilding.h"
#include "support/Journey.h"
#include "tables/CommonConfigTable.h"
#include "tables/ContentsTable.h"
#include "tables/readers/TableResource.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/PopupCreator.h"

#include <QQuickItem>
#include <QQuickPaintedItem>
#include <QSignalSpy>
#include <QtMath>

namespace {

using testing::ElementsAre;
using Talk = Popup_UGUI_TutorialTemplate;

constexpr ContentsType Course = ContentsType::EverydayLife;
// A card's attributes are bits that add up stage by stage: a card reviewed twice (0b111) still
// carries the studied bit and the first review's bit. A value that left out a lower bit would
// describe a card that skipped a stage.
constexpr int Studied = 0b1;
constexpr int Reviewed = 0b11;
constexpr int ReviewedTwice = 0b111;
constexpr int Assessed = 0b1111;

// Records one string for each room that home hands over, in order, and opens no page. Home
// therefore stays on the screen behind, and a test can go straight on to the next room.
struct Lessons : LessonEntry {
    void openClassroom(const std::shared_ptr<ThPacket::InRoom::ClassRoomInfoAck>& ack) override {
        opened.append("card " + QString::number(ack->cardInfo->cardIndex));
    }
    void openFriendRoom(const RoomInfoPtr& room, const std::shared_ptr<ThPacket::InRoom::FriendRoomInfoAck>&) override {
        opened.append(room->studyMember->nickname);
    }
    void openReviewRoom() override { opened.append("review"); }

    QStringList opened;
};

struct Exams : ExamEntry {
    void openExam(const Exam& opened) override { exam = opened; }

    std::optional<Exam> exam;
};

// Hands out the same shared object each time, so a test that changes the quest's fields changes
// what home reads at its next refresh. A closed quest is given as null, which is how home learns
// that no guide quest is under way.
struct Quests : QuestEntry {
    QuestInfoPtr mainGuideQuest() const override { return quest->state == QuestState::Closed ? nullptr : quest; }

    QuestInfoPtr quest = std::make_shared<QuestInfo>();
};

struct Collection : CollectionEntry {
    void open() override { page = Popup_UGUI_MessageBox::Create(); }
    // The page pointer is not cleared when the popup closes, so it is looked up in the list of
    // open popups first and null is given once it has left the list.
    PopupBaseImpl* popup() const override { return PopupBaseManager::PopupList().contains(page) ? page : nullptr; }

    PopupBaseImpl* page = nullptr;
};

class Home : public Journey {
protected:
    // Noon comes before the sign-in because home picks its day or night sky as it opens, and most
    // tests expect the day.
    Home() {
        setTime(12, 0);
        app.signIn();
    }

    static void setTime(int hour, int minute) {
        // Only the time of day moves; the date stays the clock's own. Going from 18:00 to 7:59
        // therefore turns the clock back instead of on to the next morning.
        WallClock::set(QDateTime(WallClock::today(), QTime(hour, minute), WallClock::timeZone()));
    }

    /// Gives the first cards of the course those attributes on the server.
    void seedCards(int count, int attributes = Studied) {
        // Cards 1 to count are written over and higher ones are left alone, so calls can be
        // layered: 36 cards at 0b11 and then 9 at 0b111 leave cards 1 to 9 at 0b111 and 10 to 36
        // at 0b11. Home learns of it only when it loads again, so a sign-in follows.
        for (int card = 1; card <= count; ++card) {
            app.server.db().run(R"(INSERT OR REPLACE INTO user_cards (learner_id, course, card, attributes)
                                   SELECT id, ?, ?, ? FROM learners WHERE guid = ?)",
                                Course, card, attributes, MyAccount::UserGUID());
        }
    }

    void signInAgain() {
        app.quit();
        // Has to stand between quitting and signing in: a clock set earlier ends with the old
        // game, and the new one reads the time as it opens.
        setTime(12, 0);
        app.signIn();
    }

    /// Takes away the page to pick a friend on, so that the turn goes to the first room of the course that waits;
    /// gives that room's id.
    QByteArray firstTurnsRoom() {
        // Overrides nothing, so home gets the base entry's answers and finds no page to open for
        // picking a friend.
        struct NoRoomList : SocialEntry {};
        plugs.add<NoRoomList>();
        const QList<RoomInfoPtr>& rooms = *BuildingManager::Instance().Info->friendRoomList;
        // Mirrors the choice that home makes on the tap: the first room of the current course that
        // has a friend in it. With no such room the id is empty, which callers rule out before
        // they go on.
        const auto first = std::ranges::find_if(rooms, [](const RoomInfoPtr& room) {
            return room->contentsType == MyAccount::CurrentContentsType() && room->studyMember;
        });
        return first == rooms.end() ? QByteArray() : QByteArray((*first)->roomGUID);
    }

    void signInAgainIn(LanguageType language) {
        // The language is stored before the game quits, so the next launch reads it from the
        // preferences and builds its texts in it.
        UtilPlayerPrefs::SetUILanguageType(language);
        signInAgain();
    }

    void answerBuildingWith(const ThPacket::StudyBuilding::BuildingInfoAck& info) {
        // Replaces the server's own answer from now on, but a building already on the screen keeps
        // its rows until home is reloaded or signed in to again. Fields that the caller leaves out
        // go out with their defaults.
        app.server.answer<ThPacket::StudyBuilding::BuildingInfoReq>({.buildingInfo = PackedWriter().put(info).bytes()});
    }

    /// As a server would that has every game, and a friend room to spare.
    void openEveryRoom() {
        // A copy, so that the fields not touched here keep what the server really sent and the
        // live building's state is not altered before the reload.
        auto info = *BuildingManager::Instance().Info;
        info.buildingInfoExFlag = 0b110;
        info.friendRoomCount = 2;
        answerBuildingWith(info);
        app.reloadHome();
    }

    static QStringList rows() {
        QStringList names;
        // The feeds run from the top floor down, so the order of the names can be compared as
        // well. A row that exists but is inactive is left out, as the learner does not see it.
        for (const BaseFeed* feed : BuildingManager::Instance().building()->feeds()) {
            if (feed->isActive())
                names.append(feed->objectName().mid(qsizetype(strlen("Feed_"))));
        }
        return names;
    }

    void waitForLesson(const Lessons& lessons, int count) {
        // The count is the total since the entry was plugged in, not the number of new lessons. It
        // must match exactly, so a room that opened twice would make the wait fail.
        app.waitUntil([&] { return lessons.opened.size() == count; }, "a lesson");
    }

    Plugs plugs;
};

TEST_F(Home, TheBuildingGrowsWithTheCardsStudied) {
    EXPECT_THAT(rows(), ElementsAre("CourseInfo", "Friends", "ManageFriend", "Study", "Quest"));
    EXPECT_TRUE(app.isShown("Feed_Study/myAvatar"));
    app.screenshot("Home", 2);

    // Five and six cards lie on either side of the Library's threshold, so the row must be missing
    // after the first sign-in and there after the second.
    seedCards(5);
    signInAgain();
    EXPECT_FALSE(rows().contains("Library"));
    seedCards(6);
    signInAgainIn(LanguageType::Japanese);
    EXPECT_TRUE(rows().contains("Library"));
    app.screenshot("HomeJapanese", 2);

    seedCards(18);
    signInAgainIn(LanguageType::Korean);
    EXPECT_THAT(rows(), ElementsAre("CourseInfo", "NewChallenge", "Battle", "King", "Quiz", "Exam", "Friends",
                                    "WakeUpFriend", "ManageFriend", "Library", "Study", "Quest"));
    // The reload brings the changed building info in. The offer of a new challenge then leaves the
    // list while the other rows keep their order.
    openEveryRoom();
    EXPECT_THAT(rows(), ElementsAre("CourseInfo", "Battle", "King", "Quiz", "Exam", "Friends", "WakeUpFriend",
                                    "ManageFriend", "Library", "Study", "Quest"));
    EXPECT_EQ(app.waitFor("TopUI/Ground")->opacity(), 1);
    app.screenshot("HomeKorean", 2);
    // Home rests at its lowest rows, where the ground is fully drawn. The first feed is the top
    // floor, and from there the ground must be out of sight.
    BuildingManager::Instance().building()->jumpTo(BuildingManager::Instance().building()->feeds().first());
    app.screenshot("HomeTopFloors");
    EXPECT_FALSE(app.isShown("TopUI/Ground"));
}

TEST_F(Home, EveryRoomOpensAndHomeStaysUsable) {
    seedCards(18);
    signInAgain();
    openEveryRoom();
    // No Lessons are plugged in here, so the start button leads to the real ready popup instead of
    // a recorded lesson.
    app.tap("bt_Start");
    app.waitFor("Popup_ReadyLearning1");
}

TEST_F(Home, RestsBehindAFullPageButNotBehindADialog) {
    constexpr int Petals = 10600001;
    // Wearing this item gives home its BgParticle layer, whose time property serves as a second
    // sign of movement beside the avatar.
    MyAccount::SetEquipItems(MyAccount::EquipItems() + QList{Petals});
    const QQuickItem* petals = app.waitFor("BgParticle");
    const AvatarAnimator* avatar = BuildingManager::Instance().myAvatar()->figure()->animator();
    const auto expectMovement = [&](bool isExpected, const char* when) {
        // Three seconds let the page change come to an end before the spies start to listen;
        // otherwise its last frames would count as movement. The seven seconds after that are long
        // enough for an idle avatar to change its pose or start a clip.
        app.step(3);
        const QSignalSpy poses(avatar, &AvatarAnimator::poseChanged);
        const QSignalSpy clips(avatar, &AvatarAnimator::clipStarted);
        const QVariant drift = petals->property("time");
        app.step(7);
        EXPECT_EQ(!poses.isEmpty() || !clips.isEmpty(), isExpected) << when;
        EXPECT_EQ(petals->property("time") != drift, isExpected) << when;
    };

    app.tap("tg_Lock");
    app.waitFor("Popup_UGUI_MessageBox");
    expectMovement(true, "behind a dialog");
    app.tapText("No");
    app.tap("bt_Start");
    app.waitFor("Popup_ReadyLearning1");
    expectMovement(false, "behind the ready popup");
    app.back();
    expectMovement(true, "back home");
    app.tap("bt_Course");
    // Being at rest and being drawn are separate matters: behind the courses tab home stands
    // still, though its scene is still drawn there.
    expectMovement(false, "behind the courses");
}

// Under a page that fills the screen home is not drawn at all; under a tab's page its tab bar still is, and under a
// dialog all of it.
TEST_F(Home, IsDrawnOnlyWhereNoPageHidesIt) {
    // The scene layer's opacity is what tells the cases apart. The home button counts as shown in
    // all of them, because a page on top covers it without hiding it.
    const QQuickItem* scene = app.stage()->property("sceneLayer").value<QQuickItem*>();
    const auto expectDrawn = [&](bool isExpected, const char* when) {
        app.step(1);
        EXPECT_EQ(scene->opacity() > 0, isExpected) << when;
        EXPECT_TRUE(app.isShown("bt_Home")) << when << ", only covered";
    };
    app.tap("bt_Start");
    app.waitFor("Popup_ReadyLearning1");
    expectDrawn(false, "under the ready popup");
    app.closeByBack("Popup_ReadyLearning1");
    expectDrawn(true, "back home");
    app.tap("bt_Course");
    app.waitFor("Popup_UGUI_Course");
    expectDrawn(true, "under the courses tab");
    app.backToHome();
    app.tap("tg_Lock");
    app.waitFor("Popup_UGUI_MessageBox");
    expectDrawn(true, "under a dialog");
}

TEST_F(Home, TheLearnersFigureDrawsEveryChannelOfItsPose) {
    AvatarAnimator* avatar = BuildingManager::Instance().myAvatar()->figure()->animator();
    QQuickItem* figure = app.waitFor("myAvatar");
    const auto rigs = figure->findChildren<QQuickItem*>();
    // The item that draws the rig is known by its lift property, as the figure has other children
    // that carry no channels.
    const auto rig =
        std::ranges::find_if(rigs, [](const QQuickItem* item) { return item->property("lift").isValid(); });
    ASSERT_NE(rig, rigs.end());
    for (const char* trigger : {"Jump", "Talk", "Hit", "Sway"}) {
        avatar->SetTrigger(trigger);
        app.step(0.25);
        const QVariantMap pose = avatar->pose();
        // Guards the comparison below: a pose of nothing but zeros would match a rig that never
        // moved. A channel that the item lacks reads as 0 too, so it shows up as a mismatch once
        // the pose moves it.
        EXPECT_TRUE(std::ranges::any_of(pose, [](const QVariant& value) { return value.toDouble() != 0; })) << trigger;
        for (const auto& [channel, value] : pose.asKeyValueRange())
            EXPECT_EQ((*rig)->property(channel.toLatin1()).toDouble(), value.toDouble())
                << trigger << " " << channel.toStdString();
    }
}

TEST_F(Home, AChangedRoomMovesInOnceEvenWithoutAFriendsRow) {
    BuildingManager& home = BuildingManager::Instance();
    // The shared pointer keeps the room alive after the list is cleared, so that its id can go
    // into the change that the server reports below.
    const RoomInfoPtr room = home.Info->friendRoomList->first();
    home.Info->friendRoomList.edit().clear();
    home.building()->remove(home.building()->find(FeedName::Friends));
    app.waitUntilGone("friendAvatar");

    using namespace ThPacket::Etc;
    const ChangedRoomInfo change{.roomGUID = room->roomGUID, .state = ChangedRoomState::Update};
    // The answer stays in place, so each later poll reports the same change again. That repeat is
    // what the second half of the test needs.
    app.server.answer<ChangedInfoReq>(
        {.roomList = QList{std::make_shared<ChangedRoomInfo>(change)}, .contentsType = Course});
    app.waitFor("friendAvatar");
    const QString badge = app.waitForText("bt_Course/NotificationsBadge");
    // The first request for the room is dropped from the record, so a count of 1 below means that
    // the change came round again. The extra second lets its answer be worked in before avatars
    // and badge are compared.
    app.server.forgetRequests();
    app.waitUntil([&] { return app.server.count("BuildingRoomInfoReq") == 1; }, "the same change again");
    app.step(1);
    EXPECT_EQ(app.findAll("friendAvatar").size(), 1);
    EXPECT_EQ(app.waitForText("bt_Course/NotificationsBadge"), badge);
}

// Home adds some rows after it is built: the friends' row once a friend room of the course arrives, and the offer of
// friend rooms when a quest asks for one. A guide that waits for either is not told that it will never come.
TEST_F(Home, TheFriendsRowsStillToComeAreNotTakenForRowsHomeIsBuiltWithout) {
    BuildingManager& home = BuildingManager::Instance();
    const RoomInfoPtr room = home.Info->friendRoomList->first();
    home.Info->friendRoomList.edit().clear();
    for (const char* row : {FeedName::Friends, FeedName::ManageFriend})
        home.building()->remove(home.building()->find(row));
    app.waitUntilGone("friendAvatar");
    // All three rows are missing at this point, so what isBuiltWithout answers cannot come from
    // visibility alone. It has to tell a row that can still be added from one that cannot.
    ASSERT_FALSE(app.isShown(FeedName::ManageFriend));
    ASSERT_FALSE(app.isShown(FeedName::King));
    EXPECT_TRUE(GuidedRows::get().isBuiltWithout(FeedName::King)) << "nothing adds it later";
    for (const char* row : {FeedName::Friends, FeedName::ManageFriend})
        EXPECT_FALSE(GuidedRows::get().isBuiltWithout(row)) << row;

    home.AddFriendFeed(room);
    app.waitFor("friendAvatar");
    EXPECT_TRUE(app.isShown(FeedName::Friends));
}

TEST_F(Home, EachRoomHandsOverItsLessonAndTheAvatarStaysThere) {
    seedCards(6);
    signInAgain();
    const Lessons& lessons = plugs.add<Lessons>();
    // Six cards studied make number 7 the next one. Six are also enough for the Library, whose
    // review button is tapped further down.
    EXPECT_EQ(app.waitForText("Feed_Study/t_Note"), "Next: card No. 7");

    app.tap("bt_Start");
    // The avatar is still on its way here: touches are held off and the lesson has not been handed
    // over. It may open only once the walk has ended.
    app.step(0.3);
    EXPECT_TRUE(app.isShown("InputBlock"));
    EXPECT_TRUE(lessons.opened.isEmpty());
    waitForLesson(lessons, 1);
    app.tap("bt_SendCard");
    // The friend's turn takes two steps: the button at home opens the list of friends, and the
    // button inside that list hands the room over.
    app.tap(app.waitFor("Popup_UGUI_BuildingFriends/bt_SendCard"));
    waitForLesson(lessons, 2);
    app.tap("Popup_UGUI_BuildingFriends/bt_Close"); // The lesson here only says that it was opened.
    app.waitUntilGone("Popup_UGUI_BuildingFriends");
    app.tap("bt_StartReview");
    waitForLesson(lessons, 3);
    EXPECT_THAT(lessons.opened, ElementsAre("card 7", "Juniper", "review"));

    app.reloadHome();
    // The review was the last room entered, so the rebuilt home puts the avatar in the Library and
    // not back in the classroom.
    EXPECT_TRUE(app.isShown("Feed_Library/myAvatar"));
    EXPECT_EQ(BuildingInfo::Instance().LastEnterRoomType, RoomType::ReviewRoom);
}

// Without the page to pick a friend on, the turn goes to the first friend who waits; a room that friend has closed
// meanwhile says so, and leaves home.
TEST_F(Home, TheFirstTurnInARoomClosedMeanwhileSaysTheRoomIsGone) {
    const Lessons& lessons = plugs.add<Lessons>();
    BuildingManager& home = BuildingManager::Instance();
    const QByteArray closed = firstTurnsRoom();
    ASSERT_FALSE(closed.isEmpty());
    const int roomsBefore = *MyAccount::ContentsInfo()->enableRoomCount;
    // The room goes on the server alone. Home still lists it, so the tap asks for a room that no
    // longer exists.
    app.server.db().run("DELETE FROM friend_rooms WHERE guid = ?", closed);
    app.tap("bt_SendCard");
    app.waitUntilTextShows("This friend room is no longer there.");
    app.screenshot("Home_FirstTurnRoomGone");
    EXPECT_FALSE(home.ExistFriendGUID(closed));
    EXPECT_EQ(*MyAccount::ContentsInfo()->enableRoomCount, roomsBefore - 1);
    EXPECT_TRUE(lessons.opened.isEmpty());
    // The client reports unexpected states to the server's log. A room closed by the friend is an
    // ordinary event and must not be reported as one of those.
    EXPECT_FALSE(std::ranges::any_of(app.server.received<ThPacket::Log::ClientLogNtf>(), [](const auto& log) {
        return log.message->contains("MyStudyState is None");
    })) << "a closed room is no fault of the game's";
}

// A turn played on the other phone takes the room off home when it is tapped here, and off the course tab's count;
// when the friend has played, the room comes back and is counted once.
TEST_F(Home, ATurnPlayedOnTheOtherPhoneLeavesHomeAndTheCourseTabsCount) {
    const Lessons& lessons = plugs.add<Lessons>();
    BuildingManager& home = BuildingManager::Instance();
    const QByteArray played = firstTurnsRoom();
    ASSERT_FALSE(played.isEmpty());
    const QString roomsBefore = app.waitForText("bt_Course/NotificationsBadge");
    // Two rooms at the least, so that a number is left on the badge to read once one has gone: 2
    // becomes 1.
    ASSERT_GE(roomsBefore.toInt(), 2);
    // Puts the server where the other phone would have left it: the turn has moved on, and the
    // NULL says that the friend has not played yet.
    app.server.db().run("UPDATE friend_rooms SET state = ?, turn = turn + 1, friend_done_at = NULL WHERE guid = ?",
                        StudyState::AnsweringWait, played);

    app.tap("bt_SendCard");
    app.waitUntil([&] { return !home.ExistFriendGUID(played); }, "the played room leaving home");
    EXPECT_TRUE(lessons.opened.isEmpty());
    EXPECT_EQ(app.waitForText("bt_Course/NotificationsBadge"), QString::number(roomsBefore.toInt() - 1));

    app.server.db().run("UPDATE friend_rooms SET friend_done_at = 0 WHERE guid = ?", played);
    // Only a poll can bring the room back, and polls are ten seconds apart, so the wait leaves
    // time for more than one. The half second after it gives a second count of the same room the
    // chance to show on the badge.
    app.waitUntil([&] { return home.ExistFriendGUID(played); }, "the room coming back", 30);
    app.step(0.5);
    EXPECT_EQ(app.waitForText("bt_Course/NotificationsBadge"), roomsBefore);
}

// The walk into a room holds touches off, and the back key with them: a quit box asked for on the way would stay
// under the room's page.
TEST_F(Home, TheBackKeyWaitsForTheWalkIntoARoom) {
    app.tap("bt_SendCard");
    app.step(0.2);
    ASSERT_TRUE(app.isShown("InputBlock"));
    app.backAtOnce();
    app.waitFor("Popup_UGUI_BuildingFriends");
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
    // With the walk over, the same key closes the page as usual, which shows that it was only held
    // off and not left blocked.
    app.back();
    app.waitUntilGone("Popup_UGUI_BuildingFriends");
    EXPECT_TRUE(app.isHomeUsable());
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
}

TEST_F(Home, InputComesBackWhenAHandOverIsCutShort) {
    app.tap("bt_Start");
    app.step(0.2);
    ASSERT_TRUE(app.isShown("InputBlock"));
    // Home is rebuilt while the walk still holds touches off. The hand-over that would have
    // released them never ends, so the reload has to do it, and the tap on the plus button shows
    // that it did.
    app.reloadHome();
    app.tap("bt_FloatingPlusButton");
    app.screenshot("HomeMenu");
}

TEST_F(Home, AWakeUpWhoseFirstTryFailsPaysOnceAndTellsOfWhatItPaid) {
    seedCards(3);
    signInAgain();
    const int keys = MyAccount::GoldKey();
    const int bonus = CommonConfigTable::BonusGoldKey().Nudge;
    app.server.inject("FriendRoomWakeupReq", {.refuses = true});
    app.tap("bt_WakeUP");
    app.waitFor("Popup_UGUI_MessageBox"); // the try-again box
    // Either way of going on is allowed: a second tap where the button can be reached, or closing
    // the box where it covers the button. The payment must come out the same.
    if (app.canTap("bt_WakeUP"))          // the learner taps again
        app.tap("bt_WakeUP");
    else
        app.back();
    QStringList told;
    (void)app.stepUntil(
        [&] {
            // The check never reports success, so the full twelve seconds are played and the
            // toasts shown on the way are gathered. A toast stays up over many steps and is noted
            // once, as it is compared with the last one noted.
            const QString toast =
                app.isShown("Popup_ToastMessage/tmp_Message") ? app.waitForText("Popup_ToastMessage/tmp_Message") : "";
            if (!toast.isEmpty() && (told.isEmpty() || told.last() != toast))
                told.append(toast);
            return false;
        },
        12);
    EXPECT_FALSE(told.contains("Rise and shine! Gold keys earned: 0")) << told.join(" | ").toStdString();
    EXPECT_TRUE(told.contains(QString("Rise and shine! Gold keys earned: %1").arg(bonus)))
        << told.join(" | ").toStdString();
    // The server and the game keep separate balances. Both must have risen by exactly one bonus,
    // so neither a double payment nor a merely displayed one gets through.
    EXPECT_EQ(app.goldKeysOnServer(), keys + bonus);
    EXPECT_EQ(MyAccount::GoldKey(), keys + bonus);
}

TEST_F(Home, AWokenFriendPaysAndMovesInAtTheNextPoll) {
    seedCards(3);
    signInAgain();
    const int keys = MyAccount::GoldKey();
    EXPECT_EQ(app.findAll("friendAvatar").size(), 2);

    app.tap("bt_WakeUP");
    app.waitUntilGone("Feed_WakeUpFriend");
    EXPECT_EQ(MyAccount::GoldKey(), keys + CommonConfigTable::BonusGoldKey().Nudge);
    // The wake-up pays at once, but the friend's room arrives with a poll. Eleven seconds cover
    // one full interval of ten.
    app.waitUntil([&] { return app.findAll("friendAvatar").size() == 3; }, "the third friend", 11);
    EXPECT_EQ(app.waitForText("bt_Course/NotificationsBadge"), "3");
}

TEST_F(Home, PollsEveryTenSecondsCountedFromAResumeAndNotWhileAway) {
    app.server.forgetRequests();
    app.waitUntil([&] { return app.server.count("ChangedInfoReq") == 1; }, "a poll", 11);
    app.step(6);
    Engine::instance().setPaused(true);
    app.step(25);
    EXPECT_EQ(app.server.count("ChangedInfoReq"), 1) << "nothing is asked while the game is away";
    Engine::instance().setPaused(false);
    // One poll falls within 9.5 seconds of the resume and another before 10.5, which fits a poll
    // at the resume and the next ten seconds later. Had the six seconds before the pause still
    // counted, the second poll would come at 4 and the third at 14, and the last check would find
    // 2.
    app.step(9.5);
    EXPECT_EQ(app.server.count("ChangedInfoReq"), 2);
    app.step(1);
    EXPECT_EQ(app.server.count("ChangedInfoReq"), 3);
}

TEST_F(Home, NightFallsAtSixAndEndsAtEight) {
    // Pairs of times one minute apart pin down both edges: 17:59 is day and 18:00 night, 7:59 is
    // night and 8:00 day.
    for (const auto& [hour, minute, isNight] :
         {std::tuple{17, 59, false}, {18, 0, true}, {7, 59, true}, {8, 0, false}}) {
        setTime(hour, minute);
        // Home does not follow the clock at once, so this leaves it time to notice the new hour
        // and finish changing the sky.
        app.step(13.1);
        EXPECT_EQ(app.isShown("Night"), isNight) << hour;
        EXPECT_EQ(app.isShown("Day"), !isNight) << hour;
        if (hour == 18)
            app.screenshot("HomeNight");
    }
}

TEST_F(Home, AtNightHomeOpensOnTheNightSky) {
    // The clock a test sets lasts as long as the game, so the old game goes first.
    app.quit();
    // The steps of signInAgain are written out here because that helper would set the clock back
    // to noon.
    setTime(21, 0);
    app.signIn();
    EXPECT_TRUE(app.isShown("Night"));
    EXPECT_FALSE(app.isShown("Day"));
}

TEST_F(Home, TheCourseLockIsAskedAboutAndKept) {
    app.tap("tg_Lock");
    app.tapText("Yes");
    // Gives the answer time to be saved before the game quits. The question asked after the new
    // sign-in must then be the opposite one, about unlocking.
    app.step(0.5);
    signInAgain();
    app.tap("tg_Lock");
    EXPECT_TRUE(app.waitForText("tmp_Message").startsWith("Unlock"));
}

TEST_F(Home, TheTierTheCurrenciesAndTheCourseCardEachSayWhatTheyAre) {
    seedCards(6, Studied);
    // A single key brings out the singular wording, which larger amounts would not.
    app.setGoldKeysOnServer(1);
    signInAgain();
    const QList<std::pair<QString, QString>> answers{
        {"bt_Tier", "Card tier: Sprout. Collect 4 more cards to move up."},
        {"bt_GoldKey", "1 gold key. They pay"},
        {"bt_Ruby", QString("%1 rubies.").arg(MyAccount::Ruby())},
        {"bt_CourseCard", "You are studying Everyday English: 6 of 36 cards."}};
    for (const auto& [button, text] : answers) {
        app.tap(button);
        app.waitUntilTextShows(text);
        // The toast has to leave before the next button is tapped, or the wait for the next text
        // could meet the old message still on the screen.
        app.waitUntilGone("Popup_ToastMessage");
    }
    app.tap("bt_CourseCard");
    app.screenshot("Home_CourseCard");
}

TEST_F(Home, TheCurrenciesSayTheirAmountsAsTheirPursesWriteThem) {
    app.server.db().run("UPDATE learners SET gold_keys = 1200, rubies = 15000 WHERE guid = ?", MyAccount::UserGUID());
    for (const auto& [language, keys, rubies] :
         {std::tuple{LanguageType::English, "1,200 gold keys.", "15,000 rubies."},
          {LanguageType::Korean, "골드키 1,200개.", "루비 15,000개."}}) {
        signInAgainIn(language);
        // Purse and toast must group the digits alike, so 15000 reads 15,000 in both. The Korean
        // round shows that the grouping stays while the sentence around it changes.
        EXPECT_EQ(app.waitForText("t_GoldKey"), "1,200");
        EXPECT_EQ(app.waitForText("t_Ruby"), "15,000");
        for (const auto& [button, text] : {std::pair{"bt_GoldKey", keys}, {"bt_Ruby", rubies}}) {
            app.tap(button);
            app.waitUntilTextShows(text);
            app.screenshot(QString("Home_Toast_") + button);
            app.waitUntilGone("Popup_ToastMessage");
        }
    }
}

TEST_F(Home, TheClassroomGivesWayToTheReviewsAndComesBackForTheFinalTest) {
    seedCards(36, Reviewed);
    // Nine of the 36 cards move on to the second review's stage, which leaves 36 - 9 = 27 on its
    // badge, while the first review has none left.
    seedCards(9, ReviewedTwice);
    signInAgain();
    EXPECT_FALSE(rows().contains("Study"));
    EXPECT_TRUE(app.isShown("FirstReview/Mastered"));
    EXPECT_EQ(app.waitForText("SecondReview/Badge"), "27");

    seedCards(36, ReviewedTwice);
    // Twelve of the 36 cards are assessed, and 12 / 36 gives the 33.3% on the classroom's
    // progress.
    seedCards(12, Assessed);
    signInAgain();
    EXPECT_EQ(app.waitForText("t_Progress"), "33.3%");
    app.screenshot("HomeFinalTest", 2);
    app.tap("bt_Highlight");
    // The guide for the final test has been tapped through, so a rebuilt home must not bring it up
    // a second time.
    app.reloadHome();
    EXPECT_FALSE(Talk::Exists());
}

TEST_F(Home, ANewQuizIsAnnouncedAndOpensTheExamOnItsUnit) {
    const int unitSize = ContentsTable::GetQuizCardCount(Course);
    // Two full units are studied, so the quiz must be on the second. With units of 5 cards, for
    // example, ten are seeded and the exam starts at card 6 and holds five.
    seedCards(2 * unitSize);
    const QuestInfo quest{.questIndex = QuestTable::quizQuests(Course).first()->index, .newQuest = true};
    answerBuildingWith({.quizQuestInfo = std::make_shared<QuestInfo>(quest)});
    signInAgain();
    const Exams& games = plugs.add<Exams>();

    app.tap("bt_Highlight");
    app.tap("bt_Quiz");
    app.waitUntil([&] { return games.exam.has_value(); }, "the exam");
    EXPECT_EQ(app.server.count("NewQuestOpenNtf"), 1);
    EXPECT_EQ(app.server.last<ThPacket::Quiz::QuizInfoReq>().testReviewUnitIndex, 2);
    EXPECT_EQ(games.exam->minCardIndex, unitSize + 1);
    EXPECT_EQ(games.exam->cards.size(), unitSize);
    app.waitUntilGone("Popup_UGUI_Spinner");
}

TEST_F(Home, AGuideQuestShowsTheWayAndLeavesOnceCollected) {
    const QuestInfoPtr quest = plugs.add<Quests>().quest;
    quest->questIndex = QuestTable::GetQuestByCompleteType(QuestCompleteType::Guide_CardCount)->index;
    answerBuildingWith({.buildingInfoExFlag = 1 << 6});
    app.reloadHome();
    app.screenshot("HomeQuest");

    app.tap("bt_Move");
    app.screenshot("HomeQuestGuide", 1.5);
    // The hole and the button have different parents, so both are mapped to the scene before they
    // are compared. The hole must take in the button's own origin.
    EXPECT_TRUE(app.find("GuideMask/Hole")
                    ->mapRectToScene(app.find("GuideMask/Hole")->boundingRect())
                    .contains(app.find("bt_Start")->mapToScene({0, 0})));
    // The mask over the whole screen is painted at the size that the window draws it, rounded up as pictures are to
    // the next eighth of a pixel for each unit, and holds no picture hidden.
    auto* mask = qobject_cast<QQuickPaintedItem*>(app.find("GuideMask"));
    ASSERT_TRUE(mask);
    const QSizeF drawn = mask->mapRectToScene(mask->boundingRect()).size();
    EXPECT_GE(mask->textureSize().width(), qFloor(drawn.width()));
    EXPECT_GE(mask->textureSize().height(), qFloor(drawn.height()));
    // Rounding the scale up by less than an eighth adds less than width / 8 pixels. A mask 800
    // wide drawn at 1.3 covers 1040 pixels; at 1.375 its texture takes 1100, inside the allowed
    // 1040 to 1140.
    EXPECT_LE(mask->textureSize().width(), qCeil(drawn.width() + mask->width() / 8));
    EXPECT_LE(mask->textureSize().height(), qCeil(drawn.height() + mask->height() / 8));
    app.tap("bt_Highlight");
    app.waitUntilGone("GuideMask");
    // The mask leaves the screen but the item lives on, so it can still be asked here. Without the
    // contents flag the scene graph draws nothing for it.
    EXPECT_FALSE(mask->flags().testFlag(QQuickItem::ItemHasContents));

    quest->state = QuestState::Reward;
    BuildingManager::Instance().building()->find<QuestFeed>(FeedName::Quest)->refresh();
    app.tap("bt_CompleteQuest");
    app.waitUntilGone("Feed_Quest");
}

/// The row is drawn anew only for a quest that it does not show as it stands: more progress on the same step counts.
TEST_F(Home, TheQuestRowRedrawsOnlyForAChangeInItsQuest) {
    const QuestInfoPtr quest = plugs.add<Quests>().quest;
    quest->questIndex = QuestTable::GetQuestByCompleteType(QuestCompleteType::Guide_CardCount)->index;
    quest->repeatCount = 1;
    answerBuildingWith({.buildingInfoExFlag = 1 << 6});
    app.reloadHome();
    auto* feed = BuildingManager::Instance().building()->find<QuestFeed>(FeedName::Quest);
    ASSERT_TRUE(feed);
    EXPECT_EQ(app.waitForText("Feed_Quest/tmp_QuestProgress"), "0 / 3");
    QSignalSpy redrawn(feed, &QuestFeed::changed);

    feed->refresh();
    EXPECT_EQ(redrawn.count(), 0) << "the same quest in the same state";
    // The row is given the same object again, so comparing pointers would show no change. It has
    // to remember the values it last drew and compare those.
    quest->progressValue = 2;
    feed->refresh();
    EXPECT_EQ(redrawn.count(), 1);
    EXPECT_EQ(app.waitForText("Feed_Quest/tmp_QuestProgress"), "2 / 3");
    feed->refresh();
    EXPECT_EQ(redrawn.count(), 1);
    quest->state = QuestState::Reward;
    feed->refresh();
    EXPECT_EQ(redrawn.count(), 2);
    app.waitFor("Feed_Quest/bt_CompleteQuest");
}

TEST_F(Home, AGuideQuestsExperienceComesOnlyWithTheServersPayment) {
    // The sample table's guide quests pay rubies; the game's copy here has the first pay 30 experience instead. The
    // game reads its tables anew at its next launch.
    const QString table = TableResource::text("Scripts/QuestTable");
    const QString pays = R"(<Reward RewardType="Ruby" RewardCount="20"/>)";
    ASSERT_TRUE(table.contains(pays));
    // Only the first match is replaced, at the position that indexOf finds, so the other quests go
    // on paying rubies. The assertion on the step's reward then confirms that the match belonged
    // to this quest.
    ASSERT_TRUE(QuestTable::Instance().Read(
        QString(table).replace(table.indexOf(pays), pays.size(), R"(<Reward RewardType="Exp" RewardCount="30"/>)")));
    const auto step = QuestTable::GetQuestByCompleteType(QuestCompleteType::Guide_CardCount);
    ASSERT_EQ(step->GetRewardInfo(1)->type, RewardType::Exp);
    const QuestInfoPtr quest = plugs.add<Quests>().quest;
    quest->questIndex = step->index;
    quest->state = QuestState::Reward; // here, though the server has not seen its three cards
    answerBuildingWith({.buildingInfoExFlag = 1 << 6});
    app.reloadHome();
    const int exp = MyAccount::Exp();

    app.tap("bt_CompleteQuest");
    app.waitUntilGone("Feed_Quest");
    EXPECT_EQ(app.server.count("QuestRewardReq"), 1);
    // The claim was sent, yet the server pays only for what it has seen itself. The game must not
    // add the 30 experience on its own, nor show a level-up for it.
    EXPECT_EQ(MyAccount::Exp(), exp) << "the server refused the claim and paid nothing";
    EXPECT_FALSE(app.find("Popup_UGUI_LevelUp"));
}

TEST_F(Home, ATabOpensItsPopupAndHomeReturnsWhenThatCloses) {
    const Collection& collection = plugs.add<Collection>();
    app.tap("bt_Cards");
    // The floating buttons belong to home and give way while a tab's popup is open. Their return
    // is the sign that home has taken over again.
    EXPECT_FALSE(app.isShown("go_FloatingButtons"));
    collection.page->close();
    app.waitFor("go_FloatingButtons");
    EXPECT_TRUE(app.isShown("Day"));
}

TEST_F(Home, TheGuideTakesNoTapUntilALineIsTyped) {
    // The classroom is the lowest row once no quest is under way.
    plugs.add<Quests>().quest->state = QuestState::Closed;
    app.reloadHome();
    Talk* talk = PopupCreator::CreatePopup<Talk>();
    talk->InitSimpleTalk({"One <u>line</u>", "Another"}, true, false);
    // The tap and the back key both come while the first line is still being typed. Neither may
    // skip to the second line or bring up the quit box. By 1.2 seconds the line stands complete,
    // with its underline tags taken as markup and not as text.
    app.tapAt({540, 900});
    app.back();
    app.step(1.2);
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
    EXPECT_EQ(app.waitForText("tmp_Description"), "One line");
    app.tap("bt_Highlight");
    app.waitUntilTextShows("Another");
    app.tap("bt_Highlight");
    app.waitUntilGone("Popup_UGUI_TutorialTemplate");

    talk = PopupCreator::CreatePopup<Talk>();
    talk->SetHighlight(Talk::Highlight::StudyRoom, "This is your classroom.");
    app.screenshot("GuideRoomHighlight", 1.5);
    EXPECT_TRUE(app.isShown("go_TopGroup"));

    // Buttons are counted from 0 in the order given, so Work is 1. The start value of -1 belongs
    // to no button and would show that the callback never ran.
    int chosen = -1;
    talk->OnButton = {talk, [&](int index) { chosen = index; }};
    talk->SetResearchButtons({"Travel", "Work"}, "Why are you learning?");
    app.step(1.2);
    app.tapText("Work");
    EXPECT_EQ(chosen, 1);
}

using GuideAwayFromHome = Journey;

TEST_F(GuideAwayFromHome, ARoomHighlightStillSaysItsLine) {
    app.launchBare();
    // Without a sign-in there is no building and so no classroom row to point at. The guide must
    // still show its line instead of waiting for the row.
    PopupCreator::CreatePopup<Talk>()->SetHighlight(Talk::Highlight::StudyRoom, "No building here.");
    app.waitUntilTextShows("No building here.");
}

TEST_F(GuideAwayFromHome, TheMaskOpensOverItsTarget) {
    app.launchBare();
    Engine::views().create("GuideMaskSample", PopupBaseManager::Instance().layer());
    app.tap("bt_Target2");
    // An item's position is relative to its parent, so this compares the hole's place within the
    // mask with the target's place within the sample view.
    EXPECT_EQ(app.waitFor("Hole")->position(), app.find("Target2")->position());
    app.tap("bt_CloseMask");
    app.waitUntilGone("GuideMask");
}

TEST_F(Home, ACardThatNeverArrivesLeavesAUsableClassroom) {
    // The failures are set up before the sign-in because home asks for the next card's picture as
    // it opens. They last for the whole test, so a repeated request cannot succeed either.
    app.server.inject("/Cards/", {.times = TestServer::Always, .status = 404});
    app.server.inject(".jpg", {.times = TestServer::Always, .status = 404});
    seedCards(1);
    signInAgain();
    const Lessons& lessons = plugs.add<Lessons>();
    // The placeholder stands in for the missing picture, and the start button must still lead to
    // the lesson: opening it may not depend on the download.
    EXPECT_TRUE(app.isShown("sp_Placeholder"));
    app.tap("bt_Start");
    waitForLesson(lessons, 1);
}

} // namespace
