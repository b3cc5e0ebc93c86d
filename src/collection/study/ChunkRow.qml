pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui

// The chunks of a card's sentence; a tap looks one up.
Flow {
    id: row
    property var chunks: []

    signal chosen(string text)

    spacing: Theme.gapSmall

    Repeater {
        model: row.chunks

        Chip {
            required property int index
            required property string modelData
            objectName: "bt_Chunk" + index
            text: modelData
            onClicked: row.chosen(modelData)
        }
    }
}
