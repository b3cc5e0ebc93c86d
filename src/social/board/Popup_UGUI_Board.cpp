/*
 * Runs the board's tabs and its search, each with a Pages of its own that holds the rows, the page
 * counter and the loading and stale flags. RequestData and RequestSearch ask for the page at which
 * the counter stands, LoadData appends the answer, and OnScrolledToEnd moves the counter on. A
 * change made in one row is carried to the same post in the other lists, or marks a tab to be
 * loaded again. Init must run first, since tab clicks and scrolling load nothing before it.
 */
#include "social/board/Popup_UGUI_Board.h"

#include "collection/study/StudyQnAPage.h"
#include "core/AppConfig.h"
#include "core/Format.h"
#include "model/MyAccount.h"
#include "operations/Board.h"
#include "operations/Quest.h"
#include "protocol/Board.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/RemoteConfigManager.h"
#include "services/web/WebPageManager.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupCreator.h"

namespace {

using Msg = ThPacket::Board::BoardItemInPacket;

Popup_UGUI_MessageBox* confirm(const QString& message) {
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(message, {}, Popup_UGUI_MessageBox::Type::Confirm);
    return box;
}

} // namespace

// Any index other than the three topics, such as MyPosts or MyComments, gives MyPost.
BoardType Popup_UGUI_Board::typeOf(int tab) {
    switch (tab) {
    case Study: return BoardType::Study;
    case Play: return BoardType::Play;
    case Free: return BoardType::Free;
    default: return BoardType::MyPost;
    }
}

void Popup_UGUI_Board::Create(int tabIndex) {
    // The first page is the popup's alone: once the learner has gone on, it opens nowhere and counts no visit.
    const AskedFrom asked;
    Packet::Board::BoardListReq(
        1, BoardType::Study, ContentsType::None, 0, false,
        Callback<std::shared_ptr<ThPacket::Board::BoardListAck>>::permanent([tabIndex, asked](const auto& page) {
            if (!page || asked.isLeft())
                return;
            auto* board = PopupCreator::CreatePopup<Popup_UGUI_Board>(page);
            // The page fetched is the study topic's whichever tab was asked for, so it is shown
            // there first. The click then moves to the wanted tab and loads it; for the study tab,
            // or an index out of range, it does nothing.
            board->Init(Study, false);
            board->OnClickTab(tabIndex);
        }));
}

void Popup_UGUI_Board::InitInstance() {
    top()->Init(true, true, true);
    Packet::Quest::UpdateQuestProgressValueNtf(QuestCompleteType::Guide_IntellectBoardVisit);
    AnalyticsManager::Instance().LogEvent("Board");
}

/// The first page came with the popup; the tab that it belongs to shows it.
void Popup_UGUI_Board::Init(int index, bool premiumFilter) {
    m_premiumFilter = premiumFilter;
    // An index out of range lands on the nearest tab: -1 becomes 0.
    index = std::clamp(index, 0, TabCount - 1);
    m_CurrentIndex = index;
    m_IsInit = true;
    if (index == Free && isFreeTopicLimited()) {
        // A link to a topic that the learner may not open yet: its page stays unread, and the study topic loads.
        m_CurrentIndex = Study;
        RequestData(Study);
        return;
    }
    Pages& pages = m_tabs.at(size_t(index));
    const auto& page = InitialResource;
    QList<std::shared_ptr<Msg>> items;
    // The topics, the own posts and the commented posts arrive as different messages with the same
    // kind of item, so each type is tried in turn. A page of another type leaves the list empty.
    if (const auto list = ThPacket::messageCast<ThPacket::Board::BoardListAck>(page))
        items = *list->messageItems;
    else if (const auto mine = ThPacket::messageCast<ThPacket::Board::MyPostListAck>(page))
        items = *mine->messageItems;
    else if (const auto commented = ThPacket::messageCast<ThPacket::Board::MyBoardCommentOriginListAck>(page))
        items = *commented->messageItems;
    LoadData(pages, items, typeOf(index));
}

bool Popup_UGUI_Board::isFreeTopicLimited() const {
    // The limit holds only outside the Korean edition, for learners whose country is Korea. With a
    // limit of 10, level 9 is kept out and level 10 gets in.
    return !AppConfig::isKoreanEdition() && AppConfig::Instance().CountryType == CountryType::Korea &&
           MyAccount::Level() <
               RemoteConfigManager::Instance().GetIntValue(RemoteConfigManager::KeyType::BOARD_FREE_LIMIT_LEVEL);
}

