#pragma once

#include "social/friends/UserListItem.h"
#include "ui/popup/PopupBase.h"

/// Today's recommended learners, offered after start-up to a learner with few friend rooms, to open a room with one.
class Popup_UGUI_RecommendFriends : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_RecommendFriends> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UserList* list READ list CONSTANT)
    Q_PROPERTY(QString notice MEMBER m_notice CONSTANT)
public:
    /// Decides by the remote settings, the learner's rooms and level and chance whether to offer them.
    static void Create();
    /// Queues the popup with these learners.
    static void Show(const QList<MemberItemPtr>& members);

    UserList* list() { return &m_list; }

private:
    void InitInstance() override;

    UserList m_list{this};
    QString m_notice;
};
