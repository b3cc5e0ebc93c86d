import QtQuick
import Lumora.Ui
import Lumora.Lesson

// The space under the question card, with whichever input is in use.
Item {
    id: view
    required property QuestionScreens screens

    implicitWidth: Theme.contentWidth
    implicitHeight: 520

    SlidingInput {
        objectName: "UIMultipleChoice"
        anchors.fill: parent
        input: view.screens.multipleChoice

        ExampleColumn {
            anchors.centerIn: parent
            width: parent.width
            input: view.screens.multipleChoice
        }
    }

    SlidingInput {
        objectName: "UIUnscramble"
        anchors.fill: parent
        input: view.screens.unscramble

        ExampleFlow {
            anchors.fill: parent
            input: view.screens.unscramble
        }
    }

    SlidingInput {
        objectName: "UISpelling"
        anchors { fill: parent; bottomMargin: switching.visible ? switching.height : 0 }
        input: view.screens.spelling

        ExampleFlow {
            anchors.fill: parent
            input: view.screens.spelling
            size: Theme.textLarge
            leastWidth: Theme.buttonHeight
        }
    }
    TextButton {
        id: switching
        objectName: "bt_Switching"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        visible: view.screens.spelling.active && view.screens.spelling.canSwitch
        text: Strings.get("ui_text_speaking_mode")
        onClicked: view.screens.spelling.OnClickSwitching()
    }

    ExampleColumn {
        id: vertical
        objectName: "UIVerticalUnscramble"
        anchors.centerIn: parent
        width: parent.width
        input: view.screens.verticalUnscramble
        visible: input.active
        enabled: input.enableClick

        NumberAnimation on scale { id: bouncing; running: false; from: 0.8; to: 1; duration: 300; easing.type: Easing.OutBounce }
    }
    Connections {
        target: view.screens.verticalUnscramble

        function onEntered() { bouncing.restart() }
    }
}
