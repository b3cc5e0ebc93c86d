import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Social

DialogFrame {
    id: view
    required property Popup_UGUI_GroupCreate popup

    title: Strings.get("create_group")
    titleName: "t_Title"

    InputField {
        id: input
        objectName: "input"
        Layout.fillWidth: true
        placeholderText: Strings.get("enter_studygroup")
        maximumLength: 20
        invalid: !view.popup.isNameValid && shownText !== ""
        onShownTextEdited: view.popup.OnChange(shownText)
    }
    Label {
        objectName: "t_Guide"
        Layout.fillWidth: true
        text: view.popup.guide
        size: Theme.textSmall
        color: view.popup.isNameValid || input.shownText === "" ? Theme.muted : Theme.wrong
    }
    Panel {
        Layout.fillWidth: true
        Layout.preferredHeight: warning.implicitHeight + 2 * Theme.gap
        color: Theme.goldSoft

        ColumnLayout {
            id: warning
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gapSmall

            Label { objectName: "t_WarningTitle"; Layout.fillWidth: true; text: Strings.get(1143); strong: true; size: Theme.textSmall }
            Label { objectName: "t_Warning"; Layout.fillWidth: true; text: Strings.get(1144); size: Theme.textSmall }
        }
    }

    buttons: PrimaryButton {
        objectName: "bt_Create"
        emoji: Theme.goldKeyEmoji
        text: Strings.get("create_group") + "  " + view.popup.price
        onClicked: view.popup.OnClickCreate(input.text)
        Label { objectName: "t_GoldkeyAmount"; visible: false; text: view.popup.price }
    }
}
