#include "content/DownloadCachedPath.h"
#include "content/FileCache.h"
#include "core/Format.h"
#include "core/ObjectIdUtil.h"
#include "core/UtilString.h"
#include "core/WallClock.h"
#include "engine/Device.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "profile/PhotoRegisterController.h"
#include "protocol/Login.h"
#include "protocol/StudyGroup.h"
#include "social/groups/Popup_UGUI_Group.h"
#include "social/groups/Popup_UGUI_GroupManage.h"
#include "social/groups/Popup_UGUI_GroupSearch.h"
#include "support/AnalyticsLog.h"
#include "support/Journey.h"
#include "support/JourneyFriends.h"
#include "support/JourneyHome.h"
#include "support/JourneyInterruptions.h"
#include "support/TestServer.h"
#include "tables/CommonConfigTable.h"
#include "tables/ItemTable.h"
#include "tables/LocalizedTexts.h"
#include "tables/StringTable.h"
#include "ui/widgets/layout/UGUIExtensions.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

namespace {

using namespace ThPacket::StudyGroup;

/// The countdown reads the time left again at each minute of the week's last hour.
constexpr double SecondsBeforeTheNextMinute = 61;

class Groups : public Journey {
protected:
    Groups() { app.signIn(); }

    Server::Database& db() { return app.server.db(); }

    QByteArray groupNamed(const QString& name) {
        return *db().value<QByteArray>("SELECT guid FROM study_groups WHERE name = ?", name);
    }

    void openGroups(const QString& view) {
        app.tap("bt_Group");
        app.waitFor("Popup_UGUI_Group/" + view);
    }

    /// Opens Travel's record among the groups suggested, and then, as on another phone, runs `elsewhere` with the
    /// learner's guid: a request to another group, or a place in it.
    void openTravelWhileElsewhere(Server::Sql elsewhere) {
        openGroups("BeforeJoinUI");
        app.tap(portraitOf("Travel"));
        app.waitFor("Popup_UGUI_GroupInfo/bt_Join");
        db().run(elsewhere, MyAccount::UserGUID());
    }

    bool isMemberOfTravel() {
        return db().exists("SELECT 1 FROM study_group_members m JOIN study_groups g ON g.id = m.group_id "
                           "JOIN learners l ON l.id = m.learner_id WHERE l.guid = ? AND g.name = 'Travel'",
                           MyAccount::UserGUID());
    }

    void setGoldKeys(int keys) {
        app.setGoldKeysOnServer(keys);
        app.quit();
        app.signIn();
    }

    /// The learner founds Owls and opens its management on the settings, where the mark is picked.
    void foundOwlsAndManageThem() {
        setGoldKeys(30);
        found("Owls");
        app.waitUntil([&] { return app.canTap("bt_Group"); }, "the group tab free again");
        openGroups("JoinedUI");
        openSettings();
    }

    /// Opens the leader's console from the group's main screen, which shows `count`, once its list holds `rows`.
    Popup_UGUI_GroupManage* openConsole(const QString& count, int rows, const char* what) {
        openGroups("JoinedUI");
        EXPECT_EQ(app.waitForText("t_MemberCount"), count);
        app.tap("bt_Manage");
        app.waitFor("Popup_UGUI_GroupManage/sc_Scroller_Members");
        auto* manage = Popup_UGUI_GroupManage::Instance();
        app.waitUntil([&] { return manage->list()->size() == rows; }, what);
        return manage;
    }

    /// Opens the management from the group's main screen, on its settings.
    void openSettings() {
        app.tap("bt_Manage");
        app.waitFor("Popup_UGUI_GroupManage");
        app.tap("tg_Settings");
    }

    /// As on another phone of the learner's, another member joins Owls and is made its leader.
    void handOwlsOnElsewhere() {
        const qint64 me = *db().value<qint64>("SELECT id FROM learners WHERE guid = ?", MyAccount::UserGUID());
        const qint64 other = *db().value<qint64>(
            "SELECT min(id) FROM learners WHERE id != ? AND id NOT IN (SELECT learner_id FROM study_group_members)",
            me);
        const qint64 owls = *db().value<qint64>("SELECT id FROM study_groups WHERE name = 'Owls'");
        db().run("INSERT INTO study_group_members VALUES (?, ?, 0)", other, owls);
        db().run("UPDATE study_groups SET leader_id = ? WHERE id = ?", other, owls);
    }

    /// Gives the learner a rename item and renames Owls to `name`, checked and free, up to the box that asks.
    int renameOwlsUpToTheQuestion(const QString& name) {
        const int item = ItemTable::GetItems(ItemCategory::Etc, ItemKind::ChangeGroupName).first()->Index;
        db().run("INSERT INTO items (learner_id, item_index, count) SELECT id, ?, 1 FROM learners WHERE guid = ?", item,
                 MyAccount::UserGUID());
        foundOwlsAndManageThem();
        app.tap("bt_ChangeName");
        app.waitFor("Popup_UGUI_ChangeName");
        app.type("i_Name", name);
        app.waitUntil([&] { return app.waitForText("t_Error") == "That group name is free!"; }, "the name checked");
        app.tap("bt_Item");
        return item;
    }

    /// Owls keep their name, and the learner the rename item, here and on the server.
    void expectOwlsKeptWithTheItem(int item) {
        EXPECT_TRUE(db().exists("SELECT 1 FROM study_groups WHERE name = 'Owls'"));
        EXPECT_EQ(MyAccount::StudyGroupName(), "Owls");
        EXPECT_EQ(MyAccount::ItemUtil::GetItemCount(item), 1);
        EXPECT_EQ(db().value<int>("SELECT count FROM items WHERE item_index = ? AND learner_id = (SELECT id FROM "
                                  "learners WHERE guid = ?)",
                                  item, MyAccount::UserGUID()),
                  1);
    }

    /// Owls are led again by the learner, as when the group is handed back from another phone.
    void handOwlsBack() {
        db().run("UPDATE study_groups SET leader_id = (SELECT id FROM learners WHERE guid = ?) WHERE name = 'Owls'",
                 MyAccount::UserGUID());
    }

    /// Picks a mark of one colour from the album.
    void pickMark(Qt::GlobalColor colour) {
        const QString file = app.dataFolder() + "/mark.png";
        QImage mark(300, 300, QImage::Format_RGB32);
        mark.fill(colour);
        mark.save(file);
        app.tap("bt_Photo");
        PhotoRegisterController::Instance().onPicked(QUrl::fromLocalFile(file));
    }

    static QColor centreOf(Portrait* portrait) {
        const QImage shown = portrait->texture();
        return shown.isNull() ? QColor() : shown.pixelColor(shown.rect().center());
    }

    void found(const QString& name) {
        openGroups("BeforeJoinUI");
        app.tap("bt_Create");
        app.waitFor("Popup_UGUI_GroupCreate");
        app.type("Popup_UGUI_GroupCreate/input", name);
        app.tap("Popup_UGUI_GroupCreate/bt_Create");
        app.waitUntilGone("Popup_UGUI_GroupCreate");
        app.waitUntilGone("Popup_UGUI_Group");
    }

    QQuickItem* portraitOf(const QString& name) { return JourneyFriends::portraitOf(app, name); }

    void refusedOnARow(const QString& button);
    std::vector<TestClient> owlsWith(int members, int asking);

