import QtQuick
import Lumora.Ui

// The base of all that can be tapped. It draws nothing; `text` names it for screen readers.
TapControl {
    // The effect that a tap plays; empty for none.
    property alias sound: tapSound.audioClip

    implicitWidth: Math.max(Theme.touch, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touch, implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (enabled) clicked()
    // A composing keyboard holds the syllable being typed outside the field's text, and a tap leaves the focus in the
    // field, so nothing would let it go: it is committed at the press, before anything that the tap does reads the
    // text. A button's own onPressed runs after this one, and its onClicked later still.
    onPressed: DeviceInput.commitTyping()

    ButtonSound { id: tapSound }

    // The ring of keyboard focus, made only while it shows: lists hold many buttons, and each costs its making.
    Loader {
        anchors { fill: parent; margins: -Theme.strokeStrong }
        z: 1
        active: (parent as TapControl).visualFocus

        sourceComponent: Rectangle {
            radius: Theme.radius
            color: "transparent"
            border { color: Theme.gold; width: Theme.strokeStrong }
        }
    }
}
