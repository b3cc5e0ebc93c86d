#include "core/Format.h"
#include "core/PagedRows.h"
#include "core/WallClock.h"
#include "home/BuildingManager.h"
#include "home/bars/BuildingBottomUIController.h"
#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "net/NormalPacket.h"
#include "profile/NotificationsBadgeControl1.h"
#include "protocol/Login.h"
#include "protocol/Ranking.h"
#include "protocol/StudyMember.h"
#include "server/social/Society.h"
#include "social/friends/Popup_UGUI_Friends.h"
#include "social/friends/Popup_UGUI_FriendsSearch.h"
#include "social/friends/Popup_UGUI_Ranking.h"
#include "social/info/MyInfoPage.h"
#include "support/AnalyticsLog.h"
#include "support/Journey.h"
#include "support/JourneyFriends.h"
#include "support/JourneyHome.h"
#include "support/JourneyInterruptions.h"
#include "support/LiveObjects.h"
#include "tables/BannedWordTable.h"
#include "tables/CommonConfigTable.h"
#include "tables/ItemTable.h"
#include "tables/StringTable.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QTimeZone>

namespace {

/// How long the learner looks at home before a tap, in seconds: long enough for what home makes while it is still.
constexpr double LookAtHome = 2;

class Friends : public Journey {
protected:
    Friends() { app.signIn(); }

    Server::Database& db() { return app.server.db(); }

    /// Seeded learners who are neither the learner's friends nor have asked to be.
    QStringList strangers(int count) {
        return db().column<QString>(R"(SELECT l.nickname FROM learners l JOIN society s ON s.learner_id = l.id
                                       WHERE l.id NOT IN (SELECT friend_id FROM friends f JOIN learners me
                                                          ON me.id = f.learner_id WHERE me.guid = ?)
                                         AND l.id NOT IN (SELECT from_id FROM friend_requests) ORDER BY l.id LIMIT ?)",
                                    MyAccount::UserGUID(), count);
    }

    void befriend(const QString& nickname) {
        db().run(
            R"(INSERT INTO friends SELECT me.id, l.id, 0 FROM learners me, learners l WHERE me.guid = ? AND l.nickname = ?)",
            MyAccount::UserGUID(), nickname);
        db().run(
            R"(INSERT INTO friends SELECT l.id, me.id, 0 FROM learners me, learners l WHERE me.guid = ? AND l.nickname = ?)",
            MyAccount::UserGUID(), nickname);
    }

    /// Makes "Pal1" to "Pal`count`", who are not seeded, the learner's friends, the first last seen a day and an hour
    /// ago and each after them an hour before.
    void befriendPals(int count) {
        db().run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)
                    INSERT INTO learners (guid, nickname, exp, last_sign_in)
                    SELECT randomblob(12), 'Pal' || i, 1, ? - i * 3600 FROM n)",
                 count, WallClock::unixSeconds() - 86400);
        for (int i = 1; i <= count; ++i)
            befriend(format("Pal{0}", i));
    }

    void askToBeFriends(const QString& nickname) {
        db().run(R"(INSERT INTO friend_requests SELECT l.id, me.id, 0 FROM learners me, learners l
                    WHERE me.guid = ? AND l.nickname = ?)",
                 MyAccount::UserGUID(), nickname);
    }

    int friendsOnServer(const QByteArray& guid) {
        return *db().value<int>(
            "SELECT count(*) FROM friends f JOIN learners l ON l.id = f.learner_id WHERE l.guid = ?", guid);
    }

    const NotificationsBadgeControl1& badge() { return *BuildingManager::Instance().bottomBar()->friendsBadge(); }

    void openFriends() {
        app.tap("bt_Friends");
        app.waitFor("Popup_UGUI_Friends");
    }

    /// Deletes the friends manager's first friend, and waits until the server is told.
    void deleteFirst() {
        const int before = app.server.count("FriendDeleteNtf");
        app.tap(app.waitFor("Popup_UGUI_FriendsManage/bt_Subtract"));
        app.tap("Popup_UGUI_MessageBox/bt_Yes");
        app.waitUntil([&] { return app.server.count("FriendDeleteNtf") == before + 1; }, "the deletion");
    }

    /// Asks to delete the manager's first friend by their row, and says yes.
    void tapDeleteFirstRow(const UserList& managed) {
        app.tap(JourneyFriends::partOf(app, managed.at(0)->property("nickname").toString(), "bt_Subtract",
                                       "Popup_UGUI_FriendsManage"));
        app.tap("Popup_UGUI_MessageBox/bt_Yes");
    }

    /// Deletes the manager's first page of friends by their rows, one after another from the first. The server holds
    /// the last deletion back until every other asynchronous call on its way has come back: a list that it empties and
    /// that asks for its next page at once has that page answered before the deletion is taken, with that friend still
    /// in it.
    void deleteFirstPage(const UserList& managed) {
        for (int deleted = 0; deleted < PagedRows::Size; ++deleted) {
            const int before = app.server.count("FriendDeleteNtf");
            const auto arrived = [&] { return app.server.count("FriendDeleteNtf") == before + 1; };
            if (deleted < PagedRows::Size - 1) {
                tapDeleteFirstRow(managed);
            } else {
                app.whileHeld("FriendDeleteNtf", [&] {
                    tapDeleteFirstRow(managed);
                    app.waitUntil([&] { return arrived() && NormalPacket::Instance().callsOnTheWay() == 1; },
                                  "the deletion held, and the calls that went with it answered");
                });
            }
            app.waitUntil(arrived, "the deletion");
        }
    }

    /// Deletes the manager's first page of friends by their rows while the server holds every one of those deletions
    /// back, and runs `meanwhile` before it lets them through: a page answered meanwhile still brings those friends.
    void deleteFirstPageWhileHeld(const UserList& managed, const std::function<void()>& meanwhile) {
        app.whileHeld(
            "FriendDeleteNtf",
            [&] {
                const int before = app.server.count("FriendDeleteNtf");
                for (int deleted = 0; deleted < PagedRows::Size; ++deleted)
                    tapDeleteFirstRow(managed);
                app.waitUntil([&] { return app.server.count("FriendDeleteNtf") == before + PagedRows::Size; },
                              "the deletions");
                meanwhile();
            },
            JourneyDriver::Held::Request, PagedRows::Size);
    }

    /// Makes every seeded learner who can be one a friend: more than a page of them.
    void befriendAll() {
        for (const QString& nickname : strangers(20))
            befriend(nickname);
        ASSERT_GT(friendsOnServer(MyAccount::UserGUID()), 15);
    }

    /// Turns the friends manager, longest away first, to the most recently seen first.
    void sortManagerRecentFirst() {
        app.tap("Popup_UGUI_FriendsManage/bt_Sort");
        app.waitUntil(
            [&] {
                return Popup_UGUI_FriendsManage::Instance()->property("sortText") ==
                       StringTable::GetString("descending_sort");
            },
            "the most recently seen first");
    }

    /// Drags the list up until it asks for no page more.
    void scrollToEnd(const QString& list) {
        for (int asked = -1; asked != app.server.count("MyFriendReq");) {
            asked = app.server.count("MyFriendReq");
            for (int pull = 0; pull < 3; ++pull)
                app.drag(list, {0, -800}, 0.5);
            app.step(2);
        }
    }

    /// The learner's friends as the server keeps them, by nickname.
    QStringList friendsOnServer() {
        QStringList names =
            db().column<QString>(R"(SELECT l.nickname FROM friends f JOIN learners l ON l.id = f.friend_id
                                                    JOIN learners me ON me.id = f.learner_id WHERE me.guid = ?)",
                                 MyAccount::UserGUID());
        names.sort();
        return names;
    }

    /// The nicknames of the friends in a list, after its divider of friends if it has one.
    static QStringList friendsIn(const UserList& cells) {
        QStringList names;
        for (int row = 0; row < cells.size(); ++row) {
            if (cells.at(row)->isDivider())
                names.clear();
            else
                names.append(cells.at(row)->property("nickname").toString());
        }
        names.sort();
        return names;
    }
};

TEST_F(Friends, ANewcomerMeetsFriendsARequestAndStrangers) {
    EXPECT_EQ(badge().text(), "1");
    openFriends();
    app.screenshot("Friends");
    EXPECT_EQ(app.waitForText("t_MyFriendCount"), "3/50");
    EXPECT_TRUE(app.showsText("Sora"));
    EXPECT_TRUE(app.showsText("Friend requests"));
    EXPECT_TRUE(app.showsText("People you may know"));
}

TEST_F(Friends, AcceptingOneRequestAndRefusingTheOtherLeavesNoRequests) {
    const QStringList others = strangers(10);
    ASSERT_EQ(others.size(), 10);
    for (const QString& nickname : others.mid(0, 9))
        befriend(nickname);
    askToBeFriends(others.last());
    app.quit();
    app.signIn();
    EXPECT_EQ(badge().text(), "2");
    openFriends();
    EXPECT_EQ(app.waitForText("t_MyFriendCount"), "12/50");
    ASSERT_EQ(Popup_UGUI_Friends::Instance()->list()->at(0)->dividerType(), DividerType::Accept);

    app.tap("bt_Yes");
    app.waitUntil([&] { return app.waitForText("t_MyFriendCount") == "13/50"; }, "the popup rebuilt");
    app.tap("bt_No");
    app.waitUntil([&] { return !Popup_UGUI_Friends::Instance()->list()->hasDivider(DividerType::Accept); },
                  "the request divider gone");
    app.screenshot("FriendsAfterRequests");
    EXPECT_FALSE(app.showsText("Friend requests"));
    EXPECT_EQ(app.waitForText("t_MyFriendCount"), "13/50");
    EXPECT_FALSE(badge().isShown()) << badge().text().toStdString();
    app.waitUntil([&] { return friendsOnServer(MyAccount::UserGUID()) == 13; }, "13 friends on the server");
    EXPECT_FALSE(db().exists("SELECT 1 FROM friend_requests r JOIN learners l ON l.id = r.to_id WHERE l.guid = ?",
                             MyAccount::UserGUID()));
}

/// A request still listed may be gone by the time its row is answered: the two became friends on another device, or the
/// asker withdrew it. The row is answered all the same and the game goes on.
TEST_F(Friends, ARequestGoneMeanwhileIsAnsweredWithoutClosingTheGame) {
    const QStringList askers = strangers(2);
    ASSERT_EQ(askers.size(), 2);
    for (const QString& asker : askers)
        askToBeFriends(asker);
    openFriends();
    const auto befriendElsewhere = [&](const QString& asker) {
        befriend(asker);
        db().run("DELETE FROM friend_requests WHERE from_id = (SELECT id FROM learners WHERE nickname = ?)", asker);
    };
    const auto answer = [&](const QString& asker, const char* button) {
        const int before = app.server.count("FriendAcceptReq");
        app.tap(JourneyFriends::partOf(app, asker, button, "Popup_UGUI_Friends"));
        app.waitUntil([&] { return app.server.count("FriendAcceptReq") == before + 1; }, "the answer sent");
        app.step(1);
        EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox")) << asker.toStdString();
    };

    befriendElsewhere("Sora");
    answer("Sora", "bt_Yes");
    app.waitUntilTextShows("You are friends now.");
    app.waitUntil([&] { return app.waitForText("t_MyFriendCount") == "4/50"; }, "the popup rebuilt");

    befriendElsewhere(askers.first());
    answer(askers.first(), "bt_No");
    EXPECT_TRUE(friendsOnServer().contains(askers.first())) << "refusing a request that is gone parts nobody";

    db().run("DELETE FROM friend_requests WHERE from_id = (SELECT id FROM learners WHERE nickname = ?)", askers.last());
    answer(askers.last(), "bt_Yes");
    app.waitUntil([&] { return !Popup_UGUI_Friends::Instance()->list()->hasDivider(DividerType::Accept); },
                  "the withdrawn request's row gone");
    app.screenshot("FriendsAfterGoneRequests");
    EXPECT_FALSE(friendsOnServer().contains(askers.last()));
    EXPECT_FALSE(badge().isShown()) << badge().text().toStdString();
}

