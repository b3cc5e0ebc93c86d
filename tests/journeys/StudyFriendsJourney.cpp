#include "core/ObjectIdUtil.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/RunningGame.h"
#include "engine/SceneManager.h"
#include "engine/UtilPlayerPrefs.h"
#include "home/BuildingManager.h"
#include "home/bars/BuildingBottomUIController.h"
#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "operations/Room.h"
#include "protocol/Answering.h"
#include "protocol/Common.h"
#include "protocol/Log.h"
#include "protocol/Login.h"
#include "protocol/Room.h"
#include "server/Database.h"
#include "services/links/DynamicLinksManager.h"
#include "services/links/LandingActionManager.h"
#include "social/board/Popup_UGUI_Board.h"
#include "social/friends/Popup_NewRank.h"
#include "social/friends/Popup_UGUI_Friends.h"
#include "social/friends/Popup_UGUI_Ranking.h"
#include "social/rooms/Popup_BuildingFriendsInvite.h"
#include "social/rooms/Popup_BuildingFriendsManage.h"
#include "social/rooms/Popup_UGUI_BuildingFriends.h"
#include "support/AnalyticsLog.h"
#include "support/Journey.h"
#include "support/JourneyAnswers.h"
#include "support/JourneyFriends.h"
#include "support/JourneyInterruptions.h"
#include "support/JourneyItems.h"
#include "support/JourneyLesson.h"
#include "tables/CommonConfigTable.h"
#include "tables/StringTable.h"
#include "tutorial/runners/GuidePlayMaker.h"
#include "ui/dialogs/Popup_ToastMessage.h"

#include <QMetaEnum>
#include <QQuickItem>
#include <QScopedValueRollback>
#include <QUrl>

namespace {

class StudyFriends : public Journey {
protected:
    Server::Database& db() { return app.server.db(); }

    int rooms() {
        return *db().value<int>(
            "SELECT count(*) FROM friend_rooms r JOIN learners l ON l.id = r.learner_id WHERE l.guid = ?",
            MyAccount::UserGUID());
    }

    bool hasRoomWith(const QString& nickname) {
        return db().exists(R"(SELECT 1 FROM friend_rooms r JOIN learners me ON me.id = r.learner_id
                              JOIN learners f ON f.id = r.friend_id WHERE me.guid = ? AND f.nickname = ?)",
                           MyAccount::UserGUID(), nickname);
    }

    /// A button of that learner's row.
    QQuickItem* buttonOf(const QString& nickname, const QString& button) {
        if (QQuickItem* item = JourneyItems::shownIn(JourneyFriends::rowOf(app, nickname), button))
            return item;
        app.fail(nickname + " has no " + button);
    }

    /// Starts the lesson of the first room that home lists, up to its first question. Gives the room, which the card's
    /// preview leaves as it is.
    QByteArray startFirstRoomsLesson() {
        app.tap("bt_SendCard");
        app.tap(app.waitFor("Popup_UGUI_BuildingFriends/bt_SendCard"));
        passTheReadyPopupsPreview(app);
        const QByteArray room = *BuildingInfo::Instance().LastEnterFriendRoomInfo->roomGUID;
        app.tap("Popup_ReadyLearning1/bt_Start");
        waitForQuestion(app);
        return room;
    }

    /// From the friends' list, that friend's profile, and the courses to study together with them, once they are drawn.
    void openStudyTogetherWith(const QString& nickname = "Mateo") {
        app.tap("bt_Friends");
        app.waitFor("Popup_UGUI_Friends");
        if (nickname != "Mateo")
            app.drag("Popup_UGUI_Friends/sc_Scroller", {0, -800}, 0.5);
        app.tap(JourneyFriends::portraitOf(app, nickname));
        app.waitFor("Popup_UGUI_MyInfo/MyInfoGuestbook");
        app.tap("bt_TogetherStudy");
        app.waitFor("Popup_UGUI_InviteStudy");
        app.waitUntil([&] { return !app.findAll("t_RoomCount").isEmpty(); }, "the courses");
    }

    void openManage() {
        app.tap("bt_StudyFriends");
        app.waitFor("Popup_UGUI_BuildingFriends");
        app.waitFor("tmp_FriendsCount");
        app.waitUntil([&] { return !app.findAll("UserListItem").isEmpty(); }, "the manage tab's rows");
    }
};

TEST_F(StudyFriends, RoomsAreGivenRemovedAndRefusedOnTheManageTabWhichTheInviteTabCounts) {
    app.signIn();
    openManage();
    app.screenshot("StudyFriendsManage");
    EXPECT_EQ(app.waitForText("tmp_FriendsCount"), "3/5");
    EXPECT_TRUE(app.isShown("tg_Manage"));

    // Sora asked to study together: refusing takes the request and its divider away, and tells the server.
    app.tap(buttonOf("Sora", "bt_Subtract"));
    app.tap("bt_Yes");
    app.waitUntil([&] { return !app.showsText("Asking to study with you"); }, "the request gone with its divider");
    EXPECT_EQ(app.waitForText("tmp_FriendsCount"), "3/5") << "refusing leaves the rooms as they are";
    app.waitUntil([&] { return app.server.count("RoomReserveRefuseNtf") == 1; }, "the refusal sent");
    EXPECT_FALSE(db().exists("SELECT 1 FROM room_reservations"));

    // A room is removed from its row under the study friends, and the invite tab ticks against what is left.
    app.drag("sc_Scroller", {0, -1500});
    app.waitUntil([&] { return !app.findAll("sc_Scroller/t_Time_1").isEmpty(); }, "when the study friends were seen");
    app.screenshot("StudyFriendsManageRooms");
    const QList<QQuickItem*> removable = app.findAll("sc_Scroller/bt_Subtract");
    ASSERT_FALSE(removable.isEmpty());
    app.tap(removable.last());
    app.tap("bt_Yes");
    app.waitUntilTextShows("The friend room is closed.");
    EXPECT_EQ(app.waitForText("tmp_FriendsCount"), "2/5");
    app.waitUntil([&] { return rooms() == 2; }, "the room removed on the server");
    app.tap("tg_Invite");
    EXPECT_EQ(app.waitForText("tmp_Count"), "2/5");
    app.tap("tg_Manage");
    EXPECT_EQ(app.waitForText("tmp_FriendsCount"), "2/5");
    EXPECT_EQ(app.server.count("StudyFriendManageInfoReq"), 1) << "a tab shown again keeps its list";

    // Mateo, a friend without a room, is given one; the way into the room closes the popups.
    app.tap(buttonOf("Mateo", "bt_Add"));
    app.waitUntilGone("Popup_UGUI_BuildingFriends");
    app.waitUntil([&] { return hasRoomWith("Mateo"); }, "a room with Mateo on the server");
    openManage();
    EXPECT_EQ(app.waitForText("tmp_FriendsCount"), "3/5");
}

// Mateo stops taking invitations between the check that a room can be made and its making: the learner is told of the
// refusal, and never that the room was added.
TEST_F(StudyFriends, ARoomRefusedAfterItsCheckIsNeverSaidToBeAdded) {
    app.signIn();
    openManage();
    const QString added = StringTable::GetString("add_friendroom");
    const qint64 options = *db().value<qint64>("SELECT options FROM learners WHERE nickname = 'Mateo'");
    app.whileHeld("/Room/CreateRoomReq", [&] {
        app.tap(buttonOf("Mateo", "bt_Add"));
        app.waitUntil([&] { return app.server.count("/Room/CreateRoomReq") == 1; }, "the room asked for");
        db().run("UPDATE learners SET options = 0 WHERE nickname = 'Mateo'");
        app.step(0.5);
        EXPECT_FALSE(app.showsText(added)) << "said before the room was made";
    });
    app.waitUntilTextShows(StringTable::GetString("noti_27004"));
    app.screenshot("StudyFriendsRefusedAfterCheck");
    EXPECT_FALSE(app.showsText(added));
    EXPECT_FALSE(hasRoomWith("Mateo"));

    // Taking invitations again, he is given the room, and the learner is told so once it is made.
    app.tap("Popup_UGUI_MessageBox/bt_No");
    db().run("UPDATE learners SET options = ? WHERE nickname = 'Mateo'", options);
    openManage();
    app.tap(buttonOf("Mateo", "bt_Add"));
    app.waitUntilTextShows(added);
    EXPECT_TRUE(hasRoomWith("Mateo"));
}