    /// Answers the box on top with Yes.
    void agree() {
        app.waitFor("Popup_UGUI_MessageBox");
        app.tap("Popup_UGUI_MessageBox/bt_Yes");
        app.waitUntilGone("Popup_UGUI_MessageBox");
    }
};

/// A leader whose group has other members is told why their account stays, in a box that is about the group.
TEST_F(Groups, ALeaderWithMembersWhoAsksToDeleteTheAccountIsToldToHandTheGroupOnFirst) {
    const qint64 me = *db().value<qint64>("SELECT id FROM learners WHERE guid = ?", MyAccount::UserGUID());
    const qint64 travel = *db().value<qint64>("SELECT id FROM study_groups WHERE name = 'Travel'");
    db().run("INSERT INTO study_group_members VALUES (?, ?, 0)", me, travel);
    db().run("UPDATE study_groups SET leader_id = ? WHERE id = ?", me, travel);
    ASSERT_GT(*db().value<int>("SELECT count(*) FROM study_group_members WHERE group_id = ?", travel), 1);

    ::openSettings(app, "tg_Account");
    app.tap("bt_RemoveAccount");
    app.tap("bt_Yes");
    app.waitUntilTextShows("cannot be undone");
    app.tap("bt_Yes");
    app.waitUntilTextShows(StringTable::GetString("noti_21032"));
    app.screenshot("WithdrawalOfALeader");
    EXPECT_FALSE(app.showsText(StringTable::GetString("noti_28043")));
    EXPECT_EQ(app.waitForText("Popup_UGUI_MessageBox/tmp_Title"), "Notice")
        << "the box is about the group, not another device";
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitUntilGone("Popup_UGUI_MessageBox");
    EXPECT_TRUE(db().exists("SELECT 1 FROM learners WHERE id = ?", me)) << "the account stays";
    EXPECT_TRUE(app.isShown("bt_RemoveAccount"));
}

TEST_F(Groups, AFoundingWhoseFirstTryFailsHoldsTheScreenUntilTheServerAnswersAndShowsWhatItBooked) {
    setGoldKeys(30);
    openGroups("BeforeJoinUI");
    app.tap("bt_Create");
    app.waitFor("Popup_UGUI_GroupCreate");
    app.type("Popup_UGUI_GroupCreate/input", "Owls");
    app.server.inject("StudyGroupCreateReq", {.refuses = true});
    app.tap("Popup_UGUI_GroupCreate/bt_Create");
    app.waitFor("Popup_UGUI_MessageBox"); // the try-again box
    app.screenshot("GroupCreateRefused");
    EXPECT_FALSE(app.canTap("Popup_UGUI_GroupCreate/bt_Close")) << "the learner may leave before the answer";
    app.back();
    app.waitUntil([&] { return app.server.count("StudyGroupCreateReq") == 2; }, "the founding sent again", 15);
    app.waitUntilGone("Popup_UGUI_Group");
    EXPECT_EQ(app.goldKeysOnServer(), 20);
    EXPECT_EQ(MyAccount::GoldKey(), 20);
    EXPECT_EQ(MyAccount::StudyGroupName(), "Owls");
}

TEST_F(Groups, FoundingOwlsCostsItsPriceAndReopensAsTheLeadersGroupWhoseMarkAndDeletionWork) {
    ASSERT_EQ(CommonConfigTable::StudyGroup().CreateGoldKey, 10);
    setGoldKeys(30);
    openGroups("BeforeJoinUI");
    app.screenshot("GroupBeforeJoining");
    EXPECT_TRUE(app.showsText("WordClub"));
    app.tap("bt_Create");
    app.waitFor("Popup_UGUI_GroupCreate");
    app.type("Popup_UGUI_GroupCreate/input", "O");
    EXPECT_EQ(app.waitForText("t_Guide"), StringTable::GetString(3681));
    app.type("Popup_UGUI_GroupCreate/input", "Night Owls");
    EXPECT_EQ(app.waitForText("t_Guide"), StringTable::GetString(1146));
    app.type("Popup_UGUI_GroupCreate/input", "Owls");
    app.screenshot("GroupCreate");
    app.tap("Popup_UGUI_GroupCreate/bt_Create");
    app.waitUntilGone("Popup_UGUI_Group");
    EXPECT_EQ(MyAccount::GoldKey(), 20);
    EXPECT_EQ(app.goldKeysOnServer(), 20);
    EXPECT_EQ(MyAccount::StudyGroupName(), "Owls");

    app.waitUntil([&] { return app.canTap("bt_Group"); }, "the group tab free again");
    openGroups("JoinedUI");
    EXPECT_EQ(app.waitForText("t_MemberCount"), "1/10");
    EXPECT_EQ(app.waitForText("t_GroupName"), "Owls");
    app.screenshot("GroupMain");

    openSettings();
    EXPECT_EQ(app.waitForText("tmp_MemberCount"), "1/10");
    app.screenshot("GroupManageSettings");

    pickMark(Qt::darkGreen);
    app.waitUntil([&] { return Popup_UGUI_Group::Instance()->MyStudyGroupInfo->photoVersion == 1; }, "a new mark");
    app.waitUntil([&] { return db().exists("SELECT 1 FROM study_groups WHERE name = 'Owls' AND photo_version = 1"); },
                  "the mark on the server");
    EXPECT_TRUE(Popup_UGUI_GroupManage::Instance()->portrait()->hasTexture());

    app.tap("bt_DeleteGroup");
    agree();
    app.waitUntilGone("Popup_UGUI_Group");
    app.waitUntil([&] { return !db().exists("SELECT 1 FROM study_groups WHERE name = 'Owls'"); }, "Owls gone");
    EXPECT_FALSE(MyAccount::HasFlag(UserInfoExFlag::StudyGroupJoined));
}

TEST_F(Groups, AMarkSentByALeaderWhoHandedTheGroupOnElsewhereSaysSoAndLeavesTheOldMark) {
    foundOwlsAndManageThem();
    const QString cachePath = DownloadCachedPath::GroupPhotoCachedName(ObjectIdUtil::ToString(groupNamed("Owls")));
    Portrait* const shown = Popup_UGUI_GroupManage::Instance()->portrait();
    Portrait* const onMain = Popup_UGUI_Group::Instance()->main()->portrait();
    const QColor before = centreOf(shown);

    handOwlsOnElsewhere();
    pickMark(Qt::darkRed);
    app.waitUntil([&] { return app.showsText("You no longer lead the group."); }, "the refusal");
    app.screenshot("GroupMarkRefused");
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox")) << "the box that closes the game";
    EXPECT_EQ(app.server.count("StudyGroupMarkUploadNtf"), 1);
    app.step(1);
    EXPECT_EQ(centreOf(shown), before) << "the old mark";
    EXPECT_NE(centreOf(onMain), QColor(Qt::darkRed));
    EXPECT_FALSE(UtilDownload::IsCachedFile(cachePath, "1")) << "the refused mark is no version of the group's";

    // Handed back, the learner's next mark is taken.
    handOwlsBack();
    pickMark(Qt::darkGreen);
    app.waitUntil([&] { return db().exists("SELECT 1 FROM study_groups WHERE name = 'Owls' AND photo_version = 1"); },
                  "the mark on the server");
    app.waitUntil([&] { return UtilDownload::IsCachedFile(cachePath, "1"); }, "the taken mark cached");
    app.waitUntil([&] { return centreOf(shown) == QColor(Qt::darkGreen); }, "the taken mark shown");
    EXPECT_EQ(Popup_UGUI_Group::Instance()->MyStudyGroupInfo->photoVersion, 1);
}

TEST_F(Groups, ReviewingRequestsSetByALeaderWhoHandedTheGroupOnElsewhereSaysSoAndGoesBack) {
    foundOwlsAndManageThem();
    handOwlsOnElsewhere();
    app.tap("tg_Review");
    app.waitUntil([&] { return app.showsText("You no longer lead the group."); }, "the refusal");
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox")) << "the box that closes the game";
    EXPECT_FALSE(Popup_UGUI_GroupManage::Instance()->review()) << "the toggle shows what the server kept";
    EXPECT_EQ(db().value<int>("SELECT review FROM study_groups WHERE name = 'Owls'"), 0);
}

/// Ben is a member of Owls and Ana asks to join. The learner opens the console, hands Owls on elsewhere, and taps
/// `button` on a row: the refusal is said, and the member's row and the count go back to what the server kept, and the
/// console goes.
void Groups::refusedOnARow(const QString& button) {
    found("Owls");
    const QByteArray owls = groupNamed("Owls");
    TestClient ben = TestClient::guest(app.server, "ben");
    ben.call(StudyGroupJoinReq{.groupGUID = owls});
    db().run("UPDATE study_groups SET review = 1 WHERE guid = ?", owls);
    TestClient ana = TestClient::guest(app.server, "ana");
    ana.call(StudyGroupJoinReq{.groupGUID = owls});
    const auto members = [&] {
        return *db().value<int>(
            "SELECT count(*) FROM study_group_members WHERE group_id = (SELECT id FROM study_groups WHERE guid = ?)",
            owls);
    };
    const auto requests = [&] {
        return *db().value<int>(
            "SELECT count(*) FROM study_group_requests WHERE group_id = (SELECT id FROM study_groups WHERE guid = ?)",
            owls);
    };
    openGroups("JoinedUI");
    app.tap("bt_Manage");
    const QString row = "Popup_UGUI_GroupManage/" + button;
    app.waitUntil([&] { return app.canTap(row); }, "the row");
    handOwlsOnElsewhere();
    const int kept = members();
    const int waiting = requests();
    app.tap(row);
    if (button == "bt_Ban")
        agree();
    app.waitUntil([&] { return app.showsText("You no longer lead the group."); }, "the refusal");
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox")) << "the box that closes the game";
    app.waitUntilGone("Popup_UGUI_GroupManage");
    app.waitUntil([&] { return !app.isShown("Popup_UGUI_Group/bt_Manage"); }, "the leader's tools gone");
    const QString count = QString("%1/10").arg(kept);
    app.waitUntil([&] { return Popup_UGUI_Group::Instance()->main()->property("memberCount").toString() == count; },
                  "the count that the server kept");
    app.screenshot("GroupLeadLost_" + button);
    EXPECT_EQ(members(), kept);
    EXPECT_EQ(requests(), waiting);
}

TEST_F(Groups, AdmittingByALeaderWhoHandedTheGroupOnElsewhereSaysSoAndShowsWhatTheServerKept) {
    refusedOnARow("bt_Yes");
}

TEST_F(Groups, ExpellingByALeaderWhoHandedTheGroupOnElsewhereSaysSoAndShowsWhatTheServerKept) {
    refusedOnARow("bt_Ban");
}

/// Handed on there, the group is the other leader's: this phone's handing on is refused and says so.
TEST_F(Groups, HandingOnByALeaderWhoHandedTheGroupOnElsewhereSaysSo) {
    found("Owls");
    TestClient ben = TestClient::guest(app.server, "ben");
    ben.call(StudyGroupJoinReq{.groupGUID = groupNamed("Owls")});
    openGroups("JoinedUI");
    app.tap("bt_Manage");
    app.waitUntil([&] { return app.canTap("Popup_UGUI_GroupManage/bt_Delegate"); }, "ben's row");
    handOwlsOnElsewhere();
    const qint64 leader = *db().value<qint64>("SELECT leader_id FROM study_groups WHERE name = 'Owls'");
    app.tap("Popup_UGUI_GroupManage/bt_Delegate");
    agree();
    app.waitUntil([&] { return app.showsText("You no longer lead the group."); }, "the refusal");
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox")) << "the box that closes the game";
    EXPECT_EQ(db().value<qint64>("SELECT leader_id FROM study_groups WHERE name = 'Owls'"), leader);
    openGroups("JoinedUI");
    EXPECT_FALSE(app.isShown("bt_Manage"));
}

/// Places added by one who leads no more are refused: the item that they would cost stays the learner's.
TEST_F(Groups, PlacesAddedByALeaderWhoHandedTheGroupOnElsewhereSaySoAndKeepTheItem) {
    const int item = ItemTable::GetItems(ItemCategory::Etc, ItemKind::ExpandGroupMember).first()->Index;
    db().run("INSERT INTO items (learner_id, item_index, count) SELECT id, ?, 1 FROM learners WHERE guid = ?", item,
             MyAccount::UserGUID());
    foundOwlsAndManageThem();
    ASSERT_EQ(MyAccount::ItemUtil::GetItemCount(item), 1);
    handOwlsOnElsewhere();
    app.tap("bt_ExpansionMember");
    agree();
    app.waitUntil([&] { return app.showsText("You no longer lead the group."); }, "the refusal");
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox")) << "the box that closes the game";
    EXPECT_EQ(MyAccount::ItemUtil::GetItemCount(item), 1);
    EXPECT_EQ(db().value<int>("SELECT count FROM items WHERE item_index = ? AND learner_id = (SELECT id FROM learners "
                              "WHERE guid = ?)",
                              item, MyAccount::UserGUID()),
              1);
    EXPECT_EQ(db().value<int>("SELECT extensions FROM study_groups WHERE name = 'Owls'"), 0);
}

/// Keys spent on another phone leave too few to found a group: the learner is told so and sees the server's balance.
TEST_F(Groups, FoundingWithKeysSpentElsewhereIsRefusedAndTheServersBalanceShows) {
    setGoldKeys(30);
    openGroups("BeforeJoinUI");
    app.tap("bt_Create");
    app.waitFor("Popup_UGUI_GroupCreate");
    app.type("Popup_UGUI_GroupCreate/input", "Owls");
    app.setGoldKeysOnServer(2); // spent elsewhere
    app.tap("Popup_UGUI_GroupCreate/bt_Create");
    app.waitUntilTextShows(StringTable::GetString("noti_23000"));
    app.screenshot("GroupFoundingRefused");
    EXPECT_EQ(MyAccount::GoldKey(), 2) << "the server's count, not the old one";
    EXPECT_FALSE(db().exists("SELECT 1 FROM study_groups WHERE name = 'Owls'"));
    EXPECT_FALSE(MyAccount::HasFlag(UserInfoExFlag::StudyGroupJoined));
}

/// Deleting a group that has been handed on from another phone is refused: the learner is told so, the group stays,
/// and touches are free again.
TEST_F(Groups, DeletingByALeaderWhoHandedTheGroupOnElsewhereSaysSoAndKeepsTheGroup) {
    foundOwlsAndManageThem();
    handOwlsOnElsewhere();
    app.tap("bt_DeleteGroup");
    agree();
    app.waitUntil([&] { return app.showsText("You no longer lead the group."); }, "the refusal");
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox")) << "the box that closes the game";
    app.waitUntilGone("Popup_UGUI_GroupManage");
    app.waitUntil([&] { return !app.isShown("Popup_UGUI_Group/bt_Manage"); }, "the leader's tools gone");
    app.screenshot("GroupDeleteLeadLost");
    EXPECT_TRUE(db().exists("SELECT 1 FROM study_groups WHERE name = 'Owls'"));
    EXPECT_TRUE(MyAccount::HasFlag(UserInfoExFlag::StudyGroupJoined));
    app.back();
    app.waitUntilGone("Popup_UGUI_Group");
    openGroups("JoinedUI");
}

/// A leader who has handed the group on elsewhere while its board showed, and who then deletes another member's post
/// or comment there, is told that they lead it no more: the writing stays, and the leader's tools for it go.
TEST_F(Groups, DeletingAnothersWritingByALeaderWhoHandedTheGroupOnElsewhereSaysSoAndKeepsIt) {
    found("Owls");
    handOwlsOnElsewhere();
    handOwlsBack();
    const QByteArray post = "others post 1";
    const QByteArray comment = "others note 1";
    db().run(R"(INSERT INTO study_group_posts SELECT ?, g.id, m.learner_id, 'Owls at dawn', ?
                FROM study_groups g JOIN study_group_members m ON m.group_id = g.id
                WHERE g.name = 'Owls' AND m.learner_id != g.leader_id)",
             post, WallClock::unixSeconds());
    db().run(
        "INSERT INTO study_group_comments SELECT ?, guid, writer_id, 'Hoot', ? FROM study_group_posts WHERE guid = ?",
        comment, WallClock::unixSeconds(), post);
    for (const bool isComment : {false, true}) {
        SCOPED_TRACE(isComment ? "the comment" : "the post");
        handOwlsBack();
        openGroups("JoinedUI");
        app.tap("tg_Board");
        app.waitUntilTextShows("Owls at dawn");
        QString list = "MyStudyGroupBoard";
        if (isComment) {
            app.tap("MyStudyGroupBoard/tg_Comment");
            app.waitUntilTextShows("Hoot");
            list = "Popup_UGUI_Comment/sc_Scroller";
        }
        handOwlsOnElsewhere();
        app.tap(list + "/bt_Delete");
        agree();
        app.waitUntil([&] { return app.showsText("You no longer lead the group."); }, "the refusal");
        EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox")) << "the box that closes the game";
        app.waitUntilGone("Popup_UGUI_Comment");
        app.waitUntil([&] { return !app.isShown("Popup_UGUI_Group/bt_Manage"); }, "the leader's tools gone");
        if (!isComment)
            app.screenshot("GroupPostDeleteLeadLost");
        EXPECT_TRUE(db().exists("SELECT 1 FROM study_group_posts WHERE guid = ?", post));
        EXPECT_TRUE(db().exists("SELECT 1 FROM study_group_comments WHERE guid = ?", comment));
        app.tap("tg_Board");
        app.waitUntilTextShows("Owls at dawn");
        EXPECT_FALSE(app.isShown("MyStudyGroupBoard/bt_Delete")) << "delete on another's post, offered to a member";
        app.back();
        app.waitUntilGone("Popup_UGUI_Group");
    }
}

