/*
 * Runs a test server and guest clients through the learners' messages: chat, boards, guestbooks,
 * announcements, mail and friend news. A test sends requests, unpacks the packed lists through
 * ProtocolUtil, and turns to the database for what no answer tells or no request can set up.
 * Several requests also change what later ones see: reading a chat clears its unread count, and a
 * claimed mail leaves the list, so the order of calls is part of what is tested. Where something
 * comes due later, the test moves the server's clock on. Many tests pair a learner's own text with
 * a seeded one, to show that only the seeded one follows the reader's language.
 */
#include "core/BinaryDateTime.h"
#include "protocol/Board.h"
#include "protocol/Login.h"
#include "protocol/MailBox.h"
#include "protocol/ProtocolUtil.h"
#include "protocol/StudyBuilding.h"
#include "protocol/StudyGroup.h"
#include "protocol/StudyMember.h"
#include "protocol/User.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using namespace ThPacket;

// GoogleTest builds a new fixture for each test, so each starts with a server and a guest of its
// own, and no test may count on what another left.
class Messages : public testing::Test {
protected:
    QByteArray guidOf(TestClient& client) { return client.account()->memberItem->userGUID; }
    // The protocol names a learner by GUID and the tables by row id; tests that write or count
    // rows convert here. The learner must have a row, since the optional is dereferenced
    // unchecked.
    qint64 idOf(TestClient& client) {
        return *server.db().value<qint64>("SELECT id FROM learners WHERE guid = ?", guidOf(client));
    }
    // The nickname must match a seeded learner's exactly: with no such row the optional is empty,
    // and dereferencing it is undefined.
    QByteArray seeded(const char* nickname) {
        client.call(User::MyUserInfoReq{}); // meets the seeded learners
        return *server.db().value<QByteArray>("SELECT guid FROM learners WHERE nickname = ?", QString(nickname));
    }
    // Pages count from 1, newest line first. The call is no mere look: it clears the unread count,
    // and page 1 also takes in an answer that has come due, so a test asks for counts before it
    // reads.
    QList<PackedChatLine> chat(TestClient& who, const QByteArray& with, int page) {
        const auto ack = who.call(StudyMember::ChattingMessageListReq{.friendGUID = with, .page = page});
        return ProtocolUtil::GetList(ack.messageData, ack.count, &ProtocolUtil::GetChatLine);
    }
    QList<ChattingRoomInfoPtr> rooms(TestClient& who) {
        const auto ack = who.call(StudyMember::ChattingRoomListReq{});
        return ProtocolUtil::GetList(ack.data, ack.count, &ProtocolUtil::GetChattingRoomInfo);
    }
    // Asking leaves the count as it is; only reading through chat() clears it.
    int unreadFrom(TestClient& who, const QByteArray& partner) {
        return who.call(StudyMember::ExistChattingNewMessageReq{.friendGUID = partner}).newCount;
    }
    void say(TestClient& who, const QByteArray& to, const QString& text) {
        who.call(StudyMember::ChattingMessageNtf{.friendGUID = to, .message = text, .friendRoomSimpleChat = false});
    }

    // Declared before the client, which is built from it: members are made in this order and
    // destroyed in reverse, so the client never outlives its server.
    TestServer server;
    TestClient client = TestClient::guest(server);
};

TEST_F(Messages, ChatPagesHoldTenNewestFirstWithUtcDatesAndUnreadCountsThatReadingClears) {
    TestClient mia = TestClient::guest(server, "mia");
    const QByteArray mine = guidOf(client);
    for (int line = 1; line <= 12; ++line)
        say(mia, mine, QString("line %1").arg(line));
    EXPECT_EQ(unreadFrom(client, guidOf(mia)), 12);
    ASSERT_EQ(rooms(client).size(), 1);
    EXPECT_EQ(*rooms(client).first()->newCount, 12);
    EXPECT_EQ(*rooms(client).first()->message, "line 12");

    const QList<PackedChatLine> newest = chat(client, guidOf(mia), 1);
    ASSERT_EQ(newest.size(), 10);
    EXPECT_EQ(newest.first().message, "line 12");
    EXPECT_FALSE(newest.first().isMy);
    // The date's kind is in its top two bits. The cast to unsigned makes the shift fill with
    // zeros, so that only those two bits are compared.
    EXPECT_EQ(quint64(newest.first().date) >> 62, quint64(BinaryDateTime::Kind::Utc));
    EXPECT_EQ(chat(client, guidOf(mia), 2).size(), 2);
    EXPECT_TRUE(chat(client, guidOf(mia), 3).isEmpty());
    EXPECT_EQ(unreadFrom(client, guidOf(mia)), 0);
    EXPECT_EQ(*rooms(client).first()->newCount, 0);
    // Whose line it is depends on who reads: the line that was not the client's own above is Mia's
    // own here.
    EXPECT_TRUE(chat(mia, mine, 1).first().isMy);

    // Clearing a chat takes the same body as saying a line, under another operator. call() with
    // this type says a line, so the body is serialized and posted under the operator named here.
    client.post(Operator::ChattingMessageDeleteAllNtf,
                serialize(StudyMember::ChattingMessageNtf{.friendGUID = guidOf(mia)}));
    EXPECT_TRUE(chat(client, guidOf(mia), 1).isEmpty()) << "cleared for the learner";
    EXPECT_EQ(chat(mia, mine, 1).size(), 10) << "but not for Mia";
    EXPECT_EQ(client.statusOf(StudyMember::ChattingMessageNtf{.friendGUID = guidOf(mia), .message = QString(101, 'a')}),
              413);
}