/// A friend whom the learner unfriends on the profile opened from the manage tab no longer stands among their friends
/// there, as the next opening would have it.
TEST_F(StudyFriends, AFriendUnfriendedFromTheirProfileLeavesTheManageTabsFriends) {
    app.signIn();
    openManage();
    const UserList& managed = *Popup_UGUI_BuildingFriends::Instance()->managePage()->list();
    const int friends = managed.sectionSize(DividerType::MyFriend);
    const QByteArray mateo = *db().value<QByteArray>("SELECT guid FROM learners WHERE nickname = 'Mateo'");
    ASSERT_TRUE(managed.find(mateo));
    app.tap(JourneyFriends::portraitOf(app, "Mateo", "Popup_UGUI_BuildingFriends"));
    app.waitFor("Popup_UGUI_MyInfo/MyInfoGuestbook");
    app.tap("Popup_UGUI_MyInfo/bt_Friends");
    app.tap("bt_Yes");
    app.waitFor("Popup_UGUI_MyInfo/bt_AddFriend");
    app.back();
    app.waitUntilGone("Popup_UGUI_MyInfo");
    app.screenshot("StudyFriendsManageAfterUnfriend");
    EXPECT_FALSE(managed.find(mateo)) << "Mateo is no friend now";
    EXPECT_EQ(managed.sectionSize(DividerType::MyFriend), friends - 1);
}

/// Each cell of the list is a divider or somebody's.
void expectEveryoneReal(const UserList& cells, const char* tab) {
    for (int row = 0; row < cells.size(); ++row)
        EXPECT_TRUE(cells.at(row)->isDivider() || cells.at(row)->member()) << tab << " row " << row << " is nobody's";
}

/// The tab that the popup opens on shows the server's rows from its top, and a tab chosen later shows nothing while
/// its answer comes.
TEST_F(StudyFriends, EachTabShowsOnlyTheServersRowsFromItsTop) {
    app.signIn();
    openManage();
    app.screenshot("StudyFriendsOpened");
    Popup_UGUI_BuildingFriends& popup = *Popup_UGUI_BuildingFriends::Instance();
    const QQuickItem* list = app.waitFor("Popup_UGUI_BuildingFriends/sc_Scroller");
    EXPECT_TRUE(list->property("atYBeginning").toBool()) << list->property("contentY").toDouble();
    const UserList& managed = *popup.managePage()->list();
    ASSERT_EQ(managed.size(), list->property("count").toInt());
    EXPECT_TRUE(managed.at(0)->isDivider());
    expectEveryoneReal(managed, "manage");
    EXPECT_NE(buttonOf("Sora", "bt_Add"), nullptr) << "the first request is in the view";

    app.whileHeld("StudyFriendInviteInfo", [&] {
        app.tap("tg_Invite");
        app.step(0.5);
        EXPECT_EQ(popup.invitePage()->list()->size(), 0) << "nothing shows while the answer comes";
    });
    app.waitUntil([&] { return popup.invitePage()->IsInit; }, "the invite tab's answer");
    expectEveryoneReal(*popup.invitePage()->list(), "invite");
    EXPECT_EQ(app.find("Popup_UGUI_BuildingFriends/sc_Scroller")->property("count").toInt(),
              popup.invitePage()->list()->size());
}

TEST_F(StudyFriends, ASeededLearnersRequestToStudyTogetherIsAcceptedIntoARoom) {
    app.signIn();
    openManage();
    app.tap(buttonOf("Sora", "bt_Add"));
    app.waitUntilGone("Popup_UGUI_BuildingFriends");
    app.waitUntil([&] { return hasRoomWith("Sora"); }, "a room with Sora");
    EXPECT_FALSE(db().exists("SELECT 1 FROM room_reservations")) << "the request is answered";
    app.quit();
    app.signIn();
    openManage();
    EXPECT_FALSE(app.showsText("Asking to study with you")) << "Sora asks once";
}

// Sora takes no invitations herself, but she asked: her request is accepted all the same.
TEST_F(StudyFriends, ARequestOfALearnerWhoTakesNoInvitationsIsAcceptedIntoARoom) {
    app.signIn();
    db().run("UPDATE learners SET options = 0 WHERE nickname = 'Sora'");
    openManage();
    app.tap(buttonOf("Sora", "bt_Add"));
    app.waitUntilGone("Popup_UGUI_BuildingFriends");
    app.waitUntil([&] { return hasRoomWith("Sora"); }, "a room with Sora");
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
    EXPECT_FALSE(db().exists("SELECT 1 FROM room_reservations")) << "the request is answered";
}

TEST_F(StudyFriends, AFriendWhoTakesNoInvitationIsAskedToKeepARoomAndLeavesTheList) {
    app.signIn();
    db().run("UPDATE learners SET options = 0 WHERE nickname = 'Mateo'");
    openManage();
    app.tap(buttonOf("Mateo", "bt_Add"));
    app.tap("bt_Yes"); // Ask Mateo to keep a room
    app.waitUntil([&] { return app.server.count("RoomReserveReq") == 1; }, "the reservation");
    app.waitUntil([&] { return !app.showsText("Mateo"); }, "Mateo's row gone");
    EXPECT_EQ(app.waitForText("tmp_FriendsCount"), "3/5");
    EXPECT_FALSE(hasRoomWith("Mateo"));

    app.back();
    app.waitUntilGone("Popup_UGUI_BuildingFriends");
    Popup_BuildingFriendsManage::Create();
    app.waitFor("Popup_BuildingFriendsManage");
    EXPECT_EQ(app.waitForText("Popup_BuildingFriendsManage/tmp_Title"), "Everyday English");
    EXPECT_EQ(app.waitForText("Popup_BuildingFriendsManage/tmp_FriendsCount"), "3/5");
}

TEST_F(StudyFriends, TheInviteListOnItsOwnMakesTheRoomsTickedWithoutAToast) {
    app.signIn();
    Popup_BuildingFriendsInvite::Create();
    app.waitFor("Popup_BuildingFriendsInvite");
    EXPECT_EQ(app.waitForText("Popup_BuildingFriendsInvite/tmp_Count"), "3/5");
    app.tap(app.waitForFirst("Popup_BuildingFriendsInvite/tg_Toggle", "a friend"));
    EXPECT_EQ(app.waitForText("Popup_BuildingFriendsInvite/tmp_Count"), "4/5");
    app.screenshot("BuildingFriendsInvite");
    app.tap("Popup_BuildingFriendsInvite/bt_Ok");
    app.waitUntilGone("Popup_BuildingFriendsInvite");
    app.waitUntil([&] { return rooms() == 4; }, "the room made");
    app.step(0.5);
    EXPECT_FALSE(app.showsText(StringTable::GetString("add_friendroom")));
}

TEST_F(StudyFriends, TheFriendRoomSettingsLockReviewsForANewCardAndKeepContinuityForTheDevice) {
    signInAs(app, {.studied = 6});
    EXPECT_EQ(UtilPlayerPrefs::GetInt(UtilPlayerPrefs::Type::FriendRoomContinuity, 1), 1);
    app.tap("bt_SendCard");
    app.tap(app.waitFor("Popup_UGUI_BuildingFriends/bt_SendCard"));
    app.waitFor("Popup_ReadyLearning1");
    app.tap("bt_Setting");
    app.waitFor("Popup_FriendsSettings");
    app.screenshot("FriendRoomSettings");
    EXPECT_FALSE(app.waitForText("tmp_ReviewInfo").isEmpty());
    const bool isNewCard = !app.canTap("tg_Review1");
    if (!isNewCard) {
        // A course of which not every card is collected offers no second review.
        EXPECT_FALSE(app.canTap("tg_Review2"));
        app.tap("tg_Review1");
        EXPECT_EQ(app.waitForText("tmp_ReviewInfo"), "Listening ×1 + Sentence ×2");
    }
    EXPECT_TRUE(app.find("tg_Continuity")->property("on").toBool()) << "on until the learner turns it off";
    app.tap("tg_Continuity");
    EXPECT_EQ(UtilPlayerPrefs::GetInt(UtilPlayerPrefs::Type::FriendRoomContinuity, 1), 0);
    app.back();
    app.waitUntilGone("Popup_FriendsSettings");
    app.tap("bt_Setting");
    app.waitFor("Popup_FriendsSettings");
    EXPECT_FALSE(app.find("tg_Continuity")->property("on").toBool());
}

