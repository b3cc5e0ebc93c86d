#include "social/posts/Popup_UGUI_Comment.h"

#include "core/Format.h"
#include "engine/Routine.h"
#include "model/MyAccount.h"
#include "operations/Board.h"
#include "operations/StudyGroup.h"
#include "protocol/Board.h"
#include "protocol/Enum.h"
#include "protocol/StudyGroup.h"
#include "services/analytics/AnalyticsManager.h"
#include "social/ListCells.h"
#include "social/groups/Popup_UGUI_Group.h"
#include "social/posts/Popup_UGUI_Report.h"
#include "tables/LocalizedTexts.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/PopupCreator.h"

namespace {

/// The four lists carry the same comment; the board's and the group's count likes, the board's and the guestbook's
/// mark a game master, the board's a premium answer, and all but the notices' what the learner reported.
template <class Row>
CommentItemPtr commentFrom(const Row& item) {
    auto comment = std::make_shared<CommentItem>(CommentItem{.GUID = item->commentGUID,
                                                             .member = item->memberItem.ptr(),
                                                             .message = item->message,
                                                             .writeTime = item->elapseWriteTime});
    if constexpr (requires { item->reported; })
        comment->reported = item->reported;
    if constexpr (requires { item->likeCount; }) {
        comment->likeCount = item->likeCount;
        comment->liked = item->liked;
    }
    if constexpr (requires { item->isGM; })
        comment->isGM = item->isGM;
    if constexpr (requires { item->isPremiumAnswer; })
        comment->isPremiumAnswer = item->isPremiumAnswer;
    return comment;
}

template <class Ack>
QList<CommentItemPtr> commentsIn(const std::shared_ptr<ThPacket::Message>& page) {
    QList<CommentItemPtr> items;
    if (const auto ack = ThPacket::messageCast<Ack>(page))
        for (const auto& item : *ack->commentItems)
            items.append(commentFrom(item));
    return items;
}

QList<CommentItemPtr> commentsOf(const std::shared_ptr<ThPacket::Message>& page, Popup_UGUI_Comment::Type type) {
    switch (type) {
    case Popup_UGUI_Comment::Type::Guestbook: return commentsIn<ThPacket::Board::GuestBookCommentListAck>(page);
    case Popup_UGUI_Comment::Type::Intellect: return commentsIn<ThPacket::Board::BoardCommentListAck>(page);
    case Popup_UGUI_Comment::Type::StudyGroup:
        return commentsIn<ThPacket::StudyGroup::StudyGroupGuestBookCommentListAck>(page);
    case Popup_UGUI_Comment::Type::Push: return commentsIn<ThPacket::Board::PushMessageCommentListAck>(page);
    }
    return {};
}

/// A deletion that the server refuses from nobody who could have tapped it.
template <void (*Delete)(const QByteArray&, const Callback<>&)>
void neverRefused(const QByteArray& guid, const Callback<>& done, const Callback<>& /*refused*/) {
    Delete(guid, done);
}

/// What the server is told about a post and its comments, for each kind of post. A notice, the team's, is neither
/// edited nor deleted here. A deletion's last callback runs when the server refuses it: in a group, from a leader who
/// has handed it on elsewhere since the board showed them its leader's tools.
struct CommentOperations {
    void (*modifyPost)(const QByteArray&, const QString&);
    void (*deletePost)(const QByteArray&, const Callback<>&, const Callback<>&);
    void (*comment)(const QByteArray&, const QString&, const Callback<>&);
    void (*modifyComment)(const QByteArray&, const QString&);
    void (*deleteComment)(const QByteArray&, const Callback<>&, const Callback<>&);
};

const CommentOperations& operationsOf(Popup_UGUI_Comment::Type type) {
    namespace B = Packet::Board;
    namespace G = Packet::StudyGroup;
    static const CommentOperations guestbook{B::GuestMessageModifyNtf, neverRefused<B::GuestMessageDeleteNtf>,
                                             B::GuestBookCommentNtf, B::GuestBookCommentModifyNtf,
                                             neverRefused<B::GuestBookCommentDeleteNtf>};
    static const CommentOperations board{B::BoardModifyNtf, neverRefused<B::BoardDeleteNtf>, B::BoardCommentNtf,
                                         B::BoardCommentModifyNtf, neverRefused<B::BoardCommentDeleteNtf>};
    static const CommentOperations group{G::StudyGroupGuestMessageModifyNtf, G::StudyGroupGuestMessageDeleteNtf,
                                         G::StudyGroupGuestBookCommentNtf, G::StudyGroupGuestBookCommentModifyNtf,
                                         G::StudyGroupGuestBookCommentDeleteNtf};
    static const CommentOperations notice{nullptr, nullptr, B::PushMessageCommentNtf, B::PushMessageCommentModifyNtf,
                                          neverRefused<B::PushMessageCommentDeleteNtf>};
    switch (type) {
    case Popup_UGUI_Comment::Type::Guestbook: return guestbook;
    case Popup_UGUI_Comment::Type::Intellect: return board;
    case Popup_UGUI_Comment::Type::StudyGroup: return group;
    case Popup_UGUI_Comment::Type::Push: return notice;
    }
    return notice;
}

bool isOwn(const CommentItemPtr& comment) {
    return comment && comment->member && MyAccount::Util::IsMe(comment->member->userGUID);
}

QString nicknameOf(const CommentItemPtr& item) {
    return item && item->member ? QString(item->member->nickname) : QString();
}

PostKind kindOf(Popup_UGUI_Comment::Type type) {
    switch (type) {
    case Popup_UGUI_Comment::Type::Intellect: return PostKind::Board;
    case Popup_UGUI_Comment::Type::StudyGroup: return PostKind::StudyGroup;
    case Popup_UGUI_Comment::Type::Push: return PostKind::Notice;
    case Popup_UGUI_Comment::Type::Guestbook: break;
    }
    return PostKind::Guestbook;
}

} // namespace