/// Each request accepted fills the list anew. The friends of the first refill fail on the way and come last, as they
/// are sent again: they show nothing over the second refill, which knows that no request is left.
TEST_F(Friends, TwoRequestsAcceptedInARowLeaveNoneThoughTheFirstRefillComesLast) {
    const QString asker = strangers(1).value(0);
    askToBeFriends(asker);
    openFriends();
    JourneyFriends::partOf(app, asker, "bt_Yes", "Popup_UGUI_Friends");
    const int asked = app.server.count("MyFriendReq");
    app.server.inject("MyFriendReq", {.refuses = true});
    app.waitsForBackgroundWork = false;
    app.tap(JourneyFriends::partOf(app, "Sora", "bt_Yes", "Popup_UGUI_Friends"));
    app.waitUntil([&] { return app.server.count("MyFriendReq") == asked + 1; }, "the first refill's friends asked for");
    app.tap(JourneyFriends::partOf(app, asker, "bt_Yes", "Popup_UGUI_Friends"));
    app.waitsForBackgroundWork = true;
    app.waitUntil([&] { return app.server.count("MyFriendReq") == asked + 3; }, "both refills' friends", 15);
    app.step(2);
    app.screenshot("FriendsAfterLateRefill");
    EXPECT_FALSE(Popup_UGUI_Friends::Instance()->list()->hasDivider(DividerType::Accept));
    EXPECT_FALSE(app.showsText("Friend requests"));
    EXPECT_EQ(app.waitForText("t_MyFriendCount"), "5/50");
}

/// While a row's call waits for its answer, another tap on the same button sends nothing more.
TEST_F(Friends, TwoQuickTapsSendOneFriendRequestAndAcceptOnce) {
    EXPECT_EQ(badge().text(), "1");
    openFriends();
    EXPECT_EQ(app.waitForText("t_MyFriendCount"), "3/50");
    const auto tapTwiceWhileHeld = [&](const QString& button, const QString& operation) {
        app.whileHeld(operation, [&] {
            app.tap(button);
            app.tap(button);
            app.step(0.5);
        });
    };

    tapTwiceWhileHeld("Popup_UGUI_Friends/bt_Add", "FriendRequestReq");
    app.waitUntilTextShows("Friend request sent.");
    app.step(1);
    EXPECT_EQ(app.server.count("FriendRequestReq"), 1);

    tapTwiceWhileHeld("Popup_UGUI_Friends/bt_Yes", "FriendAcceptReq");
    app.waitUntil([&] { return app.waitForText("t_MyFriendCount") == "4/50"; }, "the popup rebuilt");
    app.step(1);
    EXPECT_EQ(app.server.count("FriendAcceptReq"), 1);
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
    EXPECT_FALSE(badge().isShown()) << badge().text().toStdString();
    EXPECT_FALSE(app.showsText("Friend requests"));
}

TEST_F(Friends, AFriendDeletedInTheManagerLeavesTheFriendsCountToo) {
    openFriends();
    EXPECT_EQ(app.waitForText("Popup_UGUI_Friends/t_MyFriendCount"), "3/50");
    app.tap("Popup_UGUI_Friends/bt_Manage");
    deleteFirst();
    app.back();
    app.waitUntilGone("Popup_UGUI_FriendsManage");
    EXPECT_EQ(app.waitForText("Popup_UGUI_Friends/t_MyFriendCount"), "2/50");
}

/// The manager sorted anew while the server has not yet taken a deletion made in it, which its first page of the new
/// order still brings, shows the friend deleted no more, nor counts them.
TEST_F(Friends, AFriendDeletedJustBeforeTheManagerIsSortedStaysOut) {
    openFriends();
    app.tap("Popup_UGUI_Friends/bt_Manage");
    app.waitFor("Popup_UGUI_FriendsManage");
    const UserList& managed = *Popup_UGUI_FriendsManage::Instance()->list();
    app.waitUntil([&] { return managed.size() == 3; }, "the three friends");
    const QByteArray deleted = managed.at(0)->member()->userGUID;
    app.whileHeld("FriendDeleteNtf", [&] {
        tapDeleteFirstRow(managed);
        sortManagerRecentFirst();
        EXPECT_FALSE(managed.find(deleted));
        EXPECT_EQ(app.waitForText("Popup_UGUI_FriendsManage/t_MyFriendCount"), "2/50");
    });
    app.waitUntil([&] { return friendsOnServer(MyAccount::UserGUID()) == 2; }, "the deletion");
    EXPECT_EQ(friendsIn(managed), friendsOnServer());
}

/// The list whose first page the manager's deletions empty: the manager itself, or the friends list under it, whose
/// first page the manager, sorted the most recently seen first, holds too.
struct FirstPageCase {
    const char* name;
    bool isManager;
    const char* popup;
    const char* screenshots; ///< What the names of its screenshots begin with.
};

void PrintTo(const FirstPageCase& list, std::ostream* out) {
    *out << list.name;
}

class FirstPageDeleted : public Friends, public testing::WithParamInterface<FirstPageCase> {
protected:
    bool isManager() const { return GetParam().isManager; }
    QString countText() { return app.waitForText(QString(GetParam().popup) + "/t_MyFriendCount"); }
    const UserList* list() const {
        if (isManager())
            return Popup_UGUI_FriendsManage::Exists() ? Popup_UGUI_FriendsManage::Instance()->list() : nullptr;
        return Popup_UGUI_Friends::Exists() ? Popup_UGUI_Friends::Instance()->list() : nullptr;
    }
    /// The friends that the list shows.
    qsizetype shown() const {
        if (isManager())
            return Popup_UGUI_FriendsManage::Exists() ? Popup_UGUI_FriendsManage::Instance()->shownFriends() : -1;
        return Popup_UGUI_Friends::Exists() ? Popup_UGUI_Friends::Instance()->shownFriends() : -1;
    }
    /// Opens the manager over the friends list, in the order in which its deletions empty the list's first page, and
    /// waits for the first pages.
    const UserList& openManager() {
        openFriends();
        if (!isManager())
            app.waitUntil([&] { return shown() == PagedRows::Size; }, "the first page");
        app.tap("Popup_UGUI_Friends/bt_Manage");
        app.waitFor("Popup_UGUI_FriendsManage");
        if (!isManager())
            sortManagerRecentFirst();
        const UserList& managed = *Popup_UGUI_FriendsManage::Instance()->list();
        app.waitUntil([&] { return managed.size() == PagedRows::Size; }, "the manager's first page");
        return managed;
    }
};

/// Every friend of the first page parted from, one after another, leaves the list with no friend though the server
/// still holds one of the next page: the list brings that friend without a scroll, rather than saying that the learner
/// has no friends under a count of one, or going on without its friends' section.
TEST_P(FirstPageDeleted, EveryFriendOfItDeletedBringsTheOneLeft) {
    befriendPals(PagedRows::Size - 2);
    ASSERT_EQ(friendsOnServer(MyAccount::UserGUID()), PagedRows::Size + 1);
    deleteFirstPage(openManager());
    if (!isManager()) {
        app.back();
        app.waitUntilGone("Popup_UGUI_FriendsManage");
    }
    EXPECT_EQ(countText(), "1/50");
    app.waitUntil([&] { return shown() == 1; }, "the friend left on the server");
    app.screenshot(QString(GetParam().screenshots) + "LastLeft");
    EXPECT_EQ(friendsIn(*list()), friendsOnServer());
    EXPECT_FALSE(app.showsText(StringTable::GetString("friends_empty")));
}

/// The list opened again while the deletions of its whole first page are on their way, whose first page the server
/// answers with those friends still, shows the friends after them once the deletions are taken, under their count,
/// rather than saying that the learner has none.
TEST_P(FirstPageDeleted, OpenedAgainWhileItIsBeingDeletedShowsTheFriendsAfterIt) {
    befriendPals(2 * PagedRows::Size - 3);
    ASSERT_EQ(friendsOnServer(MyAccount::UserGUID()), 2 * PagedRows::Size);
    deleteFirstPageWhileHeld(openManager(), [&] {
        if (isManager()) {
            app.back();
            app.waitUntilGone("Popup_UGUI_FriendsManage");
            app.tap("Popup_UGUI_Friends/bt_Manage");
        } else {
            app.backToHome();
            openFriends();
        }
        EXPECT_EQ(countText(), "10/50");
    });
    app.waitUntil([&] { return shown() == PagedRows::Size; }, "the friends after the first page");
    app.screenshot(QString(GetParam().screenshots) + "AfterFirstPageDeleted");
    EXPECT_EQ(friendsIn(*list()), friendsOnServer());
    EXPECT_EQ(countText(), "10/50");
}

const FirstPageCase FirstPageCases[]{
    {"Manager", true, "Popup_UGUI_FriendsManage", "FriendsManage"},
    {"FriendsList", false, "Popup_UGUI_Friends", "Friends"},
};

INSTANTIATE_TEST_SUITE_P(Friends, FirstPageDeleted, testing::ValuesIn(FirstPageCases),
                         [](const testing::TestParamInfo<FirstPageCase>& info) {
                             return std::string(info.param.name);
                         });

/// With more than a page of friends, sorting the manager mid-list and scrolling on shows each friend once.
TEST_F(Friends, TheManagerSortedBeforeItsSecondPageStillShowsEveryFriend) {
    befriendAll();
    openFriends();
    app.tap("Popup_UGUI_Friends/bt_Manage");
    app.waitFor("Popup_UGUI_FriendsManage");
    app.tap("Popup_UGUI_FriendsManage/bt_Sort");
    scrollToEnd("Popup_UGUI_FriendsManage/sc_Scroller");
    app.screenshot("FriendsManageSorted");
    EXPECT_EQ(friendsIn(*Popup_UGUI_FriendsManage::Instance()->list()), friendsOnServer());
}

/// A friend parted from moves those after them up a place on the server; neither list loses one as it scrolls on.
TEST_F(Friends, AFriendDeletedBeforeTheNextPageLeavesNoOtherOut) {
    befriendAll();
    openFriends();
    app.tap("Popup_UGUI_Friends/bt_Manage");
    app.waitFor("Popup_UGUI_FriendsManage");
    deleteFirst(); // the longest away, whom the friends tab has not shown yet
    scrollToEnd("Popup_UGUI_FriendsManage/sc_Scroller");
    EXPECT_EQ(friendsIn(*Popup_UGUI_FriendsManage::Instance()->list()), friendsOnServer());

    sortManagerRecentFirst();
    deleteFirst(); // the most recently seen, on the friends tab's first page
    app.back();
    app.waitUntilGone("Popup_UGUI_FriendsManage");
    scrollToEnd("Popup_UGUI_Friends/sc_Scroller");
    EXPECT_EQ(friendsIn(*Popup_UGUI_Friends::Instance()->list()), friendsOnServer());
}

