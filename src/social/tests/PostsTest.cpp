/*
 * Runs post cells and the comment popup against a real test server and checks which request
 * leaves, what text it carries and what stays on screen. Most tests put one post of another
 * learner in a list, act on its cell and then wait for the request by name. The fixture signs in a
 * guest first, as the requests need an account. Where nothing may be sent, the test lets some time
 * pass and counts the requests. Popups live in a shared manager, so tests clear them when they are
 * done.
 */
#include "core/AppConfig.h"
#include "engine/Device.h"
#include "model/MyAccount.h"
#include "operations/Login.h"
#include "protocol/Board.h"
#include "protocol/Login.h"
#include "services/web/OpenHyperlinks.h"
#include "social/info/MyInfoGuestbook.h"
#include "social/posts/BoardListItem.h"
#include "social/posts/Popup_UGUI_Comment.h"
#include "social/posts/Popup_UGUI_Report.h"
#include "social/tests/SignedInGuest.h"
#include "support/AnalyticsLog.h"
#include "tables/BuiltInTables.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/popup/PopupCreator.h"

#include <gmock/gmock.h>

namespace {

using namespace ThPacket;

/// A guest signed in to a real server, with one post of another learner in a list of each kind.
class Posts : public SignedInGuest {
protected:
    // The post takes its kind from the list, and the kind decides which requests its cell sends.
    // Its GUID is twelve bytes of 7 and its writer's twelve of 9, so the two cannot be mistaken
    // for each other.
    BoardListItem& postIn(PostList& list, const QString& sentence = {}) {
        auto post = std::make_shared<PostItem>(PostItem{
            .kind = list.kind(),
            .GUID = QByteArray(12, 7),
            .member = std::make_shared<MemberItem>(MemberItem{.userGUID = QByteArray(12, 9), .nickname = "Ann"}),
            .message = "Hello there",
            .sentence = sentence});
        return list.add(post);
    }

