pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Social

SheetFrame {
    id: view
    required property Popup_UGUI_RecommendFriends popup

    title: Strings.get(392)
    titleName: "tmp_Title"

    Label {
        objectName: "tmp_Notice"
        Layout.fillWidth: true
        visible: text !== ""
        text: view.popup.notice
        size: Theme.textSmall
        color: Theme.muted
    }
    ScrollList {
        id: list
        objectName: "sc_Scroller"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(contentHeight + topMargin + bottomMargin, 900)
        leftMargin: 0
        rightMargin: 0
        model: view.popup.list
        delegate: UserListItemView { width: list.rowWidth }
    }

    buttons: PrimaryButton {
        objectName: "bt_Ok"
        text: Strings.get(710)
        onClicked: view.popup.OnClickClose()
    }
}