CommentListItem::CommentListItem(Popup_UGUI_Comment& popup, bool isHead, QObject* parent)
    : QObject(parent), m_popup(popup), m_isHead(isHead) {
    m_profile.portrait()->SetCanClick(true);
}

void CommentListItem::Init(const CommentItemPtr& item, bool canLike, bool managed) {
    m_item = item;
    if (item->member)
        m_profile.Init(item->member);
    m_showsLevel = !item->isGM;
    m_Post = PostItem::cleaned(item->message, item->isGM);
    m_postingTime = UtilString::TimeAgo(item->writeTime);
    const bool isMine = isOwn(item);
    m_showsLike = canLike;
    m_canLike = canLike && !isMine;
    m_likeCount = item->likeCount;
    m_liked = item->liked;
    m_showsReport = !item->isGM && !isMine;
    if (isMine || MyAccount::Util::IsGM(MyAccount::UserGUID())) {
        m_showsBottom = true;
        m_canEdit = true;
    } else {
        m_showsBottom = managed;
        m_canEdit = false;
    }
    if (m_isHead && !operationsOf(m_popup.type()).modifyPost) {
        m_showsBottom = false; // the team's notice: nothing of it can be changed from here
        m_canEdit = false;
    }
    m_editLimit = m_popup.inputLimit();
    emit changed();
}

QString CommentListItem::shownPost() const {
    return m_item && !m_item->sentence.isEmpty() ? format("[{0}] {1}", m_item->sentence, m_Post) : m_Post;
}

QString CommentListItem::richPost() const {
    return PostItem::richText(m_item ? m_item->sentence : QString(), m_Post, m_item && m_item->isGM, "#9A9A9A",
                              "#262626");
}

void CommentListItem::SetEditLimit(int characters) {
    m_editLimit = characters;
    emit changed();
}

void CommentListItem::SetComment(int count) {
    m_commentCount = std::max(0, count);
    emit changed();
}