    // A failed ASSERT leaves only this helper and not the test that called it, so the lines after
    // a call still run. A request of that name that was counted earlier satisfies the wait at
    // once.
    void waitFor(const QString& request) {
        ASSERT_TRUE(stepUntil([&] { return server.count(request) > 0; }, 2)) << request.toStdString();
    }
};

TEST_F(Posts, EachListSendsItsOwnCommentsEditsAndReportsWhateverIsOpen) {
    struct Case {
        PostKind kind;
        const char* comments;
        const char* edit;
        const char* reportKind;
    };
    for (const auto& [kind, comments, edit, reportKind] :
         {Case{PostKind::Guestbook, "GuestBookCommentListReq", "GuestMessageModifyNtf", "guestBook"},
          Case{PostKind::Board, "BoardCommentListReq", "BoardModifyNtf", "board"}}) {
        // Both rounds send BoardReportNtf, so without this the second round's wait would be met by
        // the report of the first.
        server.forgetRequests();
        PostList list(kind, 80, nullptr);
        BoardListItem& cell = postIn(list);
        cell.OnClickPost();
        waitFor(comments);
        cell.OnSubmitEdit("Hello again");
        waitFor(edit);
        EXPECT_EQ(server.count("StudyGroup"), 0) << "never as a group's";

        // With the comments closed, the kind in the report can come only from the cell and its
        // list, not from an open popup.
        PopupBaseManager::ClearAllImmediate();
        cell.OnClickReport();
        auto* report = Popup_UGUI_Report::Instance();
        ASSERT_TRUE(report);
        report->OnToggleReason(0);
        report->OnClicReport();
        waitFor("BoardReportNtf");
        EXPECT_EQ(*server.last<Board::BoardReportNtf>().type, reportKind);
        PopupBaseManager::ClearAllImmediate();
    }
}

// An edit is told only to the services of the live server; a like of a comment to the product analytics too.
TEST_F(Posts, EditsOfAPostAndACommentAndALikeAreReportedWithWhatChanged) {
    // Pretends to be on the live server, as the edits are reported only there. The old value is
    // put back further down, also when a request did not come, since a failed wait does not end
    // the test.
    const auto connection = std::exchange(AppConfig::Instance().ConnectType, PacketConst::ConnectType::Real);
    PostList list(PostKind::Guestbook, 80, nullptr);
    BoardListItem& cell = postIn(list);
    cell.OnSubmitEdit("Hello again");
    waitFor("GuestMessageModifyNtf");

    const auto comment = std::make_shared<Board::BoardCommentItemInPacket>(Board::BoardCommentItemInPacket{
        .commentGUID = QByteArray(12, 3),
        .memberItem = std::make_shared<MemberItem>(MemberItem{.userGUID = QByteArray(12, 9), .nickname = "Ann"}),
        .message = "Nice",
        .likeCount = 2});
    Board::BoardCommentListAck page;
    page.commentItems.edit().append(comment);
    const auto post = std::make_shared<PostItem>(PostItem{
        .kind = PostKind::Board,
        .GUID = QByteArray(12, 7),
        .member = std::make_shared<MemberItem>(MemberItem{.userGUID = MyAccount::UserGUID(), .nickname = "Me"}),
        .message = "My post"});
    // The popup is created with the first page of comments already in hand, and Init then gives it
    // the post that they belong to.
    auto* popup = PopupCreator::CreatePopup<Popup_UGUI_Comment>(std::make_shared<Board::BoardCommentListAck>(page));
    popup->Init(post, Popup_UGUI_Comment::Type::Intellect);
    // The head is the post itself above its comments, so this edit goes out as a change of the
    // post and not of a comment.
    popup->head()->OnSubmitEdit("My post, better");
    waitFor("BoardModifyNtf");
    CommentListItem& row = *popup->list()->at(0);
    // This first like is the one that the log below expects; the second tap must add no event and
    // send no request.
    row.OnToggleLike();
    waitFor("BoardCommentLikeUpdateNtf");
    row.OnToggleLike(); // a board's like cannot be taken back: nothing happens
    row.OnSubmitEdit("Nicer");
    waitFor("BoardCommentModifyNtf");
    AppConfig::Instance().ConnectType = connection;

    // A comment's edit names no board.
    EXPECT_EQ(AnalyticsLog::eventsNamed("User_Modify_Post", "social"),
              (QList<QVariantMap>{
                  {{"Last Message", "Hello there"}, {"Current Message", "Hello again"}, {"Board Type", "Intellect"}},
                  {{"Last Message", "My post"}, {"Current Message", "My post, better"}, {"Board Type", "Intellect"}},
                  {{"Last Message", "Nice"}, {"Current Message", "Nicer"}}}));
    EXPECT_TRUE(AnalyticsLog::eventsNamed("[[User]] Modify Post").isEmpty());
    // Whether it is a like goes into the event as the text True, not as a boolean.
    EXPECT_EQ(AnalyticsLog::eventsNamed("[[User]] Like"),
              (QList<QVariantMap>{{{"Writer", "Ann"}, {"Message", "Nice"}, {"Is Like", "True"}}}));
    PopupBaseManager::ClearAllImmediate();
}

TEST_F(Posts, AnEditSendsTheBoxsTextWithoutTheSentenceOrItsTags) {
    PostList list(PostKind::Board, 400, nullptr);
    BoardListItem& cell = postIn(list, "Good <b>morning</b>");
    // The sentence is shown in front of the post but is no part of it: had the edit started with
    // it, saving would write it into the post.
    EXPECT_EQ(cell.property("editText").toString(), "Hello there") << "the edit starts from the post alone";
    // The tags in the sentence are escaped and so show as written, in grey brackets. The post has
    // a span of its own that keeps its spaces.
    EXPECT_EQ(cell.richPost(),
              "<span style=\"color:#656564\">[Good &lt;b&gt;morning&lt;/b&gt;]</span> "
              "<span style=\"color:#262626\"><span style=\"white-space:pre-wrap\">Hello there</span></span>");
    EXPECT_FALSE(cell.isPostPlain()) << "the sentence has its colour";
    cell.OnClickEdit();
    // The tags and the emoji go first, which leaves a space at the end, and that is trimmed as
    // well.
    cell.OnSubmitEdit("Is <b>this</b> right? 😀");
    waitFor("BoardModifyNtf");
    EXPECT_EQ(*server.last<Board::BoardModifyNtf>().message, "Is this right?") << "trailing space trimmed";

    server.forgetRequests();
    // Once the emoji and the empty tags are gone the text is empty, so no edit may be sent.
    cell.OnSubmitEdit("😀<i></i>");
    // There is no request to wait for, so the test gives a wrong one time to arrive before it
    // counts.
    step(0.5);
    EXPECT_EQ(server.count("BoardModifyNtf"), 0) << "nothing is left to send";
}

// The server refuses a writing with a character that no one may be shown, so an edit and a comment leave them out.
TEST_F(Posts, AnEditAndACommentOnACardsBoardSendNoTabOrDirectionMark) {
    PostList list(PostKind::Board, 400, nullptr);
    BoardListItem& cell = postIn(list);
    cell.OnClickEdit();
    // The tab and the mark are removed and no space takes their place, so the first two words run
    // together. The space after the mark is the writer's own and stays.
    cell.OnSubmitEdit(QString("Is\tthis\u200E right?"));
    waitFor("BoardModifyNtf");
    EXPECT_EQ(*server.last<Board::BoardModifyNtf>().message, "Isthis right?");

    cell.OnClickPost();
    ASSERT_TRUE(stepUntil([] { return Popup_UGUI_Comment::Exists(); }, 2)) << "the comments open on their answer";
    Popup_UGUI_Comment::Instance()->OnSubmitPost("Thanks\tso much\nreally");
    // A comment is held back by a box that asks first, and is sent only after the yes.
    for (PopupBaseImpl* open : PopupBaseManager::PopupList())
        if (auto* box = qobject_cast<Popup_UGUI_MessageBox*>(open))
            box->OnClickYes();
    waitFor("BoardCommentNtf");
    // The tab goes as it does in an edit, but a line break in a comment is a character that may be
    // shown.
    EXPECT_EQ(*server.last<Board::BoardCommentNtf>().comment, "Thanksso much\nreally") << "its line break kept";
    PopupBaseManager::ClearAllImmediate();
}

TEST_F(Posts, ACommentIsCleanedBeforeItIsTestedForBannedWordsAndForBeingEmpty) {
    const auto post = std::make_shared<PostItem>(PostItem{.kind = PostKind::Guestbook, .GUID = QByteArray(12, 7)});
    auto* popup = PopupCreator::CreatePopup<Popup_UGUI_Comment>(std::make_shared<Board::GuestBookCommentListAck>());
    popup->Init(post, Popup_UGUI_Comment::Type::Guestbook);
    // Gives the text of the open box, its message and description joined, as the words may be in
    // either. An empty result means that no box is open.
    const auto boxMessage = [] {
        for (PopupBaseImpl* open : PopupBaseManager::PopupList())
            if (auto* box = qobject_cast<Popup_UGUI_MessageBox*>(open); box && !box->isClosing())
                return box->property("message").toString() + box->property("description").toString();
        return QString();
    };
    // The raw text would pass a search for the banned word, as the tag splits it. The tags
    // therefore have to go before the test.
    popup->OnSubmitPost("sh<x>it");
    EXPECT_THAT(boxMessage().toStdString(), testing::HasSubstr("shit")) << "the banned word, once its tag is gone";
    // The box is closed here so that the empty results expected below speak of the next texts and
    // not of this one.
    for (PopupBaseImpl* open : PopupBaseManager::PopupList())
        if (qobject_cast<Popup_UGUI_MessageBox*>(open))
            open->closeImmediately();
    popup->OnSubmitPost("😀");
    EXPECT_EQ(boxMessage(), "") << "an emoji alone is nothing to post";
    // The family is three emojis held together by two invisible joiners. If those stayed, the text
    // would not count as empty and would be posted as a blank comment.
    popup->OnSubmitPost("👨‍👩‍👧");
    EXPECT_EQ(boxMessage(), "") << "nor is a family of them, whose joiners go with them";
    // The spaces on both sides of the family stay, hence two in a row. The burning heart is a
    // heart, a joiner and a flame: the heart is kept, the other two go.
    EXPECT_EQ(PostItem::cleaned("Good luck 👨‍👩‍👧 ❤️‍🔥!"), "Good luck  ❤️!");
    // Something is left this time, so the box that asks before posting opens.
    popup->OnSubmitPost("Nice 😀");
    EXPECT_THAT(boxMessage().toStdString(), testing::StartsWith(StringTable::GetString("board_warning").toStdString()));
}

TEST_F(Posts, ANoticesCommentsShowAndTheLearnerCommentsOnItAndReadsOn) {
    const auto post = std::make_shared<PostItem>(PostItem{.kind = PostKind::Notice, .GUID = QByteArray(12, 7)});
    const auto comment = [](const char* message) {
        return std::make_shared<Board::PushMessageCommentItem>(Board::PushMessageCommentItem{
            .commentGUID = QByteArray(12, 3),
            .memberItem = std::make_shared<MemberItem>(MemberItem{.userGUID = QByteArray(12, 9), .nickname = "Ann"}),
            .message = message,
            .elapseWriteTime = 5});
    };
    Board::PushMessageCommentListAck page;
    // All ten comments share one GUID and still have to show as ten rows, so the first page is not
    // thinned out by id.
    for (int row = 0; row < 10; ++row)
        page.commentItems.edit().append(comment("Welcome!"));
    auto* popup =
        PopupCreator::CreatePopup<Popup_UGUI_Comment>(std::make_shared<Board::PushMessageCommentListAck>(page));
    popup->Init(post, Popup_UGUI_Comment::Type::Push);
    ASSERT_EQ(popup->list()->size(), 10) << "the first page, as it came";
    EXPECT_EQ(popup->list()->at(0)->property("post").toString(), "Welcome!");
    EXPECT_FALSE(popup->list()->at(0)->property("showsLike").toBool()) << "a notice's comments take no likes";
    EXPECT_TRUE(popup->list()->at(0)->property("postPlain").toBool()) << "a learner's comment lays out as plain text";

    // The page given at creation counts as the first, so reaching the end asks for page 2 at once.
    popup->OnScrolledToEnd();
    waitFor("PushMessageCommentListReq");
    EXPECT_EQ(*server.last<Board::PushMessageCommentListReq>().page, 2);

    popup->OnSubmitPost("Thanks!");
    for (PopupBaseImpl* open : PopupBaseManager::PopupList())
        if (auto* box = qobject_cast<Popup_UGUI_MessageBox*>(open))
            box->OnClickYes();
    waitFor("PushMessageCommentNtf");
    EXPECT_EQ(*server.last<Board::PushMessageCommentNtf>().comment, "Thanks!");
    // A notice has comment requests of its own, so none of a group, a guestbook or a board may
    // have gone out.
    EXPECT_EQ(server.count("StudyGroup") + server.count("GuestBookComment") + server.count("BoardComment"), 0);
    PopupBaseManager::ClearAllImmediate();
}

TEST_F(Posts, ANoticesHeadOffersNoEditOrDeletionAndKeepsItsTextWhenTold) {
    // The notice is the learner's own and has the manager flag set too, so neither of these may
    // open the way to an edit.
    const auto post = std::make_shared<PostItem>(PostItem{
        .kind = PostKind::Notice,
        .GUID = QByteArray(12, 7),
        .member = std::make_shared<MemberItem>(MemberItem{.userGUID = MyAccount::UserGUID(), .nickname = "Me"}),
        .message = "Spring is here",
        .isManager = true});
    auto* popup = PopupCreator::CreatePopup<Popup_UGUI_Comment>(std::make_shared<Board::PushMessageCommentListAck>());
    QStringList changes;
    // Set before Init, so that a change told at any time from then on would be caught.
    popup->OnChange = {popup, [&](const QString& text) { changes.append(text); }};
    popup->Init(post, Popup_UGUI_Comment::Type::Push);
    CommentListItem& head = *popup->head();
    EXPECT_FALSE(head.property("canEdit").toBool()) << "even the notice's own writer";
    EXPECT_FALSE(head.property("showsBottom").toBool());

    // Calls the edit directly, although no button offers it, to show that the head itself turns it
    // down.
    head.OnSubmitEdit("Summer is here");
    step(0.5);
    EXPECT_EQ(head.property("post").toString(), "Spring is here") << "nothing was sent, so nothing changed";
    EXPECT_EQ(post->message, "Spring is here");
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(server.count("Modify"), 0);
    PopupBaseManager::ClearAllImmediate();
}

TEST_F(Posts, AListFilledAgainKeepsTheCellsOfTheRowsItKeepsAndDropsTheRest) {
    PostList list(PostKind::Board, 80, nullptr);
    // The three rows share one and the same empty post.
    list.fill(QList<PostItemPtr>(3, std::make_shared<PostItem>()));
    BoardListItem* kept = list.at(0);
    const auto post = std::make_shared<PostItem>(PostItem{.message = "Hello there"});
    list.fill({post});
    // The cell is the same object as before with a new record, so a pointer to the cell of a row
    // that is kept stays valid when the list is filled again.
    EXPECT_EQ(list.at(0), kept);
    EXPECT_EQ(list.at(0)->record(), post);
    EXPECT_EQ(list.size(), 1);
    // Rows go by their place and not by their post: the same post given twice makes two cells.
    list.fill({post, post});
    EXPECT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(1)->record(), post);
}

