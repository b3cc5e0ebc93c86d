/*
 * Runs one post's cell and the list model that holds such cells, for guestbooks, boards, notices
 * and study groups alike. A cell copies what it shows out of a shared post record. Likes, edits,
 * comment counts and reports are written back to that record, so the comment popup and a later
 * showing of it agree with the cell. The kind of the surrounding list picks which request goes
 * out, and the post's own kind serves only outside a list. Results reach the cell's owner through
 * callbacks such as OnDelete and OnChange, and the view through the one signal changed. The list
 * creates, refills and retires the cells, and announces each added or removed row to Qt around the
 * change.
 */
#include "social/posts/BoardListItem.h"

#include "core/Format.h"
#include "core/LatestAnswer.h"
#include "model/MyAccount.h"
#include "operations/Board.h"
#include "operations/StudyGroup.h"
#include "protocol/Board.h"
#include "protocol/StudyGroup.h"
#include "services/analytics/AnalyticsManager.h"
#include "social/ListCells.h"
#include "social/groups/Popup_UGUI_Group.h"
#include "social/posts/Popup_UGUI_Comment.h"
#include "social/posts/Popup_UGUI_Report.h"
#include "tables/LocalizedTexts.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupCreator.h"

BoardListItem::BoardListItem(QObject* parent) : QObject(parent) {
    m_profile.portrait()->SetCanClick(true);
}

PostList* BoardListItem::list() const {
    return qobject_cast<PostList*>(parent());
}

// The list's kind wins over the post's; a cell with neither a list nor a post counts as Board.
PostKind BoardListItem::listKind() const {
    if (const PostList* owner = list())
        return owner->kind();
    return m_PostItem ? m_PostItem->kind : PostKind::Board;
}

// Also refills a cell that showed another post, so every flag is set anew and an edit left open is
// closed. The post must not be null.
void BoardListItem::Init(const PostItemPtr& post) {
    m_PostItem = post;
    if (post->member)
        m_profile.Init(post->member);
    m_showsLevel = !post->isGM;
    m_Post = PostItem::cleaned(post->message, post->isGM);
    m_sentence = post->sentence;
    m_postingTime = UtilString::TimeAgo(post->writeTime);
    SetLike(post->likeCount, post->liked);
    SetComment(post->commentCount);
    m_showsAdminTag = post->isGM;
    m_showsPremiumAnswerTag = post->hasPremiumAnswer;
    const bool isMine = post->member && MyAccount::Util::IsMe(post->member->userGUID);
    m_showsReport = !post->isGM && !isMine;
    // The author and a GM account may edit, and for them enableMyPostEdit decides on the bottom
    // part. Anyone else gets the bottom part only as a manager, and no editing. A post without a
    // member is nobody's own.
    if (isMine || MyAccount::Util::IsGM(MyAccount::UserGUID())) {
        m_showsBottom = post->enableMyPostEdit;
        m_canEdit = true;
    } else {
        m_showsBottom = post->isManager;
        m_canEdit = false;
    }
    m_isEditing = false;
    emit changed();
}

// A hidden post gives only the blind notice. Otherwise a sentence goes before the text in
// brackets: sentence "A" with text "B" shows as "[A] B".
QString BoardListItem::shownPost() const {
    if (m_PostItem && m_PostItem->hide)
        return StringTable::GetString("report_blind");
    return m_sentence.isEmpty() ? m_Post : format("[{0}] {1}", m_sentence, m_Post);
}

QString BoardListItem::richPost() const {
    // The notice is escaped because the result is read as rich text, where its characters could
    // pass for markup.
    if (m_PostItem && m_PostItem->hide)
        return StringTable::GetString("report_blind").toHtmlEscaped();
    return PostItem::richText(m_sentence, m_Post, m_PostItem && m_PostItem->isGM, "#656564", "#262626");
}

// False without a post and for the learner's own; a post with no member can be liked.
bool BoardListItem::canLike() const {
    return m_PostItem && !(m_PostItem->member && MyAccount::Util::IsMe(m_PostItem->member->userGUID));
}

