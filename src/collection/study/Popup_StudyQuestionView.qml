import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Collection

DialogFrame {
    id: view
    required property Popup_StudyQuestion popup

    title: Strings.get("ui_text_studyquestion_title")

    Label { objectName: "t_Beta"; text: Strings.get("beta"); size: Theme.textSmall; strong: true; color: Theme.primary }
    Label { objectName: "t_Desc"; Layout.fillWidth: true; text: Strings.get("ui_text_studyquestion_desc") }
    Label { text: Strings.get("ui_text_studyquestion_correct"); size: Theme.textSmall; strong: true; color: Theme.muted }
    Label { objectName: "t_CorrectAnswer"; Layout.fillWidth: true; text: view.popup.correctAnswer; color: Theme.correct }
    Label { text: Strings.get("ui_text_studyquestion_incorrect"); size: Theme.textSmall; strong: true; color: Theme.muted }
    Label { objectName: "t_IncorrectAnswer"; Layout.fillWidth: true; text: view.popup.incorrectAnswer }
    InputArea {
        id: input
        objectName: "i_Input"
        Layout.fillWidth: true
        maximumLength: 400
        maximumLineCount: 12
        placeholderText: Strings.get("ui_text_studyquestion_placeholder")
    }
    Label { objectName: "t_Notice"; Layout.fillWidth: true; text: Strings.get("ui_text_studyquestion_notice"); size: Theme.textSmall; color: Theme.muted }

    buttons: [
        SecondaryButton { objectName: "bt_Cancel"; text: Strings.get("3024"); onClicked: view.popup.OnClickClose() },
        PrimaryButton { objectName: "bt_Submit"; enabled: input.shownText.trim() !== ""; text: Strings.get("235"); onClicked: view.popup.OnClickSubmit(input.text) }
    ]
}