/// A friend who signs in while the learner pages moves to the top of the most recently seen, pushing the friends
/// after them a place down: both lists still go on to their ends, look again for the friend passed over, and show
/// every friend once, that one at the top, even when a friend shown already signs in after them.
TEST_F(Friends, AFriendSeenBetweenPagesLeavesNoOtherOut) {
    befriendPals(30);
    // The friend at this place in the order signs in.
    const auto signInAt = [&](int place, int secondsAhead) {
        const QString nickname = *db().value<QString>(
            R"(SELECT l.nickname FROM friends f JOIN learners l ON l.id = f.friend_id JOIN learners me ON me.id = f.learner_id
               WHERE me.guid = ? ORDER BY l.last_sign_in DESC, l.id LIMIT 1 OFFSET ?)",
            MyAccount::UserGUID(), place - 1);
        db().run("UPDATE learners SET last_sign_in = ? WHERE nickname = ?", WallClock::unixSeconds() + secondsAhead,
                 nickname);
        return nickname;
    };
    const auto signInFifteenth = [&] { return signInAt(15, 60); };
    const auto nicknameAt = [](const UserList& list, int row) {
        const UserListItem* cell = list.at(row);
        return cell ? cell->property("nickname").toString() : QString();
    };

    openFriends();
    const UserList& friends = *Popup_UGUI_Friends::Instance()->list();
    app.waitUntil([&] { return friends.sectionSize(DividerType::MyFriend) == 10; }, "the first page of friends");
    const QString seen = signInFifteenth();
    // Then the fifth, shown already, whom the server lists before the fifteenth now.
    signInAt(5, 120);
    scrollToEnd("Popup_UGUI_Friends/sc_Scroller");
    const QStringList shown = friendsIn(friends);
    EXPECT_EQ(shown, friendsOnServer()) << shown.join(" | ").toStdString();
    EXPECT_EQ(nicknameAt(friends, friends.rowOf(DividerType::MyFriend) + 1), seen)
        << "above the friends shown, who were seen before them";

    app.tap("Popup_UGUI_Friends/bt_Manage");
    app.waitFor("Popup_UGUI_FriendsManage");
    sortManagerRecentFirst();
    const QString seenToo = signInFifteenth();
    scrollToEnd("Popup_UGUI_FriendsManage/sc_Scroller");
    const UserList& manager = *Popup_UGUI_FriendsManage::Instance()->list();
    EXPECT_EQ(friendsIn(manager), friendsOnServer());
    // The two seen before in the same minute are shown already, at the top.
    EXPECT_EQ(nicknameAt(manager, 2), seenToo)
        << "after " << nicknameAt(manager, 0).toStdString() << " and " << nicknameAt(manager, 1).toStdString();
    EXPECT_TRUE(app.waitFor("Popup_UGUI_FriendsManage/sc_Scroller")->property("atYEnd").toBool())
        << "the pages that came left the manager where the learner had scrolled it";
    app.screenshot("FriendsManageAtItsEnd");
}

/// In the manager's order, the longest away first, a friend shown on its first page who signs in sinks to the end,
/// moving the friends after them up a place: the manager still shows every friend once as it scrolls on, the one
/// passed over in their place among the longest away.
TEST_F(Friends, AFriendShownWhoSignsInWhileTheManagerPagesLeavesNoOtherOut) {
    befriendPals(30);
    openFriends();
    app.tap("Popup_UGUI_Friends/bt_Manage");
    app.waitFor("Popup_UGUI_FriendsManage");
    const UserList& manager = *Popup_UGUI_FriendsManage::Instance()->list();
    app.waitUntil([&] { return manager.size() == 10; }, "the first page of friends");
    const QString longestAway = manager.at(0)->property("nickname").toString();
    const QString lastOfPage = manager.at(9)->property("nickname").toString();
    // The first of the next page, which moves up onto the first page as the longest away signs in.
    const QString passedOver = *db().value<QString>(
        R"(SELECT l.nickname FROM friends f JOIN learners l ON l.id = f.friend_id JOIN learners me ON me.id = f.learner_id
           WHERE me.guid = ? ORDER BY l.last_sign_in, l.id LIMIT 1 OFFSET 10)",
        MyAccount::UserGUID());
    db().run("UPDATE learners SET last_sign_in = ? WHERE nickname = ?", WallClock::unixSeconds() + 60, longestAway);
    scrollToEnd("Popup_UGUI_FriendsManage/sc_Scroller");
    app.screenshot("FriendsManageLookedAgain");
    const QStringList shown = friendsIn(manager);
    EXPECT_EQ(shown, friendsOnServer()) << shown.join(" | ").toStdString();
    const UserListItem* found =
        manager.find(*db().value<QByteArray>("SELECT guid FROM learners WHERE nickname = ?", passedOver));
    ASSERT_TRUE(found) << passedOver.toStdString();
    EXPECT_EQ(manager.rowOf(found), 10) << "right after " << lastOfPage.toStdString();
    EXPECT_EQ(manager.at(0)->property("nickname").toString(), longestAway) << "a friend shown stays where they are";
}

/// With neither requests nor people to suggest, the first page of friends comes under their divider: the list keeps
/// it, and each scroll asks for the page after those shown rather than walking again from the first.
TEST_F(Friends, WithoutRequestsOrStrangersEachScrollAsksForTheNextPageOnly) {
    db().run("DELETE FROM friend_requests WHERE to_id = (SELECT id FROM learners WHERE guid = ?1) OR from_id = "
             "(SELECT id FROM learners WHERE guid = ?1)",
             MyAccount::UserGUID());
    for (const QString& nickname : strangers(100))
        befriend(nickname);
    befriendPals(25);
    openFriends();
    const UserList& list = *Popup_UGUI_Friends::Instance()->list();
    app.waitUntil([&] { return list.sectionSize(DividerType::MyFriend) == 10; }, "the first page under its divider");
    EXPECT_FALSE(app.showsText("Friend requests"));
    EXPECT_FALSE(app.showsText("People you may know"));

    const int asked = app.server.count("MyFriendReq");
    scrollToEnd("Popup_UGUI_Friends/sc_Scroller");
    const int friends = friendsOnServer(MyAccount::UserGUID());
    EXPECT_EQ(friendsIn(list), friendsOnServer());
    EXPECT_EQ(list.sectionSize(DividerType::MyFriend), friends);
    // One page each after the first, and at most one more that tells that there are none.
    EXPECT_LE(app.server.count("MyFriendReq") - asked, friends / PagedRows::Size + 1) << friends;
}

/// The toasts of the list show another learner's nickname as it was written, not as markup.
TEST_F(Friends, ARefusedRequestNamesTheOtherLearnerAsTheyWroteTheirName) {
    db().run("UPDATE learners SET nickname = '<i>' || nickname || '</i>' WHERE id IN (SELECT learner_id FROM society)");
    openFriends();
    app.waitFor("Popup_UGUI_Friends/bt_Add");
    // Everyone shown turns the learner away before the request reaches them.
    db().run("INSERT OR IGNORE INTO blocks SELECT l.id, me.id FROM learners l, learners me "
             "WHERE l.id IN (SELECT learner_id FROM society) AND me.guid = ?",
             MyAccount::UserGUID());
    app.tap("Popup_UGUI_Friends/bt_Add");
    const QString toast = app.waitForText("Popup_ToastMessage/tmp_Message").remove(QChar(0x2060));
    EXPECT_TRUE(QRegularExpression("^<i>\\S+</i> is not taking friend requests\\.$").match(toast).hasMatch())
        << toast.toStdString();
}

/// Friends, a friend's profile and a chat with them, rankings, friend rooms, groups, the board and mail, each opened
/// by touch and closed again back to home.
void visitOtherLearners(JourneyDriver& app) {
    const auto open = [&](const QString& button, const QString& popup) {
        app.tap(button);
        app.waitFor(popup);
        app.waitUntil([&] { return !app.isWaiting(); }, popup + "'s content");
    };
    open("bt_Friends", "Popup_UGUI_Friends");
    app.expectRows("Popup_UGUI_Friends/sc_Scroller", "friends");
    app.tap(JourneyFriends::portraitOf(app, JourneyFriends::firstFriend(app)));
    app.waitFor("Popup_UGUI_MyInfo");
    app.expectRows("Popup_UGUI_MyInfo/sc_Guestbook", "the friend's guestbook");
    open("Popup_UGUI_MyInfo/bt_Chat", "Popup_UGUI_Chatroom");
    app.backToHome();
    for (const auto& [button, popup, fromMenu] :
         {std::tuple{"bt_Ranking", "Popup_UGUI_Ranking", true},
          std::tuple{"bt_StudyFriends", "Popup_UGUI_BuildingFriends", false},
          std::tuple{"bt_Group", "Popup_UGUI_Group", false}, std::tuple{"bt_Board", "Popup_UGUI_Board", true},
          std::tuple{"bt_Mail", "Popup_UGUI_MailBox", true}}) {
        if (fromMenu)
            app.tap("bt_FloatingPlusButton");
        open(button, popup);
        app.backToHome();
    }
    app.step(2);
}

/// What the screens of other learners make, their popups, rows, pictures and requests, goes as they close: the first
/// visit leaves only what is kept for good, as compiled views and the popups made ahead, and later ones add nothing.
TEST_F(Friends, TheScreensOfOtherLearnersLeaveNothingBehindRoundAfterRound) {
    LiveObjects::expectNothingPilesUp([&] { visitOtherLearners(app); });
}

} // namespace

namespace {

class Profiles : public Friends {
protected:
    QString firstFriend() { return JourneyFriends::firstFriend(app); }

    /// Hana's guestbook opened with two posts shown; the ids of her two newest, the first shown first.
    QList<QByteArray> openHanasNewestPosts() {
        JourneyFriends::openProfileOf(app, "Hana");
        app.waitUntil([&] { return app.findAll("Popup_UGUI_MyInfo/tg_Comment").size() >= 2; }, "two posts");
        return db().column<QByteArray>(
            R"(SELECT p.guid FROM guestbook_posts p JOIN learners l ON l.id = p.owner_id WHERE l.nickname = 'Hana'
               ORDER BY p.written_at DESC, p.rowid DESC LIMIT 2)");
    }