void BoardListItem::SetEditLimit(int characters) {
    m_editLimit = characters;
    emit changed();
}

void BoardListItem::SetLike(int likeCount, bool liked) {
    m_likeCount = likeCount;
    m_isLike = liked;
    emit changed();
}

void BoardListItem::SetPost(const QString& message) {
    m_Post = PostItem::cleaned(message, m_PostItem && m_PostItem->isGM);
    emit changed();
}

void BoardListItem::SetComment(int commentCount) {
    m_commentCount = commentCount;
    emit changed();
}

// Unlike SetComment, this also writes the count to the shared record and tells the owner. A count
// of -1 is kept as 0.
void BoardListItem::SetCommentCount(int count) {
    m_commentCount = std::max(0, count);
    if (m_PostItem)
        m_PostItem->commentCount = m_commentCount;
    emit changed();
    OnComment(m_commentCount);
}

void BoardListItem::OnToggleLike() {
    if (!m_PostItem || !canLike())
        return;
    const PostKind kind = listKind();
    // In a guestbook nothing is sent or changed here: the owner gets the present count and state,
    // and the rest is left to it.
    if (kind == PostKind::Guestbook) {
        OnLike(m_likeCount, m_isLike);
        return;
    }
    if (kind == PostKind::Board) {
        if (m_isLike) {
            // The signal makes the view read the unchanged state again, in case its button has
            // already flipped.
            emit changed(); // A board post stays liked.
            return;
        }
        SetLike(m_likeCount + 1, true);
        Packet::Board::BoardLikeUpdateNtf(m_PostItem->GUID);
    } else {
        // The cell changes first, so the m_isLike sent below is the new state: a liked post with 5
        // likes goes to 4 and sends false.
        SetLike(m_likeCount + (m_isLike ? -1 : 1), !m_isLike);
        if (kind == PostKind::Notice)
            Packet::Board::PushMessageLikeUpdateNtf(m_PostItem->GUID, m_isLike);
        else
            Packet::StudyGroup::StudyGroupGuestBookLikeUpdateNtf(m_PostItem->GUID, m_isLike);
    }
    m_PostItem->likeCount = m_likeCount;
    m_PostItem->liked = m_isLike;
    OnLike(m_likeCount, m_isLike);
}

void BoardListItem::OnClickPost() {
    if (!m_PostItem)
        return;
    SetComment(m_commentCount);
    if (m_PostItem->hide) {
        Popup_UGUI_MessageBox::Create()->Init(StringTable::GetString("report_blind"), {},
                                              Popup_UGUI_MessageBox::Type::Confirm);
        return;
    }
    if (refusesWriting())
        return;
    openComments();
}

// Has a side effect: a refusal shows the toast, so callers only need to return. A cell outside a
// list is never refused.
bool BoardListItem::refusesWriting() const {
    if (!list() || list()->mayWrite())
        return false;
    Popup_ToastMessage::show(StringTable::GetString("allowwrite_notice"));
    return true;
}

/// Only the post last tapped opens: the comments of one tapped before it, answered late, would fill the same popup.
/// They come with no busy sign, and open nothing over a screen that the learner has gone on to meanwhile.
void BoardListItem::openComments() {
    // Static, so that all cells share it: a tap on one row also supersedes a request still open
    // from another.
    static LatestAnswer opened;
    // Held on its own, since the cell may be given another post before the answer comes; the popup
    // then still opens with the post that was tapped.
    const PostItemPtr post = m_PostItem;
    // Called while the request is being made, so the screen noted is the one the learner tapped
    // on, not the one showing when the answer arrives.
    const auto open = [this, post, asked = AskedFrom()](Popup_UGUI_Comment::Type type) {
        return opened.latest([this, post, type, asked](const auto& page) {
            if (!page || asked.isLeft())
                return;
            auto* popup = PopupCreator::CreatePopup<Popup_UGUI_Comment>(page);
            popup->Init(post, type, m_editLimit);
            SetCommentPopupCallback(popup);
        });
    };
    switch (list() ? list()->kind() : post->kind) {
    case PostKind::Guestbook:
        Packet::Board::GuestBookCommentListReq(post->GUID, 1, {this, open(Popup_UGUI_Comment::Type::Guestbook)});
        break;
    case PostKind::Board:
        Packet::Board::BoardCommentListReq(post->GUID, 1, {this, open(Popup_UGUI_Comment::Type::Intellect)});
        break;
    case PostKind::Notice:
        Packet::Board::PushMessageCommentListReq(post->GUID, 1, {this, open(Popup_UGUI_Comment::Type::Push)});
        break;
    case PostKind::StudyGroup:
        Packet::StudyGroup::StudyGroupGuestBookCommentListReq(post->GUID, 1,
                                                              {this, open(Popup_UGUI_Comment::Type::StudyGroup)});
        break;
    }
}