void CommentListItem::OnToggleLike() {
    if (!m_canLike)
        return;
    if (m_popup.type() == Popup_UGUI_Comment::Type::Intellect && m_liked)
        return;
    m_liked = !m_liked;
    m_likeCount = std::max(0, m_likeCount + (m_liked ? 1 : -1));
    m_item->liked = m_liked;
    m_item->likeCount = m_likeCount;
    emit changed();
    if (m_isHead) {
        m_popup.OnLike();
        return; // the post's own cell tells the server; a post's like is not reported to the analytics
    }
    if (m_popup.type() == Popup_UGUI_Comment::Type::Intellect)
        Packet::Board::BoardCommentLikeUpdateNtf(m_item->GUID);
    else if (m_popup.type() == Popup_UGUI_Comment::Type::StudyGroup)
        Packet::StudyGroup::StudyGroupGuestBookCommentLikeUpdateNtf(m_item->GUID, m_liked);
    AnalyticsManager::Instance().logUserAction(
        "Like", {{"Writer", nicknameOf(m_item)}, {"Message", m_Post}, {"Is Like", m_liked}});
}

void CommentListItem::OnClickEdit() {
    m_isEditing = true;
    emit changed();
}

void CommentListItem::OnCancelEdit() {
    m_isEditing = false;
    emit changed();
}

void CommentListItem::OnSubmitEdit(const QString& text) {
    m_isEditing = false;
    emit changed();
    const CommentOperations& operations = operationsOf(m_popup.type());
    const std::optional<QString> sent = PostItem::sendable(text, m_editLimit);
    if (!sent || (m_isHead && !operations.modifyPost))
        return;
    const QString& post = *sent;
    const QString before = std::exchange(m_Post, post);
    m_item->message = post;
    emit changed();
    QVariantMap parameters{{"Last Message", before}, {"Current Message", post}};
    if (m_isHead) {
        operations.modifyPost(m_item->GUID, post);
        parameters.insert("Board Type", enumName(m_popup.type()));
    } else {
        operations.modifyComment(m_item->GUID, post);
    }
    AnalyticsManager::Instance().logUserAction("Modify Post", parameters, false);
    if (m_isHead)
        m_popup.OnChange(post);
}

void CommentListItem::OnClickDelete() {
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("noti_23007"), {}, Popup_UGUI_MessageBox::Type::Choice);
    box->OnYesCallBack = {this, [this] {
                              const CommentOperations& operations = operationsOf(m_popup.type());
                              // The group's screen turns to what is so now, without this popup over it.
                              const Callback<> leadLost{&m_popup, [popup = &m_popup] {
                                                            popup->close();
                                                            Popup_UGUI_Group::LeadLost();
                                                        }};
                              if (m_isHead && operations.deletePost) {
                                  // The deleted post's row leaves its list even once the popup has opened on another
                                  // post meanwhile, which stays open: only this post's comments close.
                                  const Callback<> gone = m_popup.OnDelete;
                                  operations.deletePost(m_item->GUID,
                                                        {&m_popup,
                                                         [gone, head = QPointer(this), popup = &m_popup] {
                                                             gone();
                                                             if (head)
                                                                 popup->close();
                                                         }},
                                                        leadLost);
                              } else if (!m_isHead)
                                  operations.deleteComment(m_item->GUID,
                                                           {this, [this] { m_popup.commentDeleted(this); }}, leadLost);
                          }};
}

void CommentListItem::OnClickReport() {
    if (m_item->reported) {
        Popup_UGUI_MessageBox::Create()->Init(StringTable::GetString("report_already_message"),
                                              StringTable::GetString("report_already_description"),
                                              Popup_UGUI_MessageBox::Type::Confirm);
        return;
    }
    const CommentItemPtr item = m_item;
    const QString owner = nicknameOf(item);
    auto* report = PopupCreator::CreatePopup<Popup_UGUI_Report>();
    if (m_isHead)
        report->Init(Popup_UGUI_Report::ReportType::Board, item->GUID,
                     PostItem::reportKind(kindOf(m_popup.type()), false), m_Post, owner,
                     {&m_popup, &Popup_UGUI_Comment::headReported});
    else
        report->Init(Popup_UGUI_Report::ReportType::Board, item->GUID,
                     PostItem::reportKind(kindOf(m_popup.type()), true), m_Post, owner,
                     {this, [item] { item->reported = true; }});
}

