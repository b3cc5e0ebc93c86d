pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Account

SheetFrame {
    id: view
    required property Popup_Login popup

    component Link: TextButton {
        id: link
        contentItem: RichLabel {
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            markup: "<u>" + link.text + "</u>"
            size: link.size
            color: link.color
            Accessible.ignored: true
        }
    }

    backgroundColor: "transparent"
    title: Strings.get("text_sign_up_tried")
    titleName: "tmp_Notice"

    Repeater {
        model: view.popup.providers

        ProviderButton {
            id: toggle
            required property int index
            required property var modelData
            readonly property bool selected: view.popup.selected === index

            objectName: "tg_" + modelData.id
            provider: modelData.id
            text: selected ? modelData.description : modelData.name
            face: selected ? Theme.primary : Theme.surface
            glyph: selected ? "arrow_forward" : ""
            transform: Scale { origin.x: toggle.width / 2; xScale: 1 + punch.offset }
            onClicked: view.popup.ToggleValueChanged(index)

            Punch { id: punch; strength: 0.1; vibrato: 6; duration: 500; running: toggle.selected; alwaysRunToEnd: true }
        }
    }
    ColumnLayout {
        spacing: 0

        Link {
            objectName: "tmp_Login"
            Layout.fillWidth: true
            text: Strings.get("createaccount_otheruser_")
            onClicked: view.popup.OnClickLogin()
        }
        Link {
            objectName: "tmp_CreateEmail"
            Layout.fillWidth: true
            visible: view.popup.createEmailShown
            text: Strings.get("signup")
            size: Theme.textSmall
            color: Theme.muted
            onClicked: view.popup.OnClickCreateAccount()
        }
        Label {
            Layout.fillWidth: true
            visible: view.popup.policyShown
            horizontalAlignment: Text.AlignHCenter
            text: Strings.get("login_to_agree")
            size: Theme.textTiny
            color: Theme.muted
        }
        RowLayout {
            objectName: "go_Policy"
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            visible: view.popup.policyShown

            Link { objectName: "tmp_Policy_1"; text: Strings.get("326"); size: Theme.textTiny; onClicked: view.popup.OnClickPolicy_1() }
            Link { objectName: "tmp_Policy_2"; text: Strings.get("termsofuse"); size: Theme.textTiny; onClicked: view.popup.OnClickPolicy_2() }
        }
    }
}
