import QtQuick
import Lumora.Ui

// A loudspeaker that sends out rings while a voice is heard.
Item {
    id: speaker
    property real phase

    objectName: "SpeakerAnimation"
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    NumberAnimation on phase { running: speaker.visible; from: 0; to: 1; duration: 1100; loops: Animation.Infinite }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.primary
        opacity: 0.45 * (1 - speaker.phase)
        scale: 1 + 0.45 * speaker.phase
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.primary

        Icon { anchors.centerIn: parent; text: "volume_up"; size: 76; color: Theme.inverse }
    }
}
