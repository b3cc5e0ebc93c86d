pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Account

DialogFrame {
    id: view
    required property Popup_UserFeedback popup

    base: popup
    title: Strings.get(popup.titleKey)
    titleName: "t_Title"

    Label {
        objectName: "t_Desc"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: Strings.get(view.popup.descriptionKey)
        size: Theme.textSmall
        color: Theme.muted
    }
    Repeater {
        model: view.popup.questions

        ColumnLayout {
            id: question
            required property RatingItem modelData
            spacing: Theme.gapSmall

            Label { Layout.fillWidth: true; text: Strings.get(question.modelData.titleKey); strong: true }
            Rating_Stars { Layout.alignment: Qt.AlignHCenter; visible: item.asksForStars; item: question.modelData }
            Rating_Input { visible: !item.asksForStars; item: question.modelData }
        }
    }

    buttons: PrimaryButton {
        objectName: "bt_Submit"
        enabled: view.popup.touched
        text: Strings.get("ui_text_course_feedback_btn")
        onClicked: view.popup.OnSubmit()
    }
}
