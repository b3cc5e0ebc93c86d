pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Social
import Lumora.Battle

PageFrame {
    id: view
    required property Popup_UGUI_BattleInvite popup

    title: Strings.get("battle_invite_title")
    titleName: "t_Title"

    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.gap

        Label {
            objectName: "t_Info"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: Strings.get("battle_invite_info")
            color: Theme.muted
        }

        ScrollList {
            id: list
            objectName: "sc_Scroller_Members"
            Layout.fillWidth: true
            Layout.fillHeight: true
            leftMargin: 0
            rightMargin: 0
            model: view.popup.members
            emptyText: Strings.get("battle_no_friend_online")
            delegate: UserListItemView { objectName: "sc_cell_User"; width: list.rowWidth }
        }
    }
}
