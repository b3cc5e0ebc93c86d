pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Lab

DialogFrame {
    id: view
    required property Popup_Survey_QELPT popup

    base: popup
    title: Strings.get("beta_survey_title")
    titleName: "t_Title"

    ColumnLayout {
        objectName: "go_Page2"
        Layout.fillWidth: true
        spacing: Theme.gapSmall

        Label {
            objectName: "t_P2_Description"
            Layout.fillWidth: true
            text: Strings.get("beta_survet_question_04")
            size: Theme.textSmall
            color: Theme.muted
        }
        Repeater {
            model: 3

            ColumnLayout {
                id: question
                required property int index
                readonly property int number: index + 1
                Layout.fillWidth: true
                spacing: 0

                Label {
                    objectName: "t_P2_Q" + question.number
                    Layout.fillWidth: true
                    text: Strings.get("beta_survet_question_0" + question.number)
                    strong: true
                }
                RowLayout {
                    Layout.fillWidth: true
                    ValueSlider {
                        id: slider
                        objectName: "sl_P2_Stars" + question.number
                        Layout.fillWidth: true
                        from: 1
                        to: 5
                        stepSize: 1
                        value: view.popup["stars" + question.number]
                        onMoved: {
                            view.popup["stars" + question.number] = value
                            view.popup.OnTouched()
                        }
                    }
                    Label {
                        Layout.preferredWidth: 60
                        horizontalAlignment: Text.AlignRight
                        text: String(Math.round(slider.value))
                        strong: true
                    }
                }
            }
        }
        InputField {
            id: field
            objectName: "i_P2_Feedback"
            Layout.fillWidth: true
            maximumLength: 200
            placeholderText: Strings.get("beta_survey_input")
            onTextChanged: view.popup.feedback = text
            onEditingFinished: view.popup.OnTouched()
        }
        Label {
            objectName: "t_P2_FeedbackCount"
            Layout.alignment: Qt.AlignRight
            text: field.shownText.length + "/200"
            size: Theme.textTiny
            color: Theme.muted
        }
    }

    buttons: PrimaryButton {
        objectName: "bt_P2_Submit"
        enabled: view.popup.canSubmit
        text: Strings.get("beta_survey_btn")
        onClicked: view.popup.OnSubmit()
    }
}