void CommentList::append(std::unique_ptr<CommentListItem> cell) {
    beginInsertRows({}, size(), size());
    m_cells.push_back(std::move(cell));
    endInsertRows();
}

void CommentList::clear() {
    beginResetModel();
    retireCells(m_cells, 0, m_cells.size());
    endResetModel();
}

bool CommentList::remove(const CommentListItem* cell) {
    const auto found = std::ranges::find(m_cells, cell, &std::unique_ptr<CommentListItem>::get);
    if (found == m_cells.end())
        return false;
    const int row = int(found - m_cells.begin());
    beginRemoveRows({}, row, row);
    retireCells(m_cells, size_t(row), size_t(row) + 1);
    endRemoveRows();
    return true;
}

QVariant CommentList::data(const QModelIndex& index, int role) const {
    if (role != Qt::UserRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return QVariant::fromValue(at(index.row()));
}

void Popup_UGUI_Comment::Init(const PostItemPtr& post, Type type, int headEditLimit) {
    const bool isAnother = m_post && m_post->GUID != post->GUID;
    m_post = post;
    if (isAnother)
        emit postChanged();
    m_type = type;
    // A popup opened again over itself keeps its view, which still shows the old head until it hears of the new one.
    if (m_head)
        destroyAtFrameEnd(m_head.release());
    m_head = std::make_unique<CommentListItem>(*this, true, nullptr);
    m_head->Init(std::make_shared<CommentItem>(CommentItem{.GUID = post->GUID,
                                                           .member = post->member,
                                                           .message = post->message,
                                                           .sentence = post->sentence,
                                                           .writeTime = post->writeTime,
                                                           .likeCount = post->likeCount,
                                                           .liked = post->liked,
                                                           .isGM = post->isGM,
                                                           .reported = post->reported}),
                 type != Type::Guestbook && !post->hideLike, post->isManager);
    m_head->SetComment(post->commentCount);
    m_head->SetEditLimit(headEditLimit);
    m_rows.restart();
    m_toEnd = false;
    m_afterSend = false;
    m_replace = false;
    m_pages.drop();
    m_list.clear();
    LoadData(InitialResource);
    emit changed();
}

void Popup_UGUI_Comment::LoadData(const std::shared_ptr<ThPacket::Message>& page) {
    m_isLoading = false;
    if (std::exchange(m_replace, false)) {
        m_rows.restart();
        m_list.clear();
    }
    const QList<CommentItemPtr> items = commentsOf(page, m_type);
    for (const CommentItemPtr& item : items.sliced(m_rows.arrived(int(items.size())))) {
        auto cell = std::make_unique<CommentListItem>(*this, false, &m_list);
        cell->Init(item, m_type == Type::Intellect || m_type == Type::StudyGroup, isManaged());
        m_list.append(std::move(cell));
    }
    emit changed();
    if (m_toEnd && m_rows.full()) {
        loadToEnd();
    } else if (std::exchange(m_toEnd, false)) {
        if (std::exchange(m_afterSend, false))
            countComments();
        emit sentShown();
    }
}

/// A page asked for before the list started again, or before the popup turned to another post, is dropped.
void Popup_UGUI_Comment::requestPage(int page) {
    const auto take = m_pages.latest([this](const std::shared_ptr<ThPacket::Message>& ack) { LoadData(ack); });
    if (m_type == Type::Guestbook)
        Packet::Board::GuestBookCommentListReq(postGUID(), page, {this, take});
    else if (m_type == Type::Intellect)
        Packet::Board::BoardCommentListReq(postGUID(), page, {this, take});
    else if (m_type == Type::StudyGroup)
        Packet::StudyGroup::StudyGroupGuestBookCommentListReq(postGUID(), page, {this, take});
    else
        Packet::Board::PushMessageCommentListReq(postGUID(), page, {this, take});
}

void Popup_UGUI_Comment::OnScrolledToEnd() {
    if (m_isLoading || m_rows.atEnd())
        return;
    m_isLoading = true;
    requestPage(m_rows.next());
}

void Popup_UGUI_Comment::loadToEnd() {
    m_toEnd = true;
    m_isLoading = true;
    requestPage(m_rows.next());
}

void Popup_UGUI_Comment::OnSubmitPost(const QString& text) {
    PostItem::sendAfterWarning(text, inputLimit(), "board_warning_description_comment_0",
                               {this, [this](const QString& comment) { send(comment); }});
}

/// The comments are asked for again from the first page to the last, so that the count is what the server holds
/// and the new one, the last of them, comes into view. Those shown stay until the first page is in.
void Popup_UGUI_Comment::send(const QString& comment) {
    const Callback<> done{this, [this] {
                              emit posted();
                              m_sent.clearShown();
                              for (int row = 0; row < m_list.size(); ++row)
                                  if (const CommentItemPtr& item = m_list.at(row)->item(); isOwn(item))
                                      m_sent.shownBefore(item->GUID);
                              m_hadRows = m_list.size() > 0;
                              m_pages.drop();
                              m_afterSend = true;
                              m_replace = true;
                              m_toEnd = true;
                              m_isLoading = true;
                              requestPage(1);
                          }};
    m_sent.tapped();
    m_sentComment = comment;
    operationsOf(m_type).comment(postGUID(), comment, done);
}

/// The server takes a comment in silence and keeps it only where the learner may still write: not on a post deleted
/// meanwhile, nor where its owner has blocked them or their group has let them go since. A post whose comments have
/// all gone with it is gone, and so is one left without any, but in a guestbook: elsewhere a post that the learner
/// can read takes their comment. Any other says that the comment was not posted, and stays.
void Popup_UGUI_Comment::countComments() {
    const bool takesEveryComment = m_type != Type::Guestbook;
    if (m_list.size() == 0 && (m_hadRows || takesEveryComment)) {
        postGone();
        return;
    }
    setCommentCount(m_list.size());
    if (!showsCommentSent()) {
        Popup_UGUI_MessageBox::Create()->Init(StringTable::GetString("comment_not_posted"), {},
                                              Popup_UGUI_MessageBox::Type::Confirm);
        return;
    }
    // Told only of a comment that the server kept: it takes every comment in silence.
    AnalyticsManager::Instance().logUserAction("Comment", {{"Writer", nicknameOf(m_head->item())},
                                                           {"Message", m_sentComment},
                                                           {"Board Type", enumName(m_type)},
                                                           {"Comment Message", m_sentComment}});
}

bool Popup_UGUI_Comment::showsCommentSent() const {
    for (int row = m_list.size() - 1; row >= 0; --row)
        if (const CommentItemPtr& item = m_list.at(row)->item();
            isOwn(item) && m_sent.isSent(item->GUID, item->writeTime))
            return true;
    return false;
}

/// The post's own list keeps the count on its record.
void Popup_UGUI_Comment::setCommentCount(int count) {
    m_head->SetComment(count);
    OnComment(m_head->commentCount());
}

/// A post without even the comments shown before has been deleted, or taken from the learner's reach, meanwhile: it
/// leaves its list too.
void Popup_UGUI_Comment::postGone() {
    Popup_UGUI_MessageBox::Create()->Init(StringTable::GetString("post_gone"), {},
                                          Popup_UGUI_MessageBox::Type::Confirm);
    OnDelete();
    close();
}

/// The comments after it move up in its place, here as on the server.
void Popup_UGUI_Comment::commentDeleted(const CommentListItem* cell) {
    if (!m_list.remove(cell))
        return;
    const bool emptied = m_rows.removed(m_list.size());
    setCommentCount(m_head->commentCount() - 1);
    if (emptied) {
        m_rows.restart();
        m_isLoading = true;
        requestPage(1);
    }
    emit changed();
}

void Popup_UGUI_Comment::headReported() {
    if (m_head)
        m_head->item()->reported = true;
    if (m_post)
        m_post->reported = true;
    OnReport();
}
