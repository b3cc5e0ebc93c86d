#include "core/AppConfig.h"
#include "core/Format.h"
#include "core/WallClock.h"
#include "engine/Engine.h"
#include "engine/GameClock.h"
#include "engine/Http.h"
#include "engine/RunningGame.h"
#include "engine/UtilPlayerPrefs.h"
#include "events/attendance/Popup_UGUI_TreasureChest.h"
#include "home/BuildingManager.h"
#include "home/bars/BuildingBottomUIController.h"
#include "model/MyAccount.h"
#include "protocol/Challenge.h"
#include "protocol/MailBox.h"
#include "protocol/StudyBuilding.h"
#include "protocol/StudyMember.h"
#include "services/links/LandingActionManager.h"
#include "social/board/Popup_UGUI_Board.h"
#include "social/chat/MyInfoChatList.h"
#include "social/chat/Popup_UGUI_Chatroom.h"
#include "social/mail/MailPorts.h"
#include "social/mail/Popup_UGUI_MailBox.h"
#include "support/Journey.h"
#include "support/JourneyFriends.h"
#include "support/JourneyHome.h"
#include "support/JourneyInterruptions.h"
#include "support/JourneyItems.h"
#include "tables/BannedWordTable.h"
#include "tables/ItemTable.h"
#include "tables/StringTable.h"
#include "ui/popup/PopupBase.h"
#include "ui/popup/PopupBaseManager.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <functional>

namespace {

class Messages : public Journey {
protected:
    Messages() { app.signIn(); }

    Server::Database& db() { return app.server.db(); }

    QString firstFriend() { return JourneyFriends::firstFriend(app); }

    /// The learner chats with their first friend, who then stops taking lines as `stop` has it; the line typed next
    /// is not taken: the room says so, the line stays in the box, nothing of it is stored, and the game goes on.
    void expectNoLineTakenOnce(const QString& screenshot, const std::function<void(const QString&)>& stop) {
        const QString name = firstFriend();
        JourneyFriends::openProfileOf(app, name);
        app.tap("Popup_UGUI_MyInfo/bt_Chat");
        app.waitFor("Popup_UGUI_Chatroom");
        send("hello");
        app.waitUntilTextShows("hello");
        stop(name);

        app.type("Popup_UGUI_Chatroom/input", "are you there");
        app.tap("Popup_UGUI_Chatroom/bt_Send");
        EXPECT_EQ(app.waitForText("Popup_ToastMessage/tmp_Message").remove(QChar(0x2060)),
                  name + " is not taking your messages.");
        app.screenshot(screenshot);
        app.step(1);
        EXPECT_EQ(JourneyDriver::textOf(app.find("Popup_UGUI_Chatroom/input")), "are you there");
        for (const QQuickItem* line : app.findAll("Popup_UGUI_Chatroom/t_MyMessage"))
            EXPECT_NE(JourneyDriver::textOf(line), "are you there") << "a line shown as sent";
        EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox")) << "no box that closes the game";
        EXPECT_FALSE(db().exists("SELECT 1 FROM chat_lines WHERE message = 'are you there'"));
        EXPECT_TRUE(app.canTap("Popup_UGUI_Chatroom/bt_Send")) << "the room takes another try";
    }

    /// The mails that home counts, the badge on home's mail button, and the mails that the server holds unclaimed.
    static int homeCount() { return *BuildingManager::Instance().Info->mailCount; }
    static int badge() { return BuildingManager::Instance().bottomBar()->mailBadge()->Count; }
    int serverCount() {
        return *db().value<int>("SELECT count(*) FROM mails WHERE claimed = 0 AND ends > ? AND learner_id = "
                                "(SELECT id FROM learners WHERE guid = ?)",
                                WallClock::unixSeconds(), MyAccount::UserGUID());
    }

    /// The rows of the mail list; a row that left stays among the items for reuse.
    int mailRows() const {
        const QQuickItem* list = app.find("sc_Mails");
        return list ? list->property("count").toInt() : -1;
    }

    /// One of `mails` has just run out on the server while the mailbox shows it among `rows` rows. Home's check for
    /// changes leaves it out of its count; a tap on its row (and then on the box's OK, where the row shows the whole
    /// text first) claims nothing: the row goes, and home's count and the badge, with its `notice`, stay the server's.
    void tapAMailThatRanOut(int mails, int rows, int notice, const QString& row,
                            const QString& request = "MailItemGetReq", bool readFirst = false) {
        app.waitUntil([&] { return homeCount() == mails - 1; }, "a check that has heard of the mail that ran out", 11);
        ASSERT_EQ(mailRows(), rows) << "the mailbox still shows it";
        const int claims = app.server.count(request);
        app.tap(app.waitForShowing("MailListItem", row));
        if (readFirst)
            app.tap(app.waitFor("Popup_UGUI_MessageBox/bt_Ok"));
        app.waitUntil([&] { return app.server.count(request) > claims && !app.isWaiting(); }, "the claim answered");
        app.waitUntil([&] { return mailRows() == rows - 1; }, "the row gone");
        app.step(1);
        EXPECT_EQ(serverCount(), mails - 1);
        EXPECT_EQ(homeCount(), mails - 1);
        EXPECT_EQ(badge(), mails - 1 + notice);
    }

    /// "line 1" to "line `count`" with `nickname`, a minute apart from noon two days ago, so that they share a day;
    /// each read, the odd ones the learner's.
    void seedLines(const QString& nickname, int count) {
        db().run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)
                    INSERT INTO chat_lines (owner_id, partner_id, is_mine, message, written, unread)
                    SELECT me.id, f.id, i % 2, 'line ' || i,
                           CAST(strftime('%s', 'now', 'localtime', 'start of day', '-2 days', '+12 hours', 'utc')
                                AS INTEGER) + i * 60, 0
                    FROM n, learners me, learners f WHERE me.guid = ? AND f.nickname = ?)",
                 count, MyAccount::UserGUID(), nickname);
    }

    /// "Older question 1" to "Older question 20" on the study topic, by the seeded learners, three days old and a
    /// minute apart.
    void seedOlderQuestions() {
        db().run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20)
                INSERT INTO card_posts SELECT randomblob(12), (SELECT min(learner_id) FROM society) + i % 5, 0, 0, 0, 'Older question ' || i, CAST(strftime('%s', 'now') AS INTEGER)
                - 86400 * 3 - i * 60 FROM n)");
    }

    /// Opens the board from home's menu, on its study topic.
    void openBoard() {
        app.tap("bt_FloatingPlusButton");
        app.tap("bt_Board");
        app.waitFor("Popup_UGUI_Board");
    }

    /// Searches the board for the word, typed and sent by the button, and waits for the result's heading.
    void searchTheBoardFor(const QString& word) {
        app.tap("bt_Search");
        app.type("tmp_Input_Search", word);
        app.tap("bt_SubmitSearch");
        app.waitFor("tmp_SearchResult");
    }

    /// The text of each post that the board's list holds, in order.
    static QStringList boardPosts() {
        QStringList posts;
        const PostList* list = Popup_UGUI_Board::Instance()->shownPosts();
        for (int row = 0; row < list->size(); ++row)
            posts << list->at(row)->record()->message;
        return posts;
    }

    /// "My question 1" to "My question 11", the learner's, a day old and a minute apart, and the board on its own
    /// posts' tab with the first ten.
    void openElevenOwnPosts() {
        db().run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 11)
                    INSERT INTO card_posts SELECT randomblob(12), l.id, 0, 0, 0, 'My question ' || i,
                    CAST(strftime('%s', 'now') AS INTEGER) - 86400 - i * 60 FROM n, learners l WHERE l.guid = ?)",
                 MyAccount::UserGUID());
        openBoard();
        app.tap("tg_MyPost");
        app.waitUntil([&] { return boardPosts().size() == 10; }, "the first page of the learner's own posts");
    }

    /// "Commented question 1" to "Commented question 11" by a seeded learner, with the learner's "My answer 1" to "My
    /// answer 11" on them, the first the latest.
    void seedCommentedPosts() {
        db().run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 11)
                    INSERT INTO card_posts SELECT CAST(printf('commented%03d', i) AS BLOB),
                    (SELECT min(learner_id) FROM society), 0, 0, 0, 'Commented question ' || i,
                    CAST(strftime('%s', 'now') AS INTEGER) - 86400 * 3 - i * 60 FROM n)");
        db().run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 11)
                    INSERT INTO card_post_comments SELECT randomblob(12), CAST(printf('commented%03d', i) AS BLOB),
                    l.id, 'My answer ' || i, CAST(strftime('%s', 'now') AS INTEGER) - 86400 * 2 - i * 60
                    FROM n, learners l WHERE l.guid = ?)",
                 MyAccount::UserGUID());
    }

    /// The board opened on the posts commented on, seeded as above, with their first page in.
    void openSeededCommentedTab() {
        seedCommentedPosts();
        openBoard();
        app.tap("tg_Reply");
        app.waitUntil([&] { return boardPosts().size() == 10; }, "the first page of the posts commented on");
    }

    /// Puts on the board, now, a post of another learner's with that id (in hexadecimal) and text.
    void postOfAnother(const char* guid, const QString& text) {
        db().run(R"(INSERT INTO card_posts SELECT ?, min(learner_id), 0, 0, 0, ?, CAST(strftime('%s', 'now') AS INTEGER)
                    FROM society)",
                 QByteArray::fromHex(guid), text);
    }

    /// Opens the board on a topic that holds one post of another's, which the learner has commented on once.
    void openTopicOfAPostCommentedOn() {
        db().run("INSERT INTO seeded_topics VALUES (0)");
        postOfAnother("aabbccddeeff001122334455", "Which words rhyme with orange?");
        db().run(R"(INSERT INTO card_post_comments SELECT randomblob(12), ?, id, 'Door hinge, almost',
                    CAST(strftime('%s', 'now') AS INTEGER) - 60 FROM learners WHERE guid = ?)",
                 QByteArray::fromHex("aabbccddeeff001122334455"), MyAccount::UserGUID());
        openBoard();
        app.waitUntilTextShows("rhyme with orange");
    }

    /// Opens the comments of the board's first post.
    void openFirstPostsComments() {
        QQuickItem* board = app.find("sc_Scrollers");
        const auto top = [&](const QQuickItem* item) { return item->mapToItem(board, QPointF()).y(); };
        const QList<QQuickItem*> comments = app.findAll("sc_Scrollers/tg_Comment");
        app.tap(*std::ranges::min_element(comments, {}, top));
        app.waitFor("Popup_UGUI_Comment");
    }

    /// Opens the comments of the board's first post, takes out its one comment, which reads `comment`, and closes
    /// them once the server has it.
    void takeOutTheFirstPostsComment(const QString& comment) {
        openFirstPostsComments();
        app.waitForShowing("Popup_UGUI_Comment/tmp_Post", comment);
        app.tap("Popup_UGUI_Comment/sc_Scroller/bt_Delete");
        app.tap("Popup_UGUI_MessageBox/bt_Yes");
        app.waitUntil([&] { return app.server.count("BoardCommentDeleteNtf") == 1; }, "the comment taken out");
        app.back();
        app.waitUntilGone("Popup_UGUI_Comment");
    }

    /// Flicks a list (the board's, unless another is named) towards its end, giving each page time to come.
    void flickOn(int flicks = 4, const QString& list = "sc_Scrollers") {
        for (int flick = 0; flick < flicks; ++flick) {
            app.drag(list, {0, -1400}, 0.2);
            app.step(1.5);
        }
    }

    qint64 myId() { return *db().value<qint64>("SELECT id FROM learners WHERE guid = ?", MyAccount::UserGUID()); }

    /// News of cards 100 + `from` to 100 + `to`, one each, the later ones the newer, written `secondsAgo` before now
    /// and a second apart.
    void writeNews(int from, int to, bool unread, int secondsAgo) {
        db().run(R"(WITH RECURSIVE n(i) AS (SELECT ?1 UNION ALL SELECT i + 1 FROM n WHERE i < ?2)
                    INSERT INTO friend_news (learner_id, friend_id, course, str_index, args, written, seen)
                    SELECT ?3, (SELECT min(learner_id) FROM society), 0, 'friendnews_studied',
                           '["Mateo","' || (100 + i) || '"]', ?4 - ?5 + i, CASE WHEN ?6 THEN NULL ELSE 1 END FROM n)",
                 from, to, myId(), WallClock::unixSeconds(), secondsAgo, unread);
    }

    /// The text of each news in that list, in order.
    QStringList newsOf(const QString& list) {
        const auto* news = app.find(list)->property("model").value<UserList*>();
        QStringList texts;
        for (int row = 0; row < news->size(); ++row)
            texts << news->at(row)->property("newsText").toString();
        return texts;
    }

    void send(const QString& text) {
        app.type("Popup_UGUI_Chatroom/input", text);
        app.tap("Popup_UGUI_Chatroom/bt_Send");
        app.waitUntil([&] { return app.find("Popup_UGUI_Chatroom/input")->property("text").toString().isEmpty(); },
                      "the line sent");
    }
};

TEST_F(Messages, AFriendAnswersAChatAndTheChatListCountsWhatIsUnreadUntilItIsRead) {
    const QString name = firstFriend();
    JourneyFriends::openProfileOf(app, name);
    app.tap("Popup_UGUI_MyInfo/bt_Chat");
    app.waitFor("Popup_UGUI_Chatroom");
    EXPECT_TRUE(app.showsText(StringTable::GetString("chatting_notice")));

    send("hello");
    app.waitUntilTextShows("hello");
    EXPECT_EQ(app.waitForText("Popup_UGUI_Chatroom/t_Date"), formatDate(WallClock::now(), "yyyy.MM.dd"));
    EXPECT_EQ(app.server.last<ThPacket::StudyMember::ChattingMessageNtf>().message, "hello");

    app.server.advanceClock(6);
    const double sent = GameClock::now();
    app.waitFor("Popup_UGUI_Chatroom/t_OtherMessage", 21);
    EXPECT_LE(GameClock::now() - sent, 20.5) << "the room looks for news every 20 s";
    app.screenshot("Chatroom");

    send("see you");
    app.back();
    app.waitUntilGone("Popup_UGUI_Chatroom");
    app.server.advanceClock(6);
    app.back();
    app.waitUntilGone("Popup_UGUI_MyInfo");
    app.back();
    app.waitUntilGone("Popup_UGUI_Friends");

    app.tap("TopUI/portrait");
    app.tap("Popup_UGUI_MyInfo/tg_Chat");
    EXPECT_EQ(app.waitForText("MyInfoChatList/badge"), "1");
    EXPECT_EQ(app.waitForText("Popup_UGUI_MyInfo/go_ChatBadge"), "1");
    app.screenshot("ChatList");
    app.tap("MyInfoChatList/bt_Cell");
    app.waitFor("Popup_UGUI_Chatroom");
    app.back();
    app.waitUntilGone("Popup_UGUI_Chatroom");
    app.step(MyInfoChatList::AskEvery + 1);
    app.waitUntil([&] { return !app.isShown("MyInfoChatList/badge"); }, "the room read");
    EXPECT_FALSE(app.isShown("Popup_UGUI_MyInfo/go_ChatBadge"));
}

