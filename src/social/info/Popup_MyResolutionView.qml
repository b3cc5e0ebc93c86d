import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Social

DialogFrame {
    id: view
    required property Popup_MyResolution popup

    title: Strings.get("ui_text_myresolution")
    titleName: "tmp_Title"

    Label {
        objectName: "tmp_Notice"
        Layout.fillWidth: true
        text: Strings.get("ui_text_myresolution_notice")
        wrapMode: Text.Wrap
    }
    InputField {
        id: input
        objectName: "input_MyResolution"
        Layout.fillWidth: true
        maximumLength: 100
        placeholderText: Strings.get("survey_my_commitment_input")
        onShownTextEdited: view.popup.OnChangeInput(shownText)
    }
    Label {
        objectName: "tmp_Input_Count"
        Layout.alignment: Qt.AlignRight
        text: view.popup.count
        size: Theme.textTiny
        color: Theme.muted
    }
    buttons: PrimaryButton {
        objectName: "bt_Submit"
        enabled: view.popup.canSubmit
        text: Strings.get("complete")
        onClicked: view.popup.OnClickSubmit(input.text)
    }
}