// The popup acts through this cell, so a like given there follows the same rules by kind as one
// given in the list.
void BoardListItem::SetCommentPopupCallback(Popup_UGUI_Comment* popup) {
    popup->OnDelete = {this, &BoardListItem::deleted};
    popup->OnLike = {this, &BoardListItem::OnToggleLike};
    popup->OnComment = {this, &BoardListItem::SetCommentCount};
    // The record keeps the message as it came, while the cell and OnChange get the cleaned text.
    popup->OnChange = {this, [this](const QString& message) {
                           if (m_PostItem)
                               m_PostItem->message = message;
                           SetPost(message);
                           OnChange(m_Post);
                       }};
    popup->OnReport = {this, [this] {
                           if (m_PostItem)
                               m_PostItem->reported = true;
                           OnReport();
                       }};
}

/// Rewriting a post is writing: a guestbook that takes no more of the learner's writing takes no edit either.
void BoardListItem::OnClickEdit() {
    if (refusesWriting())
        return;
    m_isEditing = true;
    emit changed();
}

void BoardListItem::OnCancelEdit() {
    m_isEditing = false;
    emit changed();
}

/// The box's own text is what is sent, never the label with its sentence before it.
void BoardListItem::OnSubmitEdit(const QString& text) {
    // Editing ends before the text is looked at, so the box closes even when nothing can be sent.
    m_isEditing = false;
    emit changed();
    if (!m_PostItem)
        return;
    const std::optional<QString> sent = PostItem::sendable(text, m_editLimit);
    if (!sent)
        return;
    const QString& post = *sent;
    switch (listKind()) {
    case PostKind::Guestbook: Packet::Board::GuestMessageModifyNtf(m_PostItem->GUID, post); break;
    case PostKind::Board: Packet::Board::BoardModifyNtf(m_PostItem->GUID, post); break;
    case PostKind::StudyGroup: Packet::StudyGroup::StudyGroupGuestMessageModifyNtf(m_PostItem->GUID, post); break;
    // Notices have no edit request; returning here also skips the log and leaves the shown text as
    // it was.
    case PostKind::Notice: return;
    }
    // Logged before SetPost, while m_Post still holds the old text.
    AnalyticsManager::Instance().logUserAction("Modify Post",
                                               {{"Last Message", m_Post},
                                                {"Current Message", post},
                                                {"Board Type", "Intellect"}}, // whichever list the post is in
                                               false);
    // The new text shows at once, without waiting for an answer from the server.
    m_PostItem->message = post;
    SetPost(post);
    OnChange(m_Post);
}

void BoardListItem::OnClickDelete() {
    if (!m_PostItem)
        return;
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("noti_23007"), {}, Popup_UGUI_MessageBox::Type::Choice);
    // Post and kind are fixed as the question is asked: if the cell is refilled while the box is
    // open, a yes still deletes the post that was meant.
    const QByteArray post = m_PostItem->GUID;
    const PostKind kind = listKind();
    box->OnYesCallBack = {this, [this, post, kind] {
                              const Callback<> done{this, &BoardListItem::deleted};
                              switch (kind) {
                              case PostKind::Guestbook: Packet::Board::GuestMessageDeleteNtf(post, done); break;
                              case PostKind::Board: Packet::Board::BoardDeleteNtf(post, done); break;
                              case PostKind::StudyGroup:
                                  // Refused to a leader who has handed the group on elsewhere since the board
                                  // showed them its leader's tools: the group's screen turns to what is so now.
                                  Packet::StudyGroup::StudyGroupGuestMessageDeleteNtf(
                                      post, done, {this, [] { Popup_UGUI_Group::LeadLost(); }});
                                  break;
                              case PostKind::Notice: break;
                              }
                          }};
}

