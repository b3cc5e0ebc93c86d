pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Social

PageFrame {
    id: view
    required property Popup_UGUI_FriendsManage popup

    title: Strings.get(3023)
    titleName: "tmp_Title"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        RowLayout {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin

            FitLabel {
                objectName: "t_MyFriendCount"
                Layout.fillWidth: true
                text: view.popup.countText
                strong: true
            }
            TextButton {
                objectName: "bt_Sort"
                text: view.popup.sortText
                onClicked: view.popup.OnClickArrange()
            }
        }
        ScrollList {
            id: list
            objectName: "sc_Scroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: view.popup.list
            emptyText: Strings.get("friends_empty")
            emptyEmoji: "👋"
            delegate: UserListItemView { width: list.rowWidth }
            onMovedToEnd: view.popup.OnScrolledToEnd()
        }
    }
}