    QByteArray guidOf(const QString& nickname) {
        return *db().value<QByteArray>("SELECT guid FROM learners WHERE nickname = ?", nickname);
    }
};

TEST_F(Profiles, AFriendRequestFromAGuestbookIsAcceptedAndLastsARestart) {
    JourneyFriends::openProfileOf(app, "Hana");
    app.screenshot("Guestbook");
    EXPECT_EQ(app.waitForText("Popup_UGUI_MyInfo/t_Nickname"), "Hana");
    app.tap("bt_AddFriend");
    app.waitUntilTextShows("Friend request sent.");
    const QByteArray hana = guidOf("Hana");
    EXPECT_FALSE(db().exists("SELECT 1 FROM friends f JOIN learners l ON l.id = f.learner_id WHERE l.guid = ?", hana));

    app.server.advanceClock(Server::Society::AnswerSeconds + 1);
    app.quit();
    app.signIn();
    EXPECT_EQ(friendsOnServer(hana), 1);
    EXPECT_EQ(friendsOnServer(MyAccount::UserGUID()), 4);
    JourneyFriends::openProfileOf(app, "Hana");
    EXPECT_TRUE(app.isShown("Popup_UGUI_MyInfo/friends"));
    EXPECT_FALSE(app.isShown("Popup_UGUI_MyInfo/bt_AddFriend"));
}

/// Hana takes the request while her page is still open: asking again finds the two friends, which the page shows, and
/// tells no refusal; Sora's request still waits and is still counted.
TEST_F(Profiles, AskingAgainOnceTheRequestWasTakenShowsTheTwoFriends) {
    JourneyFriends::openProfileOf(app, "Hana");
    app.tap("Popup_UGUI_MyInfo/bt_AddFriend");
    app.waitUntilTextShows("Friend request sent.");
    app.server.advanceClock(Server::Society::AnswerSeconds + 1);
    app.waitUntil([&] { return !app.showsText("Friend request sent."); }, "the toast gone");
    app.tap("Popup_UGUI_MyInfo/bt_AddFriend");
    app.step(1);
    EXPECT_FALSE(app.showsText("Hana is not taking friend requests."));
    app.waitUntilTextShows("You are friends now.");
    app.waitFor("Popup_UGUI_MyInfo/friends");
    EXPECT_FALSE(app.isShown("Popup_UGUI_MyInfo/bt_AddFriend"));
    EXPECT_TRUE(friendsOnServer().contains("Hana"));
    EXPECT_EQ(badge().text(), "1");
}

/// Every newcomer has a request from a seeded learner. Asking them back from their page is an acceptance: the two are
/// friends at once, the page and the friends list show it, and the request is counted no more.
TEST_F(Profiles, AskingBackALearnerWhoHasAskedMakesThemFriendsOnTheirPage) {
    EXPECT_EQ(badge().text(), "1");
    JourneyFriends::openProfileOf(app, "Sora");
    app.tap("Popup_UGUI_MyInfo/bt_AddFriend");
    app.waitUntilTextShows("You are friends now.");
    app.waitFor("Popup_UGUI_MyInfo/friends");
    app.screenshot("GuestbookAskedBack");
    EXPECT_FALSE(app.isShown("Popup_UGUI_MyInfo/bt_AddFriend"));
    EXPECT_FALSE(app.isShown("Popup_UGUI_MyInfo/bt_Ban"));
    EXPECT_FALSE(badge().isShown()) << badge().text().toStdString();
    EXPECT_TRUE(friendsOnServer().contains("Sora"));

    app.back();
    app.waitUntilGone("Popup_UGUI_MyInfo");
    app.waitUntil([&] { return app.waitForText("t_MyFriendCount") == "4/50"; }, "the friends list filled anew");
    EXPECT_FALSE(app.showsText("Friend requests"));
}

/// With friends enough, asking back is a request like any other: it is sent and waits, and the page tells no refusal
/// of Sora's.
TEST_F(Profiles, AskingBackWithFriendsEnoughSendsARequestAndTellsNoRefusal) {
    const qint64 me = *db().value<qint64>("SELECT id FROM learners WHERE guid = ?", MyAccount::UserGUID());
    while (*db().value<int>("SELECT count(*) FROM friends WHERE learner_id = ?", me) <
           Server::Society::FriendCountMax) {
        db().run("INSERT INTO learners (guid) VALUES (randomblob(12))");
        const qint64 other = *db().value<qint64>("SELECT max(id) FROM learners");
        db().run("INSERT INTO friends VALUES (?, ?, 0), (?, ?, 0)", me, other, other, me);
    }
    JourneyFriends::openProfileOf(app, "Sora");
    app.tap("Popup_UGUI_MyInfo/bt_AddFriend");
    app.waitUntilTextShows("Friend request sent.");
    EXPECT_FALSE(app.showsText("Sora is not taking friend requests."));
    EXPECT_FALSE(friendsOnServer().contains("Sora"));
}

/// A second tap on the request before its answer asks nothing more: the two are friends by then, and the server would
/// refuse it, which the page would tell as Sora's refusal.
TEST_F(Profiles, ADoubleTapOnAskingBackAsksOnceAndTellsNoRefusal) {
    JourneyFriends::openProfileOf(app, "Sora");
    app.waitFor("Popup_UGUI_MyInfo/bt_AddFriend");
    app.step(1); // the page at rest, where the finger lands twice
    app.whileHeld(
        "FriendRequestReq",
        [&] {
            tapTwice(app, "Popup_UGUI_MyInfo/bt_AddFriend");
            app.step(0.5);
        },
        JourneyDriver::Held::Answer);
    app.waitUntilTextShows("You are friends now.");
    app.waitFor("Popup_UGUI_MyInfo/friends");
    app.step(1);
    EXPECT_EQ(app.server.count("FriendRequestReq"), 1);
    EXPECT_FALSE(app.showsText("Sora is not taking friend requests."));
    EXPECT_FALSE(badge().isShown()) << badge().text().toStdString();
}

// The friends list, refilled as Sora becomes a friend, is closed while the server, which refused the refill once, is
// asked again: the refill opens no list over home.
TEST_F(Profiles, AFriendsListClosedBeforeItsRefillComesStaysClosed) {
    JourneyFriends::openProfileOf(app, "Sora");
    app.server.inject("FriendAcceptListReq", {.refuses = true});
    const int asked = app.server.count("MyFriendReq");
    app.tap("Popup_UGUI_MyInfo/bt_AddFriend");
    app.waitFor("Popup_UGUI_MyInfo/friends");
    app.waitFor("Popup_ToastMessage");
    app.back();
    app.waitUntilGone("Popup_UGUI_MyInfo");
    app.back();
    app.waitUntilGone("Popup_UGUI_Friends");
    app.waitUntil([&] { return app.server.count("MyFriendReq") > asked; }, "the list asked for again", 15);
    app.step(2);
    EXPECT_FALSE(app.isShown("Popup_UGUI_Friends"));
}

/// Blocking a learner who has asked takes their request away on the server; the tab's count follows once the list
/// of requests comes, and requests that come while home shows are counted within the ten seconds of a check.
TEST_F(Profiles, TheFriendsTabCountsTheRequestsThatTheServerHolds) {
    EXPECT_EQ(badge().text(), "1");
    JourneyFriends::openProfileOf(app, "Sora");
    app.tap("Popup_UGUI_MyInfo/bt_Ban");
    app.tap("bt_Yes");
    app.waitUntilGone("Popup_UGUI_MyInfo/bt_Ban");
    app.waitUntil(
        [&] {
            return !db().exists("SELECT 1 FROM friend_requests r JOIN learners l ON l.id = r.from_id "
                                "WHERE l.nickname = 'Sora'");
        },
        "the request gone on the server");
    app.backToHome();
    openFriends();
    app.waitUntil([&] { return !Popup_UGUI_Friends::Instance()->list()->hasDivider(DividerType::Accept); },
                  "a list without requests");
    EXPECT_FALSE(badge().isShown()) << badge().text().toStdString();

    app.backToHome();
    for (const QString& asker : strangers(2))
        askToBeFriends(asker);
    app.step(11);
    EXPECT_EQ(badge().text(), "2");
    app.screenshot("FriendsTabRequestCame");
}

/// A learner blocked from the profile that their request opened leaves the friends list under it, and home's count of
/// requests, at once: the server has ended their request with the block.
TEST_F(Profiles, AnAskerBlockedFromTheirProfileLeavesTheRequestsAtOnce) {
    EXPECT_EQ(badge().text(), "1");
    JourneyFriends::openProfileOf(app, "Sora");
    app.tap("Popup_UGUI_MyInfo/bt_Ban");
    app.tap("bt_Yes");
    app.waitUntilGone("Popup_UGUI_MyInfo/bt_Ban");
    app.back();
    app.waitUntilGone("Popup_UGUI_MyInfo");
    app.step(1);
    const UserList& cells = *Popup_UGUI_Friends::Instance()->list();
    EXPECT_EQ(cells.find(guidOf("Sora")), nullptr);
    EXPECT_FALSE(cells.hasDivider(DividerType::Accept));
    EXPECT_FALSE(app.showsText("Sora"));
    EXPECT_FALSE(badge().isShown()) << badge().text().toStdString();
    app.screenshot("FriendsAfterBlockingAnAsker");
}

/// Found by a search, the learner who has asked is asked back from their row, which then shows them a friend.
TEST_F(Friends, AskingBackALearnerFoundBySearchMakesThemFriends) {
    openFriends();
    app.tap("Popup_UGUI_Friends/bt_SearchFriends");
    app.type("Popup_UGUI_FriendsSearch/input", "Sora");
    app.tap("Popup_UGUI_FriendsSearch/bt_Search");
    app.tap(JourneyFriends::partOf(app, "Sora", "bt_Add", "Popup_UGUI_FriendsSearch"));
    app.waitUntilTextShows("You are friends now.");
    const auto rowOfSora = [] {
        const UserList& found = *Popup_UGUI_FriendsSearch::Instance()->list();
        for (int row = 0; row < found.size(); ++row)
            if (found.at(row)->property("nickname").toString() == "Sora")
                return found.at(row);
        return static_cast<UserListItem*>(nullptr);
    };
    app.waitUntil([&] { return rowOfSora() && !rowOfSora()->property("showsAdd").toBool(); },
                  "Sora's row without its button");
    app.screenshot("FriendsSearchAskedBack");
    EXPECT_FALSE(badge().isShown()) << badge().text().toStdString();
    EXPECT_TRUE(friendsOnServer().contains("Sora"));
}

TEST_F(Profiles, ACommentCountsInThePopupAndTheListAndAPostIsReportedOnce) {
    JourneyFriends::openProfileOf(app, "Hana");
    app.waitFor("Popup_UGUI_MyInfo/tmp_Post");
    EXPECT_EQ(app.waitForText("Popup_UGUI_MyInfo/tmp_Comment"), "0");
    app.tap("Popup_UGUI_MyInfo/tg_Comment");
    app.waitFor("Popup_UGUI_Comment");
    app.type("input_Comment", "Great <b>job</b>!");
    app.tap("bt_Post");
    app.tap("bt_Yes");
    app.waitUntil([&] { return app.waitForText("HeadPost/tmp_Comment") == "1"; }, "one comment at the head");
    app.waitUntilTextShows("Great job!");
    app.screenshot("Comments");
    EXPECT_EQ(*db().value<QString>("SELECT message FROM guestbook_comments"), "Great job!");
    const QString postWriter = *db().value<QString>(R"(SELECT l.nickname FROM guestbook_comments c
        JOIN guestbook_posts p ON p.guid = c.post_guid JOIN learners l ON l.id = p.writer_id)");
    EXPECT_EQ(AnalyticsLog::eventsNamed("[[User]] Comment"), (QList<QVariantMap>{{{"Writer", postWriter},
                                                                                  {"Message", "Great job!"},
                                                                                  {"Board Type", "Guestbook"},
                                                                                  {"Comment Message", "Great job!"}}}));
    app.back();
    app.waitUntilGone("Popup_UGUI_Comment");
    EXPECT_EQ(app.waitForText("Popup_UGUI_MyInfo/tmp_Comment"), "1");

    app.tap("Popup_UGUI_MyInfo/bt_Report");
    app.waitFor("Popup_UGUI_Report");
    EXPECT_FALSE(app.canTap("Popup_UGUI_Report/bt_Report")) << "a report needs a reason";
    app.tap("tg_Reason2");
    app.screenshot("Report");
    app.tap("Popup_UGUI_Report/bt_Report");
    app.tap("bt_Ok");
    app.waitUntilGone("Popup_UGUI_Report");
    app.tap("Popup_UGUI_MyInfo/bt_Report");
    app.waitUntilTextShows("You have reported this already.");
    app.tap("bt_Ok");
    app.waitUntil([&] { return app.server.count("BoardReportNtf") == 1; }, "one report");
    EXPECT_EQ(*db().value<QString>("SELECT reason FROM writing_reports"), "Bad");
    EXPECT_EQ(*db().value<QString>("SELECT kind FROM writing_reports"), "guestBook");
    const QString post = *db().value<QString>(R"(SELECT p.message FROM guestbook_posts p WHERE p.guid =
                                                     (SELECT writing FROM writing_reports))");
    const QString writer = *db().value<QString>(R"(SELECT w.nickname FROM guestbook_posts p
                                                       JOIN learners w ON w.id = p.writer_id
                                                       WHERE p.guid = (SELECT writing FROM writing_reports))");
    EXPECT_EQ(AnalyticsLog::eventsNamed("[[User]] Report_Post"),
              (QList<QVariantMap>{{{"Reason", "Bad"}, {"Post", post}, {"Post_owner", writer}}}))
        << "a reason picked from the list, with nothing written";

    app.quit();
    app.signIn();
    JourneyFriends::openProfileOf(app, "Hana");
    app.tap("Popup_UGUI_MyInfo/bt_Report");
    app.waitUntilTextShows("You have reported this already.");
    EXPECT_FALSE(app.isShown("Popup_UGUI_Report")) << "the server remembers the report";
}

/// The thank-you after a report, left by the back key rather than by OK, still takes the spent report away with it.
TEST_F(Profiles, AReportsThankYouLeftByTheBackKeyClosesTheReportToo) {
    openHanasNewestPosts();
    app.tap(app.findAll("Popup_UGUI_MyInfo/bt_Report")[0]);
    app.waitFor("Popup_UGUI_Report");
    app.tap("tg_Reason0");
    app.tap("Popup_UGUI_Report/bt_Report");
    app.waitFor("bt_Ok");
    app.back();
    app.waitUntilGone("Popup_UGUI_Report");
    app.tap(app.findAll("Popup_UGUI_MyInfo/bt_Report")[0]);
    app.waitUntilTextShows("You have reported this already.");
    app.waitUntil([&] { return db().exists("SELECT 1 FROM writing_reports WHERE reason = 'Word'"); }, "the report");
}

TEST_F(Profiles, TheCommentsOfThePostTappedLastStayThoughThoseOfThePostBeforeComeLate) {
    const QList<QByteArray> posts = openHanasNewestPosts();
    ASSERT_EQ(posts.size(), 2);
    for (const auto& [post, message] : {std::pair{posts[0], "About the first post"}, {posts[1], "About the second"}})
        db().run("INSERT INTO guestbook_comments SELECT randomblob(12), ?, id, ?, unixepoch() FROM learners "
                 "WHERE nickname = 'Mateo'",
                 post, message);

    // The first post's comments are held back until the second's show.
    app.whileHeld("GuestBookCommentListReq", [&] {
        const QList<QQuickItem*> buttons = app.findAll("Popup_UGUI_MyInfo/tg_Comment");
        app.tap(buttons[0]);
        app.waitUntil([&] { return app.server.count("GuestBookCommentListReq") == 1; }, "the first post asked about");
        app.tap(buttons[1]);
        app.waitUntilTextShows("About the second");
    });
    app.step(1);
    EXPECT_EQ(app.server.count("GuestBookCommentListReq"), 2);
    EXPECT_TRUE(app.showsText("About the second"));
    EXPECT_FALSE(app.showsText("About the first post")) << "the late answer is of a post no longer asked about";

    app.type("input_Comment", "Me too");
    app.tap("bt_Post");
    app.tap("bt_Yes");
    app.waitUntil([&] { return db().exists("SELECT 1 FROM guestbook_comments WHERE message = 'Me too'"); },
                  "the reply on the server");
    EXPECT_EQ(*db().value<QByteArray>("SELECT post_guid FROM guestbook_comments WHERE message = 'Me too'"), posts[1]);
}

/// A post's comments come with no busy sign: a learner who has gone on to report the page meanwhile is not shown them
/// over the report.
TEST_F(Profiles, APostsCommentsThatComeOnceTheLearnerWentOnOpenNothingOverWhereTheyAre) {
    openHanasNewestPosts();
    app.whileHeld("GuestBookCommentListReq", [&] {
        app.tap(app.findAll("Popup_UGUI_MyInfo/tg_Comment")[0]);
        app.waitUntil([&] { return app.server.count("GuestBookCommentListReq") == 1; }, "the comments asked for");
        app.tap("Popup_UGUI_MyInfo/bt_Report");
        app.waitFor("Popup_UGUI_Report");
    });
    app.step(2);
    EXPECT_FALSE(app.isShown("Popup_UGUI_Comment")) << "opened over the report";
    EXPECT_TRUE(app.isShown("Popup_UGUI_Report"));
}

/// The owner blocks the learner while the comments of a post are open: the server keeps no comment of theirs. The
/// learner is told so, on a post with others' comments as on one without, and the post, which lives on, stays.
TEST_F(Profiles, ACommentThatTheGuestbooksOwnerNoLongerTakesSaysItWasNotPostedAndThePostStays) {
    const QList<QByteArray> posts = openHanasNewestPosts();
    ASSERT_EQ(posts.size(), 2);
    db().run("DELETE FROM guestbook_comments WHERE post_guid IN (?, ?)", posts[0], posts[1]);
    db().run("INSERT INTO guestbook_comments SELECT randomblob(12), ?, id, 'Welcome back', unixepoch() FROM learners "
             "WHERE nickname = 'Mateo'",
             posts[1]);
    const int shownPosts = int(app.findAll("Popup_UGUI_MyInfo/tg_Comment").size());
    for (const int post : {0, 1}) {
        SCOPED_TRACE(post == 0 ? "no other comment" : "another's comment");
        app.tap(app.findAll("Popup_UGUI_MyInfo/tg_Comment")[post]);
        app.waitFor("Popup_UGUI_Comment");
        if (post == 0)
            db().run("INSERT INTO blocks SELECT l.id, me.id FROM learners l, learners me "
                     "WHERE l.nickname = 'Hana' AND me.guid = ?",
                     MyAccount::UserGUID());
        app.type("Popup_UGUI_Comment/input_Comment", "Thanks, Hana");
        app.tap("Popup_UGUI_Comment/bt_Post");
        app.tap("Popup_UGUI_MessageBox/bt_Yes");
        app.waitUntilTextShows("Your comment could not be posted.");
        if (post == 1)
            app.screenshot("CommentNotPosted");
        EXPECT_FALSE(app.showsText("This post is no longer here."));
        EXPECT_EQ(app.showsText("Welcome back"), post == 1) << "what others wrote stays";
        app.tap("Popup_UGUI_MessageBox/bt_Ok");
        EXPECT_TRUE(app.isShown("Popup_UGUI_Comment")) << "the post is still there";
        app.back();
        app.waitUntilGone("Popup_UGUI_Comment");
        EXPECT_EQ(app.findAll("Popup_UGUI_MyInfo/tg_Comment").size(), shownPosts) << "the post stays in the guestbook";
    }
    EXPECT_FALSE(db().exists("SELECT 1 FROM guestbook_comments WHERE message = 'Thanks, Hana'"));
    EXPECT_TRUE(AnalyticsLog::eventsNamed("[[User]] Comment").isEmpty()) << "no comment was posted";
}

TEST_F(Profiles, AVisitorWritesInAGuestbookByTouchAndEditsWhatTheyWrote) {
    JourneyFriends::openProfileOf(app, "Hana");
    app.type("input_Post", "Hello <i>Hana</i>, see you 😀");
    app.tap("Popup_UGUI_MyInfo/bt_Post");
    app.tap("bt_Yes");
    const auto mine = [&] {
        return db().value<QString>(R"(SELECT message FROM guestbook_posts p JOIN learners l ON l.id = p.writer_id
                                      WHERE l.guid = ?)",
                                   MyAccount::UserGUID());
    };
    app.waitUntil([&] { return mine() == "Hello Hana, see you"; }, "the post on the server, without its tags");
    app.waitUntilTextShows("Hello Hana, see you");
    EXPECT_EQ(app.findAll("Popup_UGUI_MyInfo/bt_Edit").size(), 1) << "the visitor's own post alone";

