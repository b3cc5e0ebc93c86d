import QtQuick
import QtQuick.Templates as T
import Lumora.Ui

// The base of all that can be tapped. It draws nothing; `text` names it for screen readers.
T.AbstractButton {
    // The effect that a tap plays; empty for none.
    property alias sound: tapSound.audioClip

    implicitWidth: Math.max(Theme.touch, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touch, implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: Qt.TabFocus
    hoverEnabled: false
    Accessible.role: Accessible.Button
    Accessible.name: text

    ButtonSound { id: tapSound }

    // The ring of keyboard focus, made only while it shows: lists hold many buttons, and each costs its making.
    Loader {
        anchors { fill: parent; margins: -Theme.strokeStrong }
        z: 1
        active: (parent as T.Control).visualFocus

        sourceComponent: Rectangle {
            radius: Theme.radius
            color: "transparent"
            border { color: Theme.gold; width: Theme.strokeStrong }
        }
    }
}