TEST_F(Messages, ASeededLearnerAnswersAFewSecondsLater) {
    const QByteArray hana = seeded("Hana");
    say(client, hana, "hello");
    // Nothing waits right after the greeting; the answer counts as unread only once the clock has
    // moved on.
    EXPECT_EQ(unreadFrom(client, hana), 0);
    server.advanceClock(6);
    EXPECT_EQ(unreadFrom(client, hana), 1);
    const QList<PackedChatLine> lines = chat(client, hana, 1);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_FALSE(lines.first().isMy);
    EXPECT_FALSE(lines.first().message.isEmpty());
    EXPECT_EQ(lines.last().message, "hello");
    // Reading the page cleared the learner's total over all chats too, not only this friend's
    // count.
    EXPECT_EQ(*client.call(User::MyUserInfoReq{}).chattingNewCount, 0);
}

TEST_F(Messages, AnAnswerThatCameDueWaitsForTheNewestPageSoAnOlderPageDoesNotShift) {
    const QByteArray hana = seeded("Hana");
    // Eleven lines leave exactly one, the oldest, behind the newest ten.
    for (int line = 1; line <= 11; ++line)
        say(client, hana, QString("line %1").arg(line));
    server.advanceClock(6);
    const QList<PackedChatLine> older = chat(client, hana, 2);
    ASSERT_EQ(older.size(), 1) << "the page behind the newest ten, as it was when they were read";
    EXPECT_EQ(older.first().message, "line 1");
    const QList<PackedChatLine> newest = chat(client, hana, 1);
    ASSERT_EQ(newest.size(), 10);
    EXPECT_FALSE(newest.first().isMy) << "the answer, on top";
    EXPECT_EQ(newest.last().message, "line 3");
}