TEST_F(StudyFriends, AFriendRoomLessonPassesTheTurnToTheFriendAndShowsTheFriendItPassed) {
    signInAs(app, {.studied = 6});
    // The week's ranking is seeded as it is first opened; then Mateo, a friend, has just 1 this week.
    app.tap("bt_FloatingPlusButton");
    app.tap("bt_Ranking");
    app.waitFor("Popup_UGUI_Ranking");
    app.back();
    app.waitUntilGone("Popup_UGUI_Ranking");
    db().run("DELETE FROM ranking_scores");
    db().run(R"(INSERT INTO ranking_scores SELECT id, ?, (SELECT max(week) FROM ranking_weeks_seeded), 1, 0
                FROM learners WHERE nickname = 'Mateo')",
             RankingKind::LibraryFriendScore);

    const QByteArray room = startFirstRoomsLesson();
    playToResult(app);

    app.waitFor("Popup_NewRank", 30);
    EXPECT_EQ(app.waitForText("t_Nickname_Friend"), "Mateo");
    EXPECT_EQ(app.waitForText("Popup_NewRank/t_Score"), "1") << "it counts up from the friend's score";
    // Over the lesson's result neither portrait opens a profile; the friend's is tapped before it is knocked away.
    for (const char* side : {"TR_Profile_Friend", "TR_Profile_Me"}) {
        const QQuickItem* portrait = app.waitFor(QString("Popup_NewRank/%1/portrait").arg(side));
        app.tapAtCentreOf(portrait);
        app.step(0.8);
        EXPECT_FALSE(app.isShown("Popup_UGUI_MyInfo")) << side;
    }
    app.step(Popup_NewRank::Delay + 3.5);
    app.screenshot("NewRank");
    const int score = *db().value<int>(R"(SELECT s.value FROM ranking_scores s JOIN learners l ON l.id = s.learner_id
                                          WHERE l.guid = ? AND s.kind = ?)",
                                       MyAccount::UserGUID(), RankingKind::LibraryFriendScore);
    EXPECT_EQ(app.waitForText("Popup_NewRank/t_Score"), QLocale(QLocale::English).toString(score));
    EXPECT_EQ(app.waitForText("Popup_NewRank/t_Rank"), "No. 1 among your friends this week");
    app.tap("bt_FriendsRanking");
    app.waitFor("Popup_UGUI_FriendsRanking");
    EXPECT_TRUE(app.isShown("Popup_NewRank")) << "the popup stays under the ranking";
    // The portrait does nothing here and takes no touch: the tap lands on its row, which opens nothing either.
    const QQuickItem* ownPortrait = app.waitForFirst("Popup_UGUI_FriendsRanking/portrait", "the ranking's rows");
    app.tapAtCentreOf(ownPortrait);
    app.step(1);
    EXPECT_FALSE(app.isShown("Popup_UGUI_MyInfo")) << "no profile opens in the middle of a lesson";

    // The friend's turn now: the server waits on the friend, and the room leaves the rooms where it is the learner's.
    EXPECT_EQ(*db().value<int>("SELECT state FROM friend_rooms WHERE guid = ?", room), int(StudyState::AnsweringWait));
    std::shared_ptr<ThPacket::Room::FriendRoomListAck> list;
    Packet::Room::FriendRoomListReq(
        Answer<ThPacket::Room::FriendRoomListAck>::permanent([&](const auto& answer) { list = answer; }));
    app.waitUntil([&] { return list != nullptr; }, "the rooms");
    EXPECT_TRUE(std::ranges::none_of(*list->friendRoomList,
                                     [&](const RoomInfoPtr& shown) { return *shown->roomGUID == room; }));
}

// The friend deletes their account while the learner plays their room: the lesson is the learner's still, and only
// the card for the friend has nowhere to go.
TEST_F(StudyFriends, ALessonWhoseRoomWentWithTheFriendsAccountKeepsTheLearnersStudy) {
    signInAs(app, {.studied = 6});
    const QByteArray room = startFirstRoomsLesson();
    const auto exp = [&] { return *db().value<int>("SELECT exp FROM learners WHERE guid = ?", MyAccount::UserGUID()); };
    const int expBefore = exp();
    const QString friendName = *db().value<QString>(
        "SELECT nickname FROM learners WHERE id = (SELECT friend_id FROM friend_rooms WHERE guid = ?)", room);
    db().run("DELETE FROM learners WHERE id = (SELECT friend_id FROM friend_rooms WHERE guid = ?)", room);
    playToResult(app);

    app.waitFor("UIResult");
    EXPECT_GT(exp(), expBefore) << "the lesson counted";
    EXPECT_GT(MyAccount::Exp(), expBefore);
    app.waitUntil(
        [&] {
            if (app.isShown("Popup_NewRank"))
                app.back();
            return app.canTap("UIResult/bt_Continue");
        },
        "the result's way on");
    app.tap("UIResult/bt_Continue");
    app.waitFor("Popup_UGUI_SendCard");
    app.tap("bt_Send");
    // Home says so, not the next friend's lesson, which would read as if its room were the one gone.
    app.waitUntilGone("Popup_UGUI_SendCard");
    app.waitUntilTextShows("Your friend room with " + friendName + " is no longer there.");
    EXPECT_EQ(Engine::scenes().activeSceneName(), "Building");
    EXPECT_FALSE(app.isShown("Popup_ReadyLearning1"));
    app.screenshot("SendCard_RoomGone");
}

class Invitations : public StudyFriends {
protected:
    Invitations() { app.signIn(); }

    void openInvitations() {
        app.tap("bt_Friends");
        app.waitFor("Popup_UGUI_Friends");
        app.tap("bt_AddFriends");
        app.waitFor("Popup_UGUI_FriendsInvite");
    }

    QString code() { return *MyAccount::AccountData()->inviteCode; }
};

TEST_F(Invitations, EachTapHandsOverItsOwnLinkOnceAndAFailedLinkSaysSo) {
    db().run("INSERT INTO invitations SELECT l.id, me.id FROM learners l, learners me WHERE l.nickname = ? "
             "AND me.guid = ?",
             "Hana", MyAccount::UserGUID());
    openInvitations();
    EXPECT_EQ(app.waitForText("tmp_TotalCount"), "1 joined with your invitation");
    EXPECT_FALSE(app.isShown("bt_KakaoTalk")) << "outside Korea";
    app.screenshot("FriendsInvite");

    const auto clipboard = [] { return Device::Instance().record().clipboard; };
    app.tap("bt_SMS");
    app.waitUntilTextShows("The invitation is copied: paste it into a text message.");
    const QString first = clipboard();
    EXPECT_TRUE(first.contains(code())) << first.toStdString();
    EXPECT_TRUE(first.contains(DynamicLinksManager::Instance().shortLinkPrefix())) << first.toStdString();
    EXPECT_TRUE(first.contains(MyAccount::NickName()));

    // A link that fails ends its tap: the next tap's link is handed over once, the way that tap asked.
    Device::Instance().setClipboardText({});
    app.server.inject("services/links", {.status = 500});
    app.tap("bt_Line");
    app.waitUntilTextShows("The invitation link could not be made. Try again.");
    EXPECT_TRUE(clipboard().isEmpty()) << "nothing is handed over";
    app.tap("bt_SMS");
    app.waitUntil([&] { return !clipboard().isEmpty(); }, "the invitation");
    EXPECT_EQ(clipboard(), first);
    app.step(1);
    EXPECT_EQ(app.server.count("services/links"), 3);
    EXPECT_FALSE(app.showsText("The invitation is copied: paste it into your messenger."))
        << "the failed tap took no later link";
}

