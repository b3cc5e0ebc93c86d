#include "avatar/rig/AvatarFigure.h"
#include "core/ObjectIdUtil.h"
#include "core/WallClock.h"
#include "courses/catalogue/cells/CourseListItem.h"
#include "engine/Engine.h"
#include "engine/RunningGame.h"
#include "events/quests/QuestItem.h"
#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "profile/PhotoRegisterController.h"
#include "profile/Portrait.h"
#include "profile/attendance/Popup_UGUI_Calendar.h"
#include "profile/plan/Popup_DailyPlan.h"
#include "protocol/Board.h"
#include "server/Database.h"
#include "social/info/MyInfoGuestbook.h"
#include "social/info/MyInfoStudy.h"
#include "social/info/Popup_MyResolution.h"
#include "social/info/Popup_UGUI_MyInfo.h"
#include "support/Journey.h"
#include "support/JourneyHome.h"
#include "support/JourneyTutorial.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"
#include "tutorial/runners/FeatureGuides.h"
#include "ui/popup/PopupCreator.h"

#include <QQuickItem>
#include <QSet>

namespace {

constexpr int RenameItem = 10800003;

class MyProfile : public Journey {
protected:
    Server::Database& db() { return app.server.db(); }

    int itemsOnServer(int itemIndex) {
        return db()
            .value<int>("SELECT count FROM items i JOIN learners l ON l.id = i.learner_id "
                        "WHERE l.guid = ? AND i.item_index = ?",
                        MyAccount::UserGUID(), itemIndex)
            .value_or(0);
    }

    void giveItem(int itemIndex) {
        db().run("INSERT INTO items (learner_id, item_index, count, is_equipped) SELECT id, ?, 1, 0 FROM learners "
                 "WHERE guid = ?",
                 itemIndex, MyAccount::UserGUID());
        app.quit();
        app.signIn();
    }

    QString seededNickname() {
        return *db().value<QString>("SELECT nickname FROM learners WHERE guid != ? ORDER BY id LIMIT 1",
                                    MyAccount::UserGUID());
    }

    void typeName(const QString& name, const QString& verdict) {
        app.type("i_Name", name);
        app.waitUntil([&] { return app.waitForText("t_Error") == verdict; }, "the verdict on " + name);
    }

    /// Both clocks at that time of the day, ten in the morning unless told.
    void setDay(QDate day, QTime at = QTime(10, 0)) {
        const QDateTime time(day, at, Qt::UTC);
        app.server.setClock(time);
        WallClock::set(time);
    }

    /// The learner's first sign-in, on Monday 1 March 2027, on a phone in the server's time zone.
    void signInOnTheFirstDay() {
        WallClock::setTimeZone(QTimeZone(0));
        setDay({2027, 3, 1});
        app.signIn();
    }

    /// What a test sets of the clock lasts until the game shuts down: the phone stays in the server's time zone.
    void comeBackOn(QDate day, QTime at = QTime(10, 0)) {
        app.quit();
        WallClock::setTimeZone(QTimeZone(0));
        setDay(day, at);
        app.signIn();
    }

    /// Past the boxes of the first arrival of a new week: the attendance, then the week's report card, whose closing
    /// also closes the friends' news that came before or after it.
    void passTheNewWeeksBoxes() {
        app.closeAttendance();
        app.closeWeeklyReport();
    }

    /// The learner joins the plan's trial, and home opens the plan.
    void openTheSevenDayPlan() {
        joinTheSevenDayPlansTrial(app, HomeAfterwards::Reloaded);
        openThePlanBy("go_7Plan");
    }

    /// The plan, opened by that button and left to show its days.
    void openThePlanBy(const QString& button) {
        app.tap(button);
        app.waitFor("Popup_DailyPlan");
        app.step(1.5);
    }

    /// The days and hours left of the plan, as its dial shows them.
    QString daysDial() {
        QStringList shown;
        for (QQuickItem* digit : app.findAll("t_DaysDial"))
            shown << app.textOf(digit);
        return shown.join("");
    }

