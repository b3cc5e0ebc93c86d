#include "home/BuildingManager.h"
#include "home/bars/BuildingBottomUIController.h"
#include "model/MyAccount.h"
#include "profile/NotificationsBadgeControl1.h"
#include "social/friends/Popup_UGUI_Friends.h"
#include "support/Journey.h"

#include <QQuickItem>

namespace {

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

} // namespace
