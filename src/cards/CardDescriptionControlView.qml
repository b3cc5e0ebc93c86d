pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Cards

// With `hasButton` the interpretation shows only while the button is held.
Column {
    id: view
    required property CardDescriptionControl control
    property bool hasButton: false
    property int horizontalAlignment: Text.AlignHCenter
    property alias size: sentence.size
    // While the button is held down.
    readonly property bool held: button.item ? (button.item as Chip).down : false

    spacing: Theme.gapSmall

    Label {
        id: sentence
        objectName: "tmp_Sentence"
        width: parent.width
        visible: view.control.sentenceShown
        horizontalAlignment: view.horizontalAlignment
        text: view.control.sentence
        size: Theme.textTitle
        strong: true
    }
    Label {
        objectName: "tmp_Interpretation"
        width: parent.width
        visible: view.control.interpretationShown
        // Only the button fades it: a view that gains its button later hides the meaning at once.
        property real revealed: view.held ? 1 : 0
        opacity: view.hasButton ? revealed : 1
        horizontalAlignment: view.horizontalAlignment
        text: view.control.interpretation
        size: Math.max(Theme.textSmall, 0.8 * view.size)
        color: Theme.muted

        Behavior on revealed { NumberAnimation { duration: 1000 } }
    }
    Optional {
        id: button
        shown: view.hasButton

        Chip {
            objectName: "bt_Interpretation1"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Strings.get("button_interpretation")
        }
    }
}
