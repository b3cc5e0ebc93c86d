#pragma once

#include "core/Callback.h"
#include "core/LatestAnswer.h"
#include "core/PagedRows.h"
#include "profile/ProfileGroup.h"
#include "social/posts/PostItem.h"
#include "ui/popup/PopupBase.h"

#include <QAbstractListModel>

class Popup_UGUI_Comment;

/// A comment, or the post at the head of the comment popup.
struct CommentItem {
    QByteArray GUID;
    MemberItemPtr member;
    QString message;
    QString sentence; ///< The card sentence that a head post is about.
    int writeTime = 0;
    int likeCount = 0;
    bool liked = false;
    bool isGM = false;
    bool isPremiumAnswer = false;
    bool reported = false;
};
using CommentItemPtr = std::shared_ptr<CommentItem>;

/// The cell of a comment, or of the post that the comments are about.
class CommentListItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the comment popup makes its cells")
    Q_PROPERTY(ProfileGroup* profile READ profile CONSTANT)
    Q_PROPERTY(bool isHead MEMBER m_isHead CONSTANT)
    Q_PROPERTY(bool showsLevel MEMBER m_showsLevel NOTIFY changed)
    Q_PROPERTY(QString post READ shownPost NOTIFY changed)
    Q_PROPERTY(QString postRich READ richPost NOTIFY changed)
    /// Whether the text shows as it stands, as plain text, which lays out far quicker than rich text.
    Q_PROPERTY(bool postPlain READ isPostPlain NOTIFY changed)
    Q_PROPERTY(QString editText MEMBER m_Post NOTIFY changed)
    Q_PROPERTY(bool showsAdminTag READ showsAdminTag NOTIFY changed)
    Q_PROPERTY(bool showsPremiumAnswerTag READ showsPremiumAnswerTag NOTIFY changed)
    Q_PROPERTY(QString postingTime MEMBER m_postingTime NOTIFY changed)
    Q_PROPERTY(bool showsLike MEMBER m_showsLike NOTIFY changed)
    Q_PROPERTY(bool canLike MEMBER m_canLike NOTIFY changed)
    Q_PROPERTY(int likeCount MEMBER m_likeCount NOTIFY changed)
    Q_PROPERTY(bool liked MEMBER m_liked NOTIFY changed)
    Q_PROPERTY(int commentCount MEMBER m_commentCount NOTIFY changed)
    Q_PROPERTY(bool showsReport MEMBER m_showsReport NOTIFY changed)
    Q_PROPERTY(bool showsBottom MEMBER m_showsBottom NOTIFY changed)
    Q_PROPERTY(bool canEdit MEMBER m_canEdit NOTIFY changed)
    Q_PROPERTY(bool isEditing MEMBER m_isEditing NOTIFY changed)
    Q_PROPERTY(int editLimit MEMBER m_editLimit NOTIFY changed)
public:
    CommentListItem(Popup_UGUI_Comment& popup, bool isHead, QObject* parent);

    void Init(const CommentItemPtr& item, bool canLike, bool managed);
    void SetComment(int count);
    void SetEditLimit(int characters);
    int commentCount() const { return m_commentCount; }
    const CommentItemPtr& item() const { return m_item; }

    Q_INVOKABLE void OnToggleLike();
    Q_INVOKABLE void OnClickEdit();
    Q_INVOKABLE void OnCancelEdit();
    Q_INVOKABLE void OnSubmitEdit(const QString& text);
    Q_INVOKABLE void OnClickDelete();
    Q_INVOKABLE void OnClickReport();

    ProfileGroup* profile() { return &m_profile; }
    QString shownPost() const;
    QString richPost() const;
    bool isPostPlain() const { return !m_item || !PostItem::needsRichText(m_item->sentence, m_item->isGM); }
    bool showsAdminTag() const { return m_item && m_item->isGM; }
    bool showsPremiumAnswerTag() const { return m_item && m_item->isPremiumAnswer; }

signals:
    void changed();

private:
    Popup_UGUI_Comment& m_popup;
    ProfileGroup m_profile{this};
    CommentItemPtr m_item;
    QString m_Post;
    QString m_postingTime;
    bool m_isHead = false;
    bool m_showsLevel = true;
    bool m_showsLike = false;
    bool m_canLike = false;
    int m_likeCount = 0;
    bool m_liked = false;
    int m_commentCount = 0;
    bool m_showsReport = false;
    bool m_showsBottom = false;
    bool m_canEdit = false;
    bool m_isEditing = false;
    int m_editLimit = 80;
};