TEST_F(Posts, AnotherLearnersMarkupShowsAsTextAndALinkOpensOnlyOnTheWeb) {
    PostList list(PostKind::Guestbook, 80, nullptr);
    BoardListItem& cell = postIn(list);
    cell.Init(std::make_shared<PostItem>(PostItem{
        .kind = PostKind::Guestbook, .message = "<link=\"javascript:x\"><b>Click</b></link> me [ff0000]now[-]"}));
    // An ordinary learner's tags are dropped and their words kept, while the bracketed colour is
    // not taken for a tag and stays as text.
    EXPECT_EQ(cell.shownPost(), "Click me [ff0000]now[-]");
    EXPECT_THAT(cell.richPost().toStdString(), testing::Not(testing::HasSubstr("#ff0000"))) << "as it stands";
    EXPECT_TRUE(cell.isPostPlain());

    // The flag for a game master lets colour, bold and web links through. The size, the break, the
    // image and the frame are dropped even so, and the size leaves its word behind.
    cell.Init(std::make_shared<PostItem>(PostItem{
        .kind = PostKind::Guestbook,
        .message =
            "<color=#ff0000>Hi</color> <b>all</b>, <size=300>read</size> <link=\"https://lumora.example/\">this</link>"
            "<br><img src=x><iframe>",
        .isGM = true}));
    EXPECT_EQ(cell.shownPost(),
              "<color=#ff0000>Hi</color> <b>all</b>, read <link=\"https://lumora.example/\">this</link>");
    EXPECT_THAT(cell.richPost().toStdString(),
                testing::AllOf(testing::HasSubstr("color:#ff0000"), testing::HasSubstr("font-weight:bold"),
                               testing::HasSubstr("<a href=\"https://lumora.example/\">")));
    EXPECT_FALSE(cell.isPostPlain()) << "a game master's tags take effect";

    OpenHyperlinks links;
    // Only the two addresses with http or https are opened, in the order they were given; the
    // other four leave no trace in the record.
    for (const char* link : {"javascript:alert(1)", "file:///etc/passwd", "lumora://english/playapp",
                             "ftp://a.example/", "https://lumora.example/help", "http://lumora.example/"})
        links.open(link);
    EXPECT_EQ(Device::Instance().record().openedUrls,
              QStringList({"https://lumora.example/help", "http://lumora.example/"}));
}

// Needs neither a server nor a guest, as the text is worked out from the fraction alone, so it
// stands outside the fixture.
TEST(GuestbookLevel, ThePercentReachedIsCutToATenthOfWhatTheFractionSays) {
    struct Case {
        float fraction;
        const char* shown;
    };
    // As a float 0.7 is slightly less than 0.7, so cutting its exact value would show 69.9%; it
    // has to read 70.0%. Still 0.99999 must be cut to 99.9% and not rounded up to a full level.
    // Fractions above 1 or below 0 are held at 100.0% and 0.0%.
    for (const auto& [fraction, shown] :
         {Case{0, "0.0%"}, Case{0.7F, "70.0%"}, Case{0.251F, "25.1%"}, Case{0.12345F, "12.3%"}, Case{0.99999F, "99.9%"},
          Case{1, "100.0%"}, Case{1.5F, "100.0%"}, Case{-0.2F, "0.0%"}})
        EXPECT_EQ(MyInfoGuestbook::percentText(fraction), shown) << fraction;
}

} // namespace