TEST_F(StudyFriends, AnotherLearnersGuestbookInvitesThemToStudyACourseTogether) {
    app.signIn();
    openStudyTogetherWith();
    app.screenshot("InviteStudy");
    EXPECT_FALSE(app.isShown("tmp_Notice"));
    EXPECT_TRUE(app.findAll("t_RoomCount").first()->property("text").toString().endsWith("/30"));
    app.tap(app.findAll("Popup_UGUI_InviteStudy/bt_Invite").first());
    app.waitUntil([&] { return hasRoomWith("Mateo"); }, "a room with Mateo");
    EXPECT_EQ(AnalyticsLog::eventsNamed("[[User]] Create Friend Room"),
              (QList<QVariantMap>{{{"Type", "InviteStudy_Popup"}}}))
        << "the screen that the room was opened from";
}

TEST_F(StudyFriends, TheCoursesToStudyTogetherOpenNothingOnceTheProfileHasBeenLeft) {
    app.signIn();
    JourneyFriends::openProfileOf(app, "Mateo");
    tapAndLeaveBeforeTheAnswer(app, "LearningTogetherContentsListReq", "bt_TogetherStudy", "Popup_UGUI_MyInfo");
    EXPECT_FALSE(app.isShown("Popup_UGUI_InviteStudy")) << "over the friends' list";
    EXPECT_TRUE(app.isShown("Popup_UGUI_Friends"));
}

// A room's request that failed goes again a little later, and the learner may start a room with another friend
// meanwhile: the first room's answer leaves the second kept while its own request is out, and a game killed then makes
// it at the next start.
TEST_F(StudyFriends, ARoomStartedWhileAnotherWaitsForItsAnswerIsMadeAtTheNextStartAfterAKill) {
    app.signIn();
    const int roomsBefore = MyAccount::ContentsInfo()->enableRoomCount;
    const int madeBefore = rooms();
    app.server.inject("/CreateRoomReq", {.refuses = true});
    openStudyTogetherWith("Mateo");
    app.tap(app.findAll("Popup_UGUI_InviteStudy/bt_Invite").first());
    app.waitUntil([&] { return app.server.count("/CreateRoomReq") == 1; }, "the room with Mateo refused once");
    // Mateo's room goes through when it is sent again; Yuki's never does.
    app.server.inject("/CreateRoomReq", {.times = TestServer::Always, .refuses = true});
    app.server.inject("/CreateRoomReq",
                      {.times = TestServer::Always, .requestId = app.server.requestIds("/CreateRoomReq").first()});
    openStudyTogetherWith("Yuki");
    app.tap(app.findAll("Popup_UGUI_InviteStudy/bt_Invite").first());
    app.waitUntil([&] { return MyAccount::ContentsInfo()->enableRoomCount == roomsBefore + 1; },
                  "the answer for Mateo's room");
    ASSERT_TRUE(hasRoomWith("Mateo"));
    ASSERT_FALSE(hasRoomWith("Yuki"));
    ASSERT_GE(app.server.count("/CreateRoomReq"), 3) << "Yuki's room asked for";
    app.quit();
    app.server.heal();

    app.signIn();
    app.waitUntil([&] { return hasRoomWith("Yuki"); }, "the room with Yuki");
    EXPECT_EQ(rooms(), madeBefore + 2) << "each made once";
}

struct KilledRoomCase {
    const char* name;
    TestServer::Fault fault;
    bool isMade; ///< By the server before the game was killed.

    friend void PrintTo(const KilledRoomCase& at, std::ostream* out) { *out << at.name; }
};

class KilledFriendRoom : public StudyFriends, public testing::WithParamInterface<KilledRoomCase> {};

// The game moves to the course of a room with a friend before it makes the room: a game killed before the server has
// answered for it makes it at the next start, or finds it made, and shows no box.
TEST_P(KilledFriendRoom, ARoomInAnotherCourseIsThereOnceAfterTheNextStart) {
    app.signIn();
    const ContentsType before = MyAccount::CurrentContentsType();
    openStudyTogetherWith();
    ContentsType course = before;
    const auto roomsWithMateo = [&] {
        return *db().value<int>(R"(SELECT count(*) FROM friend_rooms r JOIN learners me ON me.id = r.learner_id
                                   JOIN learners f ON f.id = r.friend_id
                                   WHERE me.guid = ? AND f.nickname = 'Mateo' AND r.course = ?)",
                                MyAccount::UserGUID(), course);
    };
    // Up to the kill, which comes while the server still holds the answer back, or refuses the request.
    const auto inviteAndKill = [&] {
        app.tap(app.findAll("Popup_UGUI_InviteStudy/bt_Invite").last());
        app.waitUntil([&] { return app.server.count("/CreateRoomReq") > 0; }, "the room asked for at home");
        course = MyAccount::CurrentContentsType();
        ASSERT_NE(course, before) << "the room is in another course";
        if (GetParam().isMade)
            app.waitUntil([&] { return roomsWithMateo() == 1; }, "the room made, its answer held back");
        else
            EXPECT_EQ(roomsWithMateo(), 0);
        app.quit();
    };
    if (GetParam().isMade) {
        app.whileHeld("/CreateRoomReq", inviteAndKill, JourneyDriver::Held::Answer);
    } else {
        app.server.inject("/CreateRoomReq", GetParam().fault);
        inviteAndKill();
        app.server.heal();
    }

    const int askedBefore = app.server.count("/CreateRoomReq");
    app.signIn();
    EXPECT_EQ(MyAccount::CurrentContentsType(), course);
    app.waitUntil([&] { return app.server.count("/CreateRoomReq") > askedBefore && roomsWithMateo() == 1; },
                  "the room with Mateo");
    app.step(2);
    app.screenshot(QString("FriendRoomAfterARestart_%1").arg(GetParam().name));
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
    EXPECT_EQ(roomsWithMateo(), 1);
    const int asked = app.server.count("/CreateRoomReq");
    app.quit();
    app.signIn();
    app.step(2);
    EXPECT_EQ(app.server.count("/CreateRoomReq"), asked) << "asked for once";
    EXPECT_EQ(roomsWithMateo(), 1);
}

const KilledRoomCase KilledRoomCases[] = {
    {"NeverMade", {.times = TestServer::Always, .refuses = true}, false},
    {"MadeAnswerLost", {}, true},
};

INSTANTIATE_TEST_SUITE_P(StudyFriends, KilledFriendRoom, testing::ValuesIn(KilledRoomCases),
                         testing::PrintToStringParamName());

} // namespace

namespace {

class SocialFaults : public StudyFriends {
protected:
    SocialFaults() { app.signIn(); }

    QStringList shownScores() {
        QStringList texts;
        for (QQuickItem* item : app.findAll("sc_Ranking/t_Score"))
            texts.append(item->property("text").toString());
        return texts;
    }

    /// Opens the rooms' list with three rooms whose turn is the learner's, and 100 keys to buy turns with. Gives their
    /// friends, in the list's order.
    QStringList listThreeRoomsToBuy() {
        db().run("UPDATE friend_rooms SET state = ?, friend_done_at = NULL", StudyState::Answering);
        app.setGoldKeysOnServer(100);
        app.quit();
        app.signIn();
        app.tap("bt_SendCard");
        app.waitFor("Popup_UGUI_BuildingFriends");
        app.waitUntil([&] { return app.findAll("bt_DirectTurn").size() == 3; }, "three rooms");
        return db().column<QString>(R"(SELECT f.nickname FROM friend_rooms r JOIN learners me ON me.id = r.learner_id
                                       JOIN learners f ON f.id = r.friend_id WHERE me.guid = ? ORDER BY r.rowid)",
                                    MyAccount::UserGUID());
    }

    void deleteAccountOf(const QString& nickname) { db().run("DELETE FROM learners WHERE nickname = ?", nickname); }

    void buyTurnOf(const QString& nickname) {
        app.tap(buttonOf(nickname, "bt_DirectTurn"));
        app.tap("bt_Yes");
    }

    /// The turns of every room listed, through the second choice of any room's box.
    void buyAllTurns() {
        app.tap(app.findAll("bt_DirectTurn").first());
        app.tap("bt_No");
        app.tap("bt_Yes");
    }

    /// The week's best score of a kind, as the ranking prints it. The contest's tab shows the contest's own scores.
    QString bestScore(RankingKind kind) {
        return QLocale(QLocale::English)
            .toString(kind == RankingKind::QuizQuiz
                          ? *db().value<int>("SELECT max(score) FROM contest_scores WHERE week = "
                                             "(SELECT max(week) FROM contest_scores)")
                          : *db().value<int>("SELECT max(value) FROM ranking_scores WHERE kind = ?", kind));
    }
};