    app.tap("Popup_UGUI_MyInfo/bt_Edit");
    EXPECT_EQ(app.waitForText("Popup_UGUI_MyInfo/tmp_Input_Post"), "Hello Hana, see you");
    app.type("Popup_UGUI_MyInfo/tmp_Input_Post", "Hello again");
    app.tap("Popup_UGUI_MyInfo/bt_SubmitEdit");
    app.waitUntil([&] { return mine() == "Hello again"; }, "the edit on the server");
    app.screenshot("GuestbookPostWritten");
}

TEST_F(Profiles, TheGuestbookBoxEmptiesOnceThePostIsTakenAndKeepsATextThatIsNot) {
    JourneyFriends::openProfileOf(app, "Hana");
    const auto box = [&] { return JourneyDriver::textOf(app.find("Popup_UGUI_MyInfo/input_Post")); };
    app.type("input_Post", "See you at noon");
    app.tap("Popup_UGUI_MyInfo/bt_Post");
    app.tap("Popup_UGUI_MessageBox/bt_No");
    EXPECT_EQ(box(), "See you at noon") << "a post held back stays to be sent";
    app.tap("Popup_UGUI_MyInfo/bt_Post");
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    app.waitUntil([&] { return db().exists("SELECT 1 FROM guestbook_posts WHERE message = 'See you at noon'"); },
                  "the post on the server");
    app.waitUntil([&] { return box().isEmpty(); }, "the box emptied");

    app.type("input_Post", "And tomorrow");
    app.server.inject("GuestMessageNtf", {.status = 500});
    app.tap("Popup_UGUI_MyInfo/bt_Post");
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    app.waitUntil([&] { return app.server.count("GuestMessageNtf") == 2; }, "the second post sent");
    app.step(1);
    EXPECT_EQ(box(), "And tomorrow") << "the server did not take it";
}

/// The guestbook comes back minutes after the post was written, as it does when the first try's answer was lost and
/// a retry is answered from what the server kept then: the post is still the one sent.
TEST_F(Profiles, APostWrittenMinutesBeforeTheGuestbookComesBackCountsAsPosted) {
    JourneyFriends::openProfileOf(app, "Hana");
    const auto box = [&] { return JourneyDriver::textOf(app.find("Popup_UGUI_MyInfo/input_Post")); };
    app.type("input_Post", "See you at noon");
    const int asked = app.server.count("GuestBookListReq");
    app.whileHeld("GuestBookListReq", [&] {
        app.tap("Popup_UGUI_MyInfo/bt_Post");
        app.tap("Popup_UGUI_MessageBox/bt_Yes");
        app.waitUntil([&] { return app.server.count("GuestBookListReq") == asked + 1; }, "the guestbook asked again");
        app.server.advanceClock(180);
        WallClock::advance(180);
    });
    app.waitUntil([&] { return box().isEmpty(); }, "the box emptied");
    app.step(1);
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox")) << "no word that it was not posted";
}

/// The owner keeps the guestbook for friends while the learner, a stranger, has it open: the server keeps nothing.
TEST_F(Profiles, APostTheGuestbookNoLongerTakesSaysItWasNotPostedAndKeepsItsText) {
    JourneyFriends::openProfileOf(app, "Hana");
    app.waitFor("Popup_UGUI_MyInfo/input_Post");
    db().run("UPDATE learners SET options = options | ? WHERE nickname = 'Hana'",
             1 << int(UserOptionFlag::GuestBookOnlyFriend));
    app.type("input_Post", "See you at noon");
    app.tap("Popup_UGUI_MyInfo/bt_Post");
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    app.waitUntilTextShows("Your comment could not be posted.");
    app.screenshot("GuestbookPostNotPosted");
    EXPECT_EQ(app.server.count("GuestMessageNtf"), 1);
    EXPECT_FALSE(db().exists("SELECT 1 FROM guestbook_posts WHERE message = 'See you at noon'"));
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitUntilGone("Popup_UGUI_MessageBox");
    EXPECT_EQ(JourneyDriver::textOf(app.find("Popup_UGUI_MyInfo/input_Post")), "See you at noon");
}

TEST_F(Profiles, AGuestbookClosedToTheLearnerSaysSoOnEveryWayToWrite) {
    const QString owner = firstFriend();
    // The learner wrote there before the owner blocked them: rewriting it is writing too.
    db().run(R"(INSERT INTO guestbook_posts SELECT randomblob(12), l.id, me.id, 'Written before', strftime('%s', 'now')
                FROM learners l, learners me WHERE l.nickname = ? AND me.guid = ?)",
             owner, MyAccount::UserGUID());
    db().run("INSERT INTO blocks SELECT l.id, me.id FROM learners l, learners me WHERE l.nickname = ? AND me.guid = ?",
             owner, MyAccount::UserGUID());
    JourneyFriends::openProfileOf(app, owner);
    app.waitFor("Popup_UGUI_MyInfo/tmp_Post");
    app.server.forgetRequests();
    const auto noticeShown = [&] {
        EXPECT_EQ(app.waitForText("Popup_ToastMessage/tmp_Message"), "You cannot write in this guestbook.");
        app.waitUntilGone("Popup_ToastMessage", 10);
    };
    for (const char* way :
         {"bt_PostWarning", "Popup_UGUI_MyInfo/bt_Post", "Popup_UGUI_MyInfo/tg_Comment", "Popup_UGUI_MyInfo/bt_Edit"}) {
        SCOPED_TRACE(way);
        app.tap(way);
        noticeShown();
    }
    app.screenshot("GuestbookClosed");
    EXPECT_FALSE(app.isShown("Popup_UGUI_MyInfo/bt_SubmitEdit")) << "no edit opened";
    EXPECT_EQ(app.server.count("GuestBookCommentListReq"), 0);
    EXPECT_EQ(app.server.count("GuestMessageNtf"), 0);
}

