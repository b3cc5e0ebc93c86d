pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Social

PageFrame {
    id: view
    required property Popup_UGUI_GroupMembers popup

    title: Strings.get(1120)
    titleName: "t_Title"

    ScrollList {
        id: list
        objectName: "sc_Scroller"
        anchors.fill: parent
        model: view.popup.list
        delegate: UserListItemView { width: list.rowWidth }
    }
}