/// A row of the chat list that stays as it was tells how long ago its last line came as time goes on.
TEST_F(Messages, TheChatListTellsHowLongAgoTheLastLineCameAsTimeGoesOn) {
    db().run(R"(INSERT INTO chat_lines (owner_id, partner_id, is_mine, message, written, unread)
                SELECT me.id, f.id, 0, 'see you soon', ?, 0 FROM learners me, learners f
                WHERE me.guid = ? AND f.nickname = ?)",
             WallClock::unixSeconds() - 60, MyAccount::UserGUID(), firstFriend());
    app.tap("TopUI/portrait");
    app.tap("Popup_UGUI_MyInfo/tg_Chat");
    app.waitUntilTextShows("see you soon");
    const QString before = app.waitForText("MyInfoChatList/t_Time");
    app.server.advanceClock(2 * 3600);
    app.waitUntil(
        [&] {
            const QString shown = app.textOf("MyInfoChatList/t_Time", 0);
            return !shown.isEmpty() && shown != before;
        },
        "the row's time to move on", MyInfoChatList::AskEvery + 1);
    EXPECT_TRUE(app.showsText("see you soon")) << "the same last line";
    app.screenshot("ChatListTimeMovesOn");
}

/// A chat turned to another learner, through the profiles that its partner's portrait leads to, no longer holds the
/// line half typed to the first: it would go to the second with a tap.
TEST_F(Messages, AChatTurnedToAnotherLearnerKeepsNothingHalfTypedToTheFirst) {
    const QString first = firstFriend();
    seedLines(first, 2);
    app.tap("TopUI/portrait");
    app.tap("Popup_UGUI_MyInfo/tg_Chat");
    app.tap(app.waitFor("MyInfoChatList/bt_Cell"));
    app.waitFor("Popup_UGUI_Chatroom/t_OtherMessage");
    app.type("Popup_UGUI_Chatroom/input", "for you only");

    app.tap(JourneyFriends::portraitOf(app, first, "Popup_UGUI_Chatroom"));
    app.waitFor("Popup_UGUI_MyInfo/MyInfoGuestbook");
    std::optional<QString> second;
    app.waitUntil(
        [&] {
            second = db().value<QString>(
                R"(SELECT w.nickname FROM guestbook_posts p JOIN learners w ON w.id = p.writer_id
                   JOIN learners o ON o.id = p.owner_id WHERE o.nickname = ? AND w.id <> o.id AND w.guid <> ?)",
                first, MyAccount::UserGUID());
            return second.has_value();
        },
        "a post by another learner in the first's guestbook");
    db().run(R"(INSERT OR IGNORE INTO friends SELECT me.id, l.id, 0 FROM learners me, learners l
                WHERE me.guid = ? AND l.nickname = ?)",
             MyAccount::UserGUID(), *second);
    db().run(R"(INSERT OR IGNORE INTO friends SELECT l.id, me.id, 0 FROM learners me, learners l
                WHERE me.guid = ? AND l.nickname = ?)",
             MyAccount::UserGUID(), *second);
    app.tap(JourneyFriends::portraitOf(app, *second, "MyInfoGuestbook"));
    app.waitForShowing("MyInfoGuestbook/t_Nickname", *second);
    app.tap("Popup_UGUI_MyInfo/bt_Chat");
    app.waitUntil([&] { return app.waitForText("Popup_UGUI_Chatroom/tmp_Title").endsWith(*second); },
                  "the chat with the second");
    app.step(0.5);
    EXPECT_EQ(JourneyDriver::textOf(app.find("Popup_UGUI_Chatroom/input")), "");
    EXPECT_FALSE(app.isShown("Popup_UGUI_Chatroom/t_OtherMessage")) << "no line of the first's";
    app.screenshot("ChatTurnedToAnother");
}

/// The portrait on a row of the chat list is part of the row: a tap on it opens the chat, as a tap beside it does.
TEST_F(Messages, ATapOnTheSendersPortraitInTheChatListOpensTheChat) {
    JourneyFriends::openProfileOf(app, firstFriend());
    app.tap("Popup_UGUI_MyInfo/bt_Chat");
    send("hello");
    app.back();
    app.backToHome();

    app.tap("TopUI/portrait");
    app.tap("Popup_UGUI_MyInfo/tg_Chat");
    app.tapAtCentreOf(app.waitFor("MyInfoChatList/portrait"));
    app.waitFor("Popup_UGUI_Chatroom", 5);
}

/// A Japanese keyboard puts an ideographic space between words: a banned word after one is still found.
TEST_F(Messages, ABannedWordAfterAJapaneseSpaceKeepsTheLineBack) {
    JourneyFriends::openProfileOf(app, firstFriend());
    app.tap("Popup_UGUI_MyInfo/bt_Chat");
    app.type("Popup_UGUI_Chatroom/input", "よろしく\u3000死ね");
    app.tap("Popup_UGUI_Chatroom/bt_Send");
    app.waitUntilTextShows("These words can't be used: 死ね");
    app.screenshot("ChatBannedAfterJapaneseSpace");
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitUntilGone("Popup_UGUI_MessageBox");
    EXPECT_EQ(app.server.count("ChattingMessageNtf"), 0);
    EXPECT_EQ(app.waitForText("Popup_UGUI_Chatroom/input"), "よろしく\u3000死ね") << "kept to be mended";
}

/// A box that opens over the chat takes the keyboard from its field: Enter and the keys typed while it shows reach
/// neither the field nor the send below it.
TEST_F(Messages, TheKeyboardLeftUpUnderABannedWordBoxTypesAndSendsNothingBelowIt) {
    JourneyFriends::openProfileOf(app, firstFriend());
    app.tap("Popup_UGUI_MyInfo/bt_Chat");
    app.type("Popup_UGUI_Chatroom/input", "死ね");
    QTest::keyClick(&app.window(), Qt::Key_Return);
    app.waitUntilTextShows("These words can't be used");
    EXPECT_FALSE(app.find("Popup_UGUI_Chatroom/input")->hasActiveFocus()) << "the keyboard stays up under the box";
    QTest::keyClick(&app.window(), Qt::Key_Return);
    QTest::sendKeyEvent(QTest::Click, &app.window(), Qt::Key_X, QString("x"), {});
    app.step(1);
    EXPECT_EQ(app.findAll("Popup_UGUI_MessageBox").size(), 1);
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitUntilGone("Popup_UGUI_MessageBox");
    EXPECT_EQ(app.waitForText("Popup_UGUI_Chatroom/input"), "死ね");
    EXPECT_EQ(app.server.count("ChattingMessageNtf"), 0);
}

/// Send tapped twice before the line has gone: it goes once.
TEST_F(Messages, ALineSentWithTwoQuickTapsGoesOnce) {
    JourneyFriends::openProfileOf(app, firstFriend());
    app.tap("Popup_UGUI_MyInfo/bt_Chat");
    app.type("Popup_UGUI_Chatroom/input", "only once");
    app.tap("Popup_UGUI_Chatroom/bt_Send");
    app.tap("Popup_UGUI_Chatroom/bt_Send");
    app.waitUntilTextShows("only once");
    app.step(1);
    EXPECT_EQ(app.server.count("ChattingMessageNtf"), 1);
    EXPECT_EQ(*db().value<int>("SELECT count(*) FROM chat_lines WHERE owner_id = ? AND message = 'only once'", myId()),
              1);
    EXPECT_EQ(app.findAll("Popup_UGUI_Chatroom/t_MyMessage").size(), 1);

    send("and again");
    EXPECT_EQ(app.server.count("ChattingMessageNtf"), 2) << "the room sends again once the line has gone";
}

/// A friend who blocks the learner while their chat is open takes no more lines: the room says so, the line stays in
/// the box to keep, nothing of it is stored, and the game goes on.
TEST_F(Messages, ALineToALearnerWhoBlockedTheLearnerMeanwhileSaysItWasNotTakenAndStaysInTheBox) {
    expectNoLineTakenOnce("ChatLineNotTaken", [&](const QString& name) {
        db().run(
            "INSERT INTO blocks SELECT l.id, me.id FROM learners l, learners me WHERE l.nickname = ? AND me.guid = ?",
            name, MyAccount::UserGUID());
        db().run("DELETE FROM friends WHERE learner_id IN (SELECT id FROM learners WHERE nickname = ? OR guid = ?)",
                 name, MyAccount::UserGUID());
    });
}

/// So with a friend who deletes their account meanwhile, rather than the line going nowhere as the room empties.
TEST_F(Messages, ALineToALearnerWhoDeletedTheirAccountMeanwhileSaysItWasNotTakenAndStaysInTheBox) {
    expectNoLineTakenOnce("ChatLineToAGoneLearner",
                          [&](const QString& name) { db().run("DELETE FROM learners WHERE nickname = ?", name); });
}

/// The server refuses a line with a character that no one may be shown, which would close the game: it goes without.
TEST_F(Messages, ALineWithATabOrADirectionMarkGoesWithoutThem) {
    JourneyFriends::openProfileOf(app, firstFriend());
    app.tap("Popup_UGUI_MyInfo/bt_Chat");
    app.type("Popup_UGUI_Chatroom/input", QString("see\tyou\u200E soon"));
    app.tap("Popup_UGUI_Chatroom/bt_Send");
    app.waitUntil(
        [&] {
            return db().exists("SELECT 1 FROM chat_lines WHERE owner_id = ? AND message = ?", myId(),
                               QString("seeyou soon"));
        },
        "the line stored");
}

/// A friend whose name looks like markup and who wrote one long word and a line of many breaks: the room shows the
/// name as it was written, in its title too, and keeps each line inside its bubble and the bubble inside the room.
TEST_F(Messages, AChatShowsAFriendsNameAsWrittenAndKeepsLongLinesInTheirBubbles) {
    const QString hostile = "<u>Ann</u>";
    db().run("UPDATE learners SET nickname = ? WHERE nickname = ?", hostile, firstFriend());
    const QString word = QString("w").repeated(Popup_UGUI_Chatroom::LineLimit);
    const QString breaks = QString("a\n").repeated(Popup_UGUI_Chatroom::LineLimit / 2);
    db().run(R"(INSERT INTO chat_lines (owner_id, partner_id, is_mine, message, written, unread)
                SELECT me.id, f.id, 0, m.message, CAST(strftime('%s', 'now') AS INTEGER) - m.ago, 0
                FROM learners me, learners f, (SELECT ? AS message, 120 AS ago UNION ALL SELECT ?, 60) m
                WHERE me.guid = ? AND f.nickname = ?)",
             word, breaks, MyAccount::UserGUID(), hostile);
    JourneyFriends::openProfileOf(app, hostile);
    app.tap("Popup_UGUI_MyInfo/bt_Chat");
    app.waitUntil([&] { return app.findAll("Popup_UGUI_Chatroom/t_OtherMessage").size() == 2; }, "the two lines");
    EXPECT_EQ(app.waitForText("Popup_UGUI_Chatroom/tmp_Title"), StringTable::GetString("chat") + " · " + hostile);
    EXPECT_EQ(app.waitForText("Popup_UGUI_Chatroom/t_OtherNickname"), hostile);

    const QQuickItem* list = app.find("Popup_UGUI_Chatroom/sc_Scroller");
    for (QQuickItem* line : app.findAll("Popup_UGUI_Chatroom/t_OtherMessage")) {
        JourneyItems::scrollTo(line);
        const QRectF box = line->mapRectToItem(list, line->boundingRect());
        EXPECT_LE(line->property("contentWidth").toReal(), line->width() + 1) << "a line runs out of its bubble";
        EXPECT_LE(line->property("contentHeight").toReal(), line->height() + 1) << "a line runs out of its bubble";
        EXPECT_GE(box.left(), 0);
        EXPECT_LE(box.right(), list->width()) << "a bubble runs out of the room";
    }
    app.screenshot("ChatroomManyBreaks");
    JourneyItems::scrollTo(app.findAll("Popup_UGUI_Chatroom/t_OtherMessage").first());
    app.screenshot("ChatroomLongWord");
}

/// The chat list shows a friend's last line of several lines on its row's one line, every word of it.
TEST_F(Messages, TheChatListShowsALastLineOfSeveralLinesOnOneLineInsideItsRow) {
    db().run(R"(INSERT INTO chat_lines (owner_id, partner_id, is_mine, message, written, unread)
                SELECT me.id, f.id, 0, ?, CAST(strftime('%s', 'now') AS INTEGER) - 60, 1
                FROM learners me, learners f WHERE me.guid = ? AND f.nickname = ?)",
             QString("see\nyou\n\nat\nten"), MyAccount::UserGUID(), firstFriend());
    app.tap("TopUI/portrait");
    app.tap("Popup_UGUI_MyInfo/tg_Chat");
    EXPECT_EQ(app.waitForText("MyInfoChatList/t_Chat"), "see you at ten");
    const QQuickItem* line = app.find("MyInfoChatList/t_Chat");
    const QQuickItem* row = app.find("MyInfoChatList/bt_Cell");
    EXPECT_EQ(line->property("lineCount").toInt(), 1);
    EXPECT_TRUE(row->boundingRect().contains(line->mapRectToItem(row, line->boundingRect())))
        << "the line runs out of its row";
    app.screenshot("ChatListManyBreaks");
}