/// A new name sent by one who leads no more is refused: the learner is told so and keeps the rename item.
TEST_F(Groups, RenamingByALeaderWhoHandedTheGroupOnElsewhereSaysSoAndKeepsTheItem) {
    const int item = renameOwlsUpToTheQuestion("Larks");
    handOwlsOnElsewhere();
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    app.waitUntil([&] { return app.showsText("You no longer lead the group."); }, "the refusal");
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox")) << "the box that closes the game";
    app.waitUntilGone("Popup_UGUI_ChangeName");
    app.waitUntilGone("Popup_UGUI_GroupManage");
    app.waitUntil([&] { return !app.isShown("Popup_UGUI_Group/bt_Manage"); }, "the leader's tools gone");
    app.screenshot("GroupRenameLeadLost");
    expectOwlsKeptWithTheItem(item);
}

/// The group's own name in other capitals is free to it: the rename takes the item and the group shows its new name.
TEST_F(Groups, ALeaderRenamesTheGroupToItsOwnNameInOtherCapitals) {
    const int item = renameOwlsUpToTheQuestion("OWLS");
    agree();
    app.waitUntilGone("Popup_UGUI_ChangeName");
    openGroups("JoinedUI");
    EXPECT_EQ(app.waitForText("t_GroupName"), "OWLS");
    app.screenshot("GroupRenamedInCapitals");
    EXPECT_EQ(MyAccount::StudyGroupName(), "OWLS");
    EXPECT_EQ(MyAccount::ItemUtil::GetItemCount(item), 0);
    EXPECT_TRUE(db().exists("SELECT 1 FROM study_groups WHERE name = 'OWLS' COLLATE BINARY"));
}

/// A name that another group takes between its check and the rename is shown as taken, and the item stays.
TEST_F(Groups, AGroupNameTakenAfterItsCheckIsShownTakenAndKeepsTheItem) {
    const int item = renameOwlsUpToTheQuestion("Larks");
    db().run("UPDATE study_groups SET name = 'Larks' WHERE name = 'Travel'"); // renamed meanwhile by its own leader
    ASSERT_TRUE(db().exists("SELECT 1 FROM study_groups WHERE name = 'Larks'"));
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    app.waitUntil([&] { return app.waitForText("t_Error") == "That group name is taken."; }, "the name shown taken");
    app.screenshot("GroupNameTakenMeanwhile");
    EXPECT_FALSE(app.canTap("bt_Item"));
    EXPECT_TRUE(app.isShown("Popup_UGUI_ChangeName"));
    expectOwlsKeptWithTheItem(item);
}

/// A rename refused with the name still free, here for the rename item used up on another phone, says that the name was
/// not changed and that no item is left, and offers no second try that could only fail the same way.
TEST_F(Groups, ARenameRefusedForAnItemUsedUpElsewhereSaysSoAndOffersNoRetry) {
    const int item = renameOwlsUpToTheQuestion("Larks");
    db().run("UPDATE items SET count = 0 WHERE item_index = ?", item); // used elsewhere
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    app.waitUntil(
        [&] { return app.waitForText("t_Error") == "The group name was not changed: no rename item is left."; },
        "the refusal told");
    app.screenshot("GroupRenameRefused");
    EXPECT_TRUE(app.isShown("Popup_UGUI_ChangeName"));
    EXPECT_TRUE(app.showsText(StringTable::GetString("change_nickname_notice_none")));
    EXPECT_FALSE(app.canTap("Popup_UGUI_ChangeName/bt_Item")) << "no second try";
    EXPECT_EQ(MyAccount::ItemUtil::GetItemCount(item), 0);
    EXPECT_FALSE(app.showsText(StringTable::GetString("noti_21052"))) << "the box that closes the game";
    EXPECT_TRUE(db().exists("SELECT 1 FROM study_groups WHERE name = 'Owls'"));
    EXPECT_EQ(MyAccount::StudyGroupName(), "Owls");
}

/// The ranking, or the management, asked for again before the first answer has come, opens once.
TEST_F(Groups, TheRankingOrTheManagementTappedTwiceAtOnceIsAskedForOnce) {
    const struct {
        const char* view;
        const char* button;
        const char* asks;
        const char* opens;
    } screens[] = {{"BeforeJoinUI", "bt_GroupRanking", "StudyGroupRankingReq", "Popup_UGUI_GroupRank"},
                   {"JoinedUI", "bt_Manage", "StudyGroupAdminInfoReq", "Popup_UGUI_GroupManage"}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.button);
        if (QString(screen.view) == "JoinedUI")
            found("Owls");
        openGroups(screen.view);
        app.whileHeld(
            screen.asks,
            [&] {
                tapTwice(app, screen.button);
                app.step(0.5);
            },
            JourneyDriver::Held::Answer);
        app.waitFor(screen.opens);
        app.step(1);
        EXPECT_EQ(app.server.count(screen.asks), 1);
        app.screenshot(QString("GroupAskedOnce_") + screen.button);
        app.back();
        app.waitUntilGone(screen.opens);
        // Answered, the ask lets go: the same popup opens it again.
        app.tap(screen.button);
        app.waitFor(screen.opens);
        EXPECT_EQ(app.server.count(screen.asks), 2);
        app.back();
        app.waitUntilGone(screen.opens);
        app.back();
        app.waitUntilGone("Popup_UGUI_Group");
    }
}