    int starsOf(int day) { return app.findAll("DailyItem_" + QString::number(day) + "/sp_StarOn").size(); }
};

TEST_F(MyProfile, OneRenameItemBuysOneFreeNicknameAndTheGameStartsAgainUnderIt) {
    app.signIn();
    giveItem(RenameItem);
    openSettings(app, "tg_Account");
    app.tap("bt_ChangeNickname");
    app.waitFor("Popup_UGUI_ChangeName");
    typeName("A", "A nickname has at least 2 characters.");
    EXPECT_FALSE(app.canTap("bt_Item"));
    typeName(seededNickname(), "That nickname is taken.");
    EXPECT_FALSE(app.canTap("bt_Item"));
    typeName("shit", "Not allowed: shit");
    EXPECT_FALSE(app.canTap("bt_Item"));
    typeName("Mina 7", "Use letters and digits only.");
    typeName("\u3164\u3164", "Use letters and digits only."); // letters that show as nothing
    app.screenshot("ChangeNameBlank");
    EXPECT_FALSE(app.canTap("bt_Item"));
    typeName("𠮷田", "That nickname is free!"); // a letter in two units
    typeName("Mina7", "That nickname is free!");
    app.screenshot("ChangeName");
    EXPECT_EQ(itemsOnServer(RenameItem), 1) << "checking spends nothing";

    const int signIns = app.server.count("AccountDataReq");
    app.tap("bt_Item");
    EXPECT_TRUE(app.showsText("Change your nickname from"));
    app.tap("bt_Yes");
    app.waitUntil([&] { return app.server.count("AccountDataReq") > signIns; }, "signing in again");
    app.waitForHome();
    EXPECT_EQ(MyAccount::NickName(), "Mina7");
    EXPECT_FALSE(MyAccount::ItemUtil::IsExistItem(RenameItem));
    EXPECT_EQ(itemsOnServer(RenameItem), 0);
    openSettings(app, "tg_Account");
    EXPECT_EQ(app.waitForText("tmp_Nickname"), "Mina7");
}

// The my-info guide ends, for a learner who has still to choose a nickname and holds a rename item, on the choice of
// one. Its talk holds touches back; the choice takes them, and closing it ends the guide with home taking them again.
TEST_F(MyProfile, TheMyInfoGuidesChoiceOfANicknameTakesTouchesAndItsCloseEndsTheGuide) {
    app.signIn();
    giveItem(RenameItem);
    app.closeAttendance();
    MyAccount::SetUserInfoExFlag(UserInfoExFlag::NeedGenderNickname, true);
    MyInfoGuidePlayMaker::Instance().Init();
    app.waitUntil([] { return MyInfoGuidePlayMaker::IsRunning(); }, "the my-info guide");
    for (int line = 1; line <= 2; ++line) {
        app.waitUntil(isLineSaid, "the guide's line");
        app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
        app.step(0.5);
    }
    app.waitFor("Popup_UGUI_ChangeName");
    app.step(1);
    app.screenshot("MyInfoGuide_ChooseNickname");
    ASSERT_FALSE(app.isWaiting()) << "the choice takes touches";
    app.back();
    app.waitUntilGone("Popup_UGUI_ChangeName");
    app.waitUntil([] { return !MyInfoGuidePlayMaker::IsRunning(); }, "the guide to end");
    app.step(1);
    EXPECT_FALSE(app.isWaiting()) << "home takes touches again";
}

/// A name that another learner takes between its check and the change is shown as taken, and the item stays.
TEST_F(MyProfile, ANicknameTakenAfterItsCheckIsShownTakenAndKeepsTheItem) {
    app.signIn();
    giveItem(RenameItem);
    openSettings(app, "tg_Account");
    app.tap("bt_ChangeNickname");
    app.waitFor("Popup_UGUI_ChangeName");
    typeName("Mina7", "That nickname is free!");
    app.tap("bt_Item");
    db().run("UPDATE learners SET nickname = 'Mina7' WHERE nickname = ?", seededNickname());
    app.tap("bt_Yes");
    app.waitUntil([&] { return app.waitForText("t_Error") == "That nickname is taken."; }, "the name shown taken");
    app.screenshot("ChangeNameTakenMeanwhile");
    EXPECT_FALSE(app.canTap("bt_Item"));
    EXPECT_TRUE(app.isShown("Popup_UGUI_ChangeName"));
    EXPECT_NE(MyAccount::NickName(), "Mina7");
    EXPECT_TRUE(MyAccount::ItemUtil::IsExistItem(RenameItem));
    EXPECT_EQ(itemsOnServer(RenameItem), 1);
}

/// The rename item used up on another phone between the check and the change: the name stays as it was, the learner is
/// told why, and the popup offers no second try.
TEST_F(MyProfile, ARenameRefusedForAnItemUsedUpElsewhereSaysSoAndOffersNoRetry) {
    app.signIn();
    giveItem(RenameItem);
    const QString before = MyAccount::NickName();
    openSettings(app, "tg_Account");
    app.tap("bt_ChangeNickname");
    app.waitFor("Popup_UGUI_ChangeName");
    typeName("Mina7", "That nickname is free!");
    app.tap("bt_Item");
    db().run("DELETE FROM items WHERE item_index = ?", RenameItem); // used on the other phone
    app.tap("bt_Yes");
    app.waitUntil(
        [&] { return app.waitForText("t_Error") == "Your nickname was not changed: no rename item is left."; },
        "the refusal told");
    app.screenshot("ChangeNameItemGone");
    EXPECT_FALSE(app.canTap("bt_Item"));
    EXPECT_TRUE(app.showsText("You need a rename item to change it."));
    EXPECT_FALSE(MyAccount::ItemUtil::IsExistItem(RenameItem));
    EXPECT_EQ(MyAccount::NickName(), before);
    EXPECT_EQ(*db().value<QString>("SELECT nickname FROM learners WHERE guid = ?", MyAccount::UserGUID()), before);
}

TEST_F(MyProfile, WithoutARenameItemANameCanBeCheckedButNotTaken) {
    app.signIn();
    openSettings(app, "tg_Account");
    app.tap("bt_ChangeNickname");
    typeName("Mina7", "That nickname is free!");
    EXPECT_TRUE(app.showsText("You need a rename item to change it."));
    EXPECT_FALSE(app.isShown("bt_Item"));
    app.tap("t_Cancel");
    app.waitUntilGone("Popup_UGUI_ChangeName");
}

TEST_F(MyProfile, AvatarsStandStillUnderProfilesAndMoveAgainHoweverTheLastOneGoes) {
    using Tab = Popup_UGUI_MyInfo::TabType;
    app.signIn();
    const QList<QByteArray> others = db().column<QByteArray>(
        "SELECT guid FROM learners WHERE guid != ? AND nickname != '' ORDER BY id LIMIT 2", MyAccount::UserGUID());
    ASSERT_EQ(others.size(), 2);
    const auto stillCount = [] { return AvatarStillness::Instance().stillCount(); };
    const auto ownAvatarMoves = [] {
        Popup_UGUI_MyInfo* top = Popup_UGUI_MyInfo::GetMyInfoPopup().last();
        MixAvatarController* own = top->isMe() ? top->infoPage()->avatar() : top->guestbook()->avatar();
        return own->figure() && !own->figure()->animator()->isStill();
    };
    const auto open = [&](const QByteArray& guid, int count) {
        Popup_UGUI_MyInfo::Create(guid, Tab::Info);
        app.waitUntil([&] { return Popup_UGUI_MyInfo::GetMyInfoPopup().size() == count; }, "the profile");
        app.step(0.5);
    };

    open(MyAccount::UserGUID(), 1);
    ASSERT_GT(stillCount(), 0) << "home's avatars";
    EXPECT_TRUE(ownAvatarMoves());
    open(others.at(0), 2);
    open(others.at(1), 2); // takes the place of the second
    EXPECT_TRUE(ownAvatarMoves());
    app.back();
    app.waitUntil([&] { return Popup_UGUI_MyInfo::GetMyInfoPopup().size() == 1; }, "the older profile alone");
    EXPECT_TRUE(ownAvatarMoves()) << "the learner's own, under the one that went";
    EXPECT_GT(stillCount(), 0);

    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"back key", [&] { app.back(); }},
        {"close button", [&] { app.tap("Popup_UGUI_MyInfo/bt_Close"); }},
        {"closing them all", [] { Popup_UGUI_MyInfo::Delete(); }},
        {"leaving the scene", [&] { Engine::scenes().LoadScene("Building"); }}};
    for (const auto& [way, close] : ways) {
        if (Popup_UGUI_MyInfo::GetMyInfoPopup().isEmpty())
            open(MyAccount::UserGUID(), 1);
        close();
        app.waitUntilGone("Popup_UGUI_MyInfo");
        EXPECT_EQ(stillCount(), 0) << way;
    }
    app.waitForHome();
}

TEST_F(MyProfile, TheInfoTabCountsTheLearnersCardsAndTodaysStudyAndLeadsToTheirReviewAndReport) {
    app.signIn();
    const qint64 now = WallClock::unixSeconds();
    for (const auto& [card, studied] : {std::pair(1, now), {2, now}, {3, now - 10 * 24 * 3600}}) {
        db().run("INSERT INTO user_cards (learner_id, course, card, attributes, obtained, last_studied) "
                 "SELECT id, ?, ?, 1, ?, ? FROM learners WHERE guid = ?",
                 MyAccount::CurrentContentsType(), card, studied, studied, MyAccount::UserGUID());
    }
    db().run("INSERT INTO study_days SELECT id, ?, 1500, 0 FROM learners WHERE guid = ?",
             MyAccount::ServersToday().toJulianDay(), MyAccount::UserGUID()); // by the phone's zone
    app.quit();
    app.signIn();

    Popup_UGUI_MyInfo::Create(MyAccount::UserGUID(), Popup_UGUI_MyInfo::TabType::Info);
    app.waitFor("MyInfoPage");
    app.waitUntil([&] { return app.waitForText("t_LearnedNum") != ""; }, "the card counts");
    EXPECT_EQ(app.waitForText("t_LearnedNum"), "3");
    EXPECT_EQ(app.waitForText("t_ForgottenNum"), "0");
    EXPECT_EQ(app.waitForText("t_BeForgottenNum"), "1");
    EXPECT_FALSE(app.canTap("bt_Forgotten")) << "nothing is forgotten";
    EXPECT_EQ(app.waitForText("t_DailyGoal"), "25m");
    EXPECT_EQ(app.waitForText("t_DailyQuest"), "0/7") << "of the daily quests, none claimed yet";
    app.screenshot("MyInfoCards", 2);

    app.tap("bt_BeForgotten");
    app.waitFor("Popup_LibrarySettings");
    EXPECT_TRUE(app.findAll("Popup_LibrarySettings/ClassGuage").isEmpty()) << "cards of any course show no stage";
    app.back();
    app.waitUntilGone("Popup_LibrarySettings");
    app.tap("bt_WeeklyReport");
    app.waitFor("Popup_UGUI_ReportCard");
    EXPECT_EQ(app.waitForText("tmp_Title"), "Weekly report");
    app.back();
    app.waitUntilGone("Popup_UGUI_ReportCard");
    app.tap("bt_DailyGoal");
    app.waitFor("Popup_UGUI_StudySetting");
    app.back();
    app.waitUntilGone("Popup_UGUI_StudySetting");
    app.tap("bt_Shop");
    app.waitFor("Popup_UGUI_Shop");
    app.back();
    app.waitUntilGone("Popup_UGUI_Shop");

    PopupCreator::CreatePopup<Popup_MyResolution>();
    app.waitFor("Popup_MyResolution");
    EXPECT_FALSE(app.canTap("bt_Submit"));
    app.type("input_MyResolution", "Ten cards a day");
    EXPECT_EQ(app.waitForText("tmp_Input_Count"), "15/100");
    app.tap("bt_Submit");
    app.waitUntilGone("Popup_MyResolution");
    app.waitUntil([&] { return app.server.count("ChangeMentionNtf") == 1; }, "the resolution sent");
    EXPECT_EQ(db().value<QString>("SELECT mention FROM learners WHERE guid = ?", MyAccount::UserGUID()).value_or(""),
              "")
        << "a resolution is not the status message";
}