TEST_F(Messages, OlderLinesComeAPageAtATimeWhenTheChatIsScrolledToItsTop) {
    const QString name = firstFriend();
    seedLines(name, 15);
    JourneyFriends::openProfileOf(app, name);
    app.tap("Popup_UGUI_MyInfo/bt_Chat");
    app.waitUntilTextShows("line 15");
    const auto rows = [&] { return app.find("Popup_UGUI_Chatroom/sc_Scroller")->property("count").toInt(); };
    EXPECT_EQ(rows(), 11) << "the newest ten and their day";
    for (int flick = 0; flick < 3 && rows() < 17; ++flick) {
        app.drag("Popup_UGUI_Chatroom/sc_Scroller", {0, 1600}, 0.2);
        app.step(1.5);
    }
    EXPECT_EQ(rows(), 17) << "five more and, where the pages meet, the day again";
    app.drag("Popup_UGUI_Chatroom/sc_Scroller", {0, 1600}, 0.2);
    app.step(1.5);
    EXPECT_EQ(app.server.count("ChattingMessageListReq"), 2) << "a page of five was the last";
}

TEST_F(Messages, AnAnswerThatComesWhileTheChatIsScrolledBackJoinsTheLinesEachOnceAndKeepsThoseScrolledBackThrough) {
    const QString name = firstFriend();
    seedLines(name, 20);
    JourneyFriends::openProfileOf(app, name);
    app.tap("Popup_UGUI_MyInfo/bt_Chat");
    app.waitUntilTextShows("line 20");
    Popup_UGUI_Chatroom& room = *Popup_UGUI_Chatroom::Instance();
    const auto shown = [&] {
        QStringList lines;
        for (const Chatting::Item& item : room.lines()->items())
            if (item.type == Chatting::Type::MESSAGE)
                lines.append(item.message);
        return lines;
    };
    QStringList seeded;
    for (int line = 2; line <= 20; ++line)
        seeded.append(QString("line %1").arg(line));

    // The first look for news has passed, so the answer stays unseen until the next, twenty seconds on.
    app.step(Popup_UGUI_Chatroom::FirstCheck + 1);
    send("hello");
    app.waitUntilTextShows("hello");
    app.server.advanceClock(6);
    for (int flick = 0; flick < 3 && shown().size() < 20; ++flick) {
        app.drag("Popup_UGUI_Chatroom/sc_Scroller", {0, 1600}, 0.2);
        app.step(1.5);
    }
    EXPECT_EQ(shown(), seeded + QStringList{"hello"}) << "the older page, and no line of the newest twice";

    app.waitUntil([&] { return shown().size() > 20; }, "the answer", Popup_UGUI_Chatroom::CheckEvery + 1);
    const QStringList after = shown();
    EXPECT_EQ(after.mid(0, 20), seeded + QStringList{"hello"}) << "what was scrolled back through stays";
    ASSERT_EQ(after.size(), 21);
    EXPECT_FALSE(room.lines()->items().last().isMy) << "the answer, last";
}

TEST_F(Messages, TheChatListAndARoomAskNothingWhileTheGameIsAwayAndAskOnItsReturn) {
    seedLines(firstFriend(), 3);
    app.tap("TopUI/portrait");
    app.tap("Popup_UGUI_MyInfo/tg_Chat");
    app.tap("MyInfoChatList/bt_Cell");
    app.waitUntilTextShows("line 3");
    app.step(Popup_UGUI_Chatroom::FirstCheck + 1);
    const auto asked = [&] {
        return std::pair{app.server.count("ChattingRoomListReq"), app.server.count("ExistChattingNewMessageReq")};
    };
    const auto [lists, checks] = asked();
    EXPECT_EQ(checks, 1);

    Engine::instance().setPaused(true);
    app.step(Popup_UGUI_Chatroom::CheckEvery * 2 + 1);
    EXPECT_EQ(asked(), std::pair(lists, checks));
    Engine::instance().setPaused(false);
    app.step(0.1);
    EXPECT_EQ(asked(), std::pair(lists + 1, checks + 1));
}

TEST_F(Messages, AClaimedRubyMailCountsUpTheBalanceAndStaysClaimedAfterARestart) {
    db().run("UPDATE learners SET rubies = 100 WHERE guid = ?", MyAccount::UserGUID());
    app.quit();
    app.signIn();
    openMailbox(app);
    app.waitUntil([&] { return mailRows() == 3; }, "three mails");
    EXPECT_EQ(app.waitForText("tmp_RubyCount"), "100");
    app.screenshot("MailBox");

    QQuickItem* rubyMail = app.waitForShowing("MailListItem", "X 50");
    app.tap(rubyMail);
    app.step(0.5);
    const int midway = app.waitForText("tmp_RubyCount").toInt();
    EXPECT_GT(midway, 100) << "it counts up";
    EXPECT_LT(midway, 150);
    const QString rowMidway = JourneyDriver::textOf(rubyMail);
    EXPECT_TRUE(rowMidway.contains(QRegularExpression("X [1-4]?[0-9]$"))) << "the row's amount counts down";
    EXPECT_FALSE(rowMidway.endsWith("X 0")) << rowMidway;
    EXPECT_EQ(mailRows(), 3) << "the row stays while it counts";
    app.screenshot("MailClaimCounting");
    app.waitUntil([&] { return app.waitForText("tmp_RubyCount") == "150"; }, "150 rubies");
    app.waitUntil([&] { return mailRows() == 2; }, "two rows left");
    EXPECT_EQ(MyAccount::Ruby(), 150);

    app.quit();
    app.signIn();
    openMailbox(app);
    app.waitUntil([&] { return mailRows() == 2; }, "two mails after the restart");
    EXPECT_EQ(app.waitForText("tmp_RubyCount"), "150");

    // An item that is not money: the whole text first, then the item.
    app.tap(app.waitForShowing("MailListItem", "rename"));
    app.waitFor("Popup_UGUI_MessageBox/tmp_WrittenMessage");
    app.screenshot("MailText");
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    // The item comes out of the chest.
    app.waitFor("Popup_UGUI_TreasureChest");
    app.step(Popup_UGUI_TreasureChest::OpenSeconds);
    EXPECT_TRUE(app.isShown("Popup_UGUI_TreasureChest/tt_RewardIcon"));
    EXPECT_FALSE(app.isShown("Popup_UGUI_TreasureChest/tmp_Amount")) << "one of it";
    EXPECT_FALSE(app.isShown("Popup_GetRewards"));
    app.screenshot("MailItemReceived");
    app.tap("Popup_UGUI_TreasureChest/bt_Ok");
    app.waitUntilGone("Popup_UGUI_TreasureChest");
    app.waitUntil([&] { return mailRows() == 1; }, "one mail left");
    EXPECT_EQ(*db().value<int>("SELECT count FROM items i JOIN learners l ON l.id = i.learner_id "
                               "WHERE l.guid = ? AND i.item_index = 10800003",
                               MyAccount::UserGUID()),
              1);
}

// Mail that the game sends itself shows the game's picture; a learner's mail whose sender has since deleted their
// account keeps a plain portrait, for its text still names them.
TEST_F(Messages, AMailFromALearnerWhoLeftShowsNoServicePicture) {
    const QByteArray me = MyAccount::UserGUID();
    const auto [sender, nickname] = *db().row<qint64, QString>(
        "SELECT l.id, l.nickname FROM society s JOIN learners l ON l.id = s.learner_id WHERE l.guid <> ? "
        "ORDER BY l.id DESC LIMIT 1",
        me);
    db().run("INSERT OR IGNORE INTO mail_welcomed SELECT id FROM learners WHERE guid = ?", me);
    db().run("DELETE FROM mails WHERE learner_id = (SELECT id FROM learners WHERE guid = ?)", me);
    const auto mail = [&](std::optional<qint64> from, MailType type, const char* text, const QString& args) {
        db().run(R"(INSERT INTO mails (guid, learner_id, sender_id, mail_type, str_index, args, item_type, item_index,
                                       item_count, ends)
                    SELECT randomblob(12), id, ?, ?, ?, ?, ?, ?, 1, CAST(strftime('%s', 'now') AS INTEGER) + 86400
                    FROM learners WHERE guid = ?)",
                 from, type, QString(text), args, MailItemType::Item, ItemTable::GetGoldKeyItemIndex(), me);
    };
    mail(sender, MailType::FriendInvite, "mail_invite_reward", R"(["2"])");
    mail(sender, MailType::ChallengeInvitation, "mail_challenge_invitation",
         R"([")" + nickname + R"(", "2", "201001"])");
    mail(std::nullopt, MailType::Event, "mail_attendance_chest", "[]");
    db().run("DELETE FROM learners WHERE id = ?", sender);
    ASSERT_EQ(db().value<int>("SELECT count(*) FROM mails m JOIN learners l ON l.id = m.learner_id "
                              "WHERE l.guid = ? AND m.sender_id IS NULL",
                              me),
              3)
        << "the sender is gone";

    openMailbox(app);
    app.waitUntil([&] { return mailRows() == 3; }, "three mails");
    const auto portraitOf = [&](const QString& text) {
        return app.waitForShowing("MailListItem", text)->findChild<QQuickItem*>("portrait");
    };
    QQuickItem* service = portraitOf("unopened chest");
    app.waitUntil([&] { return service->property("hasTexture").toBool(); }, "the game's picture");
    app.step(1);
    for (const QString& text : {QString("Friends who joined"), nickname + " invites you"}) {
        const QQuickItem* portrait = portraitOf(text);
        ASSERT_NE(portrait, nullptr) << text.toStdString();
        EXPECT_FALSE(portrait->property("hasTexture").toBool()) << text.toStdString();
    }
    app.screenshot("MailFromALearnerWhoLeft");
}

TEST_F(Messages, AMailClaimedJustBeforeTheMailboxClosesLeavesHomesCount) {
    openMailbox(app);
    app.waitUntil([&] { return mailRows() == 3; }, "three mails");
    const int before = *BuildingManager::Instance().Info->mailCount;
    app.tap(app.waitForShowing("MailListItem", "X 50"));
    app.step(0.2);
    EXPECT_EQ(*BuildingManager::Instance().Info->mailCount, before - 1) << "as the claim is answered";
    app.back();
    app.waitUntilGone("Popup_UGUI_MailBox");
    app.step(2);
    EXPECT_EQ(*BuildingManager::Instance().Info->mailCount, before - 1);
}

/// Home counts mail from its arrival on; a mail that runs out later leaves the count once the mailbox has listed what
/// is left, and one that comes while home shows is counted within the ten seconds of a check.
TEST_F(Messages, HomesMailCountFollowsTheMailboxAndTheMailThatComesWhileHomeShows) {
    const QDateTime now = WallClock::utcNow();
    WallClock::set(now);
    app.server.setClock(now);
    db().run("UPDATE mails SET ends = ? WHERE rowid = (SELECT min(m.rowid) FROM mails m JOIN learners l "
             "ON l.id = m.learner_id WHERE l.guid = ?)",
             now.toSecsSinceEpoch() + 60, MyAccount::UserGUID());
    ASSERT_EQ(homeCount(), 3);
    const int notice = badge() - homeCount();
    WallClock::advance(120);
    app.server.advanceClock(120);

    openMailbox(app);
    app.waitUntil([&] { return mailRows() == 2; }, "the two mails in time");
    app.back();
    app.waitUntilGone("Popup_UGUI_MailBox");
    EXPECT_EQ(homeCount(), 2);
    EXPECT_EQ(badge(), 2 + notice);

    TestClient mia = TestClient::guest(app.server, "mia");
    const qint64 me = *db().value<qint64>("SELECT id FROM learners WHERE guid = ?", MyAccount::UserGUID());
    const qint64 miasId = *db().value<qint64>("SELECT max(id) FROM learners");
    db().run("INSERT INTO friends (learner_id, friend_id, since) VALUES (?, ?, 0), (?, ?, 0)", me, miasId, miasId, me);
    const int counted = homeCount();
    mia.call(ThPacket::Challenge::ChallengeInvitationNtf{.userGUID = MyAccount::UserGUID(),
                                                         .challengeType = ChallengeType::ObtainCardCount});
    app.step(11);
    EXPECT_EQ(homeCount(), counted + 1);
    EXPECT_EQ(badge(), counted + 1 + notice);
}

TEST_F(Messages, AChallengeInvitationJoinsItsChallengeWhileOneOfAMonthThatIsOverSaysSo) {
    TestClient mia = TestClient::guest(app.server, "mia");
    const qint64 me = *db().value<qint64>("SELECT id FROM learners WHERE guid = ?", MyAccount::UserGUID());
    const qint64 miasId = *db().value<qint64>("SELECT max(id) FROM learners");
    db().run("INSERT INTO friends (learner_id, friend_id, since) VALUES (?, ?, 0), (?, ?, 0)", me, miasId, miasId, me);
    for (const ChallengeType kind : {ChallengeType::ObtainCardCount, ChallengeType::ComboCount})
        mia.call(ThPacket::Challenge::ChallengeInvitationNtf{.userGUID = MyAccount::UserGUID(), .challengeType = kind});
    // The combo's invitation is of a month long over, and signed with another name to tell it from the other.
    db().run("UPDATE mails SET args = json_set(args, '$[0]', 'Leo', '$[2]', '201001') WHERE mail_type = ? AND "
             "json_extract(args, '$[1]') = ?",
             MailType::ChallengeInvitation, QString::number(int(ChallengeType::ComboCount)));
    const auto joins = [&](ChallengeType kind) {
        return db().exists("SELECT 1 FROM challengers WHERE learner_id = ? AND kind = ?", me, kind);
    };

    openMailbox(app);
    app.waitUntil([&] { return mailRows() == 5; }, "the mails and the two invitations");
    app.tap(app.waitForShowing("MailListItem", "Leo invites you"));
    app.waitUntilTextShows(StringTable::GetString("toast_msg_challenge_invitation_over"));
    app.screenshot("MailInvitationOver", 0.2);
    EXPECT_FALSE(app.showsText(StringTable::GetString("toast_msg_challenge_signup_complete")));
    app.waitUntil([&] { return mailRows() == 4; }, "the old invitation gone");
    EXPECT_FALSE(joins(ChallengeType::ComboCount));

    app.tap(app.waitForShowing("MailListItem", "invites you"));
    app.waitUntilTextShows(StringTable::GetString("toast_msg_challenge_signup_complete"));
    app.waitUntil([&] { return mailRows() == 3; }, "the invitation taken");
    EXPECT_TRUE(joins(ChallengeType::ObtainCardCount));
}