TEST_F(SocialFaults, ARankingAnswerGoesToTheTabThatAskedForIt) {
    app.tap("bt_FloatingPlusButton");
    app.tap("bt_Ranking");
    app.waitFor("Popup_UGUI_Ranking");
    app.waitUntil([&] { return !shownScores().isEmpty(); }, "the first tab");
    // The third tab is chosen before the second tab's answer is back (the spinner holds touches, not the code).
    app.server.inject("RankingReq", {.delayMs = 300});
    Popup_UGUI_Ranking::Instance()->OnClickTab(1);
    Popup_UGUI_Ranking::Instance()->OnClickTab(2);
    app.waitUntil([&] { return app.server.count("RankingReq") == 3; }, "both tabs asked");
    app.waitUntil([&] { return !shownScores().isEmpty(); }, "the third tab");
    app.step(1);
    EXPECT_EQ(shownScores().first(), bestScore(RankingKind::QuizQuiz));
    app.tap("tg_Tab1");
    app.waitUntil([&] { return !shownScores().isEmpty(); }, "the second tab");
    EXPECT_EQ(shownScores().first(), bestScore(RankingKind::ProficiencyTest));
    EXPECT_EQ(app.server.count("RankingReq"), 3) << "the second tab kept the answer it asked for";
}

TEST_F(SocialFaults, FriendsPagedToTheirEndAreStillManaged) {
    app.tap("bt_Friends");
    app.waitFor("Popup_UGUI_Friends");
    app.waitUntil([&] { return app.server.count("MyFriendReq") == 1; }, "the first page");
    Popup_UGUI_Friends::Instance()->OnScrolledToEnd();
    app.waitUntil([&] { return app.server.count("MyFriendReq") == 2; }, "the page past the end");
    app.step(0.5);
    app.tap("bt_Manage");
    app.waitFor("Popup_UGUI_FriendsManage");
    EXPECT_EQ(app.waitForText("Popup_UGUI_FriendsManage/t_MyFriendCount"), "3/50");
}

/// The rooms of two courses wait on the learner; the study tab shows the current course's alone.
TEST_F(SocialFaults, CompletingAllRoomsOfTheChosenCoursesLeavesTheOtherCoursesRoomsAtHome) {
    db().run("UPDATE friend_rooms SET state = ?, friend_done_at = NULL", StudyState::Answering);
    const QByteArray other = *db().value<QByteArray>("SELECT guid FROM friend_rooms ORDER BY rowid LIMIT 1");
    db().run("UPDATE friend_rooms SET course = ? WHERE guid = ?", ContentsType::TravelWords, other);
    app.setGoldKeysOnServer(100);
    app.quit();
    app.signIn();
    ASSERT_TRUE(BuildingManager::Instance().ExistFriendGUID(other));
    app.tap("bt_SendCard");
    app.waitFor("Popup_UGUI_BuildingFriends");
    app.waitUntil([&] { return app.findAll("bt_DirectTurn").size() == 2; }, "the current course's two rooms");
    buyAllTurns();
    app.waitUntilGone("Popup_UGUI_BuildingFriends");
    EXPECT_TRUE(BuildingManager::Instance().ExistFriendGUID(other)) << "the other course's room stays at home";
    EXPECT_EQ(*db().value<int>("SELECT state FROM friend_rooms WHERE guid = ?", other), int(StudyState::Answering));
}

/// Keys spent on another phone leave too few for the server: the learner is told so, the purse shows the server's
/// count, the room stays, and the game goes on.
TEST_F(SocialFaults, ATurnCompletedWithKeysSpentElsewhereSaysSoAndShowsTheServersBalance) {
    const QStringList friends = listThreeRoomsToBuy();
    struct Case {
        std::function<void()> buy;
        const char* asked;
    };
    for (const auto& [buy, asked] : {Case{[&] { buyTurnOf(friends.first()); }, "/FriendRoomDirectReturnReq"},
                                     Case{[&] { buyAllTurns(); }, "/FriendRoomDirectReturnAllReq"}}) {
        SCOPED_TRACE(asked);
        app.setGoldKeysOnServer(2); // spent elsewhere
        MyAccount::SetGoldKey(100);
        buy();
        app.expectToldTooFewKeys(2);
        EXPECT_EQ(app.server.count(asked), 1) << "the server's refusal, not the game's own check";
        app.screenshot("FriendRoomTurnRefused");
        app.tap("bt_No");
        EXPECT_EQ(app.findAll("bt_DirectTurn").size(), 3) << "every room stays";
    }
    EXPECT_EQ(*db().value<int>("SELECT count(*) FROM friend_rooms WHERE state = ?", StudyState::Answering), 3);
}

/// The box's second button buys every turn; its close, the back key and a tap beside it only close it.
TEST_F(SocialFaults, EachWayOutOfTheBoxThatBuysATurnClosesItWithNoOfferOfAllTurns) {
    listThreeRoomsToBuy();
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"close button", [&] { app.tap("Popup_UGUI_MessageBox/bt_Close"); }},
        {"back key", [&] { app.back(); }},
        {"tap beside", [&] { app.tapAt({540, 100}); }}};
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        app.tap(app.findAll("bt_DirectTurn").first());
        app.waitFor("Popup_UGUI_MessageBox");
        leave();
        app.step(1);
        EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox")) << "no box offers the turns of every room";
        EXPECT_TRUE(app.isShown("Popup_UGUI_BuildingFriends"));
        EXPECT_EQ(app.findAll("bt_DirectTurn").size(), 3);
        if (app.isShown("Popup_UGUI_MessageBox"))
            app.back();
    }
    EXPECT_EQ(app.goldKeysOnServer(), 100);
    EXPECT_EQ(app.server.count("/FriendRoomDirectReturnReq") + app.server.count("/FriendRoomDirectReturnAllReq"), 0);
}

TEST_F(SocialFaults, TheRoomCounterAndToastFollowTheRoomsTheServerMade) {
    app.tap("bt_Invite");
    app.waitFor("Popup_UGUI_BuildingFriends");
    EXPECT_EQ(app.waitForText("tmp_Count"), "3/5");
    app.waitUntil([&] { return app.findAll("tg_Toggle").size() >= 2; }, "two to tick");
    // The first of the two will not take a room.
    app.server.inject("CreateRoomReq", {.status = 500});
    app.tap(app.findAll("tg_Toggle").at(0));
    app.tap(app.findAll("tg_Toggle").at(1));
    EXPECT_EQ(app.waitForText("tmp_Count"), "5/5");
    app.tap("bt_Ok");
    app.waitUntilGone("Popup_UGUI_BuildingFriends");
    app.waitUntil([&] { return rooms() == 4; }, "one room made");
    app.waitUntil([&] { return app.waitForText("t_StudyFriendsCount") == "4/5"; }, "the counter");
    app.step(1);
    EXPECT_EQ(app.waitForText("t_StudyFriendsCount"), "4/5") << "the refused room is not counted";
}

} // namespace

namespace {

TEST_F(SocialFaults, TheStudyTabShowsTheRoomsOfTheCoursesChosenInItsFilter) {
    db().run("UPDATE friend_rooms SET state = ?, friend_done_at = NULL", StudyState::Answering);
    const QByteArray other = *db().value<QByteArray>("SELECT guid FROM friend_rooms ORDER BY rowid LIMIT 1");
    db().run("UPDATE friend_rooms SET course = ? WHERE guid = ?", ContentsType::TravelWords, other);
    app.quit();
    app.signIn();
    app.tap("bt_SendCard");
    app.waitFor("Popup_UGUI_BuildingFriends");
    app.waitUntil([&] { return app.findAll("bt_DirectTurn").size() == 2; }, "the current course's rooms");
    EXPECT_EQ(app.waitForText("tmp_CourseName"), "Courses: Everyday English");

    app.tap("bt_SelectCourse");
    app.waitFor("Popup_UGUI_StudyFriendsFilter");
    EXPECT_TRUE(app.find("tg_Course0")->property("on").toBool());
    EXPECT_FALSE(app.find("tg_Course1")->property("on").toBool());
    EXPECT_FALSE(app.find("tg_All")->property("on").toBool());
    app.tap("tg_Course1");
    EXPECT_TRUE(app.find("tg_All")->property("on").toBool()) << "every course is chosen";
    app.screenshot("StudyFriendsFilter");
    app.tap("tg_All");
    app.tap("bt_Select");
    app.waitUntilTextShows("Choose at least one course.");
    app.tap("tg_Course1");
    app.tap("bt_Select");
    app.waitUntilGone("Popup_UGUI_StudyFriendsFilter");
    app.waitUntil([&] { return app.findAll("bt_DirectTurn").size() == 1; }, "the other course's room alone");
    EXPECT_EQ(app.waitForText("tmp_CourseName"), "Courses: Words for Travel");
}

} // namespace

