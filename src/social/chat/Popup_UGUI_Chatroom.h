#pragma once

#include "avatar/MixAvatarController.h"
#include "core/LatestAnswer.h"
#include "engine/Routine.h"
#include "operations/StudyMember.h"
#include "profile/Portrait.h"
#include "ui/popup/PopupBase.h"

#include <QAbstractListModel>

/// The lines of a conversation, oldest first, each day after its date line.
class ChatLines : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the chat room makes it")
public:
    enum Role { KindRole = Qt::UserRole, MessageRole, RichRole, TimeRole, DateRole };
    enum class Kind { Date, Mine, Theirs };
    Q_ENUM(Kind)

    using QAbstractListModel::QAbstractListModel;

    const QList<Chatting::Item>& items() const { return m_items; }
    void reset(QList<Chatting::Item> items);
    void prepend(const QList<Chatting::Item>& older);
    /// Adds what the newest page holds after the last line shown. False where the page shares no line with the end
    /// of those shown, and nothing is added.
    bool addNewer(const QList<Chatting::Item>& newest);
    /// Adds before the first line shown what an older page holds before it; returns the rows added.
    int addOlder(const QList<Chatting::Item>& older);
    /// The written lines, the date lines left out.
    int lineCount() const;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_items.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// "PM 09:05": the day's half in the screen's language, then the hour on the twelve-hour clock.
    static QString timeText(const QDateTime& time);
    static QString dateText(const QDateTime& time);

private:
    QList<Chatting::Item> m_items;
    QStringList m_rich; ///< Of each line.
};

/// A conversation with one other learner: both avatars over their wallpaper, the lines a page at a time, newest
/// last, and a line to write. It asks the server now and then whether the other has written.
class Popup_UGUI_Chatroom : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_Chatroom> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ChatLines* lines READ lines CONSTANT)
    Q_PROPERTY(Portrait* portrait READ portrait CONSTANT)
    Q_PROPERTY(MixAvatarController* myAvatar READ myAvatar CONSTANT)
    Q_PROPERTY(MixAvatarController* otherAvatar READ otherAvatar CONSTANT)
    Q_PROPERTY(QString nickname READ nickname NOTIFY changed)
    Q_PROPERTY(QString levelText MEMBER m_levelText NOTIFY changed)
    Q_PROPERTY(QString wallpaper MEMBER m_wallpaper NOTIFY changed)
    Q_PROPERTY(bool showsNotice MEMBER m_showsNotice NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER m_IsLoading NOTIFY changed)
public:
    static constexpr int PageSize = 10;
    static constexpr int LineLimit = 100;
    static constexpr double FirstCheck = 10;
    static constexpr double CheckEvery = 20;

    /// Asks for the newest page and opens the room with it, over `from` where a screen asks for it.
    static void Create(const MemberItemPtr& member, const PopupBaseImpl* from = nullptr);
    void Init(const MemberItemPtr& member, const QList<Chatting::Item>& newestFirst);

    Q_INVOKABLE void OnSubmit(const QString& text);
    Q_INVOKABLE void OnClickClear();
    /// The list came to rest at its top.
    Q_INVOKABLE void OnScrolledToTop();
    void UpdateMessages();
    void PacketRequest(bool down);

    ChatLines* lines() { return &m_lines; }
    Portrait* portrait() { return &m_portrait; }
    MixAvatarController* myAvatar() { return &m_myAvatar; }
    MixAvatarController* otherAvatar() { return &m_otherAvatar; }
    QString nickname() const { return m_friend ? QString(m_friend->nickname) : QString(); }
    const MemberItemPtr& member() const { return m_friend; }

signals:
    void changed();
    /// The newest line should be in view.
    void scrollToEnd();
    /// Older lines came in before the row that was first: it should stay where it was.
    void keepRowAtTop(int row);
    /// The line was sent: the box empties.
    void sent();
    /// The room has turned to another learner: what was typed to the one before goes.
    void partnerChanged();

private:
    void InitInstance() override { top()->Init(true, false, true); }
    Routine checkForNews();

    ChatLines m_lines{this};
    Portrait m_portrait{this};
    MixAvatarController m_myAvatar{this};
    MixAvatarController m_otherAvatar{this};
    MemberItemPtr m_friend;
    QString m_levelText;
    QString m_wallpaper;
    bool m_showsNotice = false;
    int m_PastPageItemCount = PageSize;
    LatestAnswer m_pages; ///< Only the lines asked for last are taken: a later request holds the lines shown.
    bool m_IsLoading = false;
    bool m_isSending = false; ///< A line has gone and the server has not taken it yet.
    Routine m_checking;
};