TEST_F(Messages, TheSeededPostsGroupsGuestbooksAndAnnouncementsAreInTheReadersLanguage) {
    const auto hasLetters = [](const QString& text, char16_t from, char16_t to) {
        return std::ranges::any_of(text,
                                   [=](QChar letter) { return letter.unicode() >= from && letter.unicode() <= to; });
    };
    // Korean is told by Hangul syllables and Japanese by kana. Han characters count for neither,
    // and English is the absence of both, so an empty text passes as English. "勉強するなら" is Japanese
    // by its kana, not by its first two characters.
    const auto isIn = [&](LanguageType language, const QString& text) {
        const bool isKorean = hasLetters(text, 0xAC00, 0xD7A3);
        const bool isJapanese = hasLetters(text, 0x3040, 0x30FF);
        return language == LanguageType::Korean     ? isKorean && !isJapanese
               : language == LanguageType::Japanese ? isJapanese && !isKorean
                                                    : !isKorean && !isJapanese;
    };
    // The edition stays Korean for all three readers, so the English and Japanese rounds show that
    // the reader's own choice decides, not the server's.
    server.setEdition(LanguageType::Korean);
    for (const LanguageType language : {LanguageType::English, LanguageType::Korean, LanguageType::Japanese}) {
        SCOPED_TRACE(enumName(language).toStdString());
        TestClient reader = TestClient::guest(server, "reader" + enumName(language));
        // The language is chosen before the reader asks for anything seeded, so their first sight
        // of each text is already in it.
        reader.call(User::ChangeUILanguageNtf{.languageType = language});
        reader.call(User::MyUserInfoReq{});

        const auto packed = reader.call(Board::BoardListReq{
            .page = 1, .contentsType = ContentsType::None, .cardIndex = 0, .boardType = BoardType::Study});
        const auto posts = ProtocolUtil::GetList(*packed.messageData, *packed.count, &ProtocolUtil::GetBoardItem);
        // A loop over an empty list would pass without checking a thing, so each list must first
        // be shown to hold something. The announcements and the guestbook below are guarded alike.
        ASSERT_FALSE(posts.isEmpty());
        for (const auto& post : posts)
            EXPECT_TRUE(isIn(language, post->message)) << post->message->toStdString();
        const auto team = reader.call(Board::PushMessageListReq{.page = 1});
        const auto notices = ProtocolUtil::GetList(*team.messageData, *team.count, &ProtocolUtil::GetPushMessageItem);
        ASSERT_FALSE(notices.isEmpty());
        for (const auto& notice : notices)
            EXPECT_TRUE(isIn(language, notice->message)) << notice->message->toStdString();

        const auto book = reader.call(Board::GuestBookListReq{.userGUID = guidOf(reader), .page = 1});
        const auto writings = ProtocolUtil::GetList(*book.messageData, *book.count, &ProtocolUtil::GetGuestBookItem);
        ASSERT_FALSE(writings.isEmpty()) << "the newcomer's guestbook is seeded";
        for (const auto& writing : writings)
            EXPECT_TRUE(isIn(language, writing->message)) << writing->message->toStdString();

        // Asked before the group is looked up by name: the lookup dereferences its result, so the
        // group must be in the table by then.
        reader.call(StudyGroup::StudyGroupJoinStateReq{});
        const auto group = reader.call(StudyGroup::OtherStudyGroupInfoReq{
            .groupGUID = *server.db().value<QByteArray>("SELECT guid FROM study_groups WHERE name = 'WordClub'")});
        EXPECT_TRUE(isIn(language, group.introduceMessage)) << group.introduceMessage->toStdString();

        // The learners are taken from the table rather than from a list of names, so one added to
        // it has their greeting checked too.
        for (const QByteArray& guid :
             server.db().column<QByteArray>("SELECT l.guid FROM learners l JOIN society s ON s.learner_id = l.id")) {
            const auto profile = reader.call(User::OtherUserInfoReq{.userGUID = guid});
            EXPECT_TRUE(isIn(language, profile.mention)) << profile.mention->toStdString();
        }
    }
}

// Another learner's greeting that happens to read as a seeded learner's stays as they wrote it.
TEST_F(Messages, ALearnersOwnGreetingStaysAsWrittenWhateverTheReadersLanguage) {
    const QByteArray jiwoo = seeded("Jiwoo");
    TestClient writer = TestClient::guest(server, "writer");
    writer.call(User::ChangeMentionNtf{.mention = "Slow and steady.", .primise = false});
    client.call(User::ChangeUILanguageNtf{.languageType = LanguageType::Korean});
    // One Korean reader sees both greetings. If the server translated by the text alone, the
    // writer's would come back in Korean as Jiwoo's does; it has to go by whose greeting it is.
    EXPECT_EQ(*client.call(User::OtherUserInfoReq{.userGUID = guidOf(writer)}).mention, "Slow and steady.");
    EXPECT_EQ(*client.call(User::OtherUserInfoReq{.userGUID = jiwoo}).mention, "천천히, 꾸준히.");
}

// Another learner's post that happens to read as a seeded learner's stays as they wrote it, in the topic, in their own
// posts and in a search, which finds it by its own words alone.
TEST_F(Messages, ALearnersOwnPostStaysAsWrittenWhateverTheReadersLanguage) {
    TestClient writer = TestClient::guest(server, "writer");
    writer.call(Board::BoardPostNtf{.message = "Good morning from Seoul, everyone.", .boardType = BoardType::Free});
    client.call(User::ChangeUILanguageNtf{.languageType = LanguageType::Korean});
    // The writer reads in Japanese, so their own list of posts below also shows that a post is not
    // translated for its author.
    writer.call(User::ChangeUILanguageNtf{.languageType = LanguageType::Japanese});
    // Generic because the lists hold different item types; each only needs a message.
    const auto texts = [](const auto& posts) {
        QStringList shown;
        for (const auto& post : posts)
            shown.append(post->message);
        return shown;
    };
    const auto topic = client.call(Board::BoardListReq{
        .page = 1, .contentsType = ContentsType::None, .cardIndex = 0, .boardType = BoardType::Free});
    const QStringList shown =
        texts(ProtocolUtil::GetList(*topic.messageData, *topic.count, &ProtocolUtil::GetBoardItem));
    EXPECT_TRUE(shown.contains("Good morning from Seoul, everyone.")) << shown.join(" | ").toStdString();
    EXPECT_TRUE(shown.contains("여러분, 서울에서 좋은 아침 인사 보내요.")) << "the seeded learner's, in Korean";
    EXPECT_EQ(texts(*writer.call(Board::MyPostListReq{.page = 1}).messageItems),
              QStringList{"Good morning from Seoul, everyone."});

    const auto search = [&](const QString& word) {
        const auto found =
            client.call(Board::BoardSearchReq{.page = 1, .boardType = BoardType::Free, .searchText = word});
        return texts(ProtocolUtil::GetList(*found.messageData, *found.count, &ProtocolUtil::GetBoardItem));
    };
    // To this Korean reader the seeded post shows no "Seoul", so the word finds the writer's post
    // alone, and "서울" finds the seeded one alone. A search over the stored English text would give
    // two for the first word and none for the second.
    EXPECT_EQ(search("Seoul"), QStringList{"Good morning from Seoul, everyone."});
    EXPECT_EQ(search("서울"), QStringList{"여러분, 서울에서 좋은 아침 인사 보내요."});
}