// The leader's texts lie low on the main tab: the keyboard lifts the one being typed in clear of itself, and lets it
// down again.
TEST_F(Groups, TheKeyboardLiftsTheLeadersTextsClearOfItself) {
    found("Owls");
    openGroups("JoinedUI");
    QQuickItem* field = app.waitFor("MyStudyGroupMain/t_Introduction");
    const auto centre = [&] { return UGUIExtensions::TransformBoundsTo(field, nullptr).center().y(); };
    const qreal atRest = centre();
    app.tap("MyStudyGroupMain/t_Introduction");
    const qreal keyboard = app.window().height() * 0.42;
    Device::Instance().setKeyboardHeight(keyboard);
    app.step(0.8);
    EXPECT_LT(centre(), app.window().height() - keyboard);
    app.screenshot("GroupIntroductionOverTheKeyboard");
    Device::Instance().setKeyboardHeight(0);
    app.step(0.4);
    EXPECT_EQ(centre(), atRest);
}

// The notice and the introduction go back to what the group kept, each in its turn.
TEST_F(Groups, ANoticeOrIntroductionSentByALeaderWhoHandedTheGroupOnElsewhereSaysSoAndGoesBack) {
    found("Owls");
    db().run(
        "UPDATE study_groups SET notice = 'Meet at nine', introduction = 'Owls study at night' WHERE name = 'Owls'");
    const struct {
        const char* field;
        const char* save;
        const char* column;
        QString kept;
    } texts[] = {{"t_Notice", "bt_SaveNotice", "notice", "Meet at nine"},
                 {"t_Introduction", "bt_SaveIntroduction", "introduction", "Owls study at night"}};
    for (const auto& text : texts) {
        SCOPED_TRACE(text.field);
        handOwlsBack();
        openGroups("JoinedUI");
        handOwlsOnElsewhere();
        const QString field = QString("MyStudyGroupMain/") + text.field;
        app.type(field, "Owls never sleep");
        app.tap(QString("MyStudyGroupMain/") + text.save);
        app.waitUntil([&] { return app.showsText("You no longer lead the group."); }, "the refusal");
        app.screenshot(QString("GroupTextRefused_") + text.column);
        EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox")) << "the box that closes the game";
        EXPECT_FALSE(app.isShown(field)) << "the leader's editors go with the lead";
        EXPECT_EQ(app.find(field + "Text")->property("text").toString(), text.kept) << "what the group kept";
        EXPECT_TRUE(db().exists("SELECT 1 FROM study_groups WHERE name = 'Owls' AND notice = 'Meet at nine' AND "
                                "introduction = 'Owls study at night'"));
        app.waitUntil([&] { return !app.showsText("You no longer lead the group."); }, "the refusal gone", 5);
        app.back();
        app.waitUntilGone("Popup_UGUI_Group");
    }
}

/// The first mark's answer comes only after the second's: each raises the version, and the second stays in view.
TEST_F(Groups, TwoMarksPickedQuicklyRaiseTheVersionTwiceAndTheSecondStaysInView) {
    foundOwlsAndManageThem();
    const MyStudyGroupInfoPtr record = Popup_UGUI_Group::Instance()->MyStudyGroupInfo;
    app.whileHeld(
        "StudyGroupMarkUploadNtf",
        [&] {
            pickMark(Qt::darkRed);
            app.waitUntil([&] { return app.server.count("StudyGroupMarkUploadNtf") == 1; }, "the first mark sent");
            EXPECT_EQ(centreOf(Popup_UGUI_Group::Instance()->main()->portrait()), QColor(Qt::darkRed))
                << "the group's main tab shows it at once too";
            pickMark(Qt::darkGreen);
            app.waitUntil([&] { return *record->photoVersion == 1; }, "the second mark taken");
        },
        JourneyDriver::Held::Answer);
    app.waitUntil([&] { return *record->photoVersion == 2; }, "the first mark taken too");
    EXPECT_EQ(db().value<int>("SELECT photo_version FROM study_groups WHERE name = 'Owls'"), 2);
    app.step(1);
    EXPECT_EQ(centreOf(Popup_UGUI_GroupManage::Instance()->portrait()), QColor(Qt::darkGreen));
    EXPECT_EQ(centreOf(Popup_UGUI_Group::Instance()->main()->portrait()), QColor(Qt::darkGreen));
    app.screenshot("GroupMarkTwice");
}

TEST_F(Groups, ARequestToAReviewingGroupWaitsAndWithdrawingItShowsTheSameSuggestionsAgain) {
    openGroups("BeforeJoinUI");
    EXPECT_TRUE(app.isShown("NoticeGroup"));
    app.tap(portraitOf("WordClub"));
    app.waitFor("Popup_UGUI_GroupInfo");
    EXPECT_EQ(app.waitForText("Popup_UGUI_GroupInfo/t_GroupName"), "WordClub");
    app.screenshot("GroupInfo");
    app.tap("bt_Join");
    app.waitFor("Popup_UGUI_Group/NoticeGroup_Pending");
    EXPECT_EQ(app.waitForText("tmp_PendingGroupName"), "WordClub");
    EXPECT_FALSE(app.canTap("bt_Join"));
    app.back();
    app.waitUntilGone("Popup_UGUI_GroupInfo");
    app.screenshot("GroupPending");
    EXPECT_TRUE(MyAccount::HasFlag(UserInfoExFlag::StudyGroupJoinWait));

    const int suggestions = app.server.count("RecommendStudyGroupReq");
    app.tap("bt_CancelJoin");
    agree();
    app.waitFor("Popup_UGUI_Group/NoticeGroup");
    EXPECT_FALSE(app.isShown("NoticeGroup_Pending"));
    EXPECT_TRUE(app.showsText("WordClub"));
    EXPECT_EQ(app.server.count("RecommendStudyGroupReq"), suggestions);
    EXPECT_FALSE(MyAccount::HasFlag(UserInfoExFlag::StudyGroupJoinWait));
}

/// The leader answers a request just before its learner withdraws it: the withdrawal shows the suggestions again after
/// a refusal, and after an admission the group that the learner is in now.
TEST_F(Groups, ARequestAnsweredByTheLeaderBeforeItIsWithdrawnShowsTheLeadersAnswer) {
    openGroups("BeforeJoinUI");
    const qint64 me = *db().value<qint64>("SELECT id FROM learners WHERE guid = ?", MyAccount::UserGUID());
    for (const bool admitted : {false, true}) {
        SCOPED_TRACE(admitted ? "admitted" : "refused");
        app.tap(portraitOf("WordClub"));
        app.tap(app.waitFor("Popup_UGUI_GroupInfo/bt_Join"));
        app.waitFor("Popup_UGUI_Group/NoticeGroup_Pending");
        app.back();
        app.waitUntilGone("Popup_UGUI_GroupInfo");
        db().run("DELETE FROM study_group_requests WHERE learner_id = ?", me);
        if (admitted)
            db().run("INSERT INTO study_group_members SELECT ?, id, 0 FROM study_groups WHERE name = 'WordClub'", me);

        app.tap("bt_CancelJoin");
        agree();
        if (!admitted) {
            app.waitFor("Popup_UGUI_Group/NoticeGroup");
            EXPECT_FALSE(app.isShown("NoticeGroup_Pending"));
            EXPECT_FALSE(MyAccount::HasFlag(UserInfoExFlag::StudyGroupJoinWait));
            continue;
        }
        app.waitUntilTextShows("Welcome to the group!");
        app.waitFor("Popup_UGUI_Group/JoinedUI");
        EXPECT_FALSE(MyAccount::HasFlag(UserInfoExFlag::StudyGroupJoinWait));
        EXPECT_EQ(app.waitForText("t_GroupName"), "WordClub");
        EXPECT_TRUE(MyAccount::HasFlag(UserInfoExFlag::StudyGroupJoined));
        app.screenshot("GroupAdmittedWhileWithdrawing");
    }
}

/// On another phone the learner asked to join WordClub while this one shows Travel's record: Join here says to withdraw
/// that request first, and the group's screen shows the request that waits.
TEST_F(Groups, AJoinWhileWaitingFromAnotherPhoneSaysSoAndShowsTheRequest) {
    openTravelWhileElsewhere("INSERT INTO study_group_requests SELECT l.id, g.id, 0 FROM learners l, study_groups g "
                             "WHERE l.guid = ? AND g.name = 'WordClub'");
    app.tap("Popup_UGUI_GroupInfo/bt_Join");
    app.waitUntilTextShows("Withdraw your waiting request first.");
    app.waitFor("Popup_UGUI_Group/NoticeGroup_Pending");
    EXPECT_FALSE(app.showsText("The group takes no requests now."));
    EXPECT_FALSE(app.canTap("Popup_UGUI_GroupInfo/bt_Join"));
    EXPECT_FALSE(isMemberOfTravel());
    app.screenshot("GroupJoinWhile_waiting");
}

/// Refused as one in a group already, Join stays off while the learner's state is asked for why, so that no second
/// join goes; the state is asked for once, and the group's screen shows the group that the learner is in.
TEST_F(Groups, ARefusedJoinOffersNoJoinUntilTheLearnersStateIsKnown) {
    openTravelWhileElsewhere("INSERT INTO study_group_members SELECT l.id, g.id, 0 FROM learners l, study_groups g "
                             "WHERE l.guid = ? AND g.name = 'WordClub'");
    const int asked = app.server.count("StudyGroupJoinStateReq");
    app.whileHeld("StudyGroupJoinStateReq", [&] {
        app.tap("Popup_UGUI_GroupInfo/bt_Join");
        app.waitUntil([&] { return app.server.count("StudyGroupJoinStateReq") > asked; }, "the state asked for");
        app.step(0.5);
        EXPECT_FALSE(app.waitFor("Popup_UGUI_GroupInfo/bt_Join")->isEnabled())
            << app.hindrance("Popup_UGUI_GroupInfo/bt_Join").toStdString();
    });
    app.waitUntilTextShows("You are in a group already.");
    app.waitFor("Popup_UGUI_Group/JoinedUI");
    app.step(1);
    EXPECT_EQ(app.server.count("StudyGroupJoinReq"), 1);
    EXPECT_EQ(app.server.count("StudyGroupJoinStateReq"), asked + 1);
    EXPECT_FALSE(app.showsText("The group takes no requests now."));
    EXPECT_FALSE(app.canTap("Popup_UGUI_GroupInfo/bt_Join"));
    EXPECT_FALSE(isMemberOfTravel());
    app.screenshot("GroupJoinWhile_joined");
}