/// A guestbook that its owner keeps for friends says so to a stranger, and takes a friend's post.
TEST_F(Profiles, AGuestbookForFriendsOnlyTakesAFriendsPostAndNotAStrangers) {
    const QString friendOf = firstFriend();
    // Hana's guestbook is first seen while anyone may write there, so it has posts when she keeps it for friends.
    JourneyFriends::openProfileOf(app, "Hana");
    app.waitFor("Popup_UGUI_MyInfo/tmp_Post");
    app.back();
    app.waitUntilGone("Popup_UGUI_MyInfo");
    db().run("UPDATE learners SET options = options | ? WHERE nickname IN ('Hana', ?)",
             1 << int(UserOptionFlag::GuestBookOnlyFriend), friendOf);
    JourneyFriends::openProfileOf(app, "Hana");
    app.waitFor("Popup_UGUI_MyInfo/tmp_Post");
    app.tap("Popup_UGUI_MyInfo/bt_Post");
    EXPECT_EQ(app.waitForText("Popup_ToastMessage/tmp_Message"), "You cannot write in this guestbook.");
    app.screenshot("GuestbookForFriendsOnly");
    app.waitUntilGone("Popup_ToastMessage", 10);
    EXPECT_EQ(app.server.count("GuestMessageNtf"), 0);

    app.back();
    app.waitUntilGone("Popup_UGUI_MyInfo");
    JourneyFriends::openProfileOf(app, friendOf);
    app.type("input_Post", "Only for friends");
    app.tap("Popup_UGUI_MyInfo/bt_Post");
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    app.waitUntil([&] { return db().exists("SELECT 1 FROM guestbook_posts WHERE message = 'Only for friends'"); },
                  "the friend's post on the server");
}

TEST_F(Profiles, AFriendIsDeletedThenBlockedAndReportedOnceFromTheirHeader) {
    const QString friendName = firstFriend();
    const QByteArray other = guidOf(friendName);
    JourneyFriends::openProfileOf(app, friendName);
    EXPECT_TRUE(app.isShown("Popup_UGUI_MyInfo/friends"));
    // A friend's header shows the most: each part of it lies wholly on the card.
    const QQuickItem* card = app.find("Popup_UGUI_MyInfo/go_Profile");
    const QRectF cardBox(0, 0, card->width(), card->height());
    int parts = 0;
    for (const char* part : {"friends", "bt_Chat", "bt_Friends", "bt_JoinGroup", "bt_TogetherStudy", "bt_ReportUser",
                             "t_LevelPercent", "t_MentionCount"}) {
        for (const QQuickItem* item : app.findAll(QString("go_Profile/") + part)) {
            EXPECT_TRUE(cardBox.contains(item->mapRectToItem(card, QRectF(0, 0, item->width(), item->height()))))
                << part;
            ++parts;
        }
    }
    EXPECT_GE(parts, 6);
    app.tap("Popup_UGUI_MyInfo/bt_Friends");
    app.tap("bt_Yes");
    app.waitFor("Popup_UGUI_MyInfo/bt_AddFriend");
    app.waitUntil(
        [&] {
            return !db().exists(R"(SELECT 1 FROM friends f JOIN learners a ON a.id = f.learner_id
                                   JOIN learners b ON b.id = f.friend_id WHERE a.guid = ? AND b.guid = ?)",
                                MyAccount::UserGUID(), other);
        },
        "the friendship gone on the server");
    EXPECT_FALSE(app.isShown("Popup_UGUI_MyInfo/friends"));

    app.tap("Popup_UGUI_MyInfo/bt_Ban");
    app.tap("bt_Yes");
    app.waitUntilGone("Popup_UGUI_MyInfo/bt_Ban");
    for (const char* button : {"bt_AddFriend", "bt_TogetherStudy", "bt_Post"})
        EXPECT_FALSE(app.isShown(QString("Popup_UGUI_MyInfo/") + button)) << button;
    app.waitUntil(
        [&] {
            return db().exists(R"(SELECT 1 FROM blocks b JOIN learners l ON l.id = b.blocked_id
                                              WHERE l.guid = ?)",
                               other);
        },
        "the block on the server");

    app.tap("Popup_UGUI_MyInfo/bt_ReportUser");
    app.waitFor("Popup_UGUI_Report");
    EXPECT_FALSE(app.canTap("Popup_UGUI_Report/bt_Report")) << "a learner is reported with a reason written out";
    app.type("tmp_Input_Reason", "Rude words");
    app.tap("Popup_UGUI_Report/bt_Report");
    app.tap("bt_Ok");
    app.waitUntilGone("Popup_UGUI_Report");
    app.tap("Popup_UGUI_MyInfo/bt_ReportUser");
    app.waitUntilTextShows(StringTable::GetString("ui_text_user_report_already_message"));
    EXPECT_FALSE(app.isShown("Popup_UGUI_Report"));
    app.waitUntil([&] { return db().exists("SELECT 1 FROM user_reports WHERE message = 'Rude words'"); },
                  "the report on the server");
    EXPECT_EQ(app.server.count("UserReportNtf"), 1);
    EXPECT_EQ(AnalyticsLog::eventsNamed("[[User]] Report_User"),
              (QList<QVariantMap>{{{"Reason_detail", "Rude words"}}}));
}

/// A learner is reported with a reason written out, with no list to pick from: in Korean and Japanese the report asks
/// for a reason, not for a choice among none.
TEST_F(Profiles, ALearnersReportInKoreanAndJapaneseAsksForAReasonWithoutAListToPickFrom) {
    for (const auto& [language, choose] :
         {std::pair{LanguageType::Korean, QString("선택")}, std::pair{LanguageType::Japanese, QString("選")}}) {
        app.relaunchIn(language);
        JourneyFriends::openProfileOf(app, "Hana");
        app.tap("Popup_UGUI_MyInfo/bt_ReportUser");
        app.waitFor("Popup_UGUI_Report/tmp_Input_Reason");
        EXPECT_FALSE(app.isShown("Popup_UGUI_Report/tg_Reason0"));
        const QString asked = StringTable::GetString("report_description");
        EXPECT_TRUE(app.showsText(asked));
        EXPECT_FALSE(asked.contains(choose)) << asked.toStdString();
        app.screenshot(QString("ReportLearner") + (language == LanguageType::Korean ? "Korean" : "Japanese"));
        app.tap("Popup_UGUI_Report/bt_No");
        app.waitUntilGone("Popup_UGUI_Report");
        app.backToHome();
    }
}

/// The friends list that a deletion on a friend's profile reloads, answered before the server has taken the deletion,
/// shows that friend no more, nor counts them.
TEST_F(Profiles, AFriendDeletedOnTheirProfileStaysOutOfTheFriendsListReloadedMeanwhile) {
    const QString friendName = firstFriend();
    JourneyFriends::openProfileOf(app, friendName);
    const UserList& friends = *Popup_UGUI_Friends::Instance()->list();
    app.whileHeld("FriendDeleteNtf", [&] {
        const int asked = app.server.count("MyFriendReq");
        app.tap("Popup_UGUI_MyInfo/bt_Friends");
        app.tap("bt_Yes");
        app.waitUntil([&] { return app.server.count("MyFriendReq") > asked; }, "the friends list asked for anew");
        app.waitUntil([&] { return !friends.find(guidOf(friendName)); }, "the friends list reloaded without them");
        EXPECT_EQ(Popup_UGUI_Friends::Instance()->property("friendCountText").toString(), "2/50");
    });
    app.back();
    app.waitUntilGone("Popup_UGUI_MyInfo");
    app.screenshot("FriendsAfterProfileDeletion");
    EXPECT_EQ(friendsIn(friends), friendsOnServer());
}

/// A friend parted from who becomes a friend again, as by taking the learner's new request, shows in the friends list
/// again.
TEST_F(Profiles, AFriendDeletedAndBefriendedAgainShowsInTheFriendsList) {
    const QString friendName = firstFriend();
    JourneyFriends::openProfileOf(app, friendName);
    app.tap("Popup_UGUI_MyInfo/bt_Friends");
    app.tap("bt_Yes");
    app.waitUntil([&] { return friendsOnServer(MyAccount::UserGUID()) == 2; }, "the deletion");
    befriend(friendName);
    app.backToHome();
    openFriends();
    EXPECT_EQ(app.waitForText("Popup_UGUI_Friends/t_MyFriendCount"), "3/50");
    app.waitUntil([&] { return !app.isWaiting(); }, "the friends list");
    EXPECT_EQ(friendsIn(*Popup_UGUI_Friends::Instance()->list()), friendsOnServer());
}

/// A learner who has blocked as many as the server keeps is told so, and the one they meant to block stays reachable,
/// as the server has them; a place freed lets the block go through.
TEST_F(Profiles, ABlockPastTheLimitIsRefusedInWordsAndAPlaceFreedLetsItThrough) {
    const QString stranger = "Hana";
    db().run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50)
                INSERT INTO learners (guid, nickname, exp, last_sign_in) SELECT randomblob(12), 'Blocked' || i, 1, 0
                FROM n)");
    db().run(R"(INSERT INTO blocks SELECT me.id, l.id FROM learners me, learners l
                WHERE me.guid = ? AND l.nickname LIKE 'Blocked%')",
             MyAccount::UserGUID());
    app.quit();
    app.signIn();
    JourneyFriends::openProfileOf(app, stranger);
    app.tap("Popup_UGUI_MyInfo/bt_Ban");
    app.waitUntilTextShows(format(StringTable::GetString("friend_block_full"), 50));
    app.screenshot("GuestbookBlockListFull");
    EXPECT_FALSE(app.showsText(StringTable::GetString("friend_block"))) << "nothing to confirm";
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitUntilGone("Popup_UGUI_MessageBox");
    for (const char* button : {"bt_Ban", "bt_AddFriend", "bt_Post"})
        EXPECT_TRUE(app.isShown(QString("Popup_UGUI_MyInfo/") + button)) << button;
    EXPECT_FALSE(MyAccount::HasBlocked(guidOf(stranger)));
    EXPECT_FALSE(db().exists("SELECT 1 FROM blocks WHERE blocked_id = (SELECT id FROM learners WHERE guid = ?)",
                             guidOf(stranger)));

    db().run("DELETE FROM blocks WHERE blocked_id = (SELECT id FROM learners WHERE nickname = 'Blocked1')");
    app.tap("Popup_UGUI_MyInfo/bt_Ban");
    app.tap("bt_Yes");
    app.waitUntilGone("Popup_UGUI_MyInfo/bt_Ban");
    app.waitUntil(
        [&] {
            return db().exists("SELECT 1 FROM blocks WHERE blocked_id = (SELECT id FROM learners WHERE guid = ?)",
                               guidOf(stranger));
        },
        "the block on the server");
}