namespace {

TEST_F(SocialFaults, UnlockingTheCourseFromTheInviteTabUnlocksItAtHomeAndOnTheServer) {
    app.tap("tg_Lock");
    app.tap("bt_Yes");
    app.waitUntil([&] { return db().exists("SELECT 1 FROM locked_courses"); }, "the course locked");
    app.tap("bt_Invite");
    app.waitFor("Popup_UGUI_BuildingFriends/go_Lock");
    EXPECT_FALSE(app.canTap("Popup_UGUI_BuildingFriends/tg_Toggle")) << "the lock covers the list";
    app.screenshot("FriendRoomsLocked");
    app.tap("bt_Lock");
    app.tap("bt_Yes");
    app.waitUntilGone("Popup_UGUI_BuildingFriends/go_Lock");
    app.waitUntil([&] { return !db().exists("SELECT 1 FROM locked_courses"); }, "the course unlocked on the server");
    EXPECT_EQ(app.find("tg_Lock")->property("glyph").toString(), "lock_open") << "home shows it unlocked";
}

} // namespace

namespace {

class TurnPushes : public SocialFaults {
protected:
    /// The push that tells the learner that it is their turn in a friend room, tapped while the game runs.
    void sendTurnPush(ContentsType course, const QByteArray& room) {
        const QString params = QString(R"({"type": "%1", "roomGUID": "%2"})").arg(enumName(course), room.toHex());
        ASSERT_TRUE(RunningGame::send(app.dataFolder(),
                                      "lumora://push?message=Turn&params=" + QUrl::toPercentEncoding(params)));
    }

    /// A room of the other course where it is the learner's turn: the server makes that course's rooms as the
    /// learner first studies it, and the learner then goes back to their own.
    QByteArray roomInTravelWords() {
        const QByteArray learner = MyAccount::UserGUID();
        for (const ContentsType course : {ContentsType::TravelWords, ContentsType::EverydayLife}) {
            app.quit();
            db().run("UPDATE learners SET course = ? WHERE guid = ?", course, learner);
            app.signIn();
        }
        return *db().value<QByteArray>(R"(SELECT r.guid FROM friend_rooms r JOIN learners l ON l.id = r.learner_id
                                           WHERE l.guid = ? AND r.course = ? AND r.state = ? ORDER BY r.rowid LIMIT 1)",
                                       learner, ContentsType::TravelWords, StudyState::Answering);
    }

    /// Whether the game has reported, as a fault, that it met a room in this study state.
    bool loggedStudyState(const char* state) {
        return std::ranges::any_of(app.server.received<ThPacket::Log::ClientLogNtf>(), [&](const auto& log) {
            return log.message->contains(QString("MyStudyState is ") + state);
        });
    }
};

TEST_F(TurnPushes, AYourTurnPushForARoomOfTheOtherCourseOpensThatRoomInItsCourse) {
    const QByteArray room = roomInTravelWords();
    ASSERT_EQ(MyAccount::CurrentContentsType(), ContentsType::EverydayLife);
    // The list of rooms, which opens under the room's lesson, is the slower of the two answers. The game's clock waits
    // for both as for any call on its way, and keeps to real time meanwhile, so that the wait's limit is in seconds.
    app.server.inject("FriendRoomListReq", {.times = 3, .delayMs = 800});
    app.inRealTime([&] {
        sendTurnPush(ContentsType::TravelWords, room);
        app.waitFor("Popup_ReadyLearning1", 20);
        EXPECT_EQ(MyAccount::CurrentContentsType(), ContentsType::TravelWords);
        EXPECT_EQ(*BuildingInfo::Instance().LastEnterFriendRoomInfo->roomGUID, room);
        app.screenshot("TurnPush_OtherCoursesRoom");
        app.waitFor("Popup_UGUI_BuildingFriends");
    });
    passTheReadyPopupsPreview(app);
    app.tap("Popup_ReadyLearning1/bt_Start");
    answerStep(app);
    const auto answer = app.server.last<ThPacket::Answering::MidCheckingReq>();
    EXPECT_EQ(*answer.contentsType, ContentsType::TravelWords);
    EXPECT_EQ(*answer.roomGUID, room) << "the turn is taken in the room of the push";
}

// Whether home still lists the room or has never heard of it, the learner is told, and stays where they were; the
// closed room, which was the only one where it was the learner's turn, leaves home.
TEST_F(TurnPushes, AYourTurnPushForARoomThatHasGoneSaysSo) {
    const QByteArray closed = *db().value<QByteArray>("SELECT guid FROM friend_rooms ORDER BY rowid LIMIT 1");
    db().run("UPDATE friend_rooms SET state = ?, friend_done_at = NULL", StudyState::AnsweringWait);
    db().run("UPDATE friend_rooms SET state = ? WHERE guid = ?", StudyState::Answering, closed);
    app.quit();
    app.signIn();
    ASSERT_TRUE(BuildingManager::Instance().ExistFriendGUID(closed));
    ASSERT_EQ(*MyAccount::ContentsInfo()->enableRoomCount, 1);
    db().run("DELETE FROM friend_rooms WHERE guid = ?", closed);
    const std::pair<QByteArray, const char*> cases[]{
        {closed, "Closed"}, {closed, "ClosedAgain"}, {ObjectIdUtil::generate(), "Unknown"}};
    for (const auto& [room, name] : cases) {
        SCOPED_TRACE(name);
        sendTurnPush(ContentsType::EverydayLife, room);
        app.waitUntilTextShows("This friend room is no longer there.");
        app.screenshot(QString("TurnPush_RoomGone_") + name);
        EXPECT_FALSE(app.showsText("There is no study friend here yet."));
        app.waitUntilGone("Popup_ToastMessage", 10);
        EXPECT_FALSE(app.isShown("Popup_ReadyLearning1"));
        EXPECT_FALSE(app.isShown("Popup_UGUI_BuildingFriends"));
        EXPECT_EQ(MyAccount::CurrentContentsType(), ContentsType::EverydayLife);
        EXPECT_FALSE(BuildingManager::Instance().ExistFriendGUID(closed)) << "home no longer lists the room";
        EXPECT_EQ(*MyAccount::ContentsInfo()->enableRoomCount, 0);
        app.backToHome();
    }
    EXPECT_FALSE(loggedStudyState("None")) << "a closed room is no fault of the game's";
}

