import QtQuick
import Lumora.Ui

Rectangle {
    id: view
    required property Fade fade

    objectName: "sp_Background"
    anchors.fill: parent
    z: 100000
    visible: opacity > 0
    opacity: 0
    color: Theme.backdrop

    TouchShield { visible: change.to > 0 }

    SequentialAnimation {
        id: animation
        PauseAnimation { id: pause }
        NumberAnimation { id: change; target: view; property: "opacity"; easing.type: Easing.OutQuad }
    }

    Connections {
        target: view.fade
        function onFadeRequested(from: real, to: real, delayMilliseconds: int, milliseconds: int) {
            animation.stop()
            view.opacity = from
            pause.duration = delayMilliseconds
            change.to = to
            change.duration = milliseconds
            animation.start()
        }
    }
}
