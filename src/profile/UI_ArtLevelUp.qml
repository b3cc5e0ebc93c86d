import QtQuick
import Lumora.Ui

// A trophy that falls into its place each time it becomes visible, and reports when it has landed.
Item {
    id: art
    property real drop: 650

    signal landed

    implicitWidth: trophy.width
    implicitHeight: trophy.height
    onVisibleChanged: if (visible) fall.restart()

    Emoji {
        id: trophy
        objectName: "tr_Trophy"
        text: "🏆"
        size: 190
        opacity: 0
    }
    SequentialAnimation {
        id: fall
        running: true
        onFinished: art.landed()

        PropertyAction { target: trophy; property: "opacity"; value: 0 }
        PauseAnimation { duration: 2000 }
        ParallelAnimation {
            NumberAnimation { target: trophy; property: "y"; from: -art.drop; to: 0; duration: 1000; easing.type: Easing.OutBounce }
            NumberAnimation { target: trophy; property: "opacity"; to: 1; duration: 1000; easing.type: Easing.OutExpo }
        }
    }
}
