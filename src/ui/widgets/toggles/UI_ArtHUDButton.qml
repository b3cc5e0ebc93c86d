import QtQuick
import Lumora.Ui

// A tab's icon. Switched on, it gives a jolt and draws its siblings' shared `bar` over to itself.
IconButton {
    id: button
    property bool on
    property Item bar

    color: on ? Theme.primary : Theme.muted
    scale: 1 + punch.offset
    Accessible.checked: on
    onOnChanged: if (on) effect.restart()

    SequentialAnimation {
        id: effect
        PauseAnimation { duration: 50 }
        ParallelAnimation {
            Punch { id: punch; strength: 0.5; vibrato: 3; duration: 250 }
            NumberAnimation {
                target: button.bar
                property: "x"
                to: button.bar ? button.x + (button.width - button.bar.width) / 2 : 0
                duration: 1000
                easing.type: Easing.InOutBack
            }
        }
    }
}