/// A block is the server's: the next start still shows the blocked learner's page without the ways to reach them,
/// and the chat left from before says why a line to them is not sent.
TEST_F(Profiles, ABlockHoldsAfterARestartOnTheLearnersPageAndInTheChat) {
    const QString friendName = firstFriend();
    JourneyFriends::openProfileOf(app, friendName);
    app.tap("Popup_UGUI_MyInfo/bt_Chat");
    app.waitFor("Popup_UGUI_Chatroom");
    app.type("Popup_UGUI_Chatroom/input", "hello");
    app.tap("Popup_UGUI_Chatroom/bt_Send");
    app.waitUntilTextShows("hello");
    app.back();
    app.waitUntilGone("Popup_UGUI_Chatroom");
    app.tap("Popup_UGUI_MyInfo/bt_Friends");
    app.tap("bt_Yes");
    app.waitFor("Popup_UGUI_MyInfo/bt_Ban");
    app.tap("Popup_UGUI_MyInfo/bt_Ban");
    app.tap("bt_Yes");
    app.waitUntilGone("Popup_UGUI_MyInfo/bt_Ban");
    app.waitUntil(
        [&] {
            return db().exists("SELECT 1 FROM blocks b JOIN learners l ON l.id = b.blocked_id WHERE l.guid = ?",
                               guidOf(friendName));
        },
        "the block on the server");

    app.quit();
    app.signIn();
    openFriends();
    app.tap("Popup_UGUI_Friends/bt_Block");
    app.waitFor("Popup_UGUI_FriendsBlocked");
    app.tap(JourneyFriends::portraitOf(app, friendName, "Popup_UGUI_FriendsBlocked"));
    app.waitFor("Popup_UGUI_MyInfo/MyInfoGuestbook");
    EXPECT_EQ(app.waitForText("Popup_UGUI_MyInfo/t_Nickname"), friendName);
    app.screenshot("GuestbookBlockedAfterRestart");
    for (const char* button : {"bt_AddFriend", "bt_Ban", "bt_TogetherStudy", "bt_Post", "bt_JoinGroup", "bt_Chat"})
        EXPECT_FALSE(app.isShown(QString("Popup_UGUI_MyInfo/") + button)) << button;
    app.backToHome();

    app.tap("TopUI/portrait");
    app.tap("Popup_UGUI_MyInfo/tg_Chat");
    app.tap("MyInfoChatList/bt_Cell");
    app.waitFor("Popup_UGUI_Chatroom");
    app.server.forgetRequests();
    app.type("Popup_UGUI_Chatroom/input", "are you there");
    app.tap("Popup_UGUI_Chatroom/bt_Send");
    EXPECT_EQ(app.waitForText("Popup_ToastMessage/tmp_Message"), StringTable::GetString("chat_blocked"));
    app.screenshot("ChatroomBlocked");
    EXPECT_EQ(app.find("Popup_UGUI_Chatroom/input")->property("text").toString(), "are you there")
        << "what was typed stays";
    EXPECT_EQ(app.server.count("ChattingMessageNtf"), 0);
}

} // namespace

namespace {

TEST_F(Profiles, TheLearnersOwnProfileShowsTheStatusKeptOnTheServer) {
    db().run("UPDATE learners SET mention = 'Learning every morning' WHERE guid = ?", MyAccount::UserGUID());
    app.tap("TopUI/portrait");
    app.waitUntil([&] { return app.waitForText("t_LearnedNum") != ""; }, "the page read");
    EXPECT_EQ(app.waitForText("input_Mention"), "Learning every morning");
    EXPECT_EQ(app.waitForText("t_MentionCount"), "22/100");
}

TEST_F(Profiles, TheLearnersOwnProfileKeepsTheirStatusAndShowsTheirGuestbook) {
    app.tap("TopUI/portrait");
    app.waitFor("Popup_UGUI_MyInfo/MyInfoPage");
    EXPECT_EQ(app.waitForText("MyInfoPage/t_Nickname"), MyAccount::NickName());
    EXPECT_TRUE(app.waitForText("t_ServerTime").startsWith("Server time "));
    // The clock moves every second and tells of nothing else: the rest of the page is not read again for it.
    app.waitUntil([&] { return app.waitForText("t_LearnedNum") != ""; }, "the card counts");
    auto* page = qobject_cast<MyInfoPage*>(app.waitFor("MyInfoPage")->property("page").value<QObject*>());
    ASSERT_TRUE(page);
    int told = 0;
    const QMetaObject::Connection counting = QObject::connect(page, &MyInfoPage::changed, [&] { ++told; });
    const QString time = app.waitForText("t_ServerTime");
    app.step(2.5);
    QObject::disconnect(counting);
    EXPECT_NE(app.waitForText("t_ServerTime"), time);
    EXPECT_EQ(told, 0);
    app.type("input_Mention", "Learning every morning");
    app.tap("bt_SubmitMention");
    app.screenshot("MyInfo");
    app.waitUntil(
        [&] {
            return db().value<QString>("SELECT mention FROM learners WHERE guid = ?", MyAccount::UserGUID()) ==
                   "Learning every morning";
        },
        "the status kept");
    app.tap("tg_Guestbook");
    app.waitFor("MyInfoGuestbook/tmp_Post");
    EXPECT_FALSE(app.isShown("bt_AddFriend"));
    EXPECT_TRUE(app.isShown("bt_Delete")) << "the owner of a guestbook may delete what others wrote in it";

    app.tap("tg_MyInfo");
    EXPECT_EQ(app.findAll("attendances/sp_Attended").size(), 1) << "today";
    app.tap("bt_ChangeName");
    app.waitFor("Popup_UGUI_ChangeName");
    app.back();
    app.waitUntilGone("Popup_UGUI_ChangeName");
    app.tap("bt_Attendance");
    app.waitFor("Popup_UGUI_Calendar");
}

} // namespace

namespace {

class Rankings : public Friends {
protected:
    void openRankings() {
        app.tap("bt_FloatingPlusButton");
        app.tap("bt_Ranking");
        app.waitFor("Popup_UGUI_Ranking");
    }

    /// This week's study scores are these alone.
    void scoreThisWeek(const QList<std::pair<QString, int>>& scores) {
        db().run("DELETE FROM ranking_scores");
        for (const auto& [nickname, score] : scores)
            db().run(R"(INSERT INTO ranking_scores SELECT id, ?, (SELECT max(week) FROM ranking_weeks_seeded), ?, 0
                        FROM learners WHERE nickname = ?)",
                     RankingKind::LibraryFriendScore, score, nickname);
    }

    QStringList shown(const QString& name) {
        QStringList texts;
        for (QQuickItem* item : app.findAll("sc_Ranking/" + name))
            texts.append(item->property("text").toString());
        return texts;
    }
};

/// Reopened once the week's scores have changed, the first tab shows the new ranks, and only those, from the list's
/// top.
TEST_F(Rankings, ReopenedTheFirstTabShowsTheWeeksNewRanksFromItsTop) {
    openRankings(); // the server seeds the week as it is first asked
    app.back();
    app.waitUntilGone("Popup_UGUI_Ranking");
    scoreThisWeek({{"Minjun", 900}, {"Hana", 1200}, {"Chloe", 400}});
    app.step(LookAtHome);
    openRankings();
    app.waitUntil([&] { return shown("t_Rank").size() == 3; }, "three rows");
    app.screenshot("RankingsReopened");
    const QQuickItem* list = app.waitFor("Popup_UGUI_Ranking/sc_Ranking");
    EXPECT_TRUE(list->property("atYBeginning").toBool())
        << list->property("contentY").toDouble() << " above " << list->property("originY").toDouble();
    EXPECT_EQ(list->property("count").toInt(), 3);
    EXPECT_EQ(shown("t_Rank"), QStringList({"1", "2", "3"}));
    EXPECT_EQ(shown("t_Score"), QStringList({"1,200", "900", "400"}));
    QStringList names;
    for (QQuickItem* item : app.findAll("sc_Ranking/t_Nickname"))
        names.append(item->property("text").toString());
    EXPECT_EQ(names, QStringList({"Hana", "Minjun", "Chloe"}));
}

/// A tab whose ranks are on their way says neither that nobody has scored nor where the learner stood on the last tab.
TEST_F(Rankings, ATabWaitingForItsRanksShowsNoEmptyListAndNoPlaceOfTheTabBefore) {
    openRankings();
    app.waitFor("Popup_UGUI_Ranking/myRank");
    const QStringList firstTabs = shown("t_Score");
    app.whileHeld("RankingReq", [&] {
        app.tap("tg_Tab1");
        app.step(0.5);
        app.screenshot("RankingsTabWaiting");
        EXPECT_FALSE(app.showsText(StringTable::GetString("ranking_empty")));
        EXPECT_FALSE(app.isShown("Popup_UGUI_Ranking/myRank")) << "the first tab's place";
    });
    app.waitUntil([&] { return !shown("t_Score").isEmpty() && shown("t_Score") != firstTabs; },
                  "the second tab's ranks");
    app.waitFor("Popup_UGUI_Ranking/myRank");
}

TEST_F(Rankings, TiedScoresShareARankAndTheWeekCountsDownToMonday) {
    const QDateTime wednesdayNoonInSeoul(QDate(2026, 12, 30), QTime(3, 0), Qt::UTC);
    WallClock::set(wednesdayNoonInSeoul);
    app.server.setClock(wednesdayNoonInSeoul);
    openRankings();
    app.back();
    app.waitUntilGone("Popup_UGUI_Ranking");
    scoreThisWeek({{"Minjun", 900}, {"Hana", 1200}, {"Chloe", 400}, {"Linh", 900}});

    openRankings();
    app.waitUntil([&] { return shown("t_Rank").size() == 4; }, "four rows");
    app.screenshot("Rankings");
    EXPECT_EQ(shown("t_Rank"), QStringList({"1", "2", "2", "4"}));
    EXPECT_EQ(shown("t_Score"), QStringList({"1,200", "900", "900", "400"}));
    EXPECT_EQ(shown("t_Nickname").first(), "Hana");
    EXPECT_EQ(app.waitForText("t_RemainTime"), "Starts anew in : 4 d 12 h");
    EXPECT_EQ(app.waitForText("myRank/t_Rank"), "-") << "the learner has not studied this week";
}

TEST_F(Rankings, LeftOpenOverTheWeeksTurnTheyCountDownTheNewWeekAndShowOnlyItsRanks) {
    const QDateTime sundayNightInSeoul(QDate(2027, 1, 3), QTime(14, 59), Qt::UTC);
    const auto setClock = [this](const QDateTime& time) {
        WallClock::set(time);
        app.server.setClock(time);
    };
    setClock(sundayNightInSeoul);
    openRankings();
    app.back();
    app.waitUntilGone("Popup_UGUI_Ranking");
    scoreThisWeek({{"Minjun", 900}, {"Hana", 1200}});
    db().run(R"(INSERT INTO ranking_scores SELECT id, ?, (SELECT max(week) FROM ranking_weeks_seeded), 500, 0
                FROM learners WHERE nickname = 'Hana')",
             RankingKind::ProficiencyTest);
    openRankings();
    const QStringList lastWeeks{"1,200", "900"};
    app.waitUntil([&] { return shown("t_Score") == lastWeeks; }, "the week's ranks");
    app.tap("tg_Tab1");
    app.waitUntil([&] { return shown("t_Score") == QStringList{"500"}; }, "the second tab's ranks");
    app.tap("tg_Tab0");
    EXPECT_EQ(app.waitForText("t_RemainTime"), "Starts anew in : 1 min");

    setClock(sundayNightInSeoul.addSecs(2 * 60));
    const int asked = app.server.count("RankingReq");
    app.step(62); // the minute that was left, and a second
    EXPECT_EQ(app.waitForText("t_RemainTime"), "Starts anew in : 6 d 23 h");
    app.waitUntil([&] { return app.server.count("RankingReq") == asked + 1; }, "the new week's ranks");
    app.waitUntil([&] { return !shown("t_Score").isEmpty() && shown("t_Score") != lastWeeks; }, "the new ranks");
    app.screenshot("RankingsNewWeek");
    app.tap("tg_Tab1");
    app.waitUntil([&] { return !shown("t_Score").isEmpty() && shown("t_Score") != QStringList{"500"}; },
                  "the second tab's new ranks");
}

