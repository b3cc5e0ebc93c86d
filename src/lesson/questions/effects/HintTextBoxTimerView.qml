import QtQuick
import Lumora.Ui
import Lumora.Lesson

// The invitation to use a hint. Place it so that `tailX` lies over the hint button.
HintBubble {
    id: box
    required property HintTextBoxTimer timer

    objectName: "HintTextBox"
    visible: timer.shown
    text: Strings.get("learninghint_textbox")
    tailX: Theme.touch / 2
    // Slim and low, so that the text of the choice above stays clear.
    verticalPadding: 4
    transform: Translate { y: 6 }
    transformOrigin: Item.BottomLeft

    NumberAnimation on scale { running: box.visible; from: 0; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
}