/// A group may be deleted while the learner looks at its record or its portrait in the list: it takes no requests,
/// and the game goes on.
TEST_F(Groups, AGroupDeletedWhileListedTakesNoRequests) {
    openGroups("BeforeJoinUI");
    app.tap(portraitOf("WordClub"));
    app.waitFor("Popup_UGUI_GroupInfo");
    const QString refusal = StringTable::GetString("noti_24045");
    const auto deleteGroup = [&](const char* name) { db().run("DELETE FROM study_groups WHERE name = ?", name); };

    deleteGroup("WordClub");
    app.tap("bt_Join");
    app.waitUntilTextShows(refusal);
    app.back();
    app.waitUntilGone("Popup_UGUI_GroupInfo");

    deleteGroup("Travel");
    app.tap(portraitOf("Travel"));
    app.waitUntilTextShows(refusal);
    app.screenshot("GroupDeletedWhileListed");
    app.step(1);
    EXPECT_FALSE(app.isShown("Popup_UGUI_GroupInfo"));
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
    EXPECT_FALSE(MyAccount::HasFlag(UserInfoExFlag::StudyGroupJoinWait));
}

/// A member expelled while the group's screen is open finds, at the next tab, the screen for having no group; and
/// may join again.
TEST_F(Groups, AMemberExpelledWhileTheScreenIsOpenIsShownTheScreenForNoGroup) {
    openGroups("BeforeJoinUI");
    for (const char* tab : {"tg_Board", "tg_Members", "tg_News"}) {
        SCOPED_TRACE(tab);
        app.tap(portraitOf("Travel"));
        app.tap(app.waitFor("Popup_UGUI_GroupInfo/bt_Join"));
        app.waitFor("Popup_UGUI_Group/JoinedUI");
        app.back();
        app.waitUntilGone("Popup_UGUI_GroupInfo");
        app.tap("tg_Main");
        db().run("DELETE FROM study_group_members WHERE learner_id = (SELECT id FROM learners WHERE guid = ?)",
                 MyAccount::UserGUID());
        app.tap(tab);
        app.waitFor("Popup_UGUI_Group/BeforeJoinUI");
        EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
        EXPECT_FALSE(MyAccount::HasFlag(UserInfoExFlag::StudyGroupJoined));
        EXPECT_EQ(MyAccount::StudyGroupName(), "");
    }
    app.screenshot("GroupExpelledWhileOpen");
}

/// A second tap on Join before the first answer asks for nothing more: it would be refused, as the learner is in the
/// group already, and that refusal would be the last word shown.
TEST_F(Groups, ADoubleTapOnJoinJoinsOnceAndSaysSo) {
    openGroups("BeforeJoinUI");
    app.tap(portraitOf("Travel"));
    app.waitFor("Popup_UGUI_GroupInfo/bt_Join");
    app.whileHeld(
        "StudyGroupJoinReq",
        [&] {
            tapTwice(app, "Popup_UGUI_GroupInfo/bt_Join");
            app.step(0.5);
        },
        JourneyDriver::Held::Answer);
    app.waitFor("Popup_UGUI_Group/JoinedUI");
    app.waitUntilTextShows(StringTable::GetString("studygroup_join_success"));
    app.step(1);
    EXPECT_EQ(app.server.count("StudyGroupJoinReq"), 1);
    EXPECT_FALSE(app.showsText(StringTable::GetString("noti_24045"))) << "no refusal after the join";
    EXPECT_FALSE(app.canTap("bt_Join"));
}

/// Nor does Join on the group's record opened again while the first request is on its way. That request is the
/// learner's though the record has closed again: its answer turns the group screen to the group joined.
TEST_F(Groups, AJoinOnTheRecordOpenedAgainWhileTheFirstIsOnItsWayAsksForNothingMore) {
    openGroups("BeforeJoinUI");
    app.tap(portraitOf("Travel"));
    app.waitFor("Popup_UGUI_GroupInfo/bt_Join");
    app.whileHeld("StudyGroupJoinReq", [&] {
        app.tap("Popup_UGUI_GroupInfo/bt_Join");
        app.waitUntil([&] { return app.server.count("StudyGroupJoinReq") == 1; }, "the join sent");
        app.back();
        app.waitUntilGone("Popup_UGUI_GroupInfo");
        app.tap(portraitOf("Travel"));
        app.waitFor("Popup_UGUI_GroupInfo/bt_Join");
        EXPECT_FALSE(app.canTap("Popup_UGUI_GroupInfo/bt_Join")) << "Join offered while the join is on its way";
        app.screenshot("GroupJoinOnItsWay");
        app.back();
        app.waitUntilGone("Popup_UGUI_GroupInfo");
    });
    app.waitFor("Popup_UGUI_Group/JoinedUI");
    app.waitUntilTextShows(StringTable::GetString("studygroup_join_success"));
    app.step(1);
    EXPECT_EQ(app.server.count("StudyGroupJoinReq"), 1);
    EXPECT_FALSE(app.showsText(StringTable::GetString("noti_24045"))) << "no refusal after the join";
    EXPECT_TRUE(MyAccount::HasFlag(UserInfoExFlag::StudyGroupJoined));
}

/// A leader who hands the group over on another device, and then opens the console on this one, is shown the group
/// as the member that they are now.
TEST_F(Groups, ALeaderWhoHandedTheGroupOverElsewhereIsShownItAsAMember) {
    found("Owls");
    TestClient ana = TestClient::guest(app.server, "ana");
    ana.call(StudyGroupJoinReq{.groupGUID = groupNamed("Owls")});
    openGroups("JoinedUI");
    db().run("UPDATE study_groups SET leader_id = (SELECT id FROM learners WHERE guid = ?) WHERE name = 'Owls'",
             ana.account()->memberItem->userGUID);
    app.tap("bt_Manage");
    app.waitUntil([&] { return !app.isShown("Popup_UGUI_Group/bt_Manage"); }, "the console's button gone");
    app.screenshot("GroupHandedOverElsewhere");
    EXPECT_TRUE(app.isShown("Popup_UGUI_Group/JoinedUI"));
    EXPECT_TRUE(app.isShown("Popup_UGUI_Group/t_NoticeText")) << "the notice, to read only";
    EXPECT_FALSE(app.isShown("Popup_UGUI_GroupManage"));
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
}

TEST_F(Groups, TheLeaderAcceptsRefusesAndExpelsInBothPopupsAndHandsTheGroupOver) {
    found("Owls");
    const QByteArray owls = groupNamed("Owls");
    std::vector<TestClient> others;
    for (const char* device : {"ana", "ben", "cat", "dan"})
        others.push_back(TestClient::guest(app.server, device));
    others[0].call(StudyGroupJoinReq{.groupGUID = owls});
    others[1].call(StudyGroupJoinReq{.groupGUID = owls});
    db().run("UPDATE study_groups SET review = 1 WHERE guid = ?", owls);
    others[2].call(StudyGroupJoinReq{.groupGUID = owls});
    others[3].call(StudyGroupJoinReq{.groupGUID = owls});
    // The questions about a member name them as they wrote their name, not as markup.
    db().run("UPDATE learners SET nickname = '<i>' || nickname || '</i>' WHERE guid <> ?", MyAccount::UserGUID());

    auto* manage = openConsole("3/10", 4, "two requests and two members");
    app.screenshot("GroupManageMembers");
    const auto counts = [&] {
        return QStringList{Popup_UGUI_Group::Instance()->main()->property("memberCount").toString(),
                           manage->property("memberCount").toString()};
    };

    app.tap("Popup_UGUI_GroupManage/bt_Yes");
    app.waitUntil([&] { return manage->list()->size() == 3; }, "the request accepted");
    app.tap("Popup_UGUI_GroupManage/bt_No");
    app.waitUntil([&] { return manage->list()->size() == 2; }, "the request refused");
    EXPECT_EQ(counts(), (QStringList{"4/10", "4/10"}));

    const auto asks = [&](const QString& pattern) {
        const QString text = app.waitForText("Popup_UGUI_MessageBox/tmp_Message").remove(QChar(0x2060));
        EXPECT_TRUE(QRegularExpression(pattern).match(text).hasMatch()) << text.toStdString();
    };
    app.tap("Popup_UGUI_GroupManage/bt_Ban");
    asks("^Remove <i>\\S+</i> from the group\\?$");
    agree();
    app.waitUntil([&] { return manage->list()->size() == 1; }, "the member expelled");
    EXPECT_EQ(counts(), (QStringList{"3/10", "3/10"}));
    app.tap("tg_Settings");
    EXPECT_EQ(app.waitForText("tmp_MemberCount"), "3/10");
    app.tap("tg_Members");
    app.waitUntil([&] { return app.canTap("Popup_UGUI_GroupManage/bt_Delegate"); }, "the last member's row");
    app.waitUntil(
        [&] {
            return *db().value<int>("SELECT count(*) FROM study_group_members m JOIN study_groups g "
                                    "ON g.id = m.group_id WHERE g.name = 'Owls'") == 3;
        },
        "three members on the server");

    app.tap("Popup_UGUI_GroupManage/bt_Delegate");
    asks("^Make <i>\\S+</i> the leader\\?$");
    agree();
    app.waitUntilGone("Popup_UGUI_Group");
    app.waitUntil(
        [&] {
            return db().value<QByteArray>("SELECT l.guid FROM study_groups g JOIN learners l ON l.id = g.leader_id "
                                          "WHERE g.name = 'Owls'") != MyAccount::UserGUID();
        },
        "a new leader");
    openGroups("JoinedUI");
    EXPECT_FALSE(app.isShown("bt_Manage"));
    app.tap("tg_Members");
    app.waitFor("sc_Members");
    app.waitUntil([&] { return app.canTap("bt_Leave"); }, "the learner's own row offers to leave");
    app.screenshot("GroupMembers");

    app.tap("tg_Board");
    app.type("tmp_Input", "Hello owls");
    app.tap("bt_Write");
    agree();
    app.waitUntilTextShows("Hello owls");
    app.screenshot("GroupBoard");
    app.tap("tg_News");
    app.waitUntilTextShows("leads the group now.");
    app.screenshot("GroupNews");
}

