import QtQuick
import Lumora.Ui

// A sample: three bubbles that swell one after another, the last around a thought, and fade away.
Item {
    id: root

    property alias thought: picture.text

    function showThought() {
        first.show()
        second.show()
        third.show()
    }

    component Bubble: Rectangle {
        id: bubble

        property int delay: 0
        property int fadeTime: 1000
        required property real fullScale

        function show() {
            life.restart()
        }

        width: 120
        height: 120
        radius: 60
        scale: 0
        border { color: Theme.line; width: Theme.stroke }

        SequentialAnimation {
            id: life

            PropertyAction { target: bubble; property: "scale"; value: 0 }
            PropertyAction { target: bubble; property: "opacity"; value: 1 }
            PauseAnimation { duration: bubble.delay }
            NumberAnimation {
                target: bubble
                property: "scale"
                to: bubble.fullScale
                duration: 1000
                easing.type: Easing.OutElastic
            }
            PauseAnimation { duration: 1500 - bubble.delay }
            NumberAnimation { target: bubble; property: "opacity"; to: 0; duration: bubble.fadeTime }
        }
    }

    width: 320
    height: 340

    Bubble { id: first; y: 240; fullScale: 0.35; fadeTime: 500 }
    Bubble { id: second; x: 50; y: 180; fullScale: 0.5; delay: 250 }
    Bubble {
        id: third
        x: 160
        y: 50
        height: 136
        fullScale: 1.5
        delay: 500

        Emoji { id: picture; anchors.centerIn: parent; text: "💡"; size: 60 }
    }
}
