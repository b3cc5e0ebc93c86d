pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Social

PageFrame {
    id: view
    required property Popup_BuildingFriendsManage popup

    title: popup.title
    titleName: "tmp_Title"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        RowLayout {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin

            Label {
                Layout.fillWidth: true
                text: Strings.get("friend_rooms_in_course")
                size: Theme.textSmall
                color: Theme.muted
            }
            Label {
                objectName: "tmp_FriendsCount"
                text: view.popup.page.countText
                strong: true
            }
        }
        ScrollList {
            id: list
            objectName: "sc_Scroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: view.popup.page.list
            emptyText: Strings.get("manageable_friend_is_empty")
            emptyEmoji: "🏠"
            delegate: UserListItemView { width: list.rowWidth }
        }
    }
}
