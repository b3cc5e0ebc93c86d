#pragma once

#include "core/Callback.h"
#include "profile/ProfileGroup.h"
#include "social/posts/PostItem.h"

#include <QAbstractListModel>

class PostList;
class Popup_UGUI_Comment;

/// The cell of every list of posts: the author, the text, its age, likes and comments, and the learner's actions on
/// it. Each action goes to the operation of the list the post is in, which its record names.
class BoardListItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("lists make their cells")
    Q_PROPERTY(ProfileGroup* profile READ profile CONSTANT)
    Q_PROPERTY(bool showsLevel MEMBER m_showsLevel NOTIFY changed)
    Q_PROPERTY(QString post READ shownPost NOTIFY changed)
    Q_PROPERTY(QString postRich READ richPost NOTIFY changed)
    /// Whether the post shows as it stands, as plain text, which lays out far quicker than rich text.
    Q_PROPERTY(bool postPlain READ isPostPlain NOTIFY changed)
    Q_PROPERTY(QString editText MEMBER m_Post NOTIFY changed)
    Q_PROPERTY(QString sentence MEMBER m_sentence NOTIFY changed)
    Q_PROPERTY(QString postingTime MEMBER m_postingTime NOTIFY changed)
    Q_PROPERTY(int likeCount MEMBER m_likeCount NOTIFY changed)
    Q_PROPERTY(bool liked MEMBER m_isLike NOTIFY changed)
    Q_PROPERTY(bool showsLike READ showsLike NOTIFY changed)
    Q_PROPERTY(bool canLike READ canLike NOTIFY changed)
    Q_PROPERTY(int commentCount MEMBER m_commentCount NOTIFY changed)
    Q_PROPERTY(bool showsComment READ showsComment NOTIFY changed)
    Q_PROPERTY(bool showsAdminTag MEMBER m_showsAdminTag NOTIFY changed)
    Q_PROPERTY(bool showsPremiumAnswerTag MEMBER m_showsPremiumAnswerTag NOTIFY changed)
    Q_PROPERTY(bool showsReport MEMBER m_showsReport NOTIFY changed)
    Q_PROPERTY(bool showsBottom MEMBER m_showsBottom NOTIFY changed)
    Q_PROPERTY(bool canEdit MEMBER m_canEdit NOTIFY changed)
    Q_PROPERTY(bool isEditing MEMBER m_isEditing NOTIFY changed)
    Q_PROPERTY(int editLimit MEMBER m_editLimit NOTIFY changed)
public:
    explicit BoardListItem(QObject* parent = nullptr);

    void Init(const PostItemPtr& post);
    const PostItemPtr& record() const { return m_PostItem; }
    /// The comment count as the comment popup found it, never below none.
    void SetCommentCount(int count);
    /// The comment popup opened on this post reports its changes here.
    void SetCommentPopupCallback(Popup_UGUI_Comment* popup);

    Q_INVOKABLE void OnToggleLike();
    Q_INVOKABLE void OnClickPost();
    Q_INVOKABLE void OnClickEdit();
    Q_INVOKABLE void OnSubmitEdit(const QString& text);
    Q_INVOKABLE void OnCancelEdit();
    Q_INVOKABLE void OnClickDelete();
    Q_INVOKABLE void OnClickReport();

    // What the owning list keeps of a change.
    Callback<> OnDelete;
    Callback<int, bool> OnLike; ///< The count, and whether the learner likes it.
    Callback<int> OnComment;
    Callback<> OnReport; ///< Reported from the cell or from the head of its comments.
    Callback<QString> OnChange;

    void SetEditLimit(int characters);
    ProfileGroup* profile() { return &m_profile; }
    /// The text as read aloud: the sentence in brackets before the post.
    QString shownPost() const;
    /// The text as drawn, the sentence in a colour of its own.
    QString richPost() const;
    /// No sentence and no markup of the team's: the rich text would draw the post just as the plain one does.
    bool isPostPlain() const {
        return !m_PostItem || m_PostItem->hide || !PostItem::needsRichText(m_sentence, m_PostItem->isGM);
    }
    bool showsLike() const { return m_PostItem && !m_PostItem->hide && !m_PostItem->hideLike; }
    bool canLike() const;
    bool showsComment() const { return m_PostItem && !m_PostItem->hide; }
    /// The posts' list, if any.
    PostList* list() const;
    /// The kind of the list, or else of the post.
    PostKind listKind() const;

    void SetLike(int likeCount, bool liked);
    void SetComment(int commentCount);
    /// Shows the post's text as it now stands, cleaned as when the post first came.
    void SetPost(const QString& message);

signals:
    void changed();

private:
    void openComments();
    void deleted();
    /// Whether the list no longer takes the learner's writing, as a guestbook whose owner closed it or blocked them:
    /// it says so.
    bool refusesWriting() const;

    ProfileGroup m_profile{this};
    PostItemPtr m_PostItem;
    QString m_Post;
    QString m_sentence;
    QString m_postingTime;
    int m_likeCount = 0;
    bool m_isLike = false;
    int m_commentCount = 0;
    bool m_showsLevel = true;
    bool m_showsAdminTag = false;
    bool m_showsPremiumAnswerTag = false;
    bool m_showsReport = false;
    bool m_showsBottom = false;
    bool m_canEdit = false;
    bool m_isEditing = false;
    int m_editLimit = 80;
};

/// The posts of one list, each in its cell, with the list's kind and its limit on an edit.
class PostList : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    PostList(PostKind kind, int editLimit, QObject* parent)
        : QAbstractListModel(parent), m_kind(kind), m_editLimit(editLimit) {}

    PostKind kind() const { return m_kind; }
    /// Whether the learner may write in the list; comments are refused where not.
    bool mayWrite() const { return m_mayWrite; }
    void setMayWrite(bool mayWrite) { m_mayWrite = mayWrite; }
    BoardListItem& add(const PostItemPtr& post);
    /// Shows the post in the cell of that row, which the view keeps with its row, or in a cell added at the end.
    BoardListItem& put(int row, const PostItemPtr& post);
    /// Shows these posts in the cells it has, which the view keeps with their rows, and adds or takes away the rest.
    void fill(const QList<PostItemPtr>& posts);
    /// Takes away the cells past that many rows.
    void truncate(int rows);
    void clear();
    /// False for a cell that the list does not hold.
    bool remove(const BoardListItem* cell);
    BoardListItem* at(int row) const { return row >= 0 && row < size() ? m_cells[size_t(row)].get() : nullptr; }
    int indexOf(const BoardListItem* cell) const;
    int size() const { return int(m_cells.size()); }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : size(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "cell"}}; }

private:
    const PostKind m_kind;
    const int m_editLimit;
    bool m_mayWrite = true;
    std::vector<std::unique_ptr<BoardListItem>> m_cells;
};
