import QtQuick
import Lumora.Ui

// Draws the eye to the button inside it, by breathing or by a wobble now and then.
Item {
    id: mover
    enum Type { Rotation, Scale }
    property int type: MovableButton.Scale
    property bool running: true
    property real rotationValue: 20
    property real breath

    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height
    rotation: wobble.offset
    transform: Scale {
        origin { x: mover.width / 2; y: mover.height / 2 }
        xScale: 1 + 0.025 * mover.breath
        yScale: 1 - 0.01 * mover.breath
    }

    SequentialAnimation on breath {
        running: mover.running && mover.visible && mover.type === MovableButton.Scale
        loops: Animation.Infinite
        NumberAnimation { to: 1; duration: 750; easing.type: Easing.OutQuad }
        NumberAnimation { to: -1; duration: 750; easing.type: Easing.OutQuad }
    }
    SequentialAnimation {
        running: mover.running && mover.visible && mover.type === MovableButton.Rotation
        loops: Animation.Infinite
        onStopped: wobble.phase = 0
        PauseAnimation { duration: 2000 }
        Punch { id: wobble; strength: mover.rotationValue; duration: 500 }
    }
}
