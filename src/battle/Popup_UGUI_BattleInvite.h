#pragma once

#include "protocol/Common.h"
#include "social/friends/UserListItem.h"
#include "ui/popup/PopupBase.h"

/// The learner's friends who are online, to invite one to a battle. Their answer comes through the lobby's poll.
class Popup_UGUI_BattleInvite : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_BattleInvite> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UserList* members READ members CONSTANT)
public:
    /// Asks for the friends who are online, and opens once they are known.
    static void Create();

    void OnClickInvite(int index);
    UserList* members() { return &m_members; }

private:
    void InitInstance() override;

    QList<MemberItemPtr> Datas;
    UserList m_members{this};
};