void Popup_UGUI_Board::OnClickTab(int index) {
    if (index < 0 || index >= TabCount || index == m_CurrentIndex)
        return;
    if (index == Free && isFreeTopicLimited()) {
        auto* box = Popup_UGUI_MessageBox::Create();
        box->Init(
            StringTable::GetString(3910),
            format(StringTable::GetString("ui_msgbox_freeboard_notice_desc"),
                   RemoteConfigManager::Instance().GetIntValue(RemoteConfigManager::KeyType::BOARD_FREE_LIMIT_LEVEL)),
            {}, Popup_UGUI_MessageBox::Type::Confirm, false);
        emit changed(); // the tab shown stays on
        return;
    }
    // A search belongs to the tab on which it began, since RequestSearch takes its board type from
    // the current tab. It is ended before the index moves, or its next page would be asked of
    // another topic.
    if (m_IsSearch)
        OnClickReset();
    m_CurrentIndex = index;
    m_writing = m_searchBoxShown = false;
    Pages& pages = m_tabs.at(size_t(index));
    // A stale tab starts over; one that has no rows and still stands at page 1 asks for that page.
    // Any other tab shows the rows it has, without a request.
    if (m_IsInit && pages.stale)
        RefreshData(index);
    else if (m_IsInit && pages.posts.size() == 0 && pages.rows.page() == 1)
        RequestData(index);
    emit changed();
}

void Popup_UGUI_Board::RequestData(int tab) {
    Pages& pages = m_tabs.at(size_t(tab));
    // Set before the request and cleared by LoadData; in between, OnScrolledToEnd asks for
    // nothing.
    pages.loading = true;
    emit changed();
    // The tab is captured, not read when the answer comes, so the rows reach their own list even
    // if the learner has switched tabs meanwhile.
    const auto load = pages.answers.latest([this, tab](const QList<std::shared_ptr<Msg>>& items) {
        LoadData(m_tabs.at(size_t(tab)), items, typeOf(tab));
    });
    switch (tab) {
    case MyPosts:
        // A null answer becomes an empty list, so that LoadData still runs and clears the loading
        // flag.
        Packet::Board::MyPostListReq(
            pages.rows.page(),
            {this, [load](const auto& ack) { load(ack ? *ack->messageItems : QList<std::shared_ptr<Msg>>()); }});
        break;
    case MyComments:
        Packet::Board::MyBoardCommentOriginListReq(
            pages.rows.page(),
            {this, [load](const auto& ack) { load(ack ? *ack->messageItems : QList<std::shared_ptr<Msg>>()); }});
        break;
    default:
        // The premium filter goes out with the study topic only; the other topics always ask
        // without it.
        Packet::Board::BoardListReq(
            pages.rows.page(), typeOf(tab), ContentsType::None, 0, tab == Study && m_premiumFilter,
            {this, [load](const auto& ack) { load(ack ? *ack->messageItems : QList<std::shared_ptr<Msg>>()); }});
    }
}

void Popup_UGUI_Board::LoadData(Pages& pages, const QList<std::shared_ptr<Msg>>& items, BoardType type) {
    // arrived() is told the full size of the page, before any post is filtered out, and returns
    // how many items at the front to pass over. The rest is filtered by GUID, because a post that
    // newer ones pushed onto this page would otherwise show twice.
    const QList<std::shared_ptr<Msg>> added =
        pages.shownIds.fresh(items.sliced(pages.rows.arrived(int(items.size()))),
                             [](const std::shared_ptr<Msg>& item) { return item->boardGUID.ifSet(); });
    // A page comes after the rows shown.
    const int first = pages.posts.size();
    // The count of rows was taken before the loop, as it grows while posts are put in: with 20
    // rows shown, 3 new posts go to rows 20, 21 and 22.
    for (qsizetype at = 0; at < added.size(); ++at) {
        const PostItemPtr post = PostItem::fromBoard(type, *added[at]);
        BoardListItem& cell = pages.posts.put(first + int(at), post);
        // Deletion needs just the GUID. The other handlers hold the record itself, by which
        // OnPostChanged tells the row that changed from the copies in other lists.
        cell.OnDelete = {this, [this, guid = post->GUID] { OnDeletePost(guid); }};
        cell.OnLike = {this, [this, post](int, bool) { OnPostChanged(post); }};
        // A comment also changes which posts the learner's own tabs list and in what order, so
        // these are marked stale besides the new count.
        cell.OnComment = {this, [this, post](int) {
                              OnPostChanged(post, true);
                              OwnTabsChanged();
                          }};
        cell.OnReport = {this, [this, post] { OnPostChanged(post); }};
        cell.OnChange = {this, [this, post](const QString&) { OnPostChanged(post); }};
    }
    pages.loading = false;
    emit changed();
}

