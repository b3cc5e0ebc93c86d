import QtQuick
import Lumora.Ui

// Copies a text when its parent is held down. A shorter press is an ordinary `tapped`.
MouseArea {
    id: area
    property string text
    // Seconds.
    property real delay: 3
    property bool includeRichText: false
    property bool copied

    signal tapped

    anchors.fill: parent
    onPressed: copied = false
    onClicked: if (!copied) tapped()

    Timer {
        running: area.pressed
        interval: area.delay * 1000
        onTriggered: {
            area.copied = true
            DeviceInput.copy(area.includeRichText ? area.text : area.text.replace(/<.*?>/g, ""))
        }
    }
}
