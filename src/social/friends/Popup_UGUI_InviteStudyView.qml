pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Courses
import Lumora.Social

DialogFrame {
    id: view
    required property Popup_UGUI_InviteStudy popup

    title: Strings.get(3116)
    titleName: "tmp_Title"

    Label {
        objectName: "tmp_Info"
        Layout.fillWidth: true
        text: Strings.get(3045)
        size: Theme.textSmall
        color: Theme.muted
        wrapMode: Text.Wrap
    }
    Label {
        objectName: "tmp_Notice"
        Layout.fillWidth: true
        visible: view.popup.rows.length === 0
        horizontalAlignment: Text.AlignHCenter
        text: Strings.get("ui_desc_nomore_contents")
        wrapMode: Text.Wrap
    }
    Repeater {
        model: view.popup.rows

        InviteContentsItemView {
            required property InviteContentsItem modelData
            Layout.fillWidth: true
            item: modelData
        }
    }
}