TEST_F(MyProfile, AStatusWhoseFirstTryFailsIsNotPutBackOverTheOneWrittenAfterIt) {
    app.signIn();
    Popup_UGUI_MyInfo::Create(MyAccount::UserGUID(), Popup_UGUI_MyInfo::TabType::Info);
    app.waitFor("MyInfoPage/input_Mention");
    app.server.inject("ChangeMentionNtf", {.refuses = true});
    app.type("input_Mention", "Learning evry morning");
    app.tap("bt_SubmitMention");
    app.waitFor("Popup_UGUI_MessageBox"); // the try-again box
    // The learner mends the typing as soon as the page lets them, trying again first if the game asks them to.
    app.step(1);
    if (app.isShown("Popup_UGUI_MessageBox"))
        app.tapText("OK");
    app.waitUntil([&] { return app.canTap("bt_SubmitMention"); }, "the page", 15);
    app.type("input_Mention", "Learning every morning");
    app.tap("bt_SubmitMention");
    app.waitUntil([&] { return app.server.count("ChangeMentionNtf") == 3; }, "both statuses sent", 15);
    app.step(1);
    EXPECT_EQ(db().value<QString>("SELECT mention FROM learners WHERE guid = ?", MyAccount::UserGUID()),
              "Learning every morning");
    EXPECT_EQ(app.waitForText("input_Mention"), "Learning every morning");
}

TEST_F(MyProfile, AGuestbookEditWhoseFirstTryFailsIsNotPutBackOverTheOneMadeAfterIt) {
    app.signIn();
    db().run("INSERT INTO guestbook_posts (guid, owner_id, writer_id, message, written_at) "
             "SELECT randomblob(12), id, id, 'Helo all', ? FROM learners WHERE guid = ?",
             WallClock::unixSeconds(), MyAccount::UserGUID());
    Popup_UGUI_MyInfo::Create(MyAccount::UserGUID(), Popup_UGUI_MyInfo::TabType::Guestbook);
    app.waitFor("MyInfoGuestbook/bt_Edit");
    app.server.inject("GuestMessageModifyNtf", {.refuses = true});
    const auto edit = [&](const QString& text) {
        app.tap("MyInfoGuestbook/bt_Edit");
        app.type("MyInfoGuestbook/tmp_Input_Post", text);
        app.tap("MyInfoGuestbook/bt_SubmitEdit");
    };
    edit("Hello al");
    app.waitFor("Popup_UGUI_MessageBox"); // the try-again box
    // The learner edits it again as soon as the page lets them, trying again first if the game asks them to.
    app.step(1);
    if (app.isShown("Popup_UGUI_MessageBox"))
        app.tapText("OK");
    app.waitUntil([&] { return app.canTap("MyInfoGuestbook/bt_Edit"); }, "the page", 15);
    edit("Hello all");
    app.waitUntil([&] { return app.server.count("GuestMessageModifyNtf") == 3; }, "both edits sent", 15);
    app.step(1);
    EXPECT_EQ(db().value<QString>("SELECT message FROM guestbook_posts WHERE writer_id = owner_id"), "Hello all");
    app.waitUntilTextShows("Hello all");
}

/// A post written while the learner pages through a guestbook pushes the last one shown into the next page, which the
/// guestbook shows once.
TEST_F(MyProfile, AGuestbookPostWrittenBetweenPagesLeavesEachPostShownOnce) {
    app.signIn();
    db().run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12)
                INSERT INTO guestbook_posts (guid, owner_id, writer_id, message, written_at)
                SELECT randomblob(12), l.id, l.id, 'Older post ' || i, ? - 86400 * 60 - i * 60 FROM n, learners l
                WHERE l.guid = ?)",
             WallClock::unixSeconds(), MyAccount::UserGUID());
    Popup_UGUI_MyInfo::Create(MyAccount::UserGUID(), Popup_UGUI_MyInfo::TabType::Guestbook);
    const auto shownPosts = [] {
        QStringList texts;
        if (Popup_UGUI_MyInfo::GetMyInfoPopup().isEmpty())
            return texts;
        const PostList* list = Popup_UGUI_MyInfo::GetMyInfoPopup().last()->guestbook()->posts();
        for (int row = 0; row < list->size(); ++row)
            texts << list->at(row)->record()->message;
        return texts;
    };
    app.waitUntil([&] { return shownPosts().size() == 10; }, "the first page of posts");
    db().run("INSERT INTO guestbook_posts (guid, owner_id, writer_id, message, written_at) "
             "SELECT randomblob(12), id, id, 'Just written', ? FROM learners WHERE guid = ?",
             WallClock::unixSeconds(), MyAccount::UserGUID());
    const int written =
        *db().value<int>("SELECT count(*) FROM guestbook_posts p JOIN learners l ON l.id = p.owner_id WHERE l.guid = ?",
                         MyAccount::UserGUID());
    for (int flick = 0; flick < 3; ++flick) {
        app.drag("sc_Guestbook", {0, -1400}, 0.2);
        app.step(1.5);
    }
    const QStringList shown = shownPosts();
    EXPECT_EQ(shown.size(), written - 1) << "all but the one written meanwhile: " << shown.join(" | ").toStdString();
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), shown.size()) << shown.join(" | ").toStdString();
}

/// A post written above those shown pushes one of them into the next page, which leaves it out as shown: the guestbook
/// that deletes then leave empty still asks for its first page again.
TEST_F(MyProfile, EveryGuestbookPostDeletedAfterOnePushedIntoTheNextPageBringsThoseLeft) {
    app.signIn();
    const auto write = [&](const QString& message, qint64 written) {
        db().run("INSERT INTO guestbook_posts (guid, owner_id, writer_id, message, written_at) "
                 "SELECT randomblob(12), id, id, ?, ? FROM learners WHERE guid = ?",
                 message, written, MyAccount::UserGUID());
    };
    // With the welcome that a newcomer's guestbook holds, eleven.
    for (int post = 1; post <= 10; ++post)
        write(QString("Older post %1").arg(post), WallClock::unixSeconds() - 86400 - post * 60);
    Popup_UGUI_MyInfo::Create(MyAccount::UserGUID(), Popup_UGUI_MyInfo::TabType::Guestbook);
    app.waitFor("MyInfoGuestbook/bt_Delete");
    const PostList& posts = *Popup_UGUI_MyInfo::GetMyInfoPopup().last()->guestbook()->posts();
    app.waitUntil([&] { return posts.size() == 10; }, "the first page");
    write("Written just now", WallClock::unixSeconds());
    for (int flick = 0; flick < 2; ++flick) {
        app.drag("sc_Guestbook", {0, -1400}, 0.2);
        app.step(1.5);
    }
    app.waitUntil([&] { return posts.size() == 11; }, "the eleventh post, and the tenth once");
    const int asked = app.server.count("GuestBookListReq");
    for (int deleted = 1; deleted <= 11; ++deleted) {
        app.tap("MyInfoGuestbook/bt_Delete");
        app.tap("bt_Yes");
        app.waitUntil([&] { return app.server.count("GuestMessageDeleteNtf") == deleted; }, "the post deleted");
    }
    app.waitUntil([&] { return app.server.count("GuestBookListReq") == asked + 1 && posts.size() == 1; },
                  "the post written meanwhile, from the first page asked for again");
    EXPECT_EQ(posts.at(0)->record()->message, "Written just now");
    app.screenshot("GuestbookAfterEveryShownPostDeleted");
}