void Popup_UGUI_Board::RefreshData(int tab) {
    Pages& pages = m_tabs.at(size_t(tab));
    // Everything is reset before the request, because RequestData asks for the page at which the
    // counter stands. A counter left at page 3 would bring the third page into an empty list.
    pages.stale = false;
    pages.posts.clear();
    pages.restart();
    RequestData(tab);
}

/// The post leaves every list that shows it, whose other rows stay where they are; a list that it leaves empty asks
/// for its first page again.
void Popup_UGUI_Board::OnDeletePost(const QByteArray& post) {
    const auto drop = [&post](Pages& pages) {
        bool emptied = false;
        // Goes from the last row to the first, so that a removal doesn't shift rows still to be
        // looked at.
        for (int row = pages.posts.size() - 1; row >= 0; --row) {
            const BoardListItem* cell = pages.posts.at(row);
            if (cell->record() && cell->record()->GUID == post) {
                pages.posts.remove(cell);
                // removed() stands first in the condition so that it is called for each row taken
                // out; behind a true emptied it would be skipped, and the page counter would miss
                // a row.
                emptied = pages.rows.removed(pages.posts.size()) || emptied;
            }
        }
        return emptied;
    };
    for (int tab = 0; tab < TabCount; ++tab)
        if (drop(m_tabs.at(size_t(tab))))
            RefreshData(tab);
    // The post leaves the search rows even when no search is on, since drop() is evaluated first.
    // Only a running search asks again; its list is empty by then, so restarting the counter is
    // enough.
    if (drop(m_search) && m_IsSearch) {
        m_search.restart();
        RequestSearch();
    }
    emit changed();
}

void Popup_UGUI_Board::OnPostChanged(const PostItemPtr& changed, bool commentsChanged) {
    const auto follow = [&changed, commentsChanged](const Pages& pages) {
        for (int row = 0; row < pages.posts.size(); ++row) {
            BoardListItem* cell = pages.posts.at(row);
            const PostItemPtr& record = cell->record();
            // The record that changed is shared with its own row and is already up to date. Only
            // separate copies of the same post, loaded by another list, are followed up.
            if (!record || record == changed || record->GUID != changed->GUID)
                continue;
            // The server takes a learner's like once and never takes it back: a list loaded since may count it already.
            if (changed->liked && !record->liked) {
                // A copy with 5 likes that isn't marked liked becomes 6 and liked; one already
                // marked keeps its count, so a second call adds nothing.
                ++record->likeCount;
                record->liked = true;
            }
            // A report only ever switches this on; a copy that knows of one keeps it.
            record->reported = record->reported || changed->reported;
            if (record->message != changed->message) {
                record->message = changed->message;
                cell->SetPost(changed->message);
            }
            cell->SetLike(record->likeCount, record->liked);
            // Counted afresh in the comments just shown; any other change leaves a list's own count.
            if (commentsChanged) {
                record->commentCount = changed->commentCount;
                cell->SetComment(changed->commentCount);
            }
        }
    };
    for (const Pages& pages : m_tabs)
        follow(pages);
    follow(m_search);
}

/// Both put the newest first, above the rows that they show, and their pages go by place: each loads again from the
/// top when next shown. A tab shown meanwhile keeps its rows under the learner's finger.
void Popup_UGUI_Board::OwnTabsChanged() {
    for (const int tab : {MyPosts, MyComments})
        m_tabs.at(size_t(tab)).stale = true;
}

void Popup_UGUI_Board::OnScrolledToEnd() {
    // While a page is on its way, reaching the end again must not move the counter, or a page
    // would be asked for out of turn.
    if (shown().loading || !m_IsInit)
        return;
    // While a search is on, scrolling pages through its results alone, and the return keeps the
    // tab beneath from moving on.
    if (m_IsSearch) {
        if (!m_search.rows.atEnd()) {
            m_search.rows.next();
            RequestSearch();
        }
        return;
    }
    // The posts commented on go by the learner's last comment on each, which a comment taken out moves back or takes
    // away: the rows shown no longer tell the place of the next page, which comes from the top instead. The own posts
    // keep their places under comments.
    Pages& pages = m_tabs.at(size_t(current()));
    if (current() == MyComments && pages.stale) {
        RefreshData(current());
    } else if (!pages.rows.atEnd()) {
        // The counter moves first, since RequestData reads the page number from it.
        pages.rows.next();
        RequestData(current());
    }
}

void Popup_UGUI_Board::OnClickWrite() {
    m_searchBoxShown = false;
    m_writing = true;
    emit changed();
}

