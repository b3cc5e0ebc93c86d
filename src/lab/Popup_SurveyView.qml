pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Lab

DialogFrame {
    id: view
    required property Popup_Survey popup

    base: popup
    title: Strings.get("feedback_title")
    titleName: "tmp_Title_Page_2"

    ColumnLayout {
        objectName: "go_Page_2"
        Layout.fillWidth: true
        spacing: Theme.gapSmall

        RowLayout {
            Layout.fillWidth: true
            ValueSlider {
                id: stars
                objectName: "sl_Stars_Page_2"
                Layout.fillWidth: true
                from: 0
                to: 10
                stepSize: 1
                snapMode: SlideControl.SnapAlways
                value: view.popup.starValue
                onMoved: view.popup.OnPointerUpSlider(value)
            }
            Label {
                objectName: "t_Stars"
                Layout.preferredWidth: 90
                horizontalAlignment: Text.AlignRight
                text: String(Math.trunc(stars.value))
                strong: true
            }
        }
        InputField {
            id: field
            objectName: "tmp_Input_Feedback"
            Layout.fillWidth: true
            maximumLength: 100
            placeholderText: Strings.get("feedback_input_desc")
            onTextChanged: view.popup.feedback = text
        }
        Label {
            objectName: "tmp_Input_Count"
            Layout.alignment: Qt.AlignRight
            text: Strings.format("{0}/{1}", field.shownText.length, 100)
            size: Theme.textTiny
            color: Theme.muted
        }
        Repeater {
            model: [true, false]

            ColumnLayout {
                id: tagSet
                required property bool modelData
                Layout.fillWidth: true
                spacing: Theme.gapSmall

                Label {
                    objectName: tagSet.modelData ? "tmp_SubTitle_Like" : "tmp_SubTitle_Dislike"
                    Layout.fillWidth: true
                    text: Strings.get(tagSet.modelData ? "like_tag_title" : "dislike_tag_title")
                    strong: true
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: Theme.gapSmall

                    Repeater {
                        model: view.popup.tagKeys

                        Chip {
                            id: tag
                            required property string modelData
                            required property int index
                            readonly property var states: tagSet.modelData ? view.popup.likeTags : view.popup.dislikeTags
                            objectName: (tagSet.modelData ? "likeTag" : "dislikeTag") + (index + 1)
                            visible: modelData !== ""
                            text: modelData === "" ? "" : Strings.get(modelData)
                            selected: states[index] === true
                            onClicked: view.popup.setTag(tagSet.modelData, index, !selected)
                        }
                    }
                }
            }
        }
    }

    buttons: PrimaryButton {
        objectName: "bt_Submit"
        text: Strings.get("feedback_btn")
        onClicked: view.popup.OnClickSubmit()
    }
}