TEST_F(Groups, AcceptingIntoAFullGroupIsRefusedAndKeepsTheRequest) {
    found("Owls");
    const QByteArray owls = groupNamed("Owls");
    db().run("UPDATE study_groups SET review = 1 WHERE guid = ?", owls);
    std::vector<TestClient> others;
    others.push_back(TestClient::guest(app.server, "asker"));
    others.back().call(StudyGroupJoinReq{.groupGUID = owls});
    db().run("UPDATE study_groups SET review = 0 WHERE guid = ?", owls);
    for (int i = 0; i < 9; ++i) {
        others.push_back(TestClient::guest(app.server, "member" + QString::number(i)));
        others.back().call(StudyGroupJoinReq{.groupGUID = owls});
    }

    auto* manage = openConsole("10/10", 10, "one request and nine members");
    app.tap("Popup_UGUI_GroupManage/bt_Yes");
    app.waitUntilTextShows("The group is full.");
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitUntilGone("Popup_UGUI_MessageBox");
    EXPECT_EQ(manage->list()->size(), 10);
    EXPECT_EQ(manage->property("memberCount").toString(), "10/10");
    EXPECT_EQ(Popup_UGUI_Group::Instance()->main()->property("memberCount").toString(), "10/10");
}

/// A request withdrawn while the leader's console lists it adds nobody when the leader accepts it: the count comes back
/// to what the server holds.
TEST_F(Groups, AcceptingARequestWithdrawnMeanwhileShowsTheCountThatTheServerKept) {
    found("Owls");
    const QByteArray owls = groupNamed("Owls");
    db().run("UPDATE study_groups SET review = 1 WHERE guid = ?", owls);
    TestClient asker = TestClient::guest(app.server, "asker");
    asker.call(StudyGroupJoinReq{.groupGUID = owls});

    auto* manage = openConsole("1/10", 1, "the request");
    asker.call(StudyGroupJoinCancelReq{});
    app.tap("Popup_UGUI_GroupManage/bt_Yes");
    app.waitUntil([&] { return manage->list()->size() == 0; }, "the request's row gone");
    app.waitUntil([&] { return manage->property("memberCount").toString() == "1/10"; }, "the count that was kept");
    EXPECT_EQ(Popup_UGUI_Group::Instance()->main()->property("memberCount").toString(), "1/10");
    app.tap("tg_Settings");
    EXPECT_EQ(app.waitForText("tmp_MemberCount"), "1/10");
    app.screenshot("GroupAcceptedAWithdrawnRequest");
}

/// Owls, led by the learner and reviewing requests, with `members` members besides the leader and then `asking`
/// requests; gives the other learners' clients, the askers last.
std::vector<TestClient> Groups::owlsWith(int members, int asking) {
    found("Owls");
    const QByteArray owls = groupNamed("Owls");
    std::vector<TestClient> others;
    for (int i = 0; i < members + asking; ++i) {
        if (i == members)
            db().run("UPDATE study_groups SET review = 1 WHERE guid = ?", owls);
        others.push_back(TestClient::guest(app.server, "learner" + QString::number(i)));
        others.back().call(StudyGroupJoinReq{.groupGUID = owls});
    }
    return others;
}

/// The answer to the count asked for after one admission comes while the next is still on its way: it is older than
/// the tap, so the count stays as tapped, and the group shows as full to a third admission.
TEST_F(Groups, ACountAnsweredBeforeTheServerHasTheNextAdmissionKeepsThatAdmission) {
    const auto others = owlsWith(7, 3);
    auto* manage = openConsole("8/10", 10, "three requests and seven members");
    const auto shown = [&] { return Popup_UGUI_Group::Instance()->main()->property("memberCount").toString(); };

    app.waitsForBackgroundWork = false;
    const int asked = app.server.count("MyStudyGroupInfoReq");
    app.server.inject("MyStudyGroupInfoReq", {.answerDelayMs = 1500});
    app.tap("Popup_UGUI_GroupManage/bt_Yes");
    app.waitUntil([&] { return app.server.count("MyStudyGroupInfoReq") == asked + 1; }, "the count asked for");
    QElapsedTimer since;
    since.start();
    app.server.inject("StudyGroupIntromissionNtf", {.delayMs = 60'000});
    app.tap("Popup_UGUI_GroupManage/bt_Yes");
    app.waitUntil([&] { return app.server.count("StudyGroupIntromissionNtf") == 2; }, "the second admission sent");
    // The older answer comes after its delay in real time, which the game's clock keeps to meanwhile.
    app.inRealTime([&] { app.waitUntil([&] { return since.elapsed() > 3000; }, "the older count's answer come"); });
    EXPECT_EQ(shown(), "10/10");

    app.tap("Popup_UGUI_GroupManage/bt_Yes");
    app.waitUntilTextShows("The group is full.");
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.server.heal();
    app.waitsForBackgroundWork = true;
    app.waitUntil([&] { return *db().value<int>("SELECT count(*) FROM study_group_requests") == 1; },
                  "the second admission taken");
    app.waitUntil([&] { return manage->list()->size() == 10; }, "the third request and nine members listed again");
    EXPECT_EQ(manage->property("memberCount").toString(), "10/10");
    EXPECT_EQ(shown(), "10/10");
}

/// Another learner fills the group while the console lists a request: admitting it adds nobody, and its row comes back
/// with the one who took the place.
TEST_F(Groups, AnAdmissionIntoAGroupThatFilledUpElsewhereListsTheRequestAgain) {
    const auto others = owlsWith(8, 1);
    auto* manage = openConsole("9/10", 9, "one request and eight members");
    db().run("UPDATE study_groups SET review = 0 WHERE name = 'Owls'");
    TestClient::guest(app.server, "latecomer").call(StudyGroupJoinReq{.groupGUID = groupNamed("Owls")});

    app.tap("Popup_UGUI_GroupManage/bt_Yes");
    app.waitUntil([&] { return manage->list()->size() == 10; }, "the request and nine members listed again");
    EXPECT_EQ(manage->property("memberCount").toString(), "10/10");
    EXPECT_TRUE(app.isShown("Popup_UGUI_GroupManage/bt_Yes"));
    EXPECT_EQ(*db().value<int>("SELECT count(*) FROM study_group_requests"), 1);
    app.screenshot("GroupFilledElsewhereRequestAgain");
}

/// The member whom the leader makes leader has just left: the server keeps the leader, who hears so and sees the group
/// again with its console.
TEST_F(Groups, HandingTheGroupOnToAMemberWhoHasJustLeftKeepsTheLeader) {
    auto others = owlsWith(1, 0);
    auto* manage = openConsole("2/10", 1, "the member");
    Q_UNUSED(manage);
    others[0].call(StudyGroupLeaveReq{});

    app.tap("Popup_UGUI_GroupManage/bt_Delegate");
    agree();
    app.waitUntilTextShows("is no longer a member.");
    app.waitFor("Popup_UGUI_Group/JoinedUI");
    app.waitUntil([&] { return app.canTap("bt_Manage"); }, "the console offered again");
    EXPECT_EQ(app.waitForText("t_MemberCount"), "1/10");
    app.screenshot("GroupHandedOnToOneWhoLeft");
}

TEST_F(Groups, JoinIsOfferedWhileTheGroupHasRoomAndNotOnceItIsFull) {
    openGroups("BeforeJoinUI");
    const auto open = [&] {
        app.tap(portraitOf("Travel"));
        app.waitFor("Popup_UGUI_GroupInfo");
        return app.waitForText("Popup_UGUI_GroupInfo/t_MemberCount").split('/');
    };
    const auto close = [&] {
        app.back();
        app.waitUntilGone("Popup_UGUI_GroupInfo");
    };
    const QStringList count = open();
    const int capacity = count.value(1).toInt();
    ASSERT_GT(capacity, count.value(0).toInt() + 1);
    close();
    std::vector<TestClient> others;
    const auto joinUntil = [&](int members) {
        for (int member = int(others.size()) + count.value(0).toInt(); member < members; ++member) {
            others.push_back(TestClient::guest(app.server, "traveller" + QString::number(member)));
            others.back().call(StudyGroupJoinReq{.groupGUID = groupNamed("Travel")});
        }
    };

    joinUntil(capacity - 1);
    EXPECT_EQ(open(), (QStringList{QString::number(capacity - 1), QString::number(capacity)}));
    EXPECT_TRUE(app.canTap("bt_Join")) << "one place left";
    close();
    joinUntil(capacity);
    EXPECT_EQ(open(), (QStringList{QString::number(capacity), QString::number(capacity)}));
    EXPECT_EQ(app.hindrance("bt_Join"), QString("it is disabled"));
}

TEST_F(Groups, TheCardOfTheGroupTappedLastStaysThoughThatOfTheGroupBeforeComesLateAndJoinIsForIt) {
    openGroups("BeforeJoinUI");
    // The first group's card is held back until the second's shows.
    app.whileHeld("OtherStudyGroupInfoReq", [&] {
        app.tap(portraitOf("WordClub"));
        app.waitUntil([&] { return app.server.count("OtherStudyGroupInfoReq") == 1; }, "the first group asked about");
        app.tap(portraitOf("Travel"));
        app.waitFor("Popup_UGUI_GroupInfo");
        EXPECT_EQ(app.waitForText("Popup_UGUI_GroupInfo/t_GroupName"), "Travel");
    });
    app.step(1);
    EXPECT_EQ(app.server.count("OtherStudyGroupInfoReq"), 2);
    EXPECT_EQ(app.waitForText("Popup_UGUI_GroupInfo/t_GroupName"), "Travel")
        << "the late card is of a group no longer asked about";
    app.tap("bt_Join");
    app.waitUntil([] { return MyAccount::HasFlag(UserInfoExFlag::StudyGroupJoined); }, "a member of Travel");
    EXPECT_EQ(MyAccount::StudyGroupName(), "Travel");
    EXPECT_FALSE(MyAccount::HasFlag(UserInfoExFlag::StudyGroupJoinWait)) << "no request waits at WordClub";
}

TEST_F(Groups, AGuestbookOrNewsPageAskedForBeforeTheTabStartedAgainIsDropped) {
    found("Owls");
    for (const char* device : {"ana", "ben"})
        TestClient::guest(app.server, device).call(StudyGroupJoinReq{.groupGUID = groupNamed("Owls")});
    openGroups("JoinedUI");
    const auto rows = [&](const QString& list) {
        const QQuickItem* shown = app.find(list);
        return shown ? shown->property("count").toInt() : -1;
    };
    // The first answers are held back until the tab has asked for its first page again.
    app.whileHeld("StudyGroupGuestBookListReq", [&] {
        app.tap("tg_Board");
        app.type("tmp_Input", "Hello owls");
        app.tap("bt_Write");
        agree();
        // The box keeps the text until the server has taken the post: only then is the text shown the post's.
        app.waitUntil([&] { return JourneyDriver::textOf(app.find("tmp_Input")).isEmpty(); }, "the box emptied");
        app.waitUntilTextShows("Hello owls");
        EXPECT_EQ(app.server.count("StudyGroupGuestBookListReq"), 2);
    });
    app.step(1);
    EXPECT_EQ(rows("MyStudyGroupBoard/sc_Scroller"), 1) << "the post, once";
    const QList<QVariantMap> posts = AnalyticsLog::eventsNamed("[[User]] Post");
    const auto posted =
        std::ranges::find_if(posts, [](const QVariantMap& post) { return post["Board Type"] == "Study Group"; });
    ASSERT_NE(posted, posts.end());
    EXPECT_FALSE(posted->contains("Message")) << "what the learner wrote stays in the group";

    const int news = *db().value<int>(
        "SELECT count(*) FROM study_group_news n JOIN study_groups g ON g.id = n.group_id WHERE g.name = 'Owls'");
    ASSERT_GT(news, 0);
    app.whileHeld("StudyGroupNewsReq", [&] {
        app.tap("tg_News");
        app.tap("tg_Main");
        app.tap("tg_News");
        app.waitUntil([&] { return rows("sc_News") > 0; }, "the news");
    });
    app.step(1);
    EXPECT_EQ(app.server.count("StudyGroupNewsReq"), 2);
    EXPECT_EQ(rows("sc_News"), news) << "each entry once";
}

/// A member's post while the learner pages through the group's board pushes the last post shown into the next page,
/// which the board shows once.
TEST_F(Groups, APostOfAnotherMembersBetweenPagesLeavesEachPostOfTheBoardShownOnce) {
    found("Owls");
    db().run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 15)
                INSERT INTO study_group_posts SELECT randomblob(12), g.id, l.id, 'Older post ' || i, ? - i * 60
                FROM n, study_groups g, learners l WHERE g.name = 'Owls' AND l.guid = ?)",
             WallClock::unixSeconds() - 86400, MyAccount::UserGUID());
    openGroups("JoinedUI");
    app.tap("tg_Board");
    const PostList& posts = *Popup_UGUI_Group::Instance()->board()->posts();
    app.waitUntil([&] { return posts.size() == 10; }, "the first page");
    TestClient ana = TestClient::guest(app.server, "ana");
    ana.call(StudyGroupJoinReq{.groupGUID = groupNamed("Owls")});
    db().run("INSERT INTO study_group_posts SELECT randomblob(12), g.id, (SELECT max(id) FROM learners), "
             "'Written just now', ? FROM study_groups g WHERE g.name = 'Owls'",
             WallClock::unixSeconds());
    for (int flick = 0; flick < 4; ++flick) {
        app.drag("MyStudyGroupBoard/sc_Scroller", {0, -1400}, 0.2);
        app.step(1.5);
    }
    QStringList shown;
    for (int row = 0; row < posts.size(); ++row)
        shown << posts.at(row)->record()->message;
    EXPECT_EQ(shown.size(), 15) << "all but the one written meanwhile: " << shown.join(" | ").toStdString();
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), shown.size()) << shown.join(" | ").toStdString();
}