// The same in a learner's guestbook and in the study group's: another learner's post that reads as a seeded one stays
// as they wrote it, while the seeded learners' posts beside it read in the reader's language.
TEST_F(Messages, ALearnersOwnGuestbookPostStaysAsWrittenWhateverTheReadersLanguage) {
    TestClient writer = TestClient::guest(server, "writer");
    client.call(User::ChangeUILanguageNtf{.languageType = LanguageType::Korean});
    client.call(StudyGroup::StudyGroupJoinStateReq{});
    const QByteArray travel = *server.db().value<QByteArray>("SELECT guid FROM study_groups WHERE name = 'Travel'");
    // Both join the same group, because the requests that write in its guestbook and read it name
    // no group: the server goes by the learner's own.
    client.call(StudyGroup::StudyGroupJoinReq{.groupGUID = travel});
    writer.call(StudyGroup::StudyGroupJoinReq{.groupGUID = travel});
    const auto texts = [](const auto& posts) {
        QStringList shown;
        for (const auto& post : posts)
            shown.append(post->message);
        return shown;
    };
    // Each row pairs a guestbook with a text that a seeded post there has in English, and with how
    // to write and read it. The lambdas hold references to the test's locals, so they may only run
    // within this test.
    const struct {
        const char* book;
        QString text;
        std::function<void(const QString&)> write;
        std::function<QStringList()> read;
    } books[] = {
        {"a learner's", "Your avatar looks great :)",
         [&](const QString& text) { writer.call(Board::GuestMessageNtf{.userGUID = guidOf(client), .message = text}); },
         [&] {
             const auto page = client.call(Board::GuestBookListReq{.userGUID = guidOf(client), .page = 1});
             return texts(ProtocolUtil::GetList(*page.messageData, *page.count, &ProtocolUtil::GetGuestBookItem));
         }},
        {"the study group's", "Planning a trip to Seoul next spring!",
         [&](const QString& text) { writer.call(StudyGroup::StudyGroupGuestMessageNtf{.message = text}); },
         [&] {
             const auto page = client.call(StudyGroup::StudyGroupGuestBookListReq{.page = 1});
             return texts(
                 ProtocolUtil::GetList(*page.messageData, *page.count, &ProtocolUtil::GetStudyGroupGuestBookItem));
         }},
    };
    for (const auto& book : books) {
        SCOPED_TRACE(book.book);
        book.write(book.text);
        QStringList shown = book.read();
        // removeAll returns how many it took out. One means that the writer's post is there
        // unchanged and that no seeded post still reads in English; what is left are the seeded
        // posts, checked next.
        EXPECT_EQ(shown.removeAll(book.text), 1) << shown.join(" | ").toStdString();
        ASSERT_FALSE(shown.isEmpty()) << "the seeded learners' posts";
        // One Korean letter is enough, since a Korean post may hold Latin letters and signs
        // besides.
        for (const QString& seeded : shown)
            EXPECT_TRUE(std::ranges::any_of(seeded, [](QChar letter) { return letter.unicode() >= 0xAC00; }))
                << "in Korean: " << seeded.toStdString();
    }
}