/// A mailbox that holds more than it lists at once: once the learner has taken every mail listed, the next ones show,
/// and what they carry is paid once.
TEST_F(Messages, AMailboxFullerThanItsListShowsTheNextMailsOnceTheListedAreTaken) {
    const int listed = MailBoxMailPage::MailsListed;
    db().run("DELETE FROM mails WHERE learner_id = (SELECT id FROM learners WHERE guid = ?)", MyAccount::UserGUID());
    // Invitations of a month long over, which end first, and after them two mails of a gold key each.
    db().run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)
                INSERT INTO mails (guid, learner_id, sender_id, mail_type, str_index, args, item_type, item_index,
                                   item_count, ends)
                SELECT randomblob(12), l.id, NULL, ?, 'mail_challenge_invitation', '["Leo", "2", "201001"]', 0, 0, 0,
                       CAST(strftime('%s', 'now') AS INTEGER) + 86400 * 7 + i
                FROM n, learners l WHERE l.guid = ?)",
             listed, MailType::ChallengeInvitation, MyAccount::UserGUID());
    db().run(R"(INSERT INTO mails (guid, learner_id, sender_id, mail_type, str_index, args, item_type, item_index,
                                   item_count, ends)
                SELECT randomblob(12), l.id, NULL, ?, 'mail_welcome_keys', '["Hana"]', ?, ?, 1,
                       CAST(strftime('%s', 'now') AS INTEGER) + 86400 * 8 + n.i
                FROM learners l, (SELECT 1 AS i UNION ALL SELECT 2) n WHERE l.guid = ?)",
             MailType::GM_Message, MailItemType::Item, ItemTable::GetGoldKeyItemIndex(), MyAccount::UserGUID());
    const int keys = MyAccount::GoldKey();

    openMailbox(app);
    app.waitUntil([&] { return mailRows() == listed; }, "a full list");
    for (int left = listed - 1; left >= 0; --left) {
        app.tap(app.waitForFound(
            [&]() -> QQuickItem* {
                // Not a row kept aside for reuse, which lies outside the list.
                const QQuickItem* list = app.find("sc_Mails");
                const QRectF shown = list->mapRectToScene(list->boundingRect());
                for (QQuickItem* row : app.findAll("MailListItem"))
                    if (shown.contains(row->mapRectToScene(row->boundingRect()).center()))
                        return row;
                return nullptr;
            },
            "an invitation in the list"));
        app.waitUntil([&] { return mailRows() == left || (left == 0 && mailRows() == 2); }, "one invitation fewer");
        app.step(0.1); // the row taken leaves the list's items too
    }
    app.waitUntil([&] { return mailRows() == 2; }, "the two mails that the full list left out");
    app.screenshot("MailNextList");
    EXPECT_FALSE(app.showsText(StringTable::GetString(729)));
    for (const int claimed : {1, 2}) {
        claimMail(
            app, app.waitForShowing("MailListItem", "gold keys"),
            [&] { return MyAccount::GoldKey() == keys + claimed && mailRows() == 2 - claimed; }, "a gold key");
        app.step(0.1);
    }
    app.waitUntilTextShows(StringTable::GetString(729));
    EXPECT_EQ(MyAccount::GoldKey(), keys + 2);
    EXPECT_EQ(app.goldKeysOnServer(), keys + 2);
}

TEST_F(Messages, TheMailboxShowsFriendsNewsAndTheTeamsAnnouncements) {
    openMailbox(app);
    app.tap("tg_FriendNews");
    app.waitFor("Popup_UGUI_MailBox/t_News");
    EXPECT_TRUE(app.showsText("studied card No."));
    app.screenshot("MailBoxNews");
    EXPECT_TRUE(app.isShown("Popup_UGUI_MailBox/noticeBadge")) << "the team's news is new";
    app.tap("tg_Notice");
    app.waitUntilTextShows("Welcome to Lumora!");
    EXPECT_FALSE(app.isShown("Popup_UGUI_MailBox/noticeBadge"));
    app.screenshot("MailBoxNotices");
    app.tap("Popup_UGUI_MailBox/tg_Comment");
    app.type("Popup_UGUI_Comment/input_Comment", "Thank you, team!");
    app.tap("Popup_UGUI_Comment/bt_Post");
    app.tap("bt_Yes");
    app.waitUntil([&] { return JourneyDriver::textOf(app.find("Popup_UGUI_Comment/input_Comment")).isEmpty(); },
                  "the box emptied");
    app.waitUntilTextShows("Thank you, team!");
    EXPECT_EQ(app.server.count("PushMessageCommentNtf"), 1);
    app.screenshot("NoticeComments");
    app.back();
    app.waitUntilGone("Popup_UGUI_Comment");
    app.tap("Popup_UGUI_MailBox/tg_Comment");
    app.waitUntilTextShows("Thank you, team!");
    app.back();
    app.waitUntilGone("Popup_UGUI_Comment");
    app.tap("tg_FriendNews");
    app.tap("bt_DeleteAll");
    app.waitUntil([&] { return !app.isShown("Popup_UGUI_MailBox/t_News"); }, "the news gone");
    EXPECT_EQ(app.server.count("FriendNewsDeleteNtf"), 1);
}

TEST_F(Messages, ATabLeftAndShownAgainBeforeItsFirstPageCameHoldsThatPageOnce) {
    app.server.inject("PushMessageListReq", {.times = 2, .delayMs = 1500});
    openMailbox(app);
    // Quicker than touch: the tab bar is never held while a page loads.
    Popup_UGUI_MailBox::Instance()->OnClickTab(Popup_UGUI_MailBox::Notice);
    Popup_UGUI_MailBox::Instance()->OnClickTab(Popup_UGUI_MailBox::Mail);
    Popup_UGUI_MailBox::Instance()->OnClickTab(Popup_UGUI_MailBox::Notice);
    app.waitUntil([&] { return app.server.count("PushMessageListReq") == 2; }, "page 1 asked again", 10);
    app.waitUntilTextShows("Welcome to Lumora!");
    app.step(1.5);
    EXPECT_EQ(app.find("sc_Notices")->property("count").toInt(), 2) << "the two announcements, each once";
}

TEST_F(Messages, FriendsNewsOpensOnArrivalAtHomeUntilItIsSwitchedOffAndSettingsShowsTheSameSwitch) {
    app.server.advanceClock(3 * 3600 + 60); // when a newcomer's first friend has news
    app.quit();
    app.signIn();
    app.waitFor("Popup_UGUI_FriendsNews/t_News");
    EXPECT_TRUE(app.showsText("studied card No."));
    app.screenshot("FriendsNews");
    app.tap("tg_AlwaysOpen");
    app.back();
    app.waitUntilGone("Popup_UGUI_FriendsNews");

    db().run(R"(INSERT INTO friend_news (learner_id, friend_id, course, str_index, args, written)
                SELECT learner_id, friend_id, 0, 'friendnews_level', '["Mateo","14"]', max(written) + 1
                FROM friend_news WHERE learner_id = (SELECT id FROM learners WHERE guid = ?))",
             MyAccount::UserGUID());
    app.quit();
    app.signIn();
    app.step(3);
    EXPECT_FALSE(app.isShown("Popup_UGUI_FriendsNews")) << "switched off";
    EXPECT_EQ(app.server.count("FriendNewsReq_V2"), 1) << "and not even asked";

    const auto settingsShowsOn = [this] { return app.waitFor("tg_FriendNewsAtLogin")->property("on").toBool(); };
    openSettings(app);
    EXPECT_FALSE(settingsShowsOn());
    app.tap("tg_FriendNewsAtLogin");
    EXPECT_TRUE(settingsShowsOn()) << "one tap turns it back on";
    app.step(1);
    app.quit();
    app.signIn();
    app.waitFor("Popup_UGUI_FriendsNews/t_News");
    EXPECT_TRUE(app.waitFor("tg_AlwaysOpen")->property("on").toBool());
}

/// A newcomer's first friend has news a few hours on. Deleted from the friends and blocked before then, they are no
/// news at the next arrival at home: what the learner had not been shown of them goes with the friendship.
TEST_F(Messages, NoNewsOfAFriendDeletedAndBlockedOpensAtTheNextArrival) {
    const QString parted = firstFriend();
    JourneyFriends::openProfileOf(app, parted);
    app.tap("Popup_UGUI_MyInfo/bt_Friends");
    app.tap("bt_Yes");
    app.tap(app.waitFor("Popup_UGUI_MyInfo/bt_Ban"));
    app.tap("bt_Yes");
    app.waitUntil(
        [&] {
            return db().exists("SELECT 1 FROM blocks b JOIN learners l ON l.id = b.blocked_id WHERE l.nickname = ?",
                               parted);
        },
        "the block on the server");
    app.server.advanceClock(3 * 3600 + 60); // when the first friend's news would come
    app.quit();
    app.signIn();
    app.step(3);
    app.screenshot("HomeAfterAFriendBlocked");
    EXPECT_FALSE(app.isShown("Popup_UGUI_FriendsNews"));
    EXPECT_FALSE(app.showsText(parted));
}

/// News that comes in while a list of news is paged through goes first on the server and pushes the rest down a
/// place: the next page begins with news shown already, which neither list shows twice. The news that came waits for
/// the next opening.
TEST_F(Messages, NewsThatComesBetweenPagesLeavesTheMailboxAndTheArrivalPopupShowingEachNewsOnce) {
    const qint64 me = myId();
    /// The first page in, the next news comes, and the list goes to its end.
    const auto pageWithNewsArriving = [&](const QString& list, int arriving) {
        app.waitUntil([&] { return newsOf(list).size() == 10; }, "the first page of news");
        writeNews(arriving, arriving, true, 1 + arriving);
        flickOn(3, list);
        const QStringList texts = newsOf(list);
        EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), texts.size()) << texts.join(" | ").toStdString();
        return texts;
    };

    writeNews(1, 14, false, 7200);
    const int past = *db().value<int>("SELECT count(*) FROM friend_news WHERE learner_id = ? AND written <= ?", me,
                                      WallClock::unixSeconds());
    openMailbox(app);
    app.tap("tg_FriendNews");
    const QStringList inMailbox = pageWithNewsArriving("sc_News", 50);
    EXPECT_EQ(inMailbox.size(), past) << "what there was when the list opened, each once";
    app.back();
    app.waitUntilGone("Popup_UGUI_MailBox");

    // Unread now: the one that came while the mailbox showed, and twelve more.
    writeNews(21, 32, true, 3600);
    app.quit();
    app.signIn();
    app.waitFor("Popup_UGUI_FriendsNews");
    const QStringList inPopup = pageWithNewsArriving("Popup_UGUI_FriendsNews/sc_Scroller", 60);
    EXPECT_EQ(inPopup.size(), 13);
}

/// Delete all, tapped, or while a page of news is on its way: that page holds news that is gone, and is not shown.
/// Once the server has deleted the news the list starts again from its first page, which holds what came meanwhile.
class DeleteAllNews : public Messages, public testing::WithParamInterface<bool> {};

TEST_P(DeleteAllNews, ShowsOnlyTheNewsThatCameAfter) {
    const bool pageOnItsWay = GetParam();
    writeNews(1, 14, false, 7200);
    openMailbox(app);
    app.tap("tg_FriendNews");
    app.waitUntil([&] { return newsOf("sc_News").size() == 10; }, "the first page of news");
    const int asked = app.server.count("FriendNewsReq");
    app.whileHeld(
        "FriendNewsDeleteNtf",
        [&] {
            if (pageOnItsWay) {
                app.server.inject("FriendNewsReq", {.answerDelayMs = 60'000});
                app.drag("sc_News", {0, -1400}, 0.2);
                app.waitUntil([&] { return app.server.count("FriendNewsReq") == asked + 1; }, "the next page asked");
                // Quicker than touch: the spinner keeps touches off while a page loads.
                Popup_UGUI_MailBox::Instance()->newsPage()->OnClickDeleteAll();
            } else {
                app.tap("bt_DeleteAll");
            }
            // What is yet to come, as a newcomer's later greetings, stays.
            app.waitUntil(
                [&] {
                    return !db().exists("SELECT 1 FROM friend_news WHERE learner_id = ? AND written <= ?", myId(),
                                        WallClock::unixSeconds());
                },
                "the news deleted");
            EXPECT_TRUE(newsOf("sc_News").isEmpty());
            writeNews(70, 70, false, 100);
        },
        JourneyDriver::Held::Answer);
    app.waitUntil([&] { return !newsOf("sc_News").isEmpty(); }, "the news that came after");
    app.step(1);
    const QStringList shown = newsOf("sc_News");
    ASSERT_EQ(shown.size(), 1) << shown.join(" | ").toStdString();
    EXPECT_TRUE(shown.first().contains("170")) << shown.first().toStdString();
    EXPECT_EQ(app.server.count("FriendNewsReq"), asked + (pageOnItsWay ? 2 : 1));
}

INSTANTIATE_TEST_SUITE_P(Messages, DeleteAllNews, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "WhileAPageIsOnItsWay" : "Tapped";
});

/// An announcement posted while the learner pages through the team's pushes the last one shown into the next page,
/// which the tab shows once.
TEST_F(Messages, AnAnnouncementPostedBetweenPagesLeavesTheTabShowingEachOnce) {
    openMailbox(app);
    app.tap("tg_Notice");
    app.waitUntilTextShows("Welcome to Lumora!");
    app.back();
    app.waitUntilGone("Popup_UGUI_MailBox");
    db().run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 11)
                INSERT INTO announcements SELECT randomblob(12), (SELECT min(author_id) FROM announcements),
                'Older announcement ' || i, CAST(strftime('%s', 'now') AS INTEGER) - 86400 * 60 - i * 60 FROM n)");
    const int posted = *db().value<int>("SELECT count(*) FROM announcements");
    const auto notices = [] {
        QStringList texts;
        const PostList* list = Popup_UGUI_MailBox::Instance()->noticePage()->posts();
        for (int row = 0; row < list->size(); ++row)
            texts << list->at(row)->record()->message;
        return texts;
    };

    openMailbox(app);
    app.tap("tg_Notice");
    app.waitUntil([&] { return notices().size() == 10; }, "the first page of announcements");
    db().run(R"(INSERT INTO announcements SELECT randomblob(12), min(author_id), 'Just posted',
                CAST(strftime('%s', 'now') AS INTEGER) FROM announcements)");
    flickOn(3, "sc_Notices");
    const QStringList shown = notices();
    EXPECT_EQ(shown.size(), posted) << shown.join(" | ").toStdString();
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), shown.size()) << shown.join(" | ").toStdString();
}