/// Tags and characters outside the basic plane go first, so that what is tested is what is sent.
void Popup_UGUI_Board::OnSubmitWrite(const QString& text) {
    m_writing = false;
    emit changed();
    const std::optional<QString> sent = PostItem::sendable(text, PostLimit);
    if (!sent)
        return;
    const QString& message = *sent;
    Packet::Board::PreCheckBoardPostReqeust(
        BoardType::StudyInCard, {this, [this, message](const auto& ack) {
                                     // Without an answer nothing is posted. Otherwise PostingCheck
                                     // decides, and Post is reached only through the callback
                                     // given to it.
                                     if (ack)
                                         PostingCheck::handle(*ack, {this, [this, message] { Post(message); }});
                                 }});
}

void Popup_UGUI_Board::Post(const QString& message) {
    // Taken when the warning opens and captured below, so the post goes to this tab even if
    // another is chosen before the learner agrees.
    const int tab = current();
    const QString warning = StringTable::GetString(tab == Study  ? "board_warning_description_study_"
                                                   : tab == Play ? "board_warning_description_play_"
                                                                 : "board_warning_description_");
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(format("{0}\n\n{1}", warning, StringTable::GetString("board_warning")), {},
              Popup_UGUI_MessageBox::Type::Choice);
    box->OnYesCallBack = {this, [this, message, tab] {
                              Packet::Board::BoardPostNtf(message, typeOf(tab), ContentsType::None, 0,
                                                          {this, [this, tab] {
                                                               emit posted();
                                                               // Comes before the refresh, which clears the stale
                                                               // mark of the tab it loads. The other way round, one
                                                               // of the learner's own tabs would be marked stale
                                                               // right after its refresh and load a second time.
                                                               OwnTabsChanged();
                                                               RefreshData(tab);
                                                           }});
                          }};
}

void Popup_UGUI_Board::OnClickSearch() {
    m_writing = false;
    m_searchBoxShown = true;
    emit changed();
}

void Popup_UGUI_Board::OnSubmitSearch(const QString& text) {
    // Trimmed before it is cut, so that spaces around the word don't use up the limit.
    const QString word = text.trimmed().left(SearchLimit);
    if (word.isEmpty()) {
        m_searchBoxShown = false;
        emit changed();
        return;
    }
    if (word.size() < 2) {
        confirm(StringTable::GetString("3681_")); // the box stays open
        return;
    }
    m_searchBoxShown = false;
    // Kept for the later pages, which RequestSearch asks for with the same word.
    m_SearchWord = word;
    m_IsSearch = true;
    // The rows and the counter of an earlier search go before the request, so that the new one
    // starts at its first page.
    m_search.posts.clear();
    m_search.restart();
    m_searchResult = format("'{0}' {1}", word, StringTable::GetString(1133));
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.SetLogEventParameter("SearchWord", word);
    analytics.LogEvent("SearchBoard", true);
    RequestSearch();
}

void Popup_UGUI_Board::RequestSearch() {
    m_search.loading = true;
    emit changed();
    // Fixed at the time of the request, so that the rows are made with the board type that was
    // searched.
    const BoardType type = typeOf(current());
    Packet::Board::BoardSearchReq(m_search.rows.page(), type, m_SearchWord,
                                  {this, m_search.answers.latest([this, type](const auto& ack) {
                                       // An answer that comes after the search was ended must not
                                       // fill the list that OnClickReset emptied.
                                       if (!m_IsSearch)
                                           return;
                                       LoadData(m_search, ack ? *ack->messageItems : QList<std::shared_ptr<Msg>>(),
                                                type);
                                   })});
}

void Popup_UGUI_Board::OnClickReset() {
    m_IsSearch = false;
    m_searchBoxShown = false;
    m_search.answers.drop();
    m_search.posts.clear();
    // Cleared by hand, because an answer that was dropped no longer reaches LoadData, which would
    // otherwise do it.
    m_search.loading = false;
    emit changed();
}

void Popup_UGUI_Board::OnClickGuide() {
    // Relies on the order of the tabs: the learner's own lists come after the topics, and the help
    // texts below are for topics only.
    if (current() >= MyPosts) {
        WebPageManager::OpenFAQ(WebPageManager::FAQType::Ranking);
        return;
    }
    const int tab = current();
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString(3244),
              format("{0}\n\n{1}\n\n{2}", StringTable::GetString("board_help1_2"),
                     StringTable::GetString("board_help1_3"), StringTable::GetString("board_help2_1")),
              StringTable::GetString(tab == Study  ? "board_help3_study_0"
                                     : tab == Play ? "board_help3_play_0"
                                                   : "board_help3_free_0"),
              Popup_UGUI_MessageBox::Type::Confirm, StringTable::GetString(397), true);
    box->OnYesCallBack = {this, [] { WebPageManager::OpenFAQ(WebPageManager::FAQType::FAQ); }};
}