// Only tells the owner; the cell does not take itself out of its list here.
void BoardListItem::deleted() {
    OnDelete();
}

void BoardListItem::OnClickReport() {
    if (!m_PostItem)
        return;
    if (m_PostItem->reported) {
        Popup_UGUI_MessageBox::Create()->Init(StringTable::GetString("report_already_message"),
                                              StringTable::GetString("report_already_description"),
                                              Popup_UGUI_MessageBox::Type::Confirm);
        return;
    }
    const PostItemPtr post = m_PostItem;
    PopupCreator::CreatePopup<Popup_UGUI_Report>()->Init(
        Popup_UGUI_Report::ReportType::Board, post->GUID,
        PostItem::reportKind(list() ? list()->kind() : post->kind, false), m_Post,
        post->member ? QString(post->member->nickname) : QString(),
        {this, [this, post] {
             // The record is marked in either case, so that a second report of this post is turned
             // away, but the owner hears of it only while the cell still shows the same record.
             post->reported = true;
             if (m_PostItem == post) // not shown anew meanwhile
                 OnReport();
         }});
}

// The new row goes last: with 3 rows, row 3 is announced. The cell's parent is the list, which is
// how list() finds it. The reference stays good as the list grows, because the cells are held by
// pointer.
BoardListItem& PostList::add(const PostItemPtr& post) {
    beginInsertRows({}, size(), size());
    m_cells.push_back(std::make_unique<BoardListItem>(this));
    BoardListItem& cell = *m_cells.back();
    cell.SetEditLimit(m_editLimit);
    cell.Init(post);
    endInsertRows();
    return cell;
}

// A row at or past the end adds one cell at the end, whatever its number, so rows must be put in
// order from 0. Refilling an existing row announces nothing on the model; the cell's own changed
// signal updates the view.
BoardListItem& PostList::put(int row, const PostItemPtr& post) {
    if (row >= size())
        return add(post);
    BoardListItem& cell = *m_cells[size_t(row)];
    cell.Init(post);
    return cell;
}

// Reuses cells before making new ones: 3 posts over 5 cells refill rows 0 to 2 and drop rows 3 and
// 4. No posts empties the list.
void PostList::fill(const QList<PostItemPtr>& posts) {
    for (qsizetype row = 0; row < posts.size(); ++row)
        put(int(row), posts.at(row));
    truncate(int(posts.size()));
}

void PostList::truncate(int rows) {
    if (rows >= size())
        return;
    // Qt takes the last row as included, retireCells the end as excluded: cutting 5 rows to 3
    // gives 3 and 4 here, but 3 and 5 below.
    beginRemoveRows({}, rows, size() - 1);
    retireCells(m_cells, size_t(rows), m_cells.size());
    endRemoveRows();
}

void PostList::clear() {
    beginResetModel();
    retireCells(m_cells, 0, m_cells.size());
    endResetModel();
}

// False, with nothing changed, when the cell is not in this list.
bool PostList::remove(const BoardListItem* cell) {
    const int row = indexOf(cell);
    if (row < 0)
        return false;
    beginRemoveRows({}, row, row);
    retireCells(m_cells, size_t(row), size_t(row) + 1);
    endRemoveRows();
    return true;
}

// Compares addresses only, without looking into the cell, and gives -1 when none matches.
int PostList::indexOf(const BoardListItem* cell) const {
    const auto found = std::ranges::find(m_cells, cell, &std::unique_ptr<BoardListItem>::get);
    return found == m_cells.end() ? -1 : int(found - m_cells.begin());
}

// Each row has one role, whose value is the cell itself; another role or an index that is not
// valid for this model gives an empty value.
QVariant PostList::data(const QModelIndex& index, int role) const {
    if (role != Qt::UserRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return QVariant::fromValue(at(index.row()));
}