// A seeded friend's answer follows the reader's language, as their posts do, in the room and in the list of rooms;
// what the learner wrote stays as written.
TEST_F(Messages, ASeededFriendsAnswerReadsInTheLanguageChosenSince) {
    const QByteArray partner = seeded("Mateo");
    client.call(User::ChangeUILanguageNtf{.languageType = LanguageType::Korean});
    // The learner's line is word for word the friend's answer in English, so a server that
    // translated by text would change this line too.
    say(client, partner, "Hi! Nice to hear from you.");
    server.advanceClock(6);
    ASSERT_EQ(chat(client, partner, 1).first().message, "안녕! 연락 줘서 반가워.");

    client.call(User::ChangeUILanguageNtf{.languageType = LanguageType::Japanese});
    // The answer came while the reader used Korean and now reads in Japanese, so its language is
    // settled at each reading and not when it arrives.
    const QList<PackedChatLine> lines = chat(client, partner, 1);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0).message, "やあ！連絡ありがとう、うれしいよ。");
    EXPECT_EQ(lines.at(1).message, "Hi! Nice to hear from you.") << "the learner's own line";
    EXPECT_EQ(*rooms(client).first()->message, "やあ！連絡ありがとう、うれしいよ。");

    client.call(User::ChangeUILanguageNtf{.languageType = LanguageType::English});
    // In English the two lines read alike; only their order tells that the top one is the answer.
    EXPECT_EQ(chat(client, partner, 1).first().message, "Hi! Nice to hear from you.");
}

// A search finds the seeded learners' posts by the words that the reader sees in them, in whatever language.
TEST_F(Messages, TheBoardsSearchFindsASeededPostByTheWordsShownInTheReadersLanguage) {
    const auto search = [&](TestClient& reader, const QString& word) {
        const auto found =
            reader.call(Board::BoardSearchReq{.page = 1, .boardType = BoardType::Study, .searchText = word});
        QStringList shown;
        for (const auto& post : ProtocolUtil::GetList(*found.messageData, *found.count, &ProtocolUtil::GetBoardItem))
            shown.append(post->message);
        return shown;
    };
    // Each row has a language, a word that the post shows in it, one that it does not, and the
    // post. Only the first names std::tuple: the braced rows take their type from it. "MORNING"
    // also shows that letter case does not matter, as the post has "morning".
    for (const auto& [language, seen, unseen, post] :
         {std::tuple{LanguageType::English, "MORNING", "아침", "Is it better to study in the morning or at night?"},
          {LanguageType::Korean, "아침", "morning", "아침에 공부하는 게 좋을까요, 밤에 하는 게 좋을까요?"},
          {LanguageType::Japanese, "朝と夜", "morning", "勉強するなら朝と夜、どちらがいいですか？"}}) {
        SCOPED_TRACE(enumName(language).toStdString());
        TestClient reader = TestClient::guest(server, "reader" + enumName(language));
        reader.call(User::ChangeUILanguageNtf{.languageType = language});
        EXPECT_EQ(search(reader, QString::fromUtf8(seen)), QStringList{QString::fromUtf8(post)});
        EXPECT_EQ(search(reader, QString::fromUtf8(unseen)), QStringList{}) << "a word that the post does not show";
    }
    // Posted only after the loop: before it, the Korean and Japanese readers would find this post
    // by "morning", a word that they must find nothing by.
    client.call(Board::BoardPostNtf{.message = "My morning routine: one card", .boardType = BoardType::Study});
    client.call(User::ChangeUILanguageNtf{.languageType = LanguageType::English});
    // Two: the seeded question about studying in the morning, and the learner's own routine.
    EXPECT_EQ(search(client, "morning").size(), 2) << "a learner's own post is found as they wrote it";
}

TEST_F(Messages, TheWelcomeMailsAreClaimedOnceAndTheAnswerCarriesTheNewBalance) {
    const auto mails = *client.call(MailBox::MailListReq{}).mailList;
    ASSERT_EQ(mails.size(), 3);
    EXPECT_TRUE(*client.call(StudyBuilding::BuildingInfoReq{}).existNewNotice) << "the team's news";
    client.call(Board::PushMessageListReq{.page = 1});
    EXPECT_FALSE(*client.call(StudyBuilding::BuildingInfoReq{}).existNewNotice) << "seen";
    // A known balance makes the gain readable: 100 rubies before the claim and 150 after.
    server.db().run("UPDATE learners SET rubies = 100 WHERE id = ?", idOf(client));
    const auto ruby = std::ranges::find_if(mails, [](const auto& mail) { return mail->strIndex == "mail_welcome"; });
    ASSERT_NE(ruby, mails.end());
    // More than 29 days, or 41,760 minutes, must be left. A lower bound rather than an exact
    // figure allows for the time that the test itself takes.
    EXPECT_GT(*(*ruby)->remainTimeMinute, 60 * 24 * 29);
    EXPECT_EQ(*(*ruby)->memberItem->nickname, "Hana");
    EXPECT_FALSE((*ruby)->strIndex->isEmpty());

    const auto ack = client.call(MailBox::MailItemGetReq{.mailGUID = (*ruby)->mailGUID});
    // The answer carries the new balance, not the 50 rubies that the mail adds.
    EXPECT_EQ(*ack.itemCount, 150);
    EXPECT_EQ(*client.account()->coin, 150);
    // A claim that gives nothing is still answered, with item index 0, and the balance below has
    // not moved. Claiming another learner's mail gives the same 0.
    EXPECT_EQ(*client.call(MailBox::MailItemGetReq{.mailGUID = (*ruby)->mailGUID}).itemIndex, 0) << "claimed once";
    EXPECT_EQ(*client.account()->coin, 150);
    EXPECT_EQ(client.call(MailBox::MailListReq{}).mailList->size(), 2);

    TestClient mia = TestClient::guest(server, "mia");
    const auto theirs = *mia.call(MailBox::MailListReq{}).mailList;
    EXPECT_EQ(*client.call(MailBox::MailItemGetReq{.mailGUID = theirs.first()->mailGUID}).itemIndex, 0)
        << "nobody claims another's mail";
    // The end is moved back in Mia's rows instead of the clock forward, so only her mails run out.
    // 31 days is more than they had left.
    server.db().run("UPDATE mails SET ends = ends - 31 * 24 * 3600 WHERE learner_id = ?", idOf(mia));
    EXPECT_TRUE(mia.call(MailBox::MailListReq{}).mailList->isEmpty()) << "mails end";
}