/// The server refuses a status with a character that no one may be shown, which would close the game: it goes without.
TEST_F(MyProfile, AStatusWithATabOrAZeroWidthSpaceGoesWithoutThem) {
    app.signIn();
    Popup_UGUI_MyInfo::Create(MyAccount::UserGUID(), Popup_UGUI_MyInfo::TabType::Info);
    app.waitFor("MyInfoPage/input_Mention");
    app.type("input_Mention", QString("Learning\tevery\u200B morning"));
    app.tap("bt_SubmitMention");
    app.waitUntil(
        [&] {
            return db().exists("SELECT 1 FROM learners WHERE guid = ? AND mention = ?", MyAccount::UserGUID(),
                               QString("Learningevery morning"));
        },
        "the status stored");
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
    EXPECT_EQ(app.waitForText("input_Mention"), "Learningevery morning");
    EXPECT_EQ(app.waitForText("MyInfoPage/t_MentionCount"), "21/100") << "the count of what was sent";
}

TEST_F(MyProfile, AResolutionOfBlanksAloneIsNotSent) {
    app.signIn();
    PopupCreator::CreatePopup<Popup_MyResolution>();
    app.waitFor("Popup_MyResolution");
    app.type("input_MyResolution", "   ");
    app.tap("bt_Submit");
    app.waitUntilGone("Popup_MyResolution");
    app.step(1);
    EXPECT_EQ(app.server.count("ChangeMentionNtf"), 0);
}

TEST_F(MyProfile, TheLearnersOwnPortraitInTheirProfileChoosesTheirPhotoWhichHomeShowsToo) {
    app.signIn();
    PhotoRegisterController::Instance().onSavePhoto = {};
    // The learner taps their portrait in their profile and picks a file of one colour in the device's picker.
    const auto choose = [&](Qt::GlobalColor colour, int sent) {
        const QString file = app.dataFolder() + "/photo.png";
        QImage photo(300, 200, QImage::Format_RGB32);
        photo.fill(colour);
        photo.save(file);
        app.tap("TopUI/portrait");
        app.tap("MyInfoPage/portrait");
        PhotoRegisterController::Instance().onPicked(QUrl::fromLocalFile(file));
        app.waitUntil([&] { return app.server.count("PhotoUploadNtf") == sent; }, "the photo sent", 5);
        app.screenshot("OwnPhotoInProfile");
        app.back();
        app.waitUntilGone("Popup_UGUI_MyInfo");
    };
    const auto shownAtHome = [&] {
        const auto* top = qobject_cast<Portrait*>(app.find("TopUI/portrait")->property("control").value<QObject*>());
        return top && top->hasTexture() ? top->texture().pixelColor(0, 0) : QColor();
    };
    choose(Qt::red, 1);
    EXPECT_EQ(shownAtHome(), QColor(Qt::red));
    app.screenshot("OwnPhotoAtHome");
    choose(Qt::blue, 2);
    EXPECT_EQ(shownAtHome(), QColor(Qt::blue)) << "the new photo in place of the old";
}

TEST_F(MyProfile, TheStudyTabShowsTheCoursesOfWhoeverTheProfileIs) {
    using Tab = Popup_UGUI_MyInfo::TabType;
    app.signIn();
    for (int card = 1; card <= 4; ++card)
        db().run("INSERT INTO user_cards (learner_id, course, card, attributes) SELECT id, ?, ?, 1 FROM learners "
                 "WHERE guid = ?",
                 MyAccount::CurrentContentsType(), card, MyAccount::UserGUID());
    Popup_UGUI_MyInfo::Create(MyAccount::UserGUID(), Tab::Study);
    app.waitFor("MyInfoStudy");
    const QString mine =
        "Course_" + ContentsTable::GetContentsInfo(MyAccount::CurrentContentsType())->contentsTypeString;
    app.waitFor(mine);
    EXPECT_EQ(app.findAll("MyInfoStudy/t_Name").size(), 1);
    app.screenshot("MyInfoStudy");
    app.back();
    app.waitUntilGone("Popup_UGUI_MyInfo");

    const QByteArray hana = *db().value<QByteArray>("SELECT guid FROM learners WHERE nickname = 'Hana'");
    Popup_UGUI_MyInfo::Create(hana, Tab::Study);
    app.waitFor("Popup_UGUI_MyInfo/MyInfoGuestbook");
    EXPECT_FALSE(app.isShown("tg_MyInfo")) << "another learner's profile has no info tab";
    EXPECT_EQ(app.waitForText("Popup_UGUI_MyInfo/t_Nickname"), "Hana");
    app.waitUntil([] { return Popup_UGUI_MyInfo::GetMyInfoPopup().last()->guestbook()->portrait()->hasTexture(); },
                  "Hana's photo");
    EXPECT_TRUE(app.server.count("UserPhoto/") > 0);
    app.screenshot("OthersGuestbook");
    app.tap("tg_Study");
    app.waitUntil([&] { return !app.findAll("MyInfoStudy/t_Name").isEmpty(); }, "Hana's courses");
    app.screenshot("OthersStudy");
    const int hanasCourses = *db().value<int>(
        "SELECT count(DISTINCT c.course) FROM user_cards c JOIN learners l ON l.id = c.learner_id WHERE l.guid = ?",
        hana);
    EXPECT_EQ(app.findAll("MyInfoStudy/t_Name").size(), hanasCourses) << "what Hana studied, not the learner";
}

// Each visit of the tab asks for the courses again, and the answer replaces the cells that the rows showed; only
// the cells of the list on screen are kept.
TEST_F(MyProfile, TheStudyTabOpenedAgainAndAgainKeepsItsRowsBoundToCells) {
    app.signIn();
    const QByteArray hana = *db().value<QByteArray>("SELECT guid FROM learners WHERE nickname = 'Hana'");
    Popup_UGUI_MyInfo::Create(hana, Popup_UGUI_MyInfo::TabType::Study);
    app.waitFor("Popup_UGUI_MyInfo/MyInfoGuestbook");
    const MyInfoStudy& study = *Popup_UGUI_MyInfo::GetMyInfoPopup().last()->study();
    for (const double wait : {1.0, 0.0, 0.05, 0.3}) {
        app.tap("tg_Study");
        app.step(wait);
        app.tap("tg_Guestbook");
        app.step(wait);
        app.tap("tg_Study");
        app.waitUntil([&] { return !app.findAll("MyInfoStudy/t_Name").isEmpty(); }, "Hana's courses");
        app.step(0.5);
        EXPECT_EQ(study.findChildren<CourseListItem*>(Qt::FindDirectChildrenOnly).size(),
                  app.findAll("MyInfoStudy/t_Name").size());
    }
    app.back();
    app.waitUntilGone("Popup_UGUI_MyInfo");
    app.step(0.5);
}

