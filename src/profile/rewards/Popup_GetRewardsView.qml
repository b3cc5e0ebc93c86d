pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile

DialogFrame {
    id: view
    required property Popup_GetRewards popup

    title: popup.title
    titleName: "t_Title"

    Grid {
        objectName: "tr_Rewards"
        Layout.alignment: Qt.AlignHCenter
        columns: 3
        spacing: Theme.gap

        Repeater {
            model: view.popup.items

            ItemControlView {
                required property ItemControl modelData
                control: modelData
            }
        }
    }
    Label {
        objectName: "t_Notice"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: view.popup.notice
        size: Theme.textSmall
        color: Theme.muted
    }

    buttons: PrimaryButton {
        objectName: "bt_Ok"
        text: Strings.get(3111)
        onClicked: view.popup.OnClickClose()
    }
}