/// A learner's comment under a team's announcement goes out as a board's comment; its report is kept, once however
/// often it is sent, and one of a comment that is gone keeps nothing.
TEST_F(Messages, ACommentUnderAnAnnouncementIsReportedOnce) {
    const auto team = client.call(Board::PushMessageListReq{.page = 1});
    const QByteArray announcement =
        *ProtocolUtil::GetList(*team.messageData, *team.count, &ProtocolUtil::GetPushMessageItem).first()->messageGUID;
    TestClient mia = TestClient::guest(server, "mia");
    mia.call(Board::PushMessageCommentNtf{.pushMessageGUID = announcement, .comment = "First!"});
    const auto listed = client.call(Board::PushMessageCommentListReq{.pushMessageGUID = announcement, .page = 1});
    const QByteArray comment =
        *ProtocolUtil::GetList(*listed.commentData, *listed.count, &ProtocolUtil::GetPushMessageCommentItem)
             .first()
             ->commentGUID;
    // Counts only this client's reports; the last check counts everyone's.
    const auto reports = [&] {
        return *server.db().value<int>("SELECT count(*) FROM writing_reports WHERE writing = ? AND reporter_id = ?",
                                       comment, idOf(client));
    };

    // The reasons differ so that it shows which report is kept: the first, "Bad", which the second
    // does not overwrite.
    for (const char* reason : {"Bad", "Etc"})
        client.call(
            Board::BoardReportNtf{.boardGUID = comment, .message = "", .type = "boardComment", .reasonType = reason});
    EXPECT_EQ(reports(), 1);
    EXPECT_EQ(server.db().value<QString>("SELECT reason FROM writing_reports WHERE writing = ?", comment), "Bad");

    mia.call(Board::PushMessageCommentDeleteNtf{.commentGUID = comment});
    client.call(
        Board::BoardReportNtf{.boardGUID = comment, .message = "", .type = "boardComment", .reasonType = "Bad"});
    // The client's repeat would be dropped as a duplicate in any case. Ben has not reported the
    // comment before, so only his report shows that one that is gone takes no new ones. The count
    // stays at the client's earlier report, which outlives the comment.
    TestClient ben = TestClient::guest(server, "ben");
    ben.call(Board::BoardReportNtf{.boardGUID = comment, .message = "", .type = "boardComment", .reasonType = "Bad"});
    EXPECT_EQ(*server.db().value<int>("SELECT count(*) FROM writing_reports WHERE writing = ?", comment), 1)
        << "a comment that is gone";
}