TEST_F(Messages, FriendsNewsSwitchedOffOnThisDeviceAloneStaysOffAndSettingsSaysSo) {
    UtilPlayerPrefs::SetStringWithAccount(UtilPlayerPrefs::Type::PopupFriendsNews, "False", true);
    app.server.advanceClock(3 * 3600 + 60);
    app.quit();
    app.signIn();
    app.step(3);
    EXPECT_FALSE(app.isShown("Popup_UGUI_FriendsNews"));

    app.quit();
    app.signIn();
    openSettings(app);
    EXPECT_FALSE(app.waitFor("tg_FriendNewsAtLogin")->property("on").toBool()) << "the server keeps it now";
}

/// A word that the keyboard still holds, as a Korean or a Japanese keyboard holds the syllable being typed, is searched
/// for as the field shows it.
TEST_F(Messages, TheBoardSearchesForTheWordAsTheFieldShowsItThoughTheKeyboardStillHoldsIt) {
    openBoard();
    app.tap("bt_Search");
    app.compose("tmp_Input_Search", "remember");
    app.tap("bt_SubmitSearch");
    app.waitUntil([&] { return app.find("sc_Scrollers")->property("count").toInt() == 1; }, "one post found");
    EXPECT_TRUE(app.showsText("How do you remember"));
    EXPECT_TRUE(JourneyDriver::textOf(app.waitFor("tmp_SearchResult")).contains("'remember'"));
    app.screenshot("BoardSearchComposing");
}

/// The search box goes as Enter sends its word, and takes the keyboard with it: what is typed next goes into no hidden
/// field, nor does a second Enter search again for a word that no longer shows.
TEST_F(Messages, ASearchSentByEnterTakesTheKeyboardWithItsBox) {
    openBoard();
    app.tap("bt_Search");
    app.type("tmp_Input_Search", "remember");
    QTest::keyClick(&app.window(), Qt::Key_Return);
    app.waitUntil([&] { return app.find("sc_Scrollers")->property("count").toInt() == 1; }, "one post found");
    const QQuickItem* focused = app.window().activeFocusItem();
    EXPECT_TRUE(!focused || focused->isVisible()) << "the keys go to " << focused->objectName().toStdString();
    QTest::sendKeyEvent(QTest::Click, &app.window(), Qt::Key_X, QString("x"), {});
    QTest::keyClick(&app.window(), Qt::Key_Return);
    app.step(1);
    EXPECT_EQ(app.server.count("Board/BoardSearchReq"), 1);
    EXPECT_TRUE(JourneyDriver::textOf(app.waitFor("tmp_SearchResult")).contains("'remember'"));
}

TEST_F(Messages, TheBoardPagesToItsEndTakesANewPostFirstAndFindsAPostByAWord) {
    // With the three that the seeded learners post, 23.
    seedOlderQuestions();
    openBoard();
    const auto rows = [&] { return app.find("sc_Scrollers")->property("count").toInt(); };
    EXPECT_EQ(rows(), 10);
    app.screenshot("Board");
    flickOn(8);
    EXPECT_EQ(rows(), 23);
    EXPECT_EQ(app.server.count("Board/BoardListReq"), 4) << "pages 1 to 3, and the empty 4";

    app.tap("bt_Write");
    app.type("tmp_Input_Write", "How many cards do you study a day?");
    app.tap("bt_SubmitWrite");
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    app.waitUntil([&] { return rows() == 10; }, "the topic from its first page again");
    app.waitUntil([&] { return JourneyDriver::textOf(app.findAll("tmp_Post").value(0)).contains("How many cards"); },
                  "the new post first");

    searchTheBoardFor("remember");
    app.waitUntil([&] { return rows() == 1; }, "one post found");
    EXPECT_TRUE(app.showsText("How do you remember"));
    app.screenshot("BoardSearch");
    app.tap("bt_Back");
    app.waitUntil([&] { return rows() == 10; }, "the topic again");

    app.tap("tg_MyPost");
    app.waitUntil([&] { return rows() == 1; }, "the learner's own post");
    EXPECT_FALSE(app.isShown("bt_Write")) << "nobody writes on the own tab";
    app.tap("Popup_UGUI_Board/bt_Guide");
    EXPECT_EQ(app.server.count("Board/BoardListReq"), 5);
}

/// Another learner's post while the learner pages through a topic pushes the last post shown into the next page,
/// which the topic shows once.
TEST_F(Messages, APostOfAnotherLearnersBetweenPagesLeavesEachPostOfTheTopicShownOnce) {
    seedOlderQuestions();
    openBoard();
    app.waitUntil([&] { return boardPosts().size() == 10; }, "the first page");
    postOfAnother("0a0b0c0d0e0f101112131415", "Asked just now");
    flickOn(8);
    const QStringList shown = boardPosts();
    EXPECT_EQ(shown.size(), 23) << "all but the one asked meanwhile: " << shown.join(" | ").toStdString();
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), shown.size()) << shown.join(" | ").toStdString();
}

/// A post reported from the search's result reads as reported on its topic too, and the other way round: neither list
/// offers to report it again.
TEST_F(Messages, APostReportedInOneListOfTheBoardIsReportedInTheOthers) {
    db().run("INSERT INTO seeded_topics VALUES (0)"); // the topic holds the two posts below alone
    postOfAnother("aabbccddeeff001122334455", "Which words rhyme with orange?");
    postOfAnother("aabbccddeeff001122334466", "Which words rhyme with purple?");
    openBoard();
    app.waitUntilTextShows("rhyme with purple");
    const auto report = [&](QQuickItem* button) {
        app.tap(button);
        app.waitFor("Popup_UGUI_Report");
        app.tap("tg_Reason3");
        app.tap("Popup_UGUI_Report/bt_Report");
        app.tap("bt_Ok");
        app.waitUntilGone("Popup_UGUI_Report");
    };
    const auto search = [&](const QString& word) {
        searchTheBoardFor(word);
        app.waitUntil([&] { return app.find("sc_Scrollers")->property("count").toInt() == 1; }, "one post found");
    };
    const auto expectReportedAlready = [&](const char* where) {
        for (QQuickItem* button : app.findAll("sc_Scrollers/bt_Report")) {
            app.tap(button);
            app.waitUntilTextShows("You have reported this already.");
            EXPECT_FALSE(app.isShown("Popup_UGUI_Report")) << where;
            app.tap("bt_Ok");
            app.waitUntilGone("bt_Ok");
        }
    };

    search("orange");
    report(app.find("sc_Scrollers/bt_Report"));
    app.tap("bt_Back");
    app.waitUntilTextShows("rhyme with purple");
    app.waitUntil([&] { return app.find("sc_Scrollers")->property("count").toInt() == 2; }, "the topic again");
    // The newer post, in the first row, is reported here.
    QQuickItem* purple = nullptr;
    for (QQuickItem* button : app.findAll("sc_Scrollers/bt_Report"))
        if (!purple || button->mapToScene({0, 0}).y() < purple->mapToScene({0, 0}).y())
            purple = button;
    ASSERT_NE(purple, nullptr);
    report(purple);
    expectReportedAlready("on the topic");
    search("purple");
    expectReportedAlready("in the result");
    EXPECT_EQ(app.server.count("BoardReportNtf"), 2);
}

/// A like, and the learner's comment taken out, on the tab of the posts commented on show on the topic that lists the
/// same post, which then offers no second like.
TEST_F(Messages, ALikeAndACommentTakenOutInOneListOfTheBoardShowInTheOthers) {
    openTopicOfAPostCommentedOn();
    EXPECT_EQ(app.waitForText("sc_Scrollers/tmp_Comment"), "1");
    EXPECT_EQ(app.waitForText("sc_Scrollers/tmp_Like"), "0");

    app.tap("tg_Reply");
    app.waitUntil([&] { return boardPosts() == QStringList{"Which words rhyme with orange?"}; },
                  "the post commented on");
    app.tap("sc_Scrollers/tg_Like");
    EXPECT_EQ(app.waitForText("sc_Scrollers/tmp_Like"), "1");
    takeOutTheFirstPostsComment("Door hinge");

    app.tap("tg_Study");
    app.waitUntil([&] { return boardPosts() == QStringList{"Which words rhyme with orange?"}; }, "the topic again");
    EXPECT_EQ(app.waitForText("sc_Scrollers/tmp_Comment"), "0");
    EXPECT_EQ(app.waitForText("sc_Scrollers/tmp_Like"), "1");
    app.screenshot("BoardTopicAfterTheCommentedTab");
    app.tap("sc_Scrollers/tg_Like");
    app.step(1);
    EXPECT_EQ(app.waitForText("sc_Scrollers/tmp_Like"), "1");
    EXPECT_EQ(app.server.count("BoardLikeUpdateNtf"), 1);
}

/// A like on a list loaded before another learner's like adds to the count of a list loaded since, which has that
/// other like already.
TEST_F(Messages, ALikeOnAnOlderListOfTheBoardAddsToTheCountOfANewerOne) {
    openTopicOfAPostCommentedOn();
    EXPECT_EQ(app.waitForText("sc_Scrollers/tmp_Like"), "0");
    db().run("INSERT INTO card_post_likes SELECT ?, max(learner_id) FROM society",
             QByteArray::fromHex("aabbccddeeff001122334455"));

    app.tap("tg_Reply");
    app.waitUntil([&] { return boardPosts() == QStringList{"Which words rhyme with orange?"}; },
                  "the post commented on");
    EXPECT_EQ(app.waitForText("sc_Scrollers/tmp_Like"), "1");
    app.tap("tg_Study");
    app.waitUntil([&] { return boardPosts() == QStringList{"Which words rhyme with orange?"}; }, "the topic again");
    app.tap("sc_Scrollers/tg_Like");
    EXPECT_EQ(app.waitForText("sc_Scrollers/tmp_Like"), "1");
    app.tap("tg_Reply");
    app.waitUntil([&] { return boardPosts() == QStringList{"Which words rhyme with orange?"}; },
                  "the post commented on again");
    EXPECT_EQ(app.waitForText("sc_Scrollers/tmp_Like"), "2");
}

/// The learner's post edited on one list of the board, in its row or at the head of its comments, reads anew on the
/// topic that lists it too, at the head of its comments opened there, and in the box that edits it again.
TEST_F(Messages, AnOwnPostEditedInOneListOfTheBoardReadsAnewInTheOthers) {
    struct Case {
        const char* where;
        bool inSearch; ///< Else on the own posts' tab.
        bool atHead;   ///< Else in its row.
    };
    for (const auto& [where, inSearch, atHead] :
         {Case{"in the search's result", true, false}, Case{"on the own posts' tab", false, false},
          Case{"at the head of its comments", false, true}}) {
        SCOPED_TRACE(where);
        db().run("DELETE FROM card_posts");
        db().run("INSERT OR IGNORE INTO seeded_topics VALUES (0)"); // the topic holds the post below alone
        db().run(R"(INSERT INTO card_posts SELECT ?, id, 0, 0, 0, 'Which words rhyme with orange?',
                    CAST(strftime('%s', 'now') AS INTEGER) - 60 FROM learners WHERE guid = ?)",
                 QByteArray::fromHex("aabbccddeeff001122334455"), MyAccount::UserGUID());
        const QString edited = QString("Which words rhyme with orange, %1?").arg(where);
        openBoard();
        app.waitUntil([&] { return boardPosts() == QStringList{"Which words rhyme with orange?"}; }, "the topic");

        if (inSearch) {
            searchTheBoardFor("orange");
        } else {
            app.tap("tg_MyPost");
        }
        app.waitUntil([&] { return app.find("sc_Scrollers")->property("count").toInt() == 1; }, "the own post");
        const QString editor = atHead ? "Popup_UGUI_Comment/HeadPost" : "sc_Scrollers";
        if (atHead)
            openFirstPostsComments();
        app.tap(editor + "/bt_Edit");
        app.type(editor + "/tmp_Input_Post", edited);
        app.tap(editor + "/bt_SubmitEdit");
        EXPECT_EQ(app.waitForText(editor + "/tmp_Post"), edited);
        if (atHead) {
            app.back();
            app.waitUntilGone("Popup_UGUI_Comment");
            openFirstPostsComments();
            EXPECT_EQ(app.waitForText("Popup_UGUI_Comment/HeadPost/tmp_Post"), edited) << "reopened on that list";
            app.back();
            app.waitUntilGone("Popup_UGUI_Comment");
        }

        if (inSearch)
            app.tap("bt_Back");
        else
            app.tap("tg_Study");
        app.waitUntil([&] { return !app.isShown("tmp_SearchResult") && boardPosts().size() == 1; }, "the topic again");
        EXPECT_EQ(app.waitForText("sc_Scrollers/tmp_Post"), edited);
        if (!atHead)
            app.screenshot("BoardTopicAfterAnEditElsewhere");
        app.tap("sc_Scrollers/bt_Edit");
        EXPECT_EQ(app.waitForText("sc_Scrollers/tmp_Input_Post"), edited) << "edited again";
        app.tap("sc_Scrollers/bt_SubmitEdit");
        openFirstPostsComments();
        EXPECT_EQ(app.waitForText("Popup_UGUI_Comment/HeadPost/tmp_Post"), edited) << "opened on the topic";
        app.back();
        app.waitUntilGone("Popup_UGUI_Comment");
        app.back();
        app.waitUntilGone("Popup_UGUI_Board");
    }
    EXPECT_EQ(app.server.count("BoardModifyNtf"), 6);
}