TEST_F(MyProfile, AnotherLearnersPostIsLikedOnceFromFourToFiveAndReportedWithAReasonOnce) {
    app.signIn();
    for (int card = 1; card <= 3; ++card)
        db().run("INSERT INTO user_cards (learner_id, course, card, attributes) SELECT id, ?, ?, 1 FROM learners "
                 "WHERE guid = ?",
                 ContentsType::EverydayLife, card, MyAccount::UserGUID());
    app.quit();
    app.signIn();
    app.tap("bt_Cards");
    app.waitFor("sc_AllCards");
    app.tap("bt_MyCard1/bt_Card");
    app.tap("bt_Question");
    app.waitFor("BoardListItem1");
    EXPECT_EQ(app.waitForText("BoardListItem1/tmp_Nickname"), "Mirae");
    EXPECT_EQ(app.waitForText("BoardListItem1/tmp_Like"), "4");

    app.tap("BoardListItem1/tg_Like");
    app.tap("BoardListItem1/tg_Like");
    EXPECT_EQ(app.waitForText("BoardListItem1/tmp_Like"), "5");
    app.waitUntil([&] { return app.server.count("BoardLikeUpdateNtf") == 1; }, "one like sent");
    app.step(1);
    EXPECT_EQ(app.server.count("BoardLikeUpdateNtf"), 1) << "the second tap sends nothing";

    app.tap("BoardListItem1/bt_Report");
    app.waitFor("Popup_UGUI_Report");
    EXPECT_FALSE(app.canTap("Popup_UGUI_Report/bt_Report")) << "a report needs a reason";
    app.tap("tg_Reason1");
    app.tap("Popup_UGUI_Report/bt_Report");
    app.tap("bt_Ok");
    app.waitUntilGone("Popup_UGUI_Report");
    app.tap("BoardListItem1/bt_Report");
    app.waitUntilTextShows(StringTable::GetString("report_already_message"));
    EXPECT_FALSE(app.isShown("Popup_UGUI_Report"));
    app.waitUntil([&] { return app.server.count("BoardReportNtf") == 1; }, "one report");
    EXPECT_EQ(*app.server.last<ThPacket::Board::BoardReportNtf>().reasonType, "Blame");
    EXPECT_EQ(*app.server.last<ThPacket::Board::BoardReportNtf>().type, "board");
}

TEST_F(MyProfile, TheCalendarMarksTheDaysCameAndTheDayOfTheGoal) {
    signInOnTheFirstDay();
    ASSERT_EQ(ObjectIdUtil::GetCreationTime(MyAccount::UserGUID()).toUTC().date(), QDate(2027, 3, 1));
    comeBackOn({2027, 3, 2});
    db().run("INSERT INTO study_days SELECT id, ?, 600, 1 FROM learners WHERE guid = ?",
             QDate(2027, 3, 2).toJulianDay(), MyAccount::UserGUID());
    comeBackOn({2027, 3, 3});

    Popup_UGUI_Calendar::Open();
    app.waitFor("Popup_UGUI_Calendar");
    app.screenshot("Calendar");
    EXPECT_EQ(app.findAll("sp_Attneded").size(), 2);
    EXPECT_EQ(app.findAll("sp_Completed").size(), 1);
    EXPECT_EQ(app.findAll("sp_Today").size(), 1);
    EXPECT_EQ(app.waitForText("t_Record"), "Best streak: 3 · Days attended: 3\nJoined 2027-03-01");
    EXPECT_FALSE(app.canTap("bt_NextMonth"));
    EXPECT_FALSE(app.canTap("bt_PreviousMonth")) << "the account was made this month";
    EXPECT_EQ(app.waitForText("t_Year") + " " + app.waitForText("t_Month"), "2027 / 3");
}

TEST_F(MyProfile, TheCalendarsTodayIsTheLearnersDayOnTheServerNotThePhonesDate) {
    // Sign-in tells the server the phone's zone in whole hours: at a quarter to midnight half an hour ahead of UTC+5,
    // the server's day for the learner, in UTC+6, has turned already, and the sign-in was attended on it.
    WallClock::setTimeZone(QTimeZone(5 * 3600 + 1800));
    const QDateTime time({2027, 3, 31}, QTime(18, 15), Qt::UTC);
    app.server.setClock(time);
    WallClock::set(time);
    app.signIn();

    Popup_UGUI_Calendar::Open();
    app.waitFor("Popup_UGUI_Calendar");
    EXPECT_EQ(app.waitForText("t_Year") + " " + app.waitForText("t_Month"), "2027 / 4");
    ASSERT_EQ(app.findAll("sp_Today").size(), 1);
    EXPECT_EQ(app.findAll("sp_Attneded").size(), 1) << "today's attendance shows";
    EXPECT_FALSE(app.canTap("bt_NextMonth"));
    app.screenshot("CalendarOnTheServersDay");
}

// The phone's clock a day behind the server's, which made the account on the first of March: the calendar opens on the
// phone's February, goes on to the month of the account's first day and no further back than it.
TEST_F(MyProfile, TheCalendarOnAPhoneBehindGoesOnToTheFirstMonthAndNotBeforeIt) {
    WallClock::setTimeZone(QTimeZone(0));
    const QDateTime time({2027, 3, 1}, QTime(10, 0), Qt::UTC);
    app.server.setClock(time);
    WallClock::set(time.addDays(-1));
    app.signIn();

    Popup_UGUI_Calendar::Open();
    app.waitFor("Popup_UGUI_Calendar");
    ASSERT_EQ(app.waitForText("t_Year") + " " + app.waitForText("t_Month"), "2027 / 2");
    EXPECT_FALSE(app.canTap("bt_PreviousMonth")) << "no month before the account's first";
    app.tap("bt_NextMonth");
    app.waitUntil([&] { return app.waitForText("t_Year") + " " + app.waitForText("t_Month") == "2027 / 3"; }, "March");
    EXPECT_EQ(app.findAll("sp_Attneded").size(), 1) << "the first day's attendance shows";
    EXPECT_FALSE(app.canTap("bt_NextMonth"));
    EXPECT_FALSE(app.canTap("bt_PreviousMonth")) << "the account was made this month";
    app.screenshot("CalendarOnAPhoneBehind");
}

// Ten hours behind UTC, an account made in the first hours of April by UTC was made on the learner's 31 March, which
// the server counts as the first day attended: a later month leads back to it.
TEST_F(MyProfile, TheCalendarFarBehindUtcGoesBackToTheMonthOfTheFirstDayAttended) {
    const QTimeZone hawaii(-10 * 3600);
    const auto signInAt = [&](const QDateTime& time) {
        WallClock::setTimeZone(hawaii);
        setDay(time.date(), time.time());
        app.signIn();
    };
    signInAt({{2027, 4, 1}, QTime(5, 0), Qt::UTC});
    ASSERT_EQ(ObjectIdUtil::GetCreationTime(MyAccount::UserGUID()).toUTC().date(), QDate(2027, 4, 1));
    app.quit();
    signInAt({{2027, 4, 5}, QTime(22, 0), Qt::UTC});

    Popup_UGUI_Calendar::Open();
    app.waitFor("Popup_UGUI_Calendar");
    ASSERT_EQ(app.waitForText("t_Year") + " " + app.waitForText("t_Month"), "2027 / 4");
    EXPECT_EQ(app.findAll("sp_Attneded").size(), 1) << "today's attendance";
    EXPECT_EQ(app.waitForText("t_Record"), "Best streak: 1 · Days attended: 2\nJoined 2027-04-01");
    app.tap("bt_PreviousMonth");
    app.waitUntil([&] { return app.waitForText("t_Year") + " " + app.waitForText("t_Month") == "2027 / 3"; }, "March");
    EXPECT_EQ(app.findAll("sp_Attneded").size(), 1) << "the first day's attendance, on 31 March";
    EXPECT_FALSE(app.canTap("bt_PreviousMonth")) << "no month before the first day attended";
    app.screenshot("CalendarFarBehindUtc");
}