TEST_F(Messages, AStudyTopicPagesByTenFindsAWordAndRefusesABannedOne) {
    using Board::BoardListReq, Board::BoardPostNtf;
    const auto page = [&](int number) {
        return client
            .call(BoardListReq{
                .page = number, .contentsType = ContentsType::None, .cardIndex = 0, .boardType = BoardType::Play})
            .count;
    };
    // A page's count stops at ten, so the check for one more post below works only while fewer
    // than ten are seeded.
    const int seededPosts = page(1);
    EXPECT_GT(seededPosts, 0) << "the seeded learners post";
    client.call(BoardPostNtf{.message = "who else likes 100% quizzes?", .boardType = BoardType::Play});
    server.advanceClock(11);
    const QString banned = "bastard"; // of the banned words
    client.call(BoardPostNtf{.message = "a " + banned, .boardType = BoardType::Play});
    server.advanceClock(11);
    EXPECT_EQ(page(1), seededPosts + 1) << "the banned word is refused";
    const QString clean = "who else likes 100% quizzes?";
    const QByteArray mine = *server.db().value<QByteArray>("SELECT guid FROM card_posts WHERE message = ?", clean);
    // An edit with a banned word must leave the old text standing, neither blanked nor partly
    // changed.
    client.call(Board::BoardModifyNtf{.boardGUID = mine, .message = "a " + banned});
    EXPECT_EQ(*server.db().value<QString>("SELECT message FROM card_posts WHERE guid = ?", mine), clean)
        << "nor is it written in by an edit";
    // Fills the topic up to 23 posts whatever the seeded number: with 4 seeded, the learner's own
    // makes 5 and the loop adds 18. That gives pages of 10, 10 and 3, then an empty one. Each copy
    // gets a random GUID of its own.
    for (int more = 0; more < 22 - seededPosts; ++more)
        server.db().run("INSERT INTO card_posts SELECT randomblob(12), learner_id, board, 0, 0, 'more', written + 1 "
                        "FROM card_posts WHERE board = ? LIMIT 1",
                        BoardType::Play);
    EXPECT_EQ(page(1), 10);
    EXPECT_EQ(page(2), 10);
    EXPECT_EQ(page(3), 3);
    EXPECT_EQ(page(4), 0);

    const auto found =
        client.call(Board::BoardSearchReq{.page = 1, .boardType = BoardType::Play, .searchText = "100%"});
    EXPECT_EQ(*found.count, 1);
    // In SQL's LIKE an underscore stands for any one character, so "0_" would match the "00" in
    // "100%". Finding nothing shows that it is searched for as written.
    EXPECT_EQ(*client.call(Board::BoardSearchReq{.page = 1, .boardType = BoardType::Play, .searchText = "0_"}).count, 0)
        << "no wildcards";
    EXPECT_EQ(client.call(Board::MyPostListReq{.page = 1}).messageItems->size(), 1);
}

TEST_F(Messages, FriendNewsIsUnreadUntilShownAndGoesWhenDeleted) {
    TestClient& me = client;
    // The number seen at the start is the base for the later checks, so the test does not depend
    // on how much news is seeded.
    const int seen = int(me.call(Board::FriendNewsReq{.page = 1, .unread = false}).newsList->size());
    EXPECT_GT(seen, 0) << "a newcomer's friends have news";
    EXPECT_TRUE(me.call(Board::FriendNewsReq{.page = 1, .unread = true}).newsList->isEmpty()) << "already seen";
    server.advanceClock(3 * 3600 + 1);
    const auto unread = me.call(Board::FriendNewsReq{.page = 1, .unread = true});
    ASSERT_EQ(unread.newsList->size(), 1) << "news of later";
    EXPECT_FALSE(unread.newsList->first()->strIndex->isEmpty());
    EXPECT_FALSE(unread.newsList->first()->argList->isEmpty());
    EXPECT_EQ(me.call(Board::FriendNewsReq{.page = 2, .unread = true}).newsList->size(), 0);
    // Showing the unread news does not use it up: asking again, with no time passed, gives the
    // same item.
    EXPECT_EQ(me.call(Board::FriendNewsReq{.page = 1, .unread = true}).newsList->size(), unread.newsList->size())
        << "the same showing";
    EXPECT_EQ(me.call(Board::FriendNewsReq{.page = 1, .unread = false}).newsList->size(), seen + 1);
    me.call(Board::FriendNewsDeleteNtf{});
    EXPECT_TRUE(me.call(Board::FriendNewsReq{.page = 1, .unread = false}).newsList->isEmpty());
}

// The news of later is already kept while it waits, so deleting must take only what has happened.
// The first request lets the newcomer's news be there before it is deleted.
TEST_F(Messages, FriendNewsDeletedBeforeTheNewsOfLaterLeavesThatToCome) {
    client.call(Board::FriendNewsReq{.page = 1, .unread = false});
    client.call(Board::FriendNewsDeleteNtf{});
    EXPECT_TRUE(client.call(Board::FriendNewsReq{.page = 1, .unread = false}).newsList->isEmpty());
    server.advanceClock(3 * 3600 + 1);
    EXPECT_EQ(client.call(Board::FriendNewsReq{.page = 1, .unread = true}).newsList->size(), 1);
}

