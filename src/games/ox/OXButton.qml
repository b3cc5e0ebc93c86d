import QtQuick
import Lumora.Ui

// The round O or X button, with what it means below it.
TapArea {
    id: button
    property string mark
    property string label
    property color face

    implicitWidth: 300
    implicitHeight: 340
    text: label

    background: Column {
        spacing: Theme.gapSmall

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            height: 260
            radius: width / 2
            color: button.face
            border { color: Qt.darker(button.face, 1.25); width: Theme.keyDepth }
            scale: button.down ? 0.94 : 1

            Label {
                anchors.centerIn: parent
                text: button.mark
                size: 150
                strong: true
                color: Theme.inverse
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: button.label
            strong: true
        }
    }
}
