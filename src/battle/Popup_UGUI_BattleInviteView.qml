pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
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
            objectName: "sc_Scroller_Members"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: view.popup.friends
            emptyText: Strings.get("battle_no_friend_online")

            delegate: ListRow {
                id: row
                required property var modelData
                required property int index
                objectName: "sc_cell_User" + index
                width: ListView.view.width
                text: modelData.nickname

                PrimaryButton {
                    objectName: "bt_Battle"
                    text: Strings.get("battle_invite")
                    onClicked: view.popup.OnClickInvite(row.index)
                }
            }
        }
    }
}