TEST_F(MyProfile, TheSevenDayPlanCountsWhatTheLearnerDidAndTheStudyTimeIsAsked) {
    signInOnTheFirstDay();
    comeBackOn({2027, 3, 2});
    db().run("INSERT INTO study_days SELECT id, ?, 600, 1 FROM learners WHERE guid = ?",
             QDate(2027, 3, 2).toJulianDay(), MyAccount::UserGUID());
    comeBackOn({2027, 3, 3});
    Popup_UGUI_MyInfo::Create(MyAccount::UserGUID(), Popup_UGUI_MyInfo::TabType::Info);
    app.waitFor("Popup_UGUI_MyInfo/MyInfoPage");
    app.waitUntil([&] { return !app.isWaiting(); }, "the profile's answer");
    app.back();
    app.waitUntilGone("Popup_UGUI_MyInfo");

    // Home tells of the earliest of the missions of days 1 and 2 that have closed since, and leads to the plan.
    joinTheSevenDayPlansTrial(app, HomeAfterwards::Reloaded);
    EXPECT_EQ(app.waitForText("Popup_DailyReward/t_Nilo"), "You have done a mission of the plan!");
    openThePlanBy("Popup_DailyReward/bt_GoToPlan");
    app.screenshot("DailyPlan");
    EXPECT_EQ(starsOf(1), 2) << "the goal was met on day 2, and the profile visited on day 3";
    EXPECT_EQ(starsOf(2), 1) << "the goal; the card player was not used";
    EXPECT_EQ(starsOf(3), 0);
    EXPECT_EQ(app.waitForText("t_StarCount"), "3/15");
    EXPECT_EQ(app.findAll("go_Lock").size(), 4) << "days 4 to 7 have not begun";
    EXPECT_EQ(app.findAll("QuestItem").size(), 3) << "day 3's quests";
    EXPECT_EQ(app.findAll("QuestItem/sp_Complete").size(), 0);
    EXPECT_EQ(daysDial(), "0413") << "4 days, 13 hours and some minutes to the end of day 7";
    // The hours that the phone slept count, and those it stayed awake with the game out of sight count once.
    const auto dialAfter = [&](const std::function<void()>& away) {
        away();
        app.step(1.1);
        return daysDial();
    };
    EXPECT_EQ(dialAfter([&] { app.sleepThePhone(3 * 3600); }), "0410");
    EXPECT_EQ(dialAfter([&] { app.leaveTheGame(3600); }), "0409");

    app.tap("DailyItem_1");
    EXPECT_EQ(app.findAll("QuestItem/sp_Complete").size(), 2);
    app.tap("DailyItem_5");
    EXPECT_TRUE(app.showsText("That day has not begun yet."));
    app.tap("bt_Exit");
    app.waitUntilGone("Popup_DailyPlan");
    app.listenToGuide(); // the way back to the plan, after the first exit

    // After the plan's seventh day, home tells of its end once nothing else is open, and asks for the daily study
    // time.
    comeBackOn({2027, 3, 8});
    app.closeAttendance();
    app.reloadHome();
    app.listenToGuide();
    app.waitFor("Popup_DailyGoal");
    EXPECT_FALSE(app.canTap("bt_Complete"));
    app.tap("tg_30min");
    app.screenshot("DailyGoal");
    app.tap("bt_Complete");
    app.waitUntilGone("Popup_DailyGoal");
    app.waitUntil([&] { return db().exists("SELECT 1 FROM surveys WHERE answers LIKE '%learningGoalTime\":\"30%'"); },
                  "the answer on the server");
}

TEST_F(MyProfile, TheSevenDayPlanLeftOpenOverItsEndOffersNoWayToItsQuests) {
    signInOnTheFirstDay();
    comeBackOn({2027, 3, 7}, QTime(23, 59));
    app.closeAttendance();
    openTheSevenDayPlan();
    ASSERT_FALSE(app.findAll("QuestItem/bt_Go").isEmpty()) << "the last day's quests may still be done";

    app.server.advanceClock(90);
    app.step(90);
    EXPECT_EQ(daysDial(), "0000");
    EXPECT_TRUE(app.findAll("QuestItem/bt_Go").isEmpty()) << "the plan is over";
    app.screenshot("DailyPlanOver");
}

TEST_F(MyProfile, TheSevenDayPlansRankingQuestClosesOnceTheRankingsHaveBeenOpenedOnItsDay) {
    signInOnTheFirstDay();
    app.tap("bt_FloatingPlusButton");
    app.tap("bt_Ranking");
    app.waitFor("Popup_UGUI_Ranking");
    app.backToHome();
    comeBackOn({2027, 3, 5});
    app.closeAttendance();
    openTheSevenDayPlan();
    EXPECT_EQ(starsOf(5), 0) << "the rankings were opened before the quest's day";
    app.tap("bt_Exit");
    app.waitUntilGone("Popup_DailyPlan");
    app.listenToGuide(); // the way back to the plan, after the first exit

    app.tap("bt_FloatingPlusButton");
    app.tap("bt_Ranking");
    app.waitFor("Popup_UGUI_Ranking");
    app.backToHome();
    openThePlanBy("go_7Plan");
    EXPECT_EQ(starsOf(5), 1) << "the rankings, opened on day 5";
    EXPECT_EQ(app.findAll("QuestItem/sp_Complete").size(), 1)
        << "day 5's quests: the goal, a training battle, the rankings";
}

TEST_F(MyProfile, TheSevenDayPlansMissionsAreToldAsTheyCloseAndTheirKeysCountAtOnce) {
    signInOnTheFirstDay();
    joinTheSevenDayPlansTrial(app);
    // The goal met on day 2 closes day 1's goal as well as its own.
    db().run("INSERT INTO study_days SELECT id, ?, 600, 1 FROM learners WHERE guid = ?",
             QDate(2027, 3, 2).toJulianDay(), MyAccount::UserGUID());
    comeBackOn({2027, 3, 2});
    app.closeAttendance();
    // The friends' news of the sign-in queues as its answer comes, and so may stand before the plan's popup.
    app.waitUntil([&] { return app.isShown("Popup_DailyReward") || app.isShown("Popup_UGUI_FriendsNews"); },
                  "the plan's popup or the friends' news");
    app.closeFriendsNews();
    // Day 1's goal, closed on day 2, is told first; today's at the next arrival.
    app.waitFor("Popup_DailyReward/QuestItem_5011");
    EXPECT_FALSE(app.isShown("Popup_DailyReward/QuestItem_5021"));
    EXPECT_EQ(app.waitForText("Popup_DailyReward/t_Nilo"), "You have done a mission of the plan!");
    EXPECT_EQ(app.waitForText("Popup_DailyReward/QuestItem_5011/tmp_Progress"), "1 / 1");
    EXPECT_FALSE(app.isShown("Popup_DailyReward/QuestItem_5011/bt_Go")) << "the mission is done";
    // Nor once the row is filled again.
    QuestItem* row =
        app.find("Popup_DailyReward")->property("popup").value<QObject*>()->property("quest").value<QuestItem*>();
    ASSERT_TRUE(row);
    row->RefreshCellView();
    app.step(0.2);
    EXPECT_FALSE(app.isShown("Popup_DailyReward/QuestItem_5011/bt_Go")) << "the mission is done, filled again";
    app.screenshot("DailyRewardEarlierMission");
    const auto closeReward = [&] {
        app.closeByTap("Popup_DailyReward", "bt_Exit");
        app.step(0.5);
        app.closeFriendsNews(); // which may have waited behind it
    };
    closeReward();

    app.reloadHome();
    app.waitFor("Popup_DailyReward/QuestItem_5021");
    closeReward();

    // Day 1's visit to the own profile, made on day 2, is told on the next arrival at home, with its ten keys.
    const int keys = app.waitForText("TopUI/t_GoldKey").toInt();
    app.tap("TopUI/portrait");
    app.waitFor("Popup_UGUI_MyInfo/MyInfoPage");
    app.waitUntil([&] { return !app.isWaiting(); }, "the profile's answer");
    app.backToHome();
    app.reloadHome();
    app.waitFor("Popup_DailyReward/QuestItem_5012");
    EXPECT_FALSE(app.isShown("Popup_DailyReward/QuestItem_5011")) << "each is told once";
    EXPECT_EQ(app.waitForText("TopUI/t_GoldKey").toInt(), keys + 10) << "before any other answer";
    app.screenshot("DailyRewardLaterMission");
    openThePlanBy("Popup_DailyReward/bt_GoToPlan");
    EXPECT_EQ(starsOf(1), 2);
    EXPECT_EQ(starsOf(2), 1);
}

