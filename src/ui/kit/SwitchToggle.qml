import QtQuick
import Lumora.Ui

// An on-off switch. Bind `on` and tell the controller in onClicked.
TapArea {
    id: toggle
    property bool on

    implicitWidth: 140
    opacity: enabled ? 1 : 0.4
    Accessible.role: Accessible.CheckBox
    Accessible.checked: on

    Rectangle {
        anchors.centerIn: parent
        width: 132
        height: 76
        radius: height / 2
        color: toggle.on ? Theme.correct : Theme.edge

        Rectangle {
            x: toggle.on ? parent.width - width - y : y
            y: 8
            width: height
            height: parent.height - 2 * y
            radius: height / 2
            color: Theme.surface

            Behavior on x { NumberAnimation { duration: Theme.quick } }
        }
    }
}