/// Home's rows lie under the tabs; a quick swipe across them moves the tabs, not a row of the home behind, and at
/// their end the last tab shows whole with the margin after it, in each language.
TEST_F(Rankings, AQuickSwipeScrollsTheTabsToTheLastWhichShowsWhole) {
    for (const auto& [language, name] :
         {std::pair{LanguageType::English, "English"}, std::pair{LanguageType::Korean, "Korean"},
          std::pair{LanguageType::Japanese, "Japanese"}}) {
        if (language != LanguageType::English)
            app.relaunchIn(language);
        openRankings();
        app.waitFor("Popup_UGUI_Ranking/myRank");
        // The second tab ranks the exam hall's tests, in this edition the English test; the placement test counts for
        // no ranking.
        const QString examTab = app.waitForText("Popup_UGUI_Ranking/tg_Tab1");
        EXPECT_EQ(examTab, StringTable::GetString("tab_qelpt")) << name;
        EXPECT_NE(examTab, "tab_qelpt") << name;
        const QQuickItem* tabs = app.find("Popup_UGUI_Ranking/Tabs");
        for (int swipe = 0; swipe < 3; ++swipe) {
            app.drag("Popup_UGUI_Ranking/Tabs", {-700, 0}, 0.3);
            app.step(1);
        }
        ASSERT_TRUE(tabs->property("atXEnd").toBool()) << name;
        const QQuickItem* last = app.find("Popup_UGUI_Ranking/tg_Tab6");
        ASSERT_NE(last, nullptr) << name;
        EXPECT_NEAR(last->mapToItem(tabs, QPointF(last->width(), 0)).x(),
                    tabs->width() - tabs->property("rightMargin").toDouble(), 1)
            << name;
        app.screenshot(QString("RankingsTabsAtTheirEnd") + name);
        app.backToHome();
    }
}

TEST_F(Rankings, TheFriendsRankingHoldsTheLearnersCircleOnly) {
    app.tap("bt_Friends");
    app.tap("bt_Rank");
    app.waitFor("Popup_UGUI_FriendsRanking");
    app.back();
    scoreThisWeek({{"Mateo", 700}, {"Hana", 1200}, {"Yuki", 300}});
    app.tap("bt_Rank");
    app.waitUntil([&] { return shown("t_Nickname").size() == 2; }, "the two friends who scored");
    EXPECT_EQ(shown("t_Nickname"), QStringList({"Mateo", "Yuki"}));
    EXPECT_EQ(shown("t_Rank"), QStringList({"1", "2"}));
}

} // namespace

namespace {

class FriendRooms : public Friends {
protected:
    int rooms() {
        return *db().value<int>(
            "SELECT count(*) FROM friend_rooms r JOIN learners l ON l.id = r.learner_id WHERE l.guid = ?",
            MyAccount::UserGUID());
    }
};

TEST_F(FriendRooms, TickingTwoFriendsCountsThemAndConfirmingOpensTwoRooms) {
    db().run("DELETE FROM friend_rooms WHERE rowid IN (SELECT rowid FROM friend_rooms ORDER BY rowid LIMIT 2)");
    app.quit();
    app.signIn();
    ASSERT_EQ(rooms(), 1);
    const QList<QByteArray> before = db().column<QByteArray>("SELECT guid FROM friend_rooms");
    app.tap("bt_Invite");
    app.waitFor("Popup_UGUI_BuildingFriends");
    EXPECT_EQ(app.waitForText("tmp_Count"), "1/5");
    const QList<QQuickItem*> ticks = app.findAll("tg_Toggle");
    ASSERT_GE(ticks.size(), 2);
    app.tap(ticks.at(0));
    app.tap(ticks.at(1));
    EXPECT_EQ(app.waitForText("tmp_Count"), "3/5");
    app.screenshot("FriendRoomsInvite");
    app.tap("bt_Ok");
    app.waitUntilGone("Popup_UGUI_BuildingFriends");
    app.waitUntil([&] { return rooms() == 3; }, "two rooms more on the server");
    for (const QByteArray& room : db().column<QByteArray>(
             "SELECT r.guid FROM friend_rooms r JOIN learners l ON l.id = r.learner_id WHERE l.guid = ?",
             MyAccount::UserGUID()))
        if (!before.contains(room))
            app.waitUntil([&] { return BuildingManager::Instance().ExistFriendGUID(room); }, "the room at home");
    EXPECT_EQ(app.waitForText("t_StudyFriendsCount"), "3/5");
}

TEST_F(FriendRooms, CompletingAllRoomsPaysForAllOrSendsNothing) {
    db().run("UPDATE friend_rooms SET state = ?, friend_done_at = NULL", StudyState::Answering);
    const int price = CommonConfigTable::GetNeedGoldKey(GoldKeyUseType::FriendRoomDirectReturn);
    app.setGoldKeysOnServer(3 * price - 1);
    app.quit();
    app.signIn();
    const auto completeAll = [this] {
        app.tap("bt_SendCard");
        app.waitFor("Popup_UGUI_BuildingFriends");
        app.waitUntil([&] { return app.findAll("bt_DirectTurn").size() == 3; }, "three rooms");
        app.screenshot("FriendRoomsStudy");
        app.tap(app.findAll("bt_DirectTurn").first());
        app.tap("bt_No");
        app.tap("bt_Yes");
    };
    completeAll();
    app.waitFor("Popup_UGUI_MessageBox");
    EXPECT_EQ(app.server.count("FriendRoomDirectReturnAllReq"), 0);
    EXPECT_EQ(app.goldKeysOnServer(), 3 * price - 1);

    app.setGoldKeysOnServer(3 * price);
    app.quit();
    app.signIn();
    completeAll();
    app.waitUntilGone("Popup_UGUI_BuildingFriends");
    EXPECT_EQ(app.server.count("FriendRoomDirectReturnAllReq"), 1);
    EXPECT_EQ(MyAccount::GoldKey(), 0);
    EXPECT_EQ(app.goldKeysOnServer(), 0);
    EXPECT_FALSE(db().exists("SELECT 1 FROM friend_rooms WHERE state = ?", StudyState::Answering));
}

} // namespace

namespace {

TEST_F(FriendRooms, ALearnerWithoutRoomsIsOfferedLearnersAndOpensARoomWithOne) {
    db().run("DELETE FROM friend_rooms");
    app.quit();
    app.signIn();
    app.waitFor("Popup_UGUI_RecommendFriends");
    app.screenshot("RecommendFriends");
    EXPECT_EQ(AnalyticsLog::eventsNamed("[[User]] Recommend_Popup_Activate").size(), 1);
    EXPECT_TRUE(AnalyticsLog::propertyValues("FriendRoom").contains(0)) << "the learner's count of rooms";
    app.tap("Popup_UGUI_RecommendFriends/bt_Add");
    app.waitUntilGone("Popup_UGUI_RecommendFriends");
    app.waitUntil([&] { return rooms() == 1; }, "a room with the learner chosen");
    EXPECT_EQ(AnalyticsLog::eventsNamed("[[User]] Create Friend Room"),
              (QList<QVariantMap>{{{"Type", "Recommend_Popup"}}}));
    EXPECT_EQ(AnalyticsLog::eventsNamed("[[User]] Recommend_Popup_Activate").size(), 1);
}

// The check fails and touches pass until it goes again: a second tap on the same learner meanwhile opens no second
// room.
TEST_F(FriendRooms, ASecondTapWhileTheRoomsCheckWaitsForItsRetryOpensOneRoom) {
    db().run("DELETE FROM friend_rooms");
    app.quit();
    app.signIn();
    app.waitFor("Popup_UGUI_RecommendFriends");
    app.server.inject("CheckCreateRoomReq", {.times = 2, .refuses = true});
    app.tap("Popup_UGUI_RecommendFriends/bt_Add");
    app.waitUntil([&] { return app.server.count("CheckCreateRoomReq") == 1 && !app.isWaiting(); },
                  "the check refused once");
    app.tap("Popup_UGUI_RecommendFriends/bt_Add");
    app.waitUntilGone("Popup_UGUI_RecommendFriends");
    app.waitUntil([&] { return rooms() == 1; }, "a room with the learner chosen");
    app.step(8);
    EXPECT_EQ(rooms(), 1);
    EXPECT_EQ(app.server.count("/CreateRoomReq"), 1);
}

// The invitations' reward steps: each reached one reaches the inviter's mailbox once, and the invitation page marks it.
TEST_F(Friends, AFriendWhoJoinsWithTheInviteCodeEarnsTheInviterTheFirstRewardByMail) {
    const QString code = *MyAccount::AccountData()->inviteCode;
    TestClient invited = TestClient::guest(app.server, "invited");
    ASSERT_TRUE(invited.call(ThPacket::StudyMember::FriendInviteCodeInputReq{.code = code}).success);
    const auto& first = CommonConfigTable::FriendInvite().SenderRewardList.first();
    ASSERT_EQ(first.inviteCount, 1);
    ASSERT_EQ(first.itemIndex, ItemTable::GetGoldKeyItemIndex());

    openFriends();
    app.tap("bt_AddFriends");
    app.waitFor("Popup_UGUI_FriendsInvite");
    EXPECT_EQ(app.waitForText("tmp_TotalCount"), "1 joined with your invitation");
    const QList<QQuickItem*> steps = app.findAll("Popup_UGUI_FriendsInvite/rewardGroup");
    ASSERT_EQ(steps.size(), CommonConfigTable::FriendInvite().SenderRewardList.size());
    for (int step = 0; step < steps.size(); ++step)
        EXPECT_EQ(app.textOf(steps[step]).contains("Reached: sent to your mailbox"), step == 0) << step;
    app.screenshot("FriendsInviteReached");
    app.back();
    app.waitUntilGone("Popup_UGUI_FriendsInvite");
    app.back();
    app.waitUntilGone("Popup_UGUI_Friends");

    const int keys = MyAccount::GoldKey();
    openMailbox(app);
    QQuickItem* reward = app.waitForShowing("MailListItem", "Friends who joined with your invitation: 1");
    app.screenshot("FriendsInviteRewardMail");
    claimMail(
        app, reward, [&] { return MyAccount::GoldKey() == keys + first.itemCount; }, "the first step's gold keys");
    EXPECT_EQ(app.goldKeysOnServer(), keys + first.itemCount);
}

} // namespace

namespace {

/// A name is found whatever the case of its letters, an accented capital too, on a Korean screen as on any.
TEST_F(Friends, ALearnerIsFoundByTheirNameTypedInSmallLettersThoughItBeginsWithAnAccentedCapital) {
    app.relaunchIn(LanguageType::Korean);
    openFriends();
    db().run("UPDATE learners SET nickname = 'Élodie' WHERE nickname = 'Sofia'");
    app.tap("Popup_UGUI_Friends/bt_SearchFriends");
    app.type("Popup_UGUI_FriendsSearch/input", "élo");
    app.tap("Popup_UGUI_FriendsSearch/bt_Search");
    app.waitUntilTextShows("Élodie");
    EXPECT_EQ(Popup_UGUI_FriendsSearch::Instance()->list()->size(), 1);
    EXPECT_FALSE(app.showsText(StringTable::GetString(1151)));
    app.screenshot("FriendsSearchAccentedName");
}

/// The name that the keyboard still holds, as a Korean or a Japanese keyboard holds the syllable being typed, is
/// searched for as the field shows it.
TEST_F(Friends, ANameTheKeyboardStillHoldsIsSearchedForAsTheFieldShowsIt) {
    openFriends();
    app.tap("Popup_UGUI_Friends/bt_SearchFriends");
    app.type("Popup_UGUI_FriendsSearch/input", "S");
    app.compose("Popup_UGUI_FriendsSearch/input", "ora");
    app.tap("Popup_UGUI_FriendsSearch/bt_Search");
    app.waitUntilTextShows("Sora");
    EXPECT_EQ(Popup_UGUI_FriendsSearch::Instance()->list()->size(), 1);
    EXPECT_EQ(*app.server.last<ThPacket::StudyMember::SearchMemberReq>().target, "Sora");
}

} // namespace