class CommentList : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QAbstractListModel::QAbstractListModel;

    void append(std::unique_ptr<CommentListItem> cell);
    void clear();
    /// False for a cell that the list does not hold.
    bool remove(const CommentListItem* cell);
    int size() const { return int(m_cells.size()); }
    CommentListItem* at(int row) const { return row >= 0 && row < size() ? m_cells[size_t(row)].get() : nullptr; }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : size(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "cell"}}; }

private:
    std::vector<std::unique_ptr<CommentListItem>> m_cells;
};

/// A post at the head and its comments below, page by page; the learner writes, edits, deletes, likes and reports
/// comments here, and can act on the post too.
class Popup_UGUI_Comment : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_Comment> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CommentListItem* head READ head NOTIFY changed)
    Q_PROPERTY(CommentList* list READ list CONSTANT)
    Q_PROPERTY(bool showsEmptyNotice READ showsEmptyNotice NOTIFY changed)
    Q_PROPERTY(int inputLimit READ inputLimit NOTIFY changed)
public:
    enum class Type { Intellect, StudyGroup, Push, Guestbook };
    Q_ENUM(Type)

    // What reaches the post's own cell and list.
    Callback<> OnDelete;
    Callback<> OnLike;
    Callback<int> OnComment; ///< The post's comment count now.
    Callback<QString> OnChange;
    Callback<> OnReport;

    /// The first page of comments is the popup's initial resource. The head post's edit takes the opening cell's
    /// limit.
    void Init(const PostItemPtr& post, Type type, int headEditLimit = 80);

    Q_INVOKABLE void OnSubmitPost(const QString& text);
    Q_INVOKABLE void OnScrolledToEnd();

    Type type() const { return m_type; }
    const QByteArray& postGUID() const { return m_post ? m_post->GUID : m_noPost; }
    bool isManaged() const { return m_post && m_post->isManager; }
    CommentListItem* head() const { return m_head.get(); }
    CommentList* list() { return &m_list; }
    bool showsEmptyNotice() const { return m_rows.page() == 1 && m_list.size() == 0; }
    int inputLimit() const { return m_type == Type::Guestbook ? 80 : 200; }

    /// A comment of the list has gone.
    void commentDeleted(const CommentListItem* cell);
    /// The head post has been reported.
    void headReported();

signals:
    void changed();
    /// The comment that the learner sent is in the list, at its end, where the view goes to show it.
    void sentShown();
    /// The server has taken the comment: the box empties.
    void posted();
    /// The popup shows another post now: what was typed on the one before goes.
    void postChanged();

private:
    void InitInstance() override { top()->Init(true, false, true); }
    void LoadData(const std::shared_ptr<ThPacket::Message>& page);
    void requestPage(int page);
    /// Asks for the pages past the comments shown, one after another, until the last.
    void loadToEnd();
    void send(const QString& comment);
    /// The comments are all shown after one was sent: the count is theirs, and the one sent is among them unless
    /// the server did not keep it.
    void countComments();
    /// The learner's comment that came with the comments asked for again after it was sent, and not before.
    bool showsCommentSent() const;
    void setCommentCount(int count);
    void postGone();

    PostItemPtr m_post;
    Type m_type = Type::Guestbook;
    std::unique_ptr<CommentListItem> m_head;
    CommentList m_list{this};
    QByteArray m_noPost;
    PagedRows m_rows;
    bool m_isLoading = false;
    bool m_toEnd = false;     ///< The pages come until the last, for the comment sent.
    bool m_afterSend = false; ///< The pages coming are all the comments, asked for again after one was sent.
    bool m_replace = false;   ///< The rows shown stay until the first page asked for again takes their place.
    bool m_hadRows = false;   ///< Comments showed when the comment was sent.
    SentWriting m_sent;       ///< The comment sent, told from the learner's own that showed before.
    QString m_sentComment;    ///< Its text, for the report once it shows.
    LatestAnswer m_pages;     ///< Only the page asked for last is taken.
};