/// A post written above those shown pushes one of them into the next page, which leaves it out as shown: the board
/// that deletes then leave empty still asks for its first page again.
TEST_F(Groups, EveryPostDeletedAfterOnePushedIntoTheNextPageBringsThoseLeft) {
    found("Owls");
    const auto write = [&](const QString& message, qint64 written) {
        db().run(R"(INSERT INTO study_group_posts SELECT randomblob(12), g.id, l.id, ?, ?
                    FROM study_groups g, learners l WHERE g.name = 'Owls' AND l.guid = ?)",
                 message, written, MyAccount::UserGUID());
    };
    for (int post = 1; post <= 11; ++post)
        write(QString("Older post %1").arg(post), WallClock::unixSeconds() - 86400 - post * 60);
    openGroups("JoinedUI");
    app.tap("tg_Board");
    const PostList& posts = *Popup_UGUI_Group::Instance()->board()->posts();
    app.waitUntil([&] { return posts.size() == 10; }, "the first page");
    write("Written just now", WallClock::unixSeconds());
    for (int flick = 0; flick < 2; ++flick) {
        app.drag("MyStudyGroupBoard/sc_Scroller", {0, -1400}, 0.2);
        app.step(1.5);
    }
    app.waitUntil([&] { return posts.size() == 11; }, "the eleventh post, and the tenth once");
    const int asked = app.server.count("StudyGroupGuestBookListReq");
    for (int deleted = 1; deleted <= 11; ++deleted) {
        app.tap("MyStudyGroupBoard/bt_Delete");
        app.tap("bt_Yes");
        app.waitUntil([&] { return app.server.count("StudyGroupGuestMessageDeleteNtf") == deleted; },
                      "the post deleted");
    }
    app.waitUntil([&] { return app.server.count("StudyGroupGuestBookListReq") == asked + 1 && posts.size() == 1; },
                  "the post written meanwhile, from the first page asked for again");
    EXPECT_EQ(posts.at(0)->record()->message, "Written just now");
}

TEST_F(Groups, AnEditWhoseFirstTryFailsIsNotPutBackOverTheOneMadeAfterIt) {
    found("Owls");
    const QByteArray post = "group post 1";
    const QByteArray comment = "group note 1";
    db().run("INSERT INTO study_group_posts SELECT ?, g.id, l.id, 'Helo owls', ? FROM study_groups g, learners l "
             "WHERE g.name = 'Owls' AND l.guid = ?",
             post, WallClock::unixSeconds(), MyAccount::UserGUID());
    db().run("INSERT INTO study_group_comments SELECT ?, ?, id, 'Nice owl', ? FROM learners WHERE guid = ?", comment,
             post, WallClock::unixSeconds(), MyAccount::UserGUID());
    openGroups("JoinedUI");
    app.tap("tg_Board");
    app.waitFor("MyStudyGroupBoard/bt_Edit");
    // The post first, on the board, then its comment, below it.
    struct Edit {
        QString notice;
        QString list;
        bool isComment;
        QString typo;
        QString edited;
    };
    for (const Edit& step :
         {Edit{"StudyGroupGuestMessageModifyNtf", "MyStudyGroupBoard", false, "Hello owl", "Hello owls"},
          Edit{"StudyGroupGuestBookCommentModifyNtf", "Popup_UGUI_Comment/sc_Scroller", true, "Nice ow",
               "Nice owls"}}) {
        const auto& [notice, list, isComment, typo, edited] = step;
        SCOPED_TRACE(notice.toStdString());
        if (isComment) {
            app.tap("MyStudyGroupBoard/tg_Comment");
            app.waitFor(list + "/bt_Edit");
        }
        app.server.inject(notice, {.refuses = true});
        const auto edit = [&](const QString& text) {
            app.tap(list + "/bt_Edit");
            app.type(list + "/tmp_Input_Post", text);
            app.tap(list + "/bt_SubmitEdit");
        };
        edit(typo);
        app.waitFor("Popup_UGUI_MessageBox"); // the try-again box
        // The learner edits it again as soon as the screen lets them, trying again first if the game asks them to.
        app.step(1);
        if (app.isShown("Popup_UGUI_MessageBox"))
            app.tapText("OK");
        app.waitUntil([&] { return app.canTap(list + "/bt_Edit"); }, "the list", 15);
        edit(edited);
        app.waitUntil([&] { return app.server.count(notice) == 3; }, "both edits sent", 15);
        app.step(1);
        EXPECT_EQ(isComment ? db().value<QString>("SELECT message FROM study_group_comments WHERE guid = ?", comment)
                            : db().value<QString>("SELECT message FROM study_group_posts WHERE guid = ?", post),
                  edited);
        app.waitUntilTextShows(edited);
    }
}

/// The server refuses a notice with a character that no one may be shown, which would close the game: it goes
/// without, its lines kept.
TEST_F(Groups, ANoticeWithATabOrAZeroWidthSpaceGoesWithoutThem) {
    found("Owls");
    openGroups("JoinedUI");
    app.type("MyStudyGroupMain/t_Notice", QString("Meet\tat\u200B nine"));
    QTest::keyClick(&app.window(), Qt::Key_Return);
    for (const QChar character : QString("every day"))
        QTest::sendKeyEvent(QTest::Click, &app.window(), Qt::Key_unknown, QString(character), {});
    app.tap("MyStudyGroupMain/bt_SaveNotice");
    app.waitUntil(
        [&] {
            return db().exists("SELECT 1 FROM study_groups WHERE name = 'Owls' AND notice = ?",
                               QString("Meetat nine\nevery day"));
        },
        "the notice stored");
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
}

// A member's comment goes on any post of their group: one not taken by a post without comments says that the post
// has gone, and it leaves the group's board.
TEST_F(Groups, ACommentOnAPostWithoutCommentsDeletedMeanwhileSaysThePostIsGone) {
    found("Owls");
    const QByteArray post = "group post 2";
    db().run("INSERT INTO study_group_posts SELECT ?, g.id, l.id, 'Owls at night', ? FROM study_groups g, learners l "
             "WHERE g.name = 'Owls' AND l.guid = ?",
             post, WallClock::unixSeconds(), MyAccount::UserGUID());
    openGroups("JoinedUI");
    app.tap("tg_Board");
    app.tap("MyStudyGroupBoard/tg_Comment");
    app.waitFor("Popup_UGUI_Comment");
    db().run("DELETE FROM study_group_posts WHERE guid = ?", post);
    JourneyFriends::commentOnAGonePost(app, "Still up?", "GroupCommentOnAnEmptyPostGone");
    EXPECT_FALSE(app.showsText("Owls at night")) << "the post leaves the board";
}