/// The news of later is the first friend's. Deleted from the friends or blocked before it comes, they bring none. What
/// has happened of them stays: the news shown, and news that the mailbox lists though the arrival's popup never showed
/// it.
TEST_F(Messages, AFriendDeletedOrBlockedBeforeTheirNewsOfLaterBringsNone) {
    for (const bool isBlocked : {false, true}) {
        SCOPED_TRACE(isBlocked ? "blocked" : "deleted");
        TestClient me = TestClient::guest(server, isBlocked ? "blocker" : "deleter");
        const int seen = int(me.call(Board::FriendNewsReq{.page = 1, .unread = false}).newsList->size());
        // The news still to come is the one row not yet seen, dated ahead of the clock. It tells
        // both which friend to part from and when the news is due.
        const auto [first, later] = *server.db().row<QByteArray, qint64>(
            R"(SELECT l.guid, n.written FROM friend_news n JOIN learners l ON l.id = n.friend_id
               WHERE n.learner_id = ? AND n.seen IS NULL)",
            idOf(me));
        // Copies the waiting news to a time that has passed: it is due within about three hours,
        // so four hours earlier lies behind the clock. The friend now has one item that happened
        // unseen and one still to come.
        server.db().run(R"(INSERT INTO friend_news (learner_id, friend_id, course, str_index, args, written)
                           SELECT learner_id, friend_id, course, str_index, args, ? FROM friend_news
                           WHERE learner_id = ? AND seen IS NULL)",
                        later - 4 * 3600, idOf(me));
        // Read at once, before another insert can change the last row id.
        const qint64 unseen = server.db().lastRowId();
        ASSERT_EQ(me.call(Board::FriendNewsReq{.page = 1, .unread = false}).newsList->size(), seen + 1)
            << "the mailbox lists it and leaves it unseen";
        if (isBlocked)
            me.call(StudyMember::FriendBlockNtf{.userGUID = first, .cancelBlock = false});
        else
            me.call(StudyMember::FriendDeleteNtf{.userGUID = first});
        server.advanceClock(3 * 3600 + 1);
        EXPECT_EQ(me.call(Board::FriendNewsReq{.page = 1, .unread = false}).newsList->size(), seen + 1);
        // One item, and by its id the copy. Two would mean that the waiting news came after all;
        // none, that parting also took news that had happened.
        const auto unread = me.call(Board::FriendNewsReq{.page = 1, .unread = true}).newsList;
        ASSERT_EQ(unread->size(), 1) << "no news of later";
        EXPECT_EQ(*unread->first()->newsId, unseen);
    }
}

/// An older server kept a friend's news of later after the two parted; the update drops it, and the news that has
/// happened stays.
TEST_F(Messages, NewsOfLaterThatAnOlderServerKeptAfterAPartingGoesWithAnUpdate) {
    const int seen = int(client.call(Board::FriendNewsReq{.page = 1, .unread = false}).newsList->size());
    // The friendships, in both directions, are removed straight from the table. No request for
    // parting runs, so the waiting news stays behind as the older server left it.
    server.db().run("DELETE FROM friends WHERE ? IN (learner_id, friend_id)", idOf(client));
    // Setting the stored version one back makes the restart run the latest FriendNews update
    // again. The clock moves only afterwards, so the update meets the news while it is still to
    // come.
    server.db().run("UPDATE schema_versions SET version = version - 1 WHERE owner = 'FriendNews'");
    server.restart();
    server.advanceClock(3 * 3600 + 1);
    EXPECT_TRUE(client.call(Board::FriendNewsReq{.page = 1, .unread = true}).newsList->isEmpty());
    EXPECT_EQ(client.call(Board::FriendNewsReq{.page = 1, .unread = false}).newsList->size(), seen);
}

/// A balance at the most that it can hold stays there: a claim never turns it over into a debt.
TEST_F(Messages, AMailClaimedAtTheMostABalanceHoldsLeavesItThere) {
    const auto mails = *client.call(MailBox::MailListReq{}).mailList;
    constexpr int Most = std::numeric_limits<int>::max();
    // Two edges at once: rubies 10 short of the most, which the mail's 50 would carry past it, and
    // gold keys already there. Both must end at exactly 2,147,483,647, in the claim's answer and
    // in the account.
    server.db().run("UPDATE learners SET rubies = ?, gold_keys = ? WHERE id = ?", Most - 10, Most, idOf(client));
    for (const char* text : {"mail_welcome", "mail_welcome_keys"}) {
        const auto mail = std::ranges::find_if(mails, [&](const auto& each) { return each->strIndex == text; });
        ASSERT_NE(mail, mails.end());
        EXPECT_EQ(*client.call(MailBox::MailItemGetReq{.mailGUID = (*mail)->mailGUID}).itemCount, Most) << text;
    }
    EXPECT_EQ(*client.account()->coin, Most);
    EXPECT_EQ(*client.account()->goldKey, Most);
}

} // namespace
