#pragma once

#include "social/rooms/Popup_UGUI_BuildingFriends.h"

/// The friend rooms' manage list on its own, in a popup of its own, titled with the current course. What its rows do
/// does not come back to its list or its count.
class Popup_BuildingFriendsManage : public PopupBaseImpl, public SingletonPopupBase<Popup_BuildingFriendsManage> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BuildingFriendsManagePage* page READ page CONSTANT)
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
public:
    /// Asks for the lists; when all four are empty a toast says so, and nothing opens.
    static void Create();

    BuildingFriendsManagePage* page() { return &m_page; }

private:
    void InitInstance() override;

    BuildingFriendsManagePage m_page{this};
    QString m_title;
};
