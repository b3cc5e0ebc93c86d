#pragma once

#include "social/rooms/Popup_UGUI_BuildingFriends.h"

/// The friend rooms' invite list on its own, as the first lesson's guide shows it: no lock, and no toast once the
/// rooms are asked for.
class Popup_BuildingFriendsInvite : public PopupBaseImpl, public SingletonPopupBase<Popup_BuildingFriendsInvite> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BuildingFriendsInvitePage* page READ page CONSTANT)
public:
    /// Asks for the lists, then opens with them.
    static void Create();

    BuildingFriendsInvitePage* page() { return &m_page; }

private:
    void InitInstance() override;

    BuildingFriendsInvitePage m_page{this};
};
