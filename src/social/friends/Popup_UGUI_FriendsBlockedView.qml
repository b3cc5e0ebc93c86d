pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Social

PageFrame {
    id: view
    required property Popup_UGUI_FriendsBlocked popup

    title: Strings.get("friends_blocked_list")
    titleName: "tmp_Title"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        FitLabel {
            objectName: "tmp_Count"
            Layout.leftMargin: Theme.margin
            text: view.popup.countText
            strong: true
        }
        ScrollList {
            id: list
            objectName: "sc_Scroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: view.popup.list
            emptyText: Strings.get("friends_blocked_empty")
            emptyEmoji: "🕊️"
            delegate: UserListItemView { width: list.rowWidth }
        }
    }
}