// The account lists none of the plan's missions, so that none of them stands closed there: using the card player and
// opening the help page are told to the server and close their missions.
TEST_F(MyProfile, TheCardPlayerAndTheHelpPageCloseTheirMissionsOfTheSevenDayPlan) {
    signInOnTheFirstDay();
    joinTheSevenDayPlansTrial(app);
    db().run("INSERT INTO user_cards (learner_id, course, card, attributes) SELECT id, ?, 1, 1 FROM learners "
             "WHERE guid = ?",
             MyAccount::CurrentContentsType(), MyAccount::UserGUID());
    const auto toldOf = [&](const QString& mission) {
        app.backToHome();
        app.reloadHome();
        app.waitFor("Popup_DailyReward/QuestItem_" + mission);
        app.screenshot("DailyRewardMission" + mission);
        app.closeByTap("Popup_DailyReward", "bt_Exit");
        app.step(0.5);
        app.closeFriendsNews();
    };
    const auto arriveOn = [&](QDate day) {
        comeBackOn(day);
        app.closeAttendance();
        app.closeFriendsNews();
    };

    arriveOn({2027, 3, 2});
    app.tap("bt_Cards");
    app.tap("bt_Player");
    app.waitFor("sc_ScrollView");
    app.back();
    app.waitUntilGone("Popup_UGUI_MyCardPlayer");
    toldOf("5022");

    arriveOn({2027, 3, 3});
    app.tap("bt_FloatingPlusButton");
    app.tap("bt_FAQ");
    toldOf("5033");
    openThePlanBy("go_7Plan");
    EXPECT_EQ(starsOf(2), 1);
    EXPECT_EQ(starsOf(3), 1);
}

// The way to a mission closes every popup, the talk of the guide that still points the way to another mission among
// them: that guide gives way, the new mission's guide speaks, and a link that has waited for the first guide lands
// only once the new one has spoken, never in between.
TEST_F(MyProfile, AMissionsGoWhileTheGuideToAnotherStillPointsTheWayLeadsToTheNewMissionsGuide) {
    signInOnTheFirstDay();
    joinTheSevenDayPlansTrial(app);
    comeBackOn({2027, 3, 2});
    app.closeAttendance();
    app.closeFriendsNews();
    openThePlanBy("go_7Plan");
    const auto go = [&](int mission) { app.tap(app.findAll("QuestItem/bt_Go").value(mission)); };
    go(0); // the day's study goal
    app.listenToGuide();
    app.waitFor("Guide_StudyRoom"); // the ring over the classroom's start, which the learner leaves untapped
    ASSERT_TRUE(RunningGame::send(app.dataFolder(), "lumora://english/playapp?message=mycard"));
    app.step(2);
    EXPECT_FALSE(app.isShown("Popup_UGUI_MyCard")) << "the guide still points the way";

    openThePlanBy("go_7Plan");
    go(2); // a quiz
    app.waitUntilGone("Popup_DailyPlan");
    app.waitUntilTextShows(StringTable::GetString("guide_tryquiz_1"));
    app.screenshot("DailyPlanSecondGuide");
    EXPECT_FALSE(app.isShown("Popup_UGUI_MyCard")) << "the new guide speaks";
    app.listenToGuide();
    app.waitFor("Popup_UGUI_MyCard");
}

TEST_F(MyProfile, TheOwnProfileSeenLateOnTheSevenDayPlansLastDayPaysItsKeysWhenTheLearnerComesBackAfterMidnight) {
    signInOnTheFirstDay();
    joinTheSevenDayPlansTrial(app);
    comeBackOn({2027, 3, 7}, QTime(23, 0)); // home checks the plan as it shows
    app.closeAttendance();
    app.closeFriendsNews();
    const int keys = app.waitForText("TopUI/t_GoldKey").toInt();
    app.tap("TopUI/portrait"); // day 1's mission, open until the plan's end
    app.waitFor("Popup_UGUI_MyInfo/MyInfoPage");
    app.waitUntil([&] { return !app.isWaiting(); }, "the profile's answer");
    app.backToHome();
    app.step(1);
    EXPECT_EQ(app.waitForText("TopUI/t_GoldKey").toInt(), keys) << "home has not checked the plan since";

    comeBackOn({2027, 3, 8}, QTime(0, 30));
    EXPECT_EQ(app.waitForText("TopUI/t_GoldKey").toInt(), keys + 10) << "the mission's keys, paid on arrival";
    app.screenshot("SevenDayPlanPaidAfterItsEnd");
    passTheNewWeeksBoxes();
    app.step(2);
    EXPECT_FALSE(app.isShown("Popup_DailyReward")) << "no mission is told of once the plan is over";
}

// A tester joins the plan's trial with the option that the run script gives the game and the server alike, with no
// record of the trial on the server: a mission done is told at home with its keys.
TEST_F(MyProfile, TheSevenDayPlansTrialGivenToTheGameAndTheServerAsTheyStartTellsAndPaysItsMissions) {
    app.server.setTestGroups({"7PlanABTest=Apply"});
    WallClock::setTimeZone(QTimeZone(0));
    setDay({2027, 3, 1});
    app.signIn({"--test-group", "7PlanABTest=Apply"});
    app.waitFor("go_7Plan");
    const int keys = app.waitForText("TopUI/t_GoldKey").toInt();
    app.tap("TopUI/portrait"); // day 1's mission
    app.waitFor("Popup_UGUI_MyInfo/MyInfoPage");
    app.waitUntil([&] { return !app.isWaiting(); }, "the profile's answer");
    app.backToHome();
    app.reloadHome();
    app.waitFor("Popup_DailyReward/QuestItem_5012");
    EXPECT_EQ(app.waitForText("TopUI/t_GoldKey").toInt(), keys + 10);
}

// The plan's end is told on the first arrival after its last day, which is a new day's and a new week's and so opens
// the attendance and the week's report card first: the guide that tells of the end waits for the arrival's boxes, and
// starts once they have been closed.
TEST_F(MyProfile, TheSevenDayPlansEndIsToldOnceTheArrivalsBoxesHaveClosed) {
    signInOnTheFirstDay();
    joinTheSevenDayPlansTrial(app);
    comeBackOn({2027, 3, 8});
    app.closeAttendance();
    app.waitForWeeklyReport();
    app.step(2);
    EXPECT_FALSE(app.isShown("Popup_UGUI_TutorialTemplate")) << "the guide waits behind the report card";
    EXPECT_TRUE(MyAccount::HasFlag(ContentsNoticeFlag::SevenDaysPlanEnd)) << "the end is not told under the card";
    app.closeWeeklyReport();
    app.waitFor("Popup_UGUI_TutorialTemplate");
    EXPECT_FALSE(MyAccount::HasFlag(ContentsNoticeFlag::SevenDaysPlanEnd));
    app.screenshot("SevenDayPlanEndGuide");
}