// A post of several lines shows them in its edit box, in its row and at the head of its comments alike, and keeps
// them; Enter there breaks a line, as in the box where it was written, and sends nothing.
TEST_F(Messages, AnOwnPostOfSeveralLinesIsEditedOnSeveralLines) {
    for (const bool atHead : {false, true}) {
        SCOPED_TRACE(atHead ? "at the head of its comments" : "in its row");
        db().run("DELETE FROM card_posts");
        db().run("INSERT OR IGNORE INTO seeded_topics VALUES (0)");
        db().run(R"(INSERT INTO card_posts SELECT ?, id, 0, 0, 0, 'First line' || char(10) || 'Second line',
                    CAST(strftime('%s', 'now') AS INTEGER) - 60 FROM learners WHERE guid = ?)",
                 QByteArray::fromHex("aabbccddeeff001122334455"), MyAccount::UserGUID());
        openBoard();
        app.waitUntilTextShows("Second line");
        if (atHead)
            openFirstPostsComments();
        const QString editor = atHead ? "Popup_UGUI_Comment/HeadPost" : "sc_Scrollers";
        app.tap(editor + "/bt_Edit");
        const QQuickItem* box = app.waitFor(editor + "/tmp_Input_Post");
        EXPECT_EQ(box->property("text").toString(), "First line\nSecond line");
        EXPECT_EQ(box->property("lineCount").toInt(), 2) << "each line on its own";
        app.screenshot(atHead ? "CommentHeadEditedOnSeveralLines" : "BoardPostEditedOnSeveralLines");
        QTest::keyClick(&app.window(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(&app.window(), Qt::Key_Return);
        for (const QChar letter : QString("Third line"))
            QTest::sendKeyEvent(QTest::Click, &app.window(), Qt::Key_unknown, QString(letter), {});
        app.step();
        EXPECT_EQ(app.server.count("BoardModifyNtf"), 0) << "Enter sends nothing";
        app.tap(editor + "/bt_SubmitEdit");
        app.waitUntil([&] { return app.server.count("BoardModifyNtf") == 1; }, "the edit sent");
        app.waitUntil(
            [&] {
                return db().exists("SELECT 1 FROM card_posts WHERE message = ?",
                                   QString("First line\nSecond line\nThird line"));
            },
            "the edit stored with its lines");
        if (atHead) {
            app.back();
            app.waitUntilGone("Popup_UGUI_Comment");
        }
        app.back();
        app.waitUntilGone("Popup_UGUI_Board");
        app.server.forgetRequests();
    }
}

TEST_F(Messages, AnOwnPostDeletedFromTheSearchResultGoesFromTheTopicTooWhichShowsEveryRowOnce) {
    openBoard();
    const auto rows = [&] { return app.find("sc_Scrollers")->property("count").toInt(); };
    app.tap("bt_Write");
    app.type("tmp_Input_Write", "Which marmalade words are hard?");
    app.tap("bt_SubmitWrite");
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    app.waitUntil(
        [&] {
            const QQuickItem* first = app.findAll("tmp_Post").value(0);
            return first && JourneyDriver::textOf(first).contains("marmalade");
        },
        "the new post first");

    searchTheBoardFor("marmalade");
    app.waitUntil([&] { return rows() == 1; }, "the own post found");
    app.tap("sc_Scrollers/bt_Delete");
    app.tap("bt_Yes");
    app.waitUntil([&] { return rows() == 0; }, "the hit gone from the result");
    EXPECT_EQ(app.server.count("BoardDeleteNtf"), 1);

    app.tap("bt_Back");
    app.waitUntil([&] { return rows() > 0; }, "the topic again");
    app.step(1.5);
    QStringList posts;
    for (QQuickItem* post : app.findAll("tmp_Post"))
        if (post->isVisible())
            posts << JourneyDriver::textOf(post);
    EXPECT_FALSE(posts.join("\n").contains("marmalade")) << posts.join(" | ").toStdString();
    EXPECT_EQ(QSet<QString>(posts.begin(), posts.end()).size(), posts.size()) << posts.join(" | ").toStdString();
}

TEST_F(Messages, AnOwnPostDeletedOnTheSecondPageLeavesTheRowsAroundItWhereTheyWereAndTheRestStillComesEachOnce) {
    // The learner's post sits among twenty older questions, on the second page, after the seeded learners' three.
    seedOlderQuestions();
    db().run(R"(INSERT INTO card_posts SELECT randomblob(12), id, 0, 0, 0, 'My own question',
                CAST(strftime('%s', 'now') AS INTEGER) - 86400 * 3 - 690 FROM learners WHERE guid = ?)",
             MyAccount::UserGUID());
    openBoard();
    QQuickItem* list = app.find("sc_Scrollers");
    const auto rows = [&] { return list->property("count").toInt(); };
    app.drag("sc_Scrollers", {0, -1400}, 0.2);
    app.waitUntil([&] { return rows() == 20; }, "the second page");
    for (int flick = 0; flick < 10 && !app.isShown("sc_Scrollers/bt_Delete"); ++flick) {
        app.drag("sc_Scrollers", {0, -300}, 0.5);
        app.step(1);
    }

    app.tap("sc_Scrollers/bt_Delete");
    const double before = list->property("contentY").toDouble();
    app.tap("bt_Yes");
    app.waitUntil([&] { return rows() == 19; }, "the post gone, and the pages shown with it kept");
    app.step(1);
    EXPECT_EQ(rows(), 19);
    EXPECT_NEAR(list->property("contentY").toDouble(), before, 1) << "the rows around it stay where they were";
    EXPECT_FALSE(app.showsText("My own question"));

    flickOn();
    EXPECT_EQ(rows(), 23);
    const PostList* posts = Popup_UGUI_Board::Instance()->shownPosts();
    QSet<QString> older;
    for (int row = 0; row < posts->size(); ++row)
        if (const QString text = posts->at(row)->record()->message; text.startsWith("Older question"))
            older.insert(text);
    EXPECT_EQ(older.size(), 20) << "none skipped, none twice";
}

/// A list that deletes leave empty has nothing left to scroll: it asks for its first page again, which brings the rest.
TEST_F(Messages, EveryOwnPostOfAFullPageDeletedBringsTheNextOnesWithoutAScroll) {
    openElevenOwnPosts();
    QQuickItem* list = app.find("sc_Scrollers");
    const auto rows = [&] { return list->property("count").toInt(); };
    for (int deleted = 1; deleted <= 10; ++deleted) {
        app.tap("sc_Scrollers/bt_Delete");
        app.tap("bt_Yes");
        app.waitUntil([&] { return app.server.count("BoardDeleteNtf") == deleted; }, "the post deleted");
        if (deleted < 10)
            app.waitUntil([&] { return rows() == 10 - deleted; }, "the post gone");
    }
    app.waitUntil([&] { return app.server.count("MyPostListReq") == 2 && rows() == 1; },
                  "the eleventh post, from the first page asked for again");
    EXPECT_TRUE(app.showsText("My question 11"));
}

/// A post written above those shown pushes one of them into the next page, which leaves it out as shown: the list
/// that deletes then leave empty still asks for its first page again.
TEST_F(Messages, EveryOwnPostDeletedAfterOnePushedIntoTheNextPageBringsThoseLeft) {
    openElevenOwnPosts();
    db().run(R"(INSERT INTO card_posts SELECT randomblob(12), l.id, 0, 0, 0, 'My question 0',
                CAST(strftime('%s', 'now') AS INTEGER) FROM learners l WHERE l.guid = ?)",
             MyAccount::UserGUID());
    flickOn(2);
    QQuickItem* list = app.find("sc_Scrollers");
    const auto rows = [&] { return list->property("count").toInt(); };
    app.waitUntil([&] { return rows() == 11; }, "the eleventh post, and the tenth once");
    const int asked = app.server.count("MyPostListReq");
    for (int deleted = 1; deleted <= 11; ++deleted) {
        app.tap("sc_Scrollers/bt_Delete");
        app.tap("bt_Yes");
        app.waitUntil([&] { return app.server.count("BoardDeleteNtf") == deleted; }, "the post deleted");
    }
    app.waitUntil([&] { return app.server.count("MyPostListReq") == asked + 1 && rows() == 1; },
                  "the post written meanwhile, from the first page asked for again");
    EXPECT_TRUE(app.showsText("My question 0"));
}

/// The own tab was shown before the post, on another tab, with a full first page: it comes again from its top.
TEST_F(Messages, APostWrittenOnATopicShowsFirstOnTheOwnPostsTabOpenedBeforeWhichThenShowsEveryOlderPostOnce) {
    openElevenOwnPosts();
    app.tap("tg_Free");
    app.waitUntil([&] { return !Popup_UGUI_Board::Instance()->isLoading(); }, "the free topic");
    const QString post = "Who else studies on the train?";
    app.tap("bt_Write");
    app.type("tmp_Input_Write", post);
    app.tap("bt_SubmitWrite");
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    app.waitUntil([&] { return boardPosts().value(0) == post; }, "the new post first on the free topic");

    app.tap("tg_MyPost");
    app.waitUntil([&] { return boardPosts().value(0) == post; }, "the new post first among the own");
    app.screenshot("BoardMyPostsAfterPosting");
    flickOn();
    QStringList expected{post};
    for (int older = 1; older <= 11; ++older)
        expected << QString("My question %1").arg(older);
    EXPECT_EQ(boardPosts(), expected);
}

/// The same for the posts commented on: the one the learner has just commented on, from another tab, comes first.
TEST_F(Messages, APostCommentedOnFromATopicShowsFirstOnTheCommentedTabOpenedBeforeWhichThenShowsEveryOtherOnce) {
    openSeededCommentedTab();
    app.tap("tg_Study");
    app.waitUntil([&] { return !boardPosts().isEmpty() && !boardPosts().first().isEmpty(); }, "the study topic");
    const QString commented = boardPosts().first();
    openFirstPostsComments();
    app.type("Popup_UGUI_Comment/input_Comment", "Out loud, twice a day");
    app.tap("Popup_UGUI_Comment/bt_Post");
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    app.waitForShowing("Popup_UGUI_Comment/tmp_Post", "Out loud, twice a day");
    app.back();
    app.waitUntilGone("Popup_UGUI_Comment");

    app.tap("tg_Reply");
    app.waitUntil([&] { return boardPosts().value(0) == commented; }, "the post commented on last first");
    flickOn();
    QStringList expected{commented};
    for (int older = 1; older <= 11; ++older)
        if (const QString post = QString("Commented question %1").arg(older); post != commented)
            expected << post;
    EXPECT_EQ(boardPosts(), expected);
}

/// The learner's only comment on a post taken out takes the post off the posts commented on, and the rows after it
/// move up a place on the server: the tab, shown all along, comes from its top at its end instead of skipping one.
TEST_F(Messages, AnOnlyCommentTakenOutOnTheCommentedTabShownDropsItsPostAtTheNextPageAndSkipsNone) {
    openSeededCommentedTab();
    ASSERT_EQ(boardPosts().value(0), "Commented question 1");
    takeOutTheFirstPostsComment("My answer 1");

    flickOn();
    QStringList expected;
    for (int post = 2; post <= 11; ++post)
        expected << QString("Commented question %1").arg(post);
    EXPECT_EQ(boardPosts(), expected);
}

/// The comments of a post opened again over themselves for another post, through the writer's profile, no longer hold
/// what was half typed on the first: it would go on the second with a tap.
TEST_F(Messages, CommentsTurnedToAnotherPostKeepNothingHalfTypedOnTheFirst) {
    postOfAnother("0102030405060708090a0b0c", "Which words do you mix up?");
    const QString writer =
        *db().value<QString>("SELECT nickname FROM learners WHERE id = (SELECT min(learner_id) FROM society)");
    openBoard();
    app.waitForShowing("tmp_Post", "Which words do you mix up?");
    openFirstPostsComments();
    app.type("Popup_UGUI_Comment/input_Comment", "Left and light");

    app.tap(JourneyFriends::portraitOf(app, writer, "HeadPost"));
    app.waitFor("Popup_UGUI_MyInfo/MyInfoGuestbook");
    app.tap(app.waitForFirst("MyInfoGuestbook/tg_Comment", "a post in the writer's guestbook"));
    app.waitUntil(
        [&] {
            const QQuickItem* head = app.find("Popup_UGUI_Comment/HeadPost");
            return head && !JourneyDriver::textOf(head).contains("Which words do you mix up?");
        },
        "the comments of the guestbook's post");
    app.step(0.5);
    EXPECT_EQ(JourneyDriver::textOf(app.find("Popup_UGUI_Comment/input_Comment")), "");
    app.screenshot("CommentsTurnedToAnother");
}

/// The comments shown stay while all of them come again after one is sent, and give way to the first page.
TEST_F(Messages, TheCommentsShownStayWhileTheyAreAskedForAgainAfterACommentIsSent) {
    postOfAnother("0102030405060708090a0b0c", "Which words do you mix up?");
    db().run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3)
                INSERT INTO card_post_comments SELECT randomblob(12), x'0102030405060708090a0b0c',
                (SELECT min(learner_id) FROM society) + i, 'Earlier comment ' || i,
                CAST(strftime('%s', 'now') AS INTEGER) - 3600 + i * 60 FROM n)");
    openBoard();
    app.waitForShowing("tmp_Post", "Which words do you mix up?");
    openFirstPostsComments();
    QQuickItem* list = app.find("Popup_UGUI_Comment/sc_Scroller");
    app.waitUntil([&] { return list->property("count").toInt() == 3; }, "the comments");
    app.type("Popup_UGUI_Comment/input_Comment", "Left and light");
    app.tap("Popup_UGUI_Comment/bt_Post");
    app.whileHeld("BoardCommentListReq", [&] {
        app.tap("Popup_UGUI_MessageBox/bt_Yes");
        app.waitUntil([&] { return app.server.count("BoardCommentNtf") == 1; }, "the comment sent");
        app.step(1);
        EXPECT_EQ(list->property("count").toInt(), 3) << "the rows shown, while the first page is on its way";
        EXPECT_TRUE(app.showsText("Earlier comment 1"));
    });
    app.waitForShowing("Popup_UGUI_Comment/tmp_Post", "Left and light");
    EXPECT_EQ(list->property("count").toInt(), 4);
    EXPECT_EQ(app.waitForText("HeadPost/tmp_Comment"), "4");
}

