pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Games

// The answer input of the game's kind: the keyboard for the missing word, or the chunks to tap in order.
Item {
    id: view
    required property QuizQuizPlayUI control
    readonly property QuizQuizInputTypingVoca typing: control.typingInput
    readonly property QuizQuizInputUnscramble unscramble: control.unscrambleInput

    visible: control.inputsShown

    KeyboardController {
        objectName: "QuizQuizInputTypingVoca"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        visible: view.control.inputType === 0
        enabled: view.typing.interactable
        opacity: enabled ? 1 : 0.5
        onKeyClicked: text => view.typing.OnClickKey(text)
        onDeleteClicked: view.typing.OnClickDelete()
    }

    ColumnLayout {
        objectName: "QuizQuizInputUnscramble"
        anchors.fill: parent
        visible: view.control.inputType === 1
        enabled: view.unscramble.interactable
        opacity: enabled ? 1 : 0.5
        spacing: Theme.gap

        Flow {
            objectName: "layout"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gapSmall

            Repeater {
                model: view.unscramble.chips

                Chip {
                    required property var modelData
                    required property int index
                    objectName: "BT_Unscramble" + index
                    text: modelData.text
                    enabled: !modelData.used
                    opacity: modelData.used ? 0.3 : 1
                    onClicked: view.unscramble.OnClickExample(index)
                }
            }
        }
        SecondaryButton {
            objectName: "bt_Delete"
            Layout.alignment: Qt.AlignRight
            text: Strings.get("button_delete")
            onClicked: view.unscramble.OnClickDelete()
        }
    }
}