// Home lists a room only while it is the learner's turn there, and hears of a turn that has come only at its next
// look for changed rooms; the push for that turn opens the room all the same, and home lists it from then on. The
// lesson opens too when the list of rooms, asked for after the room, comes back without it.
TEST_F(TurnPushes, APushForATurnThatCameAfterHomeLoadedOpensTheRoom) {
    db().run("UPDATE friend_rooms SET state = ?, friend_done_at = NULL", StudyState::AnsweringWait);
    app.quit();
    app.signIn();
    const QList<QByteArray> rooms = db().column<QByteArray>("SELECT guid FROM friend_rooms ORDER BY rowid LIMIT 2");
    ASSERT_EQ(rooms.size(), 2);
    for (const auto& [room, isListEmpty] : {std::pair{rooms[0], false}, {rooms[1], true}}) {
        SCOPED_TRACE(isListEmpty ? "the list comes back empty" : "the list shows the room");
        ASSERT_FALSE(BuildingManager::Instance().ExistFriendGUID(room));
        const int roomsBefore = *MyAccount::ContentsInfo()->enableRoomCount;
        // The friend has played: it is the learner's turn, of which home has not heard.
        db().run("UPDATE friend_rooms SET state = ? WHERE guid = ?", StudyState::Answering, room);
        if (isListEmpty)
            app.server.answer<ThPacket::Room::FriendRoomListReq>({});
        sendTurnPush(ContentsType::EverydayLife, room);
        app.waitFor("Popup_ReadyLearning1", 20);
        EXPECT_FALSE(app.showsText("This friend room is no longer there."));
        EXPECT_FALSE(app.showsText("There is no study friend here yet.")) << "the lesson is what opens";
        EXPECT_EQ(*BuildingInfo::Instance().LastEnterFriendRoomInfo->roomGUID, room);
        // Each answer with the list of rooms is the list that home keeps.
        if (!isListEmpty) {
            EXPECT_TRUE(BuildingManager::Instance().ExistFriendGUID(room)) << "home lists the room now";
            EXPECT_EQ(*MyAccount::ContentsInfo()->enableRoomCount, roomsBefore + 1);
            EXPECT_TRUE(app.isShown("Popup_UGUI_BuildingFriends")) << "the list of rooms lies under the lesson";
            app.screenshot("TurnPush_TurnJustCame");
        }
        app.server.heal();
        app.backToHome();
    }
}

// A room that the friend closed after the list of rooms was shown says so when it is tapped, and leaves the list
// and home.
TEST_F(SocialFaults, ARoomClosedWhileTheListShowsSaysSoWhenTappedAndLeaves) {
    db().run("UPDATE friend_rooms SET state = ?, friend_done_at = NULL", StudyState::Answering);
    app.quit();
    app.signIn();
    app.tap("bt_SendCard");
    app.waitFor("Popup_UGUI_BuildingFriends");
    app.waitUntil([&] { return app.findAll("Popup_UGUI_BuildingFriends/bt_SendCard").size() == 3; }, "three rooms");
    const auto [closed, friendName] = *db().row<QByteArray, QString>(
        "SELECT r.guid, f.nickname FROM friend_rooms r JOIN learners f ON f.id = r.friend_id ORDER BY r.rowid LIMIT 1");
    db().run("DELETE FROM friend_rooms WHERE guid = ?", closed);
    app.tap(buttonOf(friendName, "bt_SendCard"));
    app.waitUntilTextShows("This friend room is no longer there.");
    app.screenshot("FriendRooms_RoomGone");
    app.waitUntil([&] { return app.findAll("Popup_UGUI_BuildingFriends/bt_SendCard").size() == 2; }, "two rooms");
    EXPECT_FALSE(app.isShown("Popup_ReadyLearning1"));
    EXPECT_FALSE(BuildingManager::Instance().ExistFriendGUID(closed));
}

// The friends of the rooms listed delete their accounts before the learner buys the turns there: no key is spent, and
// the game says that the rooms have gone, not that a card is on its way.
TEST_F(SocialFaults, BuyingTheTurnsOfRoomsGoneWithTheFriendsAccountsSaysTheyAreGone) {
    const QStringList friends = listThreeRoomsToBuy();

    deleteAccountOf(friends.first());
    buyTurnOf(friends.first());
    app.waitUntilTextShows("This friend room is no longer there.");
    app.screenshot("FriendRooms_PaidTurnRoomGone");
    EXPECT_FALSE(app.showsText("Your card is on its way to your friend."));
    app.waitUntil([&] { return app.findAll("bt_DirectTurn").size() == 2; }, "the room gone from the list");
    EXPECT_EQ(MyAccount::GoldKey(), 100);

    for (const QString& nickname : friends.mid(1))
        deleteAccountOf(nickname);
    buyAllTurns();
    app.waitUntilTextShows("These friend rooms are no longer there.");
    EXPECT_FALSE(app.showsText("Your card is on its way to your friend."));
    app.waitUntilGone("Popup_UGUI_BuildingFriends");
    EXPECT_EQ(MyAccount::GoldKey(), 100);
    EXPECT_EQ(rooms(), 0);
}

// The turn bought was done meanwhile on another phone, which sent its card: the room is there still, and so is the
// card on its way. Of the rooms whose turns are all bought, one has gone: the other's card is on its way.
TEST_F(SocialFaults, BuyingATurnDoneMeanwhileOrTurnsOfRoomsOfWhichOneWentSaysTheCardIsOnItsWay) {
    const QStringList friends = listThreeRoomsToBuy();

    db().run(R"(UPDATE friend_rooms SET state = ? WHERE friend_id = (SELECT id FROM learners WHERE nickname = ?))",
             StudyState::AnsweringWait, friends.first());
    buyTurnOf(friends.first());
    app.waitUntilTextShows("Your card is on its way to your friend.");
    EXPECT_FALSE(app.showsText("This friend room is no longer there."));
    EXPECT_EQ(MyAccount::GoldKey(), 100) << "nothing to pay for";
    app.waitUntil([&] { return app.findAll("bt_DirectTurn").size() == 2; }, "the turn gone from the list");
    app.step(Popup_ToastMessage::ShowTime + 1);

    deleteAccountOf(friends.last());
    buyAllTurns();
    app.waitUntilTextShows("Your card is on its way to your friend.");
    EXPECT_FALSE(app.showsText("These friend rooms are no longer there."));
    app.waitUntilGone("Popup_UGUI_BuildingFriends");
    EXPECT_EQ(MyAccount::GoldKey(), 100 - CommonConfigTable::GetNeedGoldKey(GoldKeyUseType::FriendRoomDirectReturn))
        << "one turn bought";
}

} // namespace

namespace {

/// A list that home opens from the server's answer, whose first try the server refuses: the failure lifts the touch
/// block, so that the learner may go on while the request is sent again.
struct LateList {
    const char* name;
    QStringList taps;
    const char* refused;
    const char* opening; ///< The request whose answer opens the list.
    const char* popup;
    /// Where the learner goes meanwhile, and a button there that must stay free.
    QStringList goOn = {"bt_Start"};
    const char* there = "Popup_ReadyLearning1/bt_Start";

    friend void PrintTo(const LateList& list, std::ostream* out) { *out << list.name; }
};

const LateList FriendsList{"Friends", {"bt_Friends"}, "FriendAcceptListReq", "MyFriendReq", "Popup_UGUI_Friends"};
// A learner in no group: the list of groups to join opens on the groups recommended.
const LateList GroupList{"Group", {"bt_Group"}, "StudyGroupJoinStateReq", "RecommendStudyGroupReq", "Popup_UGUI_Group"};

class LateAnswers : public SocialFaults {
protected:
    /// Asks for the list, does `meanwhile` once the failure shows, and waits while the answer to the request sent
    /// again comes and opens the list, if anything does.
    void askWhileTheServerRefusesOnce(const LateList& list, const std::function<void()>& meanwhile) {
        askWhileTheServerRefusesOnce(
            list.refused, list.opening,
            [&] {
                for (const QString& tap : list.taps)
                    app.tap(tap);
            },
            meanwhile);
    }

    void askWhileTheServerRefusesOnce(const QString& refused, const QString& opening, const std::function<void()>& ask,
                                      const std::function<void()>& meanwhile) {
        app.server.inject(refused, {.refuses = true});
        const int asked = app.server.count(opening) + (refused == opening ? 2 : 1);
        ask();
        app.waitFor("Popup_ToastMessage");
        meanwhile();
        app.waitUntil([&] { return app.server.count(opening) == asked; }, "the list asked for again", 15);
        app.step(2);
    }

    /// The name of the tab that home's bar shows chosen.
    QString chosenTab() {
        return QMetaEnum::fromType<BuildingBottomUIController::Tab>().valueToKey(
            BuildingManager::Instance().bottomBar()->property("tab").toInt());
    }