TEST_F(Groups, TheReviewSwitchKeepsItsValueAcrossTabsAndALeaderCannotLeave) {
    found("Owls");
    openGroups("JoinedUI");
    app.tap("bt_Manage");
    app.waitFor("Popup_UGUI_GroupManage/sc_Scroller_Members");
    auto* manage = Popup_UGUI_GroupManage::Instance();
    app.tap("tg_Settings");
    app.waitFor("tg_Review");
    ASSERT_FALSE(manage->property("review").toBool());
    app.tap("tg_Review");
    app.tap("tg_Members");
    app.waitFor("Popup_UGUI_GroupManage/sc_Scroller_Members");
    app.tap("tg_Settings");
    app.waitFor("tg_Review");
    EXPECT_TRUE(manage->property("review").toBool());
    EXPECT_TRUE(app.find("tg_Review")->property("on").toBool());
    app.waitUntil([&] { return *db().value<int>("SELECT review FROM study_groups WHERE name = 'Owls'") == 1; },
                  "the server reviewing requests");
    app.back();
    app.waitUntilGone("Popup_UGUI_GroupManage");
    app.back();
    app.waitUntilGone("Popup_UGUI_Group");

    // The learner opens the group as a plain member and has become its leader again before leaving.
    TestClient ana = TestClient::guest(app.server, "ana");
    db().run("UPDATE study_groups SET review = 0");
    ana.call(StudyGroupJoinReq{.groupGUID = groupNamed("Owls")});
    const auto setLeader = [&](const QByteArray& guid) {
        db().run("UPDATE study_groups SET leader_id = (SELECT id FROM learners WHERE guid = ?)", guid);
    };
    setLeader(*db().value<QByteArray>("SELECT l.guid FROM learners l JOIN study_group_members m "
                                      "ON m.learner_id = l.id WHERE l.guid != ?",
                                      MyAccount::UserGUID()));
    openGroups("JoinedUI");
    app.tap("tg_Members");
    app.waitFor("sc_Members");
    app.waitUntil([&] { return app.canTap("bt_Leave"); }, "the learner's own row offers to leave");
    setLeader(MyAccount::UserGUID());
    app.tap("bt_Leave");
    agree();
    app.waitUntilTextShows("A leader cannot leave the group.");
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitUntilGone("Popup_UGUI_MessageBox");
    EXPECT_TRUE(app.isShown("Popup_UGUI_Group"));
    EXPECT_TRUE(MyAccount::HasFlag(UserInfoExFlag::StudyGroupJoined));
}

// The weekly ranking left open over the week's turn counts down to the new week's end, which the service's clock keeps,
// and shows the new week's contributions rather than last week's.
TEST_F(Groups, TheWeeklyRankingLeftOpenOverTheWeeksTurnShowsTheNewWeek) {
    const auto setClocks = [&](const QDateTime& time) {
        WallClock::set(time);
        app.server.setClock(time);
    };
    const auto remainText = [] {
        return format("{0} : {1}", StringTable::GetString("rankinglist_remaintime"),
                      UtilString::CountdownText(UtilString::GetWeeklyRankingRemainTime().count()));
    };
    // Ten to midnight on Sunday in UTC+9, where the weeks turn.
    const QDateTime sundayNight(QDate(2026, 5, 10), QTime(14, 50), Qt::UTC);
    app.quit();
    setClocks(sundayNight);
    app.signIn();
    openGroups("BeforeJoinUI");
    app.tap("bt_GroupRanking");
    app.waitFor("Popup_UGUI_GroupRank/sc_Scroller_Weekly");
    app.waitUntilTextShows("WordClub");
    EXPECT_EQ(app.waitForText("Popup_UGUI_GroupRank/tmp_WeeklyRemainTime"), remainText());
    const int asked = app.server.count("StudyGroupRankingReq");

    setClocks(sundayNight.addSecs(20 * 60));
    app.step(SecondsBeforeTheNextMinute);
    EXPECT_EQ(app.waitForText("Popup_UGUI_GroupRank/tmp_WeeklyRemainTime"), remainText());
    EXPECT_GE(UtilString::GetWeeklyRankingRemainTime().count(), 6 * 24 * 3600) << "the new week";
    app.waitUntil([&] { return app.server.count("StudyGroupRankingReq") > asked; }, "the new week's ranking");
    app.waitUntilTextShows("WordClub");
    app.screenshot("GroupRankingNewWeek");
}

TEST_F(Groups, TheRankingsAndTheSearchListGroups) {
    openGroups("BeforeJoinUI");
    app.tap("bt_GroupRanking");
    app.waitFor("Popup_UGUI_GroupRank/sc_Scroller_Weekly");
    app.waitUntilTextShows("WordClub");
    app.screenshot("GroupRankingWeekly");
    app.tap("tg_Honor");
    app.waitFor("Popup_UGUI_GroupRank/sc_Scroller_Honor");
    // Seeded at 2,600, with what its seeded members studied this week.
    const int total = *db().value<int>("SELECT total_points FROM study_groups WHERE name = 'WordClub'");
    EXPECT_GT(total, 2600);
    EXPECT_TRUE(app.showsText(QLocale(QLocale::English).toString(total))) << total;
    app.screenshot("GroupRankingHonor");
    app.back();
    app.waitUntilGone("Popup_UGUI_GroupRank");

    app.tap("bt_Search");
    app.type("Popup_UGUI_GroupSearch/input", "word");
    app.tap("Popup_UGUI_GroupSearch/bt_Search");
    app.waitUntilTextShows("WordClub");
    EXPECT_EQ(Popup_UGUI_GroupSearch::Instance()->list()->size(), 1);
    app.screenshot("GroupSearch");
}

/// A name that no group has says so, in words of groups; the next search takes the notice away while it runs.
TEST_F(Groups, ASearchWithoutAHitSaysNoGroupHasThatNameUntilTheNextSearch) {
    for (const LanguageType language : {LanguageType::English, LanguageType::Korean}) {
        if (language != LanguageType::English)
            app.relaunchIn(language);
        openGroups("BeforeJoinUI");
        app.tap("bt_Search");
        app.type("Popup_UGUI_GroupSearch/input", "zebra");
        app.tap("Popup_UGUI_GroupSearch/bt_Search");
        app.waitUntilTextShows(StringTable::GetString("studygroup_search_empty"));
        EXPECT_FALSE(app.showsText(StringTable::GetString(1151))) << "a text of learners' names";
        app.screenshot(language == LanguageType::English ? "GroupSearchEmpty" : "GroupSearchEmptyKorean");
    }
    const int asked = app.server.count("SearchStudyGroupReq");
    app.whileHeld("SearchStudyGroupReq", [&] {
        app.type("Popup_UGUI_GroupSearch/input", "word");
        app.tap("Popup_UGUI_GroupSearch/bt_Search");
        app.waitUntil([&] { return app.server.count("SearchStudyGroupReq") == asked + 1; }, "the next search");
        app.step(0.5);
        EXPECT_FALSE(app.showsText(StringTable::GetString("studygroup_search_empty"))) << "that search is not answered";
    });
    app.waitUntilTextShows("WordClub");
    UtilPlayerPrefs::SetUILanguageType(LanguageType::English);
}

} // namespace

namespace {

TEST_F(Groups, AFriendsProfileLeadsToTheirGroup) {
    JourneyFriends::openProfileOf(app, "Mateo");
    EXPECT_EQ(app.waitForText("MyInfoGuestbook/t_StudyGroup"), "Travel");
    app.tap("bt_JoinGroup");
    app.waitFor("Popup_UGUI_GroupInfo");
    EXPECT_EQ(app.waitForText("Popup_UGUI_GroupInfo/t_GroupName"), "Travel");
    app.tap("bt_Join");
    app.waitUntil([] { return MyAccount::HasFlag(UserInfoExFlag::StudyGroupJoined); }, "a member of Travel");
    EXPECT_EQ(MyAccount::StudyGroupName(), "Travel");
}

TEST_F(Groups, AFriendsGroupAskedForFromTheirProfileLeftBeforeItComesOpensNothing) {
    JourneyFriends::openProfileOf(app, "Mateo");
    tapAndLeaveBeforeTheAnswer(app, "OtherStudyGroupInfoReq", "bt_JoinGroup", "Popup_UGUI_MyInfo");
    EXPECT_FALSE(app.isShown("Popup_UGUI_GroupInfo")) << "over the friends' list";
    EXPECT_TRUE(app.isShown("Popup_UGUI_Friends"));
}

} // namespace

namespace {

class GroupsInOtherLanguages : public Journey {};

TEST_F(GroupsInOtherLanguages, TheGroupScreensSpeakKoreanAndJapanese) {
    app.launchBare();
    UtilPlayerPrefs::SetUILanguageType(LanguageType::Korean);
    app.signIn();
    app.tap("bt_Group");
    app.waitFor("Popup_UGUI_Group/BeforeJoinUI");
    app.waitUntilTextShows("스터디 그룹이란?");
    app.screenshot("GroupBeforeJoining_ko");
    app.tap("bt_Create");
    app.type("Popup_UGUI_GroupCreate/input", "올빼미");
    app.tap("Popup_UGUI_GroupCreate/bt_Create");
    app.waitUntilGone("Popup_UGUI_Group");
    app.waitUntil([&] { return app.canTap("bt_Group"); }, "the group tab free again");
    app.tap("bt_Group");
    app.waitFor("Popup_UGUI_Group/JoinedUI");
    EXPECT_EQ(app.waitForText("t_GroupName"), "올빼미");
    app.screenshot("GroupMain_ko");
    app.tap("bt_Manage");
    app.waitFor("Popup_UGUI_GroupManage");
    app.tap("tg_Settings");
    app.waitUntilTextShows("그룹 삭제");
    app.screenshot("GroupManageSettings_ko");

    app.quit();
    app.launchBare();
    UtilPlayerPrefs::SetUILanguageType(LanguageType::Japanese);
    app.signIn();
    app.tap("bt_Group");
    app.waitFor("Popup_UGUI_Group/JoinedUI");
    app.tap("bt_Manage");
    app.waitFor("Popup_UGUI_GroupManage");
    app.screenshot("GroupManageMembers_ja");
    app.back();
    app.tap("tg_News");
    app.waitUntilTextShows("グループ올빼미を作りました。");
    app.screenshot("GroupNews_ja");
}

} // namespace
