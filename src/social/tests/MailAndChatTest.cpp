#include "core/Format.h"
#include "core/Port.h"
#include "engine/Device.h"
#include "protocol/Board.h"
#include "protocol/MailBox.h"
#include "services/links/LandingPorts.h"
#include "social/LinkText.h"
#include "social/board/Popup_UGUI_Board.h"
#include "social/chat/Popup_UGUI_Chatroom.h"
#include "social/friends/UserListItem.h"
#include "social/mail/MailListItem.h"
#include "social/mail/Popup_UGUI_FriendsNews.h"
#include "support/EngineTest.h"
#include "tables/BuiltInTables.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/PopupBaseManager.h"

#include <gmock/gmock.h>

namespace {

using namespace ThPacket;

class MailAndChat : public EngineTest {
protected:
    MailAndChat() {
        TableManager::readBuiltInTables();
        StringTable::Instance().readBuiltIn(LanguageType::English);
    }
};

TEST_F(MailAndChat, AMailLastsInWholeDaysFromADayOnAndElseInHoursOfAtLeastOne) {
    // Both units are cut, not rounded: 4319 minutes are just short of three days and show 2d, and
    // 1439 are just short of 24 hours and show 23h. Below an hour, at zero and past the end the
    // text stays at 1h.
    for (const auto& [minutes, shown] : {std::pair{1440, "1d left"},
                                         {2 * 1440 + 1439, "2d left"},
                                         {1439, "23h left"},
                                         {59, "1h left"},
                                         {0, "1h left"},
                                         {-5, "1h left"}})
        EXPECT_EQ(MailListItem::RemainTimeText(minutes), shown) << minutes;
}

TEST_F(MailAndChat, AMailsTextFillsItsKeyWithItsArgumentsOfWhichOnlyKeysAreTranslated) {
    // A message that is there wins over the key; the cases below pass a null message so that the
    // key is used.
    EXPECT_EQ(MailListItem::MessageOf({.message = "As it is", .strIndex = "mail_welcome"}), "As it is");
    EXPECT_EQ(MailListItem::MessageOf({.message = QString(), .strIndex = "tab_mail", .argList = QStringList()}),
              "Mail");
    EXPECT_EQ(MailListItem::MessageOf(
                  {.message = QString(), .strIndex = "friendnews_studied", .argList = QStringList{"tab_mail", "15"}}),
              "Mail studied card No. 15.");
    // An argument that is no key stays as it is. The second one begins with digits that are a key
    // by themselves, so it must be looked up whole and not by its leading number.
    EXPECT_EQ(
        MailListItem::MessageOf(
            {.message = QString(), .strIndex = "friendnews_studied", .argList = QStringList{"no such key", "3681_x"}}),
        "no such key studied card No. 3681_x.");
}

TEST_F(MailAndChat, AMailShowsItsSendersNameAsWrittenEvenWhereTheNameIsAlsoAKey) {
    // Both names are also keys of the string table. The first argument equals the sender's
    // nickname, and that has to keep it from being translated as other arguments are.
    for (const QString name : {"chat", "avatar"}) {
        const MailBox::MailItem invitation{.memberItem = MemberItem{.nickname = name},
                                           .message = QString(),
                                           .strIndex = "mail_challenge_invitation",
                                           .argList = QStringList{name, "1", "202605"}};
        EXPECT_EQ(MailListItem::MessageOf(invitation), name + " invites you to a challenge. Join in!");
    }
}

TEST_F(MailAndChat, FriendNewsNamesItsCourseOnlyWhenItsTextHasArguments) {
    const ContentsType course = ContentsType::EverydayLife;
    const auto news = [&](ContentsType about, QStringList args) {
        return UserListItem::newsTextOf(
            {.message = QString(), .contentsType = about, .strIndex = "friendnews_level", .argList = args});
    };
    EXPECT_EQ(news(course, {}), StringTable::GetString("friendnews_level")) << "no course before a bare text";
    EXPECT_EQ(news(ContentsType::None, {"Mia", "7"}), "Mia reached level 7!");
    // The course comes in brackets only here, where there are both a course and arguments; each of
    // the two cases above lacks one of them.
    EXPECT_EQ(news(course, {"Mia", "7"}), format("[{0}] Mia reached level 7!", UtilContents::GetContentsName(course)));
}

// News that came in above between two pages pushes the last of the first into the second: each shows once, also from
// a server that gives a news no id of its own. The same news further down is news again: the card studied twice.
TEST_F(MailAndChat, FriendNewsPushedIntoTheNextPageShowsOnceWithOrWithoutItsOwnId) {
    // Builds one news item; the friend, the card and the optional id are all that differ between
    // items, so two calls with the same arguments say the same thing.
    const auto news = [](const char* friendId, const char* card, std::optional<qint64> id = {}) {
        auto item = std::make_shared<Board::FriendNewsItem>(Board::FriendNewsItem{
            .memberItem = std::make_shared<MemberItem>(MemberItem{.userGUID = QByteArray(friendId)}),
            .message = QString(),
            .elapseWriteTime = 5,
            .contentsType = ContentsType::EverydayLife,
            .strIndex = "friendnews_studied",
            .argList = QStringList{"Mateo", card}});
        // Without an id the field is left unset, which stands for the server that sends none.
        if (id)
            item->newsId = *id;
        return item;
    };
    const auto page = [](QList<std::shared_ptr<Board::FriendNewsItem>> items) {
        return std::make_shared<Board::FriendNewsAck>(Board::FriendNewsAck{.newsList = items});
    };
    struct Case {
        const char* what;
        std::optional<qint64> firstId, pushedId;
        int added;
    };
    // The first page brings three rows and the second four. Where the pushed item is known again,
    // by what it says or by its id 1, three are added; with id 2 against 1 it counts as another
    // news and all four are.
    for (const Case& test : {Case{"without ids", {}, {}, 3}, Case{"with ids", 1, 1, 3},
                             Case{"ids that tell two news apart that say the same", 1, 2, 4}}) {
        UserList cells;
        QList<std::shared_ptr<Board::FriendNewsItem>> records;
        ShownIds<QByteArray> shown;
        const Popup_UGUI_FriendsNews::NewsRows rows{cells, records, shown};
        Popup_UGUI_FriendsNews::AppendNews(rows, page({news("a", "1"), news("b", "1"), news("a", "2", test.firstId)}));
        // The same news again, a minute older now; another friend's and another card's are news of their own.
        auto pushed = news("a", "2", test.pushedId);
        pushed->elapseWriteTime = 6;
        // Its words are those of the pushed item. With ids, 9 tells it apart; without them, only
        // its time of 60 against 6 and its place on the page do.
        auto again = news("a", "2", test.firstId ? std::optional<qint64>(9) : std::nullopt);
        again->elapseWriteTime = 60;
        const auto arrived =
            Popup_UGUI_FriendsNews::AppendNews(rows, page({pushed, news("b", "2"), news("c", "2"), again}));
        // The count covers every item that the page carried, also the one left out as a repeat,
        // while added covers only the new rows.
        EXPECT_EQ(arrived.count, 4) << test.what;
        EXPECT_EQ(arrived.added, test.added) << test.what;
        EXPECT_EQ(cells.size(), 3 + test.added) << test.what;
    }
}

TEST_F(MailAndChat, WhatOthersWroteShowsAsItStandsButForLinksToWebAddresses) {
    EXPECT_EQ(linksOnlyRichText("<b>hi</b> & <color=red>x"), "&lt;b&gt;hi&lt;/b&gt; &amp; &lt;color=red&gt;x");
    // The address is escaped for the attribute, so its & becomes &amp;, and the colour given as
    // second argument goes into a span inside the link.
    EXPECT_EQ(linksOnlyRichText("see <link=\"https://lumora.example/a?b=1&c=2\">this</link>!", "#2D2DFF"),
              "see <a href=\"https://lumora.example/a?b=1&amp;c=2\"><span style=\"color:#2D2DFF\">this</span></a>!");
    // A link to anything but a web address is no link at all: its tag is escaped and stays
    // readable as text.
    EXPECT_EQ(linksOnlyRichText("<link=\"javascript:alert(1)\">x</link>"),
              "&lt;link=&quot;javascript:alert(1)&quot;&gt;x&lt;/link&gt;");
    EXPECT_EQ(linksOnlyRichText("<link=\"file:///etc/passwd\">x</link>").contains("<a "), false);
    // A backslash followed by an n is two written characters and stays; only a real line break
    // becomes a br tag.
    EXPECT_EQ(linksOnlyRichText("one\\ntwo"), "one\\ntwo");
    EXPECT_EQ(linksOnlyRichText("one\ntwo"), "one<br>two");
}

TEST_F(MailAndChat, AMailsTextShowsAsItStandsButForWebLinksAndOnlyAWebLinkOfAMailIsFollowed) {
    // Keeps each row alive until the test ends, past the tap that made it. The rows sit behind
    // pointers, so a reference to one stays valid while the vector grows.
    std::vector<std::unique_ptr<MailListItem>> rows;
    const auto tap = [&rows](const QString& linkUrl) {
        MailListItem& row = *rows.emplace_back(std::make_unique<MailListItem>(nullptr, nullptr));
        row.Init(std::make_shared<MailBox::MailItem>(MailBox::MailItem{
            .mailType = MailType::GM_Message,
            .message = "<b>Hi</b> <link=\"https://lumora.example/a\">read</link> <link=\"tel:1\">call</link>",
            .itemType = MailItemType::None,
            .linkUrl = linkUrl}));
        row.OnClickGet(true);
        // Looks for the box that the tap opened, passing over boxes that are closing. A null
        // result means that no box opened, which is how a followed link shows below.
        for (PopupBaseImpl* open : PopupBaseManager::PopupList())
            if (auto* box = qobject_cast<Popup_UGUI_MessageBox*>(open); box && !box->isClosing())
                return box;
        return static_cast<Popup_UGUI_MessageBox*>(nullptr);
    };
    for (const char* refused : {"sms:123", "tel:1", "intent://x", "lumora://english/playapp", ""}) {
        Popup_UGUI_MessageBox* box = tap(refused);
        ASSERT_NE(box, nullptr) << refused << ": the whole text instead";
        EXPECT_EQ(box->property("writtenMessage").toString(),
                  linksOnlyRichText("<b>Hi</b> <link=\"https://lumora.example/a\">read</link> "
                                    "<link=\"tel:1\">call</link>"));
        // The tel link was escaped along with its quotes, so no plain quote may follow its address
        // in the box.
        EXPECT_THAT(box->property("writtenMessage").toString().toStdString(),
                    testing::AllOf(testing::StartsWith("&lt;b&gt;Hi"), testing::Not(testing::HasSubstr("tel:1\""))));
        // Of these two clicks only the second opens anything, so each of the five rounds adds
        // exactly one address to the record.
        box->OnClickLink("tel:1");
        box->OnClickLink("https://lumora.example/a");
        // The box must be gone before the next round, or the search could return it in place of
        // the new one.
        box->closeImmediately();
    }
    EXPECT_EQ(Device::Instance().record().openedUrls, QStringList(5, "https://lumora.example/a"));
    // A web address in the mail itself is opened at once without a box. It is the sixth in the
    // record, at index 5.
    EXPECT_EQ(tap("https://lumora.example/news"), nullptr);
    EXPECT_EQ(Device::Instance().record().openedUrls.value(5), "https://lumora.example/news");
}

TEST_F(MailAndChat, AMailRowAnswersATapAgainAfterItsLinkItsCouponOrItsGiftCodeBox) {
    // Takes the place of the coupon screen and notes each code it is asked to open. It holds only
    // a reference, so the list has to outlive it; the list is declared before the plugs for that
    // reason.
    struct Coupons : EventLanding {
        explicit Coupons(QStringList& codes) : codes(codes) {}
        void openCoupon(const QString& code) override { codes << code; }
        QStringList& codes;
    };
    QStringList codes;
    Plugs plugs;
    plugs.add<Coupons>(codes);
    const auto row = [](MailType type, const QString& linkUrl) {
        auto cell = std::make_unique<MailListItem>(nullptr, nullptr);
        cell->Init(std::make_shared<MailBox::MailItem>(MailBox::MailItem{
            .mailType = type, .message = "Your code: 'LUMO-42'", .itemType = MailItemType::None, .linkUrl = linkUrl}));
        return cell;
    };
    const auto openBox = [] {
        for (PopupBaseImpl* open : PopupBaseManager::PopupList())
            if (auto* box = qobject_cast<Popup_UGUI_MessageBox*>(open); box && !box->isClosing())
                return box;
        return static_cast<Popup_UGUI_MessageBox*>(nullptr);
    };

    const auto link = row(MailType::GM_Message, "https://lumora.example/news");
    // Nothing happens between the two taps, so a row that stayed locked after the first would
    // leave only one address in the record.
    link->OnClickGet(true);
    link->OnClickGet(true);
    EXPECT_EQ(Device::Instance().record().openedUrls, QStringList(2, "https://lumora.example/news"));

    const auto coupon = row(MailType::FreePassCouponCode, {});
    coupon->OnClickGet(true); // and the coupon popup is closed without a claim
    coupon->OnClickGet(true);
    // The code is taken from between the single quotes of the mail's message.
    EXPECT_EQ(codes, QStringList(2, "LUMO-42"));

    const auto gift = row(MailType::GiftFreePassCouponCode, {});
    for (int tap = 0; tap < 2; ++tap) {
        gift->OnClickGet(true);
        Popup_UGUI_MessageBox* box = openBox();
        ASSERT_NE(box, nullptr) << "tap " << tap;
        // Closing the box is what has to free the row: the second tap must open a box again, and
        // the search skips one that is closing.
        box->closeImmediately();
    }
}

TEST_F(MailAndChat, TheBoardsTabsAreItsKindsOfPost) {
    // The tab and the kind differ in name for the learner's own: MyComments stands for MyPost.
    EXPECT_EQ(Popup_UGUI_Board::typeOf(Popup_UGUI_Board::Play), BoardType::Play);
    EXPECT_EQ(Popup_UGUI_Board::typeOf(Popup_UGUI_Board::MyComments), BoardType::MyPost);
}

TEST_F(MailAndChat, AChatLineTellsItsTimeOnTheTwelveHourClockAndItsDayLineTheDate) {
    const QDateTime evening(QDate(2026, 3, 4), QTime(21, 5));
    EXPECT_EQ(ChatLines::timeText(evening), "PM 09:05");
    // Twelve hours are 43200 seconds, so 21:05 becomes 09:05 of the same day and only the half of
    // the day changes.
    EXPECT_EQ(ChatLines::timeText(evening.addSecs(-12 * 3600)), "AM 09:05");
    EXPECT_EQ(ChatLines::dateText(evening), "2026.03.04");
    // The half of the day comes from the string table, so the table is swapped for each language
    // and set back to English at the end.
    StringTable::Instance().Init(StringTable::builtInTexts(LanguageType::Japanese));
    EXPECT_EQ(ChatLines::timeText(evening), "午後 09:05") << "in the screen's language";
    StringTable::Instance().Init(StringTable::builtInTexts(LanguageType::Korean));
    EXPECT_EQ(ChatLines::timeText(evening.addSecs(-12 * 3600)), "오전 09:05");
    StringTable::Instance().Init(StringTable::builtInTexts(LanguageType::English));
}

} // namespace