TEST_F(Messages, ACommentSentOnAPostWithSeveralPagesOfCommentsShowsAtTheEndAndGoesAgainWithoutAReload) {
    postOfAnother("0102030405060708090a0b0c", "Which words do you mix up?");
    db().run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 14)
                INSERT INTO card_post_comments SELECT randomblob(12), x'0102030405060708090a0b0c',
                (SELECT min(learner_id) FROM society) + i % 3, 'Earlier comment ' || i,
                CAST(strftime('%s', 'now') AS INTEGER) - 3600 + i * 60 FROM n)");
    openBoard();
    app.waitForShowing("tmp_Post", "Which words do you mix up?");
    openFirstPostsComments();
    app.waitForShowing("Popup_UGUI_Comment/tmp_Post", "Earlier comment 1");
    app.type("Popup_UGUI_Comment/input_Comment", "I mix up left and light");
    app.tap("Popup_UGUI_Comment/bt_Post");
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    QQuickItem* sent = app.waitForShowing("Popup_UGUI_Comment/tmp_Post", "I mix up left and light");
    app.step(1);
    QQuickItem* list = app.find("Popup_UGUI_Comment/sc_Scroller");
    EXPECT_TRUE(JourneyItems::isWhollyInView(list, sent)) << "scrolled to the new comment";
    EXPECT_EQ(list->property("count").toInt(), 15) << "each comment once";
    app.screenshot("CommentSent");

    app.tap("Popup_UGUI_Comment/sc_Scroller/bt_Delete");
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    app.waitUntil([&] { return list->property("count").toInt() == 14; }, "the comment gone, the pages shown kept");
    app.step(1);
    EXPECT_EQ(list->property("count").toInt(), 14);
    EXPECT_TRUE(app.isShown("Popup_UGUI_Comment/sc_Scroller/tmp_Post"));
}

// The count that a comment leaves is the server's, with what others wrote meanwhile; a post deleted meanwhile takes
// the comment nowhere, and it leaves the board.
TEST_F(Messages, ACommentCountsWhatOthersWroteMeanwhileAndOnAPostDeletedMeanwhileTheBoardSaysItIsGone) {
    postOfAnother("0102030405060708090a0b0c", "Which words do you mix up?");
    openBoard();
    app.waitForShowing("tmp_Post", "Which words do you mix up?");
    QQuickItem* board = app.find("sc_Scrollers");
    const auto top = [&](const QQuickItem* item) { return item->mapToItem(board, QPointF()).y(); };
    const auto comment = [&](const QString& text) {
        app.type("Popup_UGUI_Comment/input_Comment", text);
        app.tap("Popup_UGUI_Comment/bt_Post");
        app.tap("Popup_UGUI_MessageBox/bt_Yes");
    };
    openFirstPostsComments();
    db().run(R"(INSERT INTO card_post_comments SELECT randomblob(12), x'0102030405060708090a0b0c',
                max(learner_id), 'Written meanwhile', CAST(strftime('%s', 'now') AS INTEGER) FROM society)");
    comment("Left and light");
    app.waitForShowing("Popup_UGUI_Comment/tmp_Post", "Left and light");
    EXPECT_EQ(app.waitForText("HeadPost/tmp_Comment"), "2");
    EXPECT_TRUE(app.showsText("Written meanwhile"));
    app.back();
    app.waitUntilGone("Popup_UGUI_Comment");
    const QList<QQuickItem*> counts = app.findAll("sc_Scrollers/tmp_Comment");
    EXPECT_EQ(JourneyDriver::textOf(*std::ranges::min_element(counts, {}, top)), "2");

    openFirstPostsComments();
    db().run("DELETE FROM card_posts WHERE guid = x'0102030405060708090a0b0c'");
    comment("Are you still there?");
    app.waitUntilTextShows("This post is no longer here.");
    app.waitUntilGone("Popup_UGUI_Comment");
    app.screenshot("CommentOnAPostGone");
    EXPECT_FALSE(app.showsText("Which words do you mix up?")) << "the post leaves the board";
    EXPECT_EQ(*db().value<int>("SELECT count(*) FROM card_post_comments"), 0);
}

// The board takes every comment on a post that is there: one not taken by a post without comments says that the post
// has gone, and it leaves the board.
TEST_F(Messages, ACommentOnAPostWithoutCommentsDeletedMeanwhileSaysThePostIsGone) {
    postOfAnother("0102030405060708090a0b0d", "How do you learn the numbers?");
    openBoard();
    app.waitForShowing("tmp_Post", "How do you learn the numbers?");
    openFirstPostsComments();
    db().run("DELETE FROM card_posts WHERE guid = x'0102030405060708090a0b0d'");
    JourneyFriends::commentOnAGonePost(app, "Are you still there?", "CommentOnAnEmptyPostGone");
    EXPECT_FALSE(app.showsText("How do you learn the numbers?")) << "the post leaves the board";
}

/// A tab that has no posts says what it would hold, and a search that finds none names its word; a tab whose page is
/// on its way says neither.
TEST_F(Messages, TheBoardsEmptyTabsAndSearchSayWhatTheyLackOnlyOnceTheirPageIsIn) {
    const QString askFirst = StringTable::GetString(1005);
    openBoard();
    app.waitUntilTextShows("How do you remember");
    app.whileHeld("MyBoardCommentOriginListReq", [&] {
        app.tap("tg_Reply");
        app.waitUntil([&] { return app.server.count("MyBoardCommentOriginListReq") == 1; }, "the commented posts");
        app.step(0.5);
        EXPECT_TRUE(app.find("sc_Scrollers")->property("loading").toBool()) << "the commented posts on their way";
        app.screenshot("BoardTabWaiting");
        EXPECT_FALSE(app.showsText(StringTable::GetString("board_empty_reply")));
    });
    for (const LanguageType language : {LanguageType::English, LanguageType::Korean}) {
        if (language != LanguageType::English) {
            app.relaunchIn(language);
            openBoard();
        }
        const QString name = language == LanguageType::English ? "" : "Korean";
        app.tap("tg_Reply");
        app.waitUntilTextShows(StringTable::GetString("board_empty_reply"));
        app.screenshot("BoardEmptyReplied" + name);
        app.tap("tg_MyPost");
        app.waitUntilTextShows(StringTable::GetString("board_empty_mypost"));
        app.screenshot("BoardEmptyMine" + name);
        app.tap("tg_Study");
        searchTheBoardFor("zebra");
        app.waitUntilTextShows(format(StringTable::GetString("board_search_empty"), "zebra"));
        app.screenshot("BoardSearchEmpty" + name);
        EXPECT_FALSE(app.showsText(askFirst));
    }
    UtilPlayerPrefs::SetUILanguageType(LanguageType::English);
}

TEST_F(Messages, ABoardPostIsTestedForBeingEmptyAndForBannedWordsAfterItsTagsAndEmojiGo) {
    openBoard();
    app.tap("bt_Write");
    app.type("tmp_Input_Write", "<b></b>😀");
    app.tap("bt_SubmitWrite");
    app.step(1);
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox")) << "nothing is left to send";

    const QString banned = BannedWordTable::bannedWordList().first();
    app.tap("bt_Write");
    app.type("tmp_Input_Write", "a " + banned.left(2) + "<b></b>" + banned.mid(2) + " 😀");
    app.tap("bt_SubmitWrite");
    app.waitUntilTextShows("These words can't be used: " + banned);
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitUntilGone("Popup_UGUI_MessageBox");
    EXPECT_EQ(app.server.count("PreCheckBoardPostReq"), 0);
    EXPECT_EQ(app.server.count("BoardPostNtf"), 0);
}

TEST_F(Messages, TheFreeTopicWaitsForItsLevelInKorea) {
    AppConfig::Instance().CountryType = CountryType::Korea;
    openBoard();
    app.tap("tg_Free");
    app.waitFor("Popup_UGUI_MessageBox");
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    EXPECT_EQ(Popup_UGUI_Board::Instance()->property("tab").toInt(), Popup_UGUI_Board::Study);
    app.tap("tg_Play");
    app.waitUntilTextShows("Who wants to race");
    AppConfig::Instance().CountryType = CountryType::Global;
}

TEST_F(Messages, ALinkToTheStudyTopicOrToAFreeTopicNotOpenYetOpensTheStudyTopic) {
    LandingActionManager::Instance().OpenBoard(Popup_UGUI_Board::Study);
    app.waitUntilTextShows("How do you remember");
    EXPECT_EQ(Popup_UGUI_Board::Instance()->property("tab").toInt(), Popup_UGUI_Board::Study);
    app.back();
    app.waitUntilGone("Popup_UGUI_Board");

    AppConfig::Instance().CountryType = CountryType::Korea;
    LandingActionManager::Instance().OpenBoard(Popup_UGUI_Board::Free);
    app.waitUntilTextShows("How do you remember");
    EXPECT_EQ(Popup_UGUI_Board::Instance()->property("tab").toInt(), Popup_UGUI_Board::Study);
    EXPECT_FALSE(app.showsText("Good morning from Seoul")) << "no post of the free topic in the study list";
    AppConfig::Instance().CountryType = CountryType::Global;
}

TEST_F(Messages, TheBoardTheMailboxAndTheChatSpeakKoreanAndJapanese) {
    // What the seeded learners wrote is in the screen's language too, in letters of that script.
    const auto isInScript = [](const QString& text, char16_t from, char16_t to) {
        return std::ranges::any_of(text,
                                   [=](QChar letter) { return letter.unicode() >= from && letter.unicode() <= to; });
    };
    for (const auto& [language, name, board, post, word, from, to] :
         {std::tuple{LanguageType::Korean, "Korean", "스터디 게시판",
                     "아침에 공부하는 게 좋을까요, 밤에 하는 게 좋을까요?", "아침", u'\uAC00', u'\uD7A3'},
          {LanguageType::Japanese, "Japanese", "学習掲示板", "勉強するなら朝と夜、どちらがいいですか？", "朝と夜",
           u'\u3040', u'\u30FF'}}) {
        app.relaunchIn(language);
        openBoard();
        app.waitUntilTextShows(QString::fromUtf8(board));
        app.waitUntilTextShows(QString::fromUtf8(post));
        app.screenshot(QString("Board") + name);
        // A word of the post as it shows finds it.
        searchTheBoardFor(QString::fromUtf8(word));
        app.waitUntil([&] { return app.find("sc_Scrollers")->property("count").toInt() == 1; }, "one post found");
        EXPECT_EQ(JourneyDriver::textOf(app.findAll("tmp_Post").value(0)), QString::fromUtf8(post));
        app.screenshot(QString("BoardSearch") + name);
        app.tap("bt_Back");
        app.back();
        app.waitUntilGone("Popup_UGUI_Board");
        openMailbox(app);
        app.waitUntil([&] { return mailRows() == 3; }, "three mails");
        app.screenshot(QString("MailBox") + name);
        app.tap("tg_FriendNews");
        app.waitFor("Popup_UGUI_MailBox/t_News");
        app.screenshot(QString("MailBoxNews") + name);
        app.tap("tg_Notice");
        app.waitFor("Popup_UGUI_MailBox/tg_Comment");
        app.screenshot(QString("MailBoxNotices") + name);
        app.back();
        app.waitUntilGone("Popup_UGUI_MailBox");
        JourneyFriends::openProfileOf(app, firstFriend());
        app.tap("Popup_UGUI_MyInfo/bt_Chat");
        send("hello");
        const int answers = int(app.findAll("Popup_UGUI_Chatroom/t_OtherMessage").size());
        app.server.advanceClock(6);
        app.waitUntil([&] { return app.findAll("Popup_UGUI_Chatroom/t_OtherMessage").size() > answers; },
                      "the friend's answer", 21);
        // The answers of the round before too, which came in the other language.
        for (QQuickItem* line : app.findAll("Popup_UGUI_Chatroom/t_OtherMessage"))
            EXPECT_TRUE(isInScript(app.textOf(line), from, to)) << app.textOf(line).toStdString();
        app.screenshot(QString("Chatroom") + name);
    }
    UtilPlayerPrefs::SetUILanguageType(LanguageType::English);
}

} // namespace

namespace {

class MailClaimInterrupted : public Messages, public testing::WithParamInterface<InterruptedStep> {
protected:
    bool at(const char* step) const { return std::string_view(GetParam().step) == step; }

    int serverRubies() { return *db().value<int>("SELECT rubies FROM learners WHERE guid = ?", MyAccount::UserGUID()); }

    int renameCards() {
        return db()
            .value<int>("SELECT count FROM items i JOIN learners l ON l.id = i.learner_id "
                        "WHERE l.guid = ? AND i.item_index = 10800003",
                        MyAccount::UserGUID())
            .value_or(0);
    }

    /// Answers what a box asks, as the learner goes on, and waits until the game waits no more.
    void settle() {
        for (int box = 0; box < 3; ++box) {
            app.step(0.5);
            if (app.isShown("Popup_UGUI_MessageBox") && app.showsText("Do you want to quit?"))
                app.tap("Popup_UGUI_MessageBox/bt_No");
            else if (app.isShown("Popup_UGUI_TreasureChest")) {
                app.step(Popup_UGUI_TreasureChest::OpenSeconds);
                app.tap("Popup_UGUI_TreasureChest/bt_Ok");
            } else if (app.canTap("Popup_UGUI_MessageBox/bt_Ok")) // the mail's text, or the offer to try again
                app.tap("Popup_UGUI_MessageBox/bt_Ok");
        }
        app.waitUntil([this] { return !app.isWaiting(); }, "the game to stop waiting");
    }
};

// However claiming a mail is interrupted, the learner ends with its rubies or its item, given once, and the mail gone.
TEST_P(MailClaimInterrupted, GivesItsItemOnce) {
    const Interruption by = GetParam().by;
    db().run("UPDATE learners SET rubies = 100 WHERE guid = ?", MyAccount::UserGUID());
    app.quit();
    app.signIn();
    openMailbox(app);
    app.waitUntil([&] { return mailRows() == 3; }, "three mails");
    const QString mail = at("Text") ? "rename" : "X 50";
    if (by == Interruption::Refused)
        app.server.inject("MailItemGetReq", {.refuses = true});
    if (by == Interruption::DoubleTap && at("Row"))
        tapTwice(app, app.waitForShowing("MailListItem", mail));
    else
        app.tap(app.waitForShowing("MailListItem", mail));
    if (at("Text"))
        app.waitFor("Popup_UGUI_MessageBox/tmp_WrittenMessage");
    else
        app.step(0.5); // the rubies count up
    switch (by) {
    case Interruption::Relaunch:
    case Interruption::Back:
    case Interruption::Background: interrupt(app, by); break;
    case Interruption::Refused: break;
    case Interruption::DoubleTap:
        if (at("Text"))
            tapTwice(app, "Popup_UGUI_MessageBox/bt_Ok");
        break;
    }
    app.screenshot(QString("MailClaimInterrupted_%1_%2").arg(GetParam().step, nameOf(by)));
    settle();

    const bool isClaimed = at("Text") ? renameCards() == 1 : serverRubies() == 150;
    if (!isClaimed) { // the learner claims it again
        if (!app.isShown("Popup_UGUI_MailBox"))
            openMailbox(app);
        app.waitUntil([&] { return mailRows() == 3; }, "the mail still there");
        app.tap(app.waitForShowing("MailListItem", mail));
        if (at("Text"))
            app.tap("Popup_UGUI_MessageBox/bt_Ok");
        settle();
    }
    app.step(3);
    EXPECT_EQ(serverRubies(), at("Text") ? 100 : 150);
    EXPECT_EQ(renameCards(), at("Text") ? 1 : 0);
    EXPECT_EQ(MyAccount::Ruby(), serverRubies());
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
    if (!app.isShown("Popup_UGUI_MailBox"))
        openMailbox(app);
    app.waitUntil([&] { return mailRows() == 2; }, "the mail gone, and the others there");
}

const std::vector<InterruptedStep> ClaimCases{
    {"Counting", Interruption::Relaunch}, {"Counting", Interruption::Back},   {"Counting", Interruption::Background},
    {"Row", Interruption::Refused},       {"Row", Interruption::DoubleTap},   {"Text", Interruption::Relaunch},
    {"Text", Interruption::Back},         {"Text", Interruption::Background}, {"Text", Interruption::Refused},
    {"Text", Interruption::DoubleTap}};

INSTANTIATE_TEST_SUITE_P(Messages, MailClaimInterrupted, testing::ValuesIn(ClaimCases),
                         testing::PrintToStringParamName());

} // namespace

