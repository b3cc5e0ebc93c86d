import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Account

// One provider on the account settings: its name, and the button that links it or the mark that it is linked.
Panel {
    id: row
    required property LinkButton control

    objectName: "Link_" + control.provider
    implicitWidth: Theme.contentWidth
    implicitHeight: Theme.buttonHeight + Theme.gapSmall
    visible: control.offered

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.radiusSmall }
        spacing: Theme.radiusSmall

        ProviderMark { provider: row.control.provider }
        FitLabel { Layout.fillWidth: true; text: row.control.providerName; strong: true }
        PrimaryButton {
            objectName: "bt_Connect"
            implicitHeight: Theme.touch
            visible: !row.control.markShown
            face: row.control.linked ? Theme.surface : Theme.primary
            size: Theme.textSmall
            text: row.control.caption
            onClicked: row.control.OnClickLink()
        }
        RowLayout {
            objectName: "go_Connected"
            Layout.fillWidth: false
            Layout.rightMargin: Theme.gapSmall
            visible: row.control.markShown

            Icon { text: "check_circle"; size: Theme.textTitle; color: Theme.correct }
            Label { text: Strings.get("3696"); size: Theme.textSmall; strong: true; color: Theme.correct }
        }
    }
}