TEST_F(MyProfile, ALearnerOutsideTheSevenDayPlansTrialIsNotToldOfItsEnd) {
    signInOnTheFirstDay();
    comeBackOn({2027, 3, 8});
    ASSERT_TRUE(MyAccount::HasFlag(ContentsNoticeFlag::SevenDaysPlanEnd)) << "the server tells of the first week's end";
    passTheNewWeeksBoxes();
    app.waitUntil([] { return !MyAccount::HasFlag(ContentsNoticeFlag::SevenDaysPlanEnd); }, "the notice to be read");
    app.step(3);
    EXPECT_FALSE(app.isShown("Popup_UGUI_TutorialTemplate")) << "no guide tells of a plan the learner never had";
    EXPECT_FALSE(app.isShown("Popup_DailyGoal"));
}

TEST_F(MyProfile, TheStudyPageShowsWhatWasStudiedAndTheCardGoalChanges) {
    app.signIn();
    const qint64 now = WallClock::unixSeconds();
    const qint64 tenDaysAgo = now - 10 * 24 * 3600;
    // The fading card came before last week whatever today's weekday, so that last week got no new card.
    const qint64 beforeLastWeek = now - 15 * 24 * 3600;
    for (const auto& [card, attributes, obtained, studied] :
         {std::tuple(1, 3, now, now), {2, 1, now, now}, {3, 1, beforeLastWeek, tenDaysAgo}}) {
        db().run("INSERT INTO user_cards (learner_id, course, card, attributes, obtained, last_studied) "
                 "SELECT id, ?, ?, ?, ?, ? FROM learners WHERE guid = ?",
                 MyAccount::CurrentContentsType(), card, attributes, obtained, studied, MyAccount::UserGUID());
    }
    // Today as the server counts the learner's days, by the phone's zone, which need not be the UTC date.
    const qint64 today = MyAccount::ServersToday().toJulianDay();
    db().run("INSERT INTO study_days SELECT id, ?, 1500, 1 FROM learners WHERE guid = ?", today, MyAccount::UserGUID());
    db().run("INSERT INTO card_review_days SELECT learner_id, course, card, ? FROM user_cards WHERE attributes = 3 "
             "AND learner_id IN (SELECT id FROM learners WHERE guid = ?)",
             today, MyAccount::UserGUID()); // the first card, reviewed today
    db().run("UPDATE learners SET combo_count = 4 WHERE guid = ?", MyAccount::UserGUID());
    app.quit();
    app.signIn();

    app.tap("bt_Cards");
    app.tap("tg_MyStudy");
    app.waitFor("myStudyRecordGroup");
    app.screenshot("MyStudy");
    EXPECT_EQ(app.waitForText("t_ComboCount"), "4");
    EXPECT_EQ(app.waitForText("t_DailyGoalCardCountProgress"), "2/10") << "two cards were new today";
    EXPECT_EQ(app.waitForText("t_LearnedCardCount"), "3");
    EXPECT_EQ(app.waitForText("t_ReviewCardCount"), "1");
    EXPECT_EQ(app.waitForText("t_LearningTimeCount"), "25") << "minutes";
    EXPECT_EQ(app.waitForText("t_AccumulateDaysCount"), "1");
    EXPECT_EQ(app.waitForText("t_TobeForgottenCount"), "1");
    EXPECT_EQ(app.waitForText("t_ForgottenCount"), "0");
    EXPECT_EQ(app.waitForText("t_ReviewCount"), "3") << "the cards of the course at its stage";
    EXPECT_EQ(app.waitForText("t_FriendsCount"), "2") << "the friend rooms open";
    EXPECT_EQ(app.waitForText("t_FavoriteCardPlayerCount"), "0");
    EXPECT_FALSE(app.isShown("go_Challenge"));

    app.tap("bt_SetDailyCardCount");
    app.waitFor("Popup_DashboardGoal");
    EXPECT_EQ(app.waitForText("tg_FreeSetting"), "10 cards");
    app.tap("bt_Down");
    EXPECT_EQ(app.waitForText("tg_FreeSetting"), "50 cards") << "the free count starts at 50";
    app.tap("bt_Up");
    app.screenshot("DashboardGoal");
    app.tap("t_Ok");
    app.waitUntilGone("Popup_DashboardGoal");
    EXPECT_EQ(app.waitForText("t_DailyGoalCardCountProgress"), "2/55");
    app.waitUntil([&] { return app.server.count("ChangeDailyGoalCardCountNtf") == 1; }, "the goal sent");

    app.tap("bt_Attendance_4");
    app.waitFor("Popup_UGUI_Calendar");
    EXPECT_EQ(app.findAll("sp_Completed").size(), 1) << "the goal was reached today";
    app.back();
    app.waitUntilGone("Popup_UGUI_Calendar");

    app.tap("bt_WeeklyReport");
    app.waitFor("Popup_UGUI_ReportCard");
    app.screenshot("ReportCard");
    EXPECT_EQ(app.waitForText("tmp_Title"), "Weekly report");
    EXPECT_EQ(app.textOf("tmp_Value", 0), "2") << "new cards this week";
    EXPECT_EQ(app.textOf("tmp_Comparison", 0), "(+2)");
    EXPECT_EQ(app.textOf("tmp_Value", 1), "1") << "cards reviewed";
    EXPECT_EQ(app.textOf("tmp_Value", 2), "25:00") << "study time";
    EXPECT_EQ(app.textOf("tmp_Value", 3), "1") << "days attended";
    app.back();
    app.waitUntilGone("Popup_UGUI_ReportCard");

    app.tap("bt_LearningAnalysis");
    app.waitFor("Popup_LearningAnalysis");
    app.screenshot("LearningAnalysis", 2);
    EXPECT_EQ(app.waitForText("t_LearnedCount"), "3");
    EXPECT_EQ(app.waitForText("t_ReviewedCount"), "1");
    EXPECT_EQ(app.waitForText("t_FailedCount"), "3") << "none was spoken";
    EXPECT_TRUE(app.isShown("go_NotEnough")) << "the server has no speaking scores yet";
    EXPECT_FALSE(app.isShown("t_Accuracy"));
    EXPECT_EQ(app.waitForText("t_Message"), "Few mistakes, and you spoke little. Try speaking each card aloud.");
    app.tap("bt_Diagnostic");
    app.waitFor("Popup_Diagnostics");
    app.screenshot("Diagnostics");
    app.back();
    app.tap("t_Close");
    app.waitUntilGone("Popup_LearningAnalysis");
}

TEST_F(MyProfile, ACardGoalWhoseFirstTryFailsIsNotPutBackOverTheOneSetAfterIt) {
    app.signIn();
    app.tap("bt_Cards");
    app.tap("tg_MyStudy");
    app.server.inject("ChangeDailyGoalCardCountNtf", {.refuses = true});
    const auto setGoal = [&](const char* button) {
        app.tap("bt_SetDailyCardCount");
        app.waitFor("Popup_DashboardGoal");
        app.tap("tg_FreeSetting");
        app.tap(button);
        app.tap("t_Ok");
    };
    setGoal("bt_Down");
    // The learner sets it again as soon as the screen lets them, trying again first if the game asks them to.
    app.step(1);
    if (app.isShown("Popup_UGUI_MessageBox"))
        app.tapText("OK");
    app.waitUntil([&] { return !app.isShown("Popup_DashboardGoal") && app.canTap("bt_SetDailyCardCount"); },
                  "the study page", 15);
    setGoal("bt_Up");
    app.waitUntil([&] { return app.server.count("ChangeDailyGoalCardCountNtf") >= 2; }, "both goals sent", 15);
    app.step(6); // past the moment when a call that failed is sent again
    const QString shown = app.waitForText("t_DailyGoalCardCountProgress");
    EXPECT_NE(shown, "0/50") << "the second goal differs from the first";
    EXPECT_EQ("0/" + QString::number(*app.server.db().value<int>("SELECT daily_goal_cards FROM learners WHERE guid = ?",
                                                                 MyAccount::UserGUID())),
              shown);
}

} // namespace