namespace {

// A claim that waits for the learner's OK to be tried again outlives a link to one of home's tabs: the tab opens
// behind the box, which stays in front, and its OK sends the claim. Closed by the link, the claim would never go.
TEST_F(Messages, AClaimWaitingToBeTriedAgainOutlivesALinkToAHomeTab) {
    const auto serverRubies = [this] {
        return *db().value<int>("SELECT rubies FROM learners WHERE guid = ?", MyAccount::UserGUID());
    };
    const int rubies = serverRubies();
    openMailbox(app);
    app.waitUntil([&] { return mailRows() == 3; }, "three mails");
    app.server.inject("MailItemGetReq", {.refuses = true});
    app.tap(app.waitForShowing("MailListItem", "X 50"));
    app.waitUntilTextShows(StringTable::GetString("noti_21015"));

    ASSERT_TRUE(RunningGame::send(app.dataFolder(), "lumora://english/playapp?message=friends"));
    app.waitFor("Popup_UGUI_Friends");
    app.step(1);
    app.screenshot("ClaimRetryOverALinkedTab");
    ASSERT_TRUE(app.showsText(StringTable::GetString("noti_21015"))) << "the box that waits for its answer";
    EXPECT_EQ(PopupBaseManager::FrontPopup()->name(), QString("Popup_UGUI_MessageBox"));
    EXPECT_FALSE(app.isWaiting());

    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitUntil([&] { return serverRubies() == rubies + 50; }, "the claim sent again");
    // The mailbox has closed for the tab, and the claim's answer finds its row gone: the rubies reach the purse anyway.
    app.waitUntil([&] { return MyAccount::Ruby() == rubies + 50; }, "the rubies in the purse");
    app.step(3);
    EXPECT_EQ(app.server.count("MailItemGetReq"), 2);
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
    EXPECT_TRUE(app.isShown("Popup_UGUI_Friends"));
    EXPECT_FALSE(app.isWaiting());
}

// The same claim, of a mail that runs out while its box waits: tried again after the link has closed the mailbox, it
// brings nothing, and home's count is the server's again, whether or not home's check for changes has already
// heard of the mail that ran out.
class MailRunOutWhileItsClaimWaits : public Messages, public testing::WithParamInterface<bool> {};

TEST_P(MailRunOutWhileItsClaimWaits, LeavesHomesCountTheServersThoughItsMailboxHasClosed) {
    const bool checkLandsMeanwhile = GetParam();
    openMailbox(app);
    app.waitUntil([&] { return mailRows() == 3; }, "three mails");
    const int mails = homeCount();
    const int notice = badge() - mails;
    app.server.inject("MailItemGetReq", {.refuses = true});
    app.tap(app.waitForShowing("MailListItem", "X 50"));
    app.waitUntilTextShows(StringTable::GetString("noti_21015"));
    // Just after a check, the next one is far off.
    const int checks = app.server.count("ChangedInfoReq");
    app.waitUntil([&] { return app.server.count("ChangedInfoReq") > checks; }, "a check for changes", 11);
    app.step(0.5);
    const double checked = GameClock::now();
    db().run(
        "UPDATE mails SET ends = 1 WHERE item_count = 50 AND learner_id = (SELECT id FROM learners WHERE guid = ?)",
        MyAccount::UserGUID());
    ASSERT_EQ(serverCount(), mails - 1);

    ASSERT_TRUE(RunningGame::send(app.dataFolder(), "lumora://english/playapp?message=friends"));
    app.waitFor("Popup_UGUI_Friends");
    if (checkLandsMeanwhile) {
        app.step(11);
        ASSERT_EQ(homeCount(), mails - 1) << "the check has heard of the mail that ran out";
    }
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitUntil([&] { return app.server.count("MailItemGetReq") == 2 && !app.isWaiting(); }, "the claim answered");
    app.step(1);
    if (!checkLandsMeanwhile)
        ASSERT_LT(GameClock::now() - checked, 10) << "no check for changes came between";
    EXPECT_FALSE(app.isShown("Popup_UGUI_MailBox"));
    EXPECT_EQ(homeCount(), serverCount());
    EXPECT_EQ(badge(), serverCount() + notice);
}

INSTANTIATE_TEST_SUITE_P(Messages, MailRunOutWhileItsClaimWaits, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "ACheckLandsMeanwhile" : "NoCheckLandsMeanwhile";
                         });

// A mail runs out while the mailbox is open, and home's check for changes leaves it out of its count. Its row is still
// there, and a tap claims nothing: the row goes, and home's count stays the server's.
TEST_F(Messages, AMailThatRanOutWhileTheMailboxWasOpenLeavesHomesCountTheServersWhenTapped) {
    openMailbox(app);
    app.waitUntil([&] { return mailRows() == 3; }, "three mails");
    const int mails = homeCount();
    const int notice = badge() - mails;
    db().run(
        "UPDATE mails SET ends = 1 WHERE item_count = 50 AND learner_id = (SELECT id FROM learners WHERE guid = ?)",
        MyAccount::UserGUID());
    ASSERT_EQ(serverCount(), mails - 1);
    tapAMailThatRanOut(mails, 3, notice, "X 50");
}

// The same, for a mail that carries only its text, claimed from the box that shows it, and for a challenge invitation,
// whose answer names no challenge.
struct LapsedMail {
    const char* name;
    MailType type;
    const char* text;
    const char* args;
    const char* request; ///< The claim that the tap sends.
    bool readFirst;      ///< The tap shows the whole text, and the box's button claims it.
};

void PrintTo(const LapsedMail& mail, std::ostream* out) {
    *out << mail.name;
}

class MailRunOutWhileTheMailboxIsOpen : public Messages, public testing::WithParamInterface<LapsedMail> {};

TEST_P(MailRunOutWhileTheMailboxIsOpen, LeavesHomesCountTheServersWhenTapped) {
    const LapsedMail& mail = GetParam();
    db().run(R"(INSERT INTO mails (guid, learner_id, sender_id, mail_type, str_index, args, item_type, item_index,
                                   item_count, ends)
                SELECT randomblob(12), id, NULL, ?, ?, ?, ?, 0, 0, CAST(strftime('%s', 'now') AS INTEGER) + 86400
                FROM learners WHERE guid = ?)",
             mail.type, QString(mail.text), QString(mail.args), MailItemType::None, MyAccount::UserGUID());
    const int mails = serverCount();
    app.waitUntil([&] { return homeCount() == mails; }, "a check that has heard of the new mail", 11);
    openMailbox(app);
    app.waitUntil([&] { return mailRows() == mails; }, "the mails and the new one");
    const int notice = badge() - mails;
    db().run("UPDATE mails SET ends = 1 WHERE args = ?", QString(mail.args));
    ASSERT_EQ(serverCount(), mails - 1);
    tapAMailThatRanOut(mails, mails, notice, "Quillon", mail.request, mail.readFirst);
}

INSTANTIATE_TEST_SUITE_P(Messages, MailRunOutWhileTheMailboxIsOpen,
                         testing::Values(LapsedMail{"TextOnly", MailType::GM_Message, "mail_welcome_rename",
                                                    R"(["Quillon"])", "MailItemGetReq", true},
                                         LapsedMail{"ChallengeInvitation", MailType::ChallengeInvitation,
                                                    "mail_challenge_invitation", R"(["Quillon", "2", "201001"])",
                                                    "MailChallengeInvitationAcceptReq", false}),
                         [](const testing::TestParamInfo<LapsedMail>& info) { return info.param.name; });

// Home's check for changes and a claim cross on their way, in either order. The claim's answer is lost once the server
// has booked it, and while its box waits home's check hears of it; then the claim is tried again and answered. Or the
// server answers the check before it books the claim, and the check's answer comes after the claim's. Either way the
// badge is the server's count once both are in, and stays so.
class MailClaimCrossesHomesCheck : public Messages, public testing::WithParamInterface<bool> {};

TEST_P(MailClaimCrossesHomesCheck, LeavesHomesCountTheServers) {
    const bool checkHeardOfTheClaim = GetParam();
    openMailbox(app);
    app.waitUntil([&] { return mailRows() == 3; }, "three mails");
    const int mails = homeCount();
    const int notice = badge() - mails;
    const int rubies = MyAccount::Ruby();
    const auto claimAnswered = [&] { return MyAccount::Ruby() == rubies + 50; };
    const int checks = app.server.count("ChangedInfoReq");
    const auto checkSent = [&] { return app.server.count("ChangedInfoReq") > checks; };

    if (checkHeardOfTheClaim) {
        Http::limitPatience(std::chrono::seconds(2)); // the next launch lifts it
        app.server.inject("MailItemGetReq", {.answerDelayMs = 60'000});
        app.tap(app.waitForShowing("MailListItem", "X 50"));
        app.waitUntilTextShows(StringTable::GetString("noti_21015"));
        app.server.heal();
        ASSERT_EQ(serverCount(), mails - 1) << "the claim is booked";
        app.waitUntil([&] { return checkSent() && homeCount() == mails - 1; }, "a check that has heard of it", 11);
        app.tap("Popup_UGUI_MessageBox/bt_Ok");
    } else {
        app.whileHeld(
            "ChangedInfoReq",
            [&] {
                app.waitUntil(checkSent, "a check for changes", 11);
                app.tap(app.waitForShowing("MailListItem", "X 50"));
                app.waitUntil([&] { return claimAnswered() && homeCount() == mails - 1; }, "the claim answered");
                ASSERT_EQ(app.server.count("ChangedInfoReq"), checks + 1) << "the check's answer is still to come";
            },
            JourneyDriver::Held::Answer);
    }
    app.waitUntil(claimAnswered, "both answers in");
    const double answered = GameClock::now();
    app.step(0.5);
    EXPECT_EQ(serverCount(), mails - 1);
    EXPECT_EQ(homeCount(), mails - 1);
    EXPECT_EQ(badge(), mails - 1 + notice);
    ASSERT_LT(GameClock::now() - answered, 5) << "before the next round's check";
    app.step(11);
    EXPECT_EQ(homeCount(), mails - 1);
    EXPECT_EQ(badge(), mails - 1 + notice);
}

INSTANTIATE_TEST_SUITE_P(Messages, MailClaimCrossesHomesCheck, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "TheCheckHeardOfTheClaim" : "TheClaimWasAnsweredFirst";
                         });

// The mailbox that home's bottom bar asked for comes only after a claim has been answered: its list was made before
// the server booked the claim, and still holds the mail. Home does not take that stale count, but asks for the count
// again. Home's busy sign covers the screen while its list is on its way, so the claim stands in for one whose answer
// comes in that time, as one sent before the tap.
TEST_F(Messages, AMailListAskedForBeforeAClaimLeavesHomesCountTheServers) {
    const int mails = homeCount();
    ASSERT_EQ(serverCount(), mails);
    const int notice = badge() - mails;
    const int held = app.server.heldAnswers();
    app.whileHeld(
        "MailListReq",
        [&] {
            app.tap("bt_FloatingPlusButton");
            app.tap("bt_Mail");
            // Only once its answer is held has the list been made.
            app.waitUntil([&] { return app.server.heldAnswers() > held; }, "home's list made and held");
            const MailTally sent = HomeMailBadges::get().tally();
            db().run("UPDATE mails SET claimed = 1 WHERE item_count = 50 AND learner_id = "
                     "(SELECT id FROM learners WHERE guid = ?)",
                     MyAccount::UserGUID());
            HomeMailBadges::get().mailTaken(sent);
            ASSERT_EQ(homeCount(), mails - 1) << "the claim answered";
        },
        JourneyDriver::Held::Answer);
    app.waitFor("Popup_UGUI_MailBox");
    const double opened = GameClock::now();
    app.step(1);
    EXPECT_EQ(serverCount(), mails - 1);
    EXPECT_EQ(homeCount(), mails - 1);
    EXPECT_EQ(badge(), mails - 1 + notice);
    ASSERT_LT(GameClock::now() - opened, 5) << "before the next round's check";
}

TEST_F(Messages, ATopicChangedWhileTheListStillGlidesToItsEndAsksTheNewTopicForNoPage) {
    seedOlderQuestions();
    openElevenOwnPosts();
    app.tap("tg_Study");
    app.waitUntil([&] { return boardPosts().size() == 10; }, "the study topic's first page");
    app.drag("sc_Scrollers", {0, -1400}, 0.2);
    app.step(0.3);
    ASSERT_TRUE(app.find("sc_Scrollers")->property("moving").toBool()) << "the list still glides";
    app.tap("tg_MyPost");
    app.step(1.5);
    EXPECT_EQ(app.server.count("Board/MyPostListReq"), 1)
        << "its first page was in already, and nobody moved to its end";
    EXPECT_EQ(boardPosts().size(), 10);
}

} // namespace