    void goOn(const LateList& list) {
        for (const QString& tap : list.goOn)
            app.tap(tap);
        app.waitFor(list.there);
    }
};

class LateLists : public LateAnswers, public testing::WithParamInterface<LateList> {};

TEST_P(LateLists, ComingAfterTheLearnerWentOnOpensNothingOverWhereTheyAre) {
    const LateList& list = GetParam();
    askWhileTheServerRefusesOnce(list, [&] { goOn(list); });
    app.screenshot(QString("LateList%1").arg(list.name));
    EXPECT_FALSE(app.isShown(list.popup)) << "over where the learner went";
    EXPECT_TRUE(app.canTap(list.there)) << app.hindrance(list.there);
}

TEST_P(LateLists, ComingWhileTheLearnerWaitsOpensTheList) {
    askWhileTheServerRefusesOnce(GetParam(), [] {});
    EXPECT_TRUE(app.isShown(GetParam().popup));
}

// What the late answer brings is kept though its list opens nowhere: home's friends tab counts a new request, and is
// no longer the tab chosen.
TEST_F(LateAnswers, AFriendsListThatComesTooLateStillBringsTheCountOfRequests) {
    db().run(R"(INSERT INTO friend_requests SELECT l.id, me.id, 0 FROM learners me, learners l
                WHERE me.guid = ? AND l.nickname = 'Minjun')",
             MyAccount::UserGUID());
    const int requests = *MyAccount::ContentsInfo()->friendRequestCount;
    askWhileTheServerRefusesOnce(FriendsList, [&] { goOn(FriendsList); });
    EXPECT_FALSE(app.isShown("Popup_UGUI_Friends"));
    EXPECT_EQ(*MyAccount::ContentsInfo()->friendRequestCount, requests + 1);
    EXPECT_EQ(chosenTab(), QString("Home")) << "the bar names no list that is not there";
}

// The friends tab tapped again after a look at the cards, just as the first try is sent again: that answer comes
// first and opens nowhere, for the learner went on, and the second opens the list. The bar stays on the friends.
TEST_F(LateAnswers, TheFriendsTabTappedAgainAfterTheCardsEndsOnTheFriendsList) {
    app.server.inject("FriendAcceptListReq", {.refuses = true});
    const int answered = app.server.count("MyFriendReq") + 2;
    app.tap("bt_Friends");
    app.waitFor("Popup_ToastMessage");
    const int sent = app.server.count("FriendAcceptListReq");
    app.tap("bt_Cards");
    app.waitFor("sc_AllCards");
    app.waitUntilGone("Popup_ToastMessage");
    // The first try's answer is on its way as the learner taps, and comes before that of the second; the server
    // takes its newest fault first.
    app.server.inject("FriendAcceptListReq", {.delayMs = 1500});
    app.server.inject("FriendAcceptListReq", {.delayMs = 300});
    // Both answers come in real time, which the game's clock keeps to meanwhile.
    app.inRealTime([&] {
        {
            const QScopedValueRollback noBackgroundWaits(app.waitsForBackgroundWork, false);
            app.waitUntil([&] { return app.server.count("FriendAcceptListReq") == sent + 1; },
                          "the first try sent again", 15);
            app.tap("bt_Friends");
        }
        app.waitUntil([&] { return app.server.count("MyFriendReq") == answered; }, "both lists answered", 15);
    });
    app.step(2);
    app.screenshot("LateListFriendsTappedAgain");
    EXPECT_TRUE(app.isShown("Popup_UGUI_Friends"));
    EXPECT_EQ(chosenTab(), QString("Friends")) << "the bar names the list that is open";
}

// Home's group tab, whose list came too late, is no longer the tab chosen either.
TEST_F(LateAnswers, AGroupListThatComesTooLateLeavesTheGroupTab) {
    askWhileTheServerRefusesOnce(GroupList, [&] { goOn(GroupList); });
    EXPECT_FALSE(app.isShown("Popup_UGUI_Group"));
    EXPECT_EQ(chosenTab(), QString("Home")) << "the bar names no list that is not there";
}

INSTANTIATE_TEST_SUITE_P(
    SocialFaults, LateLists,
    testing::Values(
        FriendsList, GroupList,
        LateList{"Ranking", {"bt_FloatingPlusButton", "bt_Ranking"}, "RankingReq", "RankingReq", "Popup_UGUI_Ranking"},
        LateList{"FriendRoomInvite",
                 {"bt_Invite"},
                 "StudyFriendInviteInfoReq",
                 "StudyFriendInviteInfoReq",
                 "Popup_UGUI_BuildingFriends"},
        LateList{"Board", {"bt_FloatingPlusButton", "bt_Board"}, "BoardListReq", "BoardListReq", "Popup_UGUI_Board"},
        LateList{"MailBox", {"bt_FloatingPlusButton", "bt_Mail"}, "MailListReq", "MailListReq", "Popup_UGUI_MailBox"},
        // The next card's ready screen, while the learner looks at their friends.
        LateList{"NextCard",
                 {"bt_Start"},
                 "ClassRoomInfoReq",
                 "ClassRoomInfoReq",
                 "Popup_ReadyLearning1",
                 {"bt_Friends"},
                 "Popup_UGUI_Friends/bt_Manage"}),
    [](const auto& list) { return std::string(list.param.name); });

// The board of the learner's own posts, from a link: it opens for a learner who waits, and nowhere once they went on.
TEST_F(LateAnswers, TheBoardOfMyPostsFromALinkOpensOnlyForALearnerWhoWaits) {
    for (const bool goesOn : {false, true}) {
        askWhileTheServerRefusesOnce(
            "MyPostListReq", "MyPostListReq",
            [] { LandingActionManager::Instance().OpenBoard(Popup_UGUI_Board::MyPosts); },
            [&] {
                if (goesOn)
                    goOn(FriendsList);
            });
        EXPECT_EQ(app.isShown("Popup_UGUI_Board"), !goesOn) << (goesOn ? "over where they went" : "while they wait");
        if (!goesOn) {
            app.back();
            app.waitUntilGone("Popup_UGUI_Board");
        }
    }
}

/// A list asked for while a screen stands in front that goes by itself as the failure shows: the loading screen, the
/// page of the tab left, a guide's talk. A tap meanwhile is no going on, and the list opens over what is left.
struct AfterAScreenGone {
    const char* name;
    std::function<void(JourneyDriver&)> ask;
    const char* refused;
    const char* opening;
    const char* popup;

    friend void PrintTo(const AfterAScreenGone& row, std::ostream* out) { *out << row.name; }
};

class ListsAfterAScreenGone : public LateAnswers, public testing::WithParamInterface<AfterAScreenGone> {};

TEST_P(ListsAfterAScreenGone, OpenForALearnerWhoTappedWhileWaiting) {
    const AfterAScreenGone& row = GetParam();
    askWhileTheServerRefusesOnce(
        row.refused, row.opening, [&] { row.ask(app); },
        [&] {
            app.step(2);             // what stood in front goes
            app.tapAt({1065, 1000}); // the wall beside the rooms
        });
    app.screenshot(QString("LateListAfter%1").arg(row.name));
    EXPECT_TRUE(app.isShown(row.popup));
}

void startGuide(JourneyDriver& app, GuidePlayMaker::GuideType guide) {
    app.closeAttendance();
    GuidePlayMaker::Init(guide);
    app.waitUntil(
        [] {
            const auto* talk = Popup_UGUI_TutorialTemplate::Instance();
            return talk && talk->isActive() && talk->property("tapsAccepted").toBool();
        },
        "Nilo's line");
    app.tap("bt_Next");
}

INSTANTIATE_TEST_SUITE_P(
    SocialFaults, ListsAfterAScreenGone,
    testing::Values(AfterAScreenGone{"GroupTab",
                                     [](JourneyDriver& app) {
                                         app.tap("bt_Group");
                                         app.waitFor("Popup_UGUI_Group");
                                         app.tap("bt_Friends");
                                     },
                                     "FriendAcceptListReq", "MyFriendReq", "Popup_UGUI_Friends"},
                    AfterAScreenGone{
                        "InviteFriendsGuide",
                        [](JourneyDriver& app) { startGuide(app, GuidePlayMaker::GuideType::InviteFriends); },
                        "StudyFriendInviteInfoReq", "StudyFriendInviteInfoReq", "Popup_UGUI_BuildingFriends"},
                    AfterAScreenGone{"FriendTurnGuide",
                                     [](JourneyDriver& app) { startGuide(app, GuidePlayMaker::GuideType::FriendTurn); },
                                     "FriendRoomListReq", "FriendRoomListReq", "Popup_UGUI_BuildingFriends"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
