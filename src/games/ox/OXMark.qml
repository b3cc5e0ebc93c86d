pragma ComponentBehavior: Bound
import QtQuick

// The big O or X over the card after an answer: it springs in and fades.
Item {
    id: effect
    property string mark
    property color color

    width: 420
    height: 420
    visible: false

    function play() { pop.restart() }

    Rectangle {
        anchors.fill: parent
        visible: effect.mark === "O"
        radius: width / 2
        color: "transparent"
        border { width: 56; color: effect.color }
    }
    Repeater {
        model: effect.mark === "X" ? [45, -45] : []

        Rectangle {
            required property int modelData
            anchors.centerIn: parent
            width: effect.width
            height: 56
            radius: height / 2
            rotation: modelData
            color: effect.color
        }
    }

    SequentialAnimation {
        id: pop
        PropertyAction { target: effect; property: "visible"; value: true }
        PropertyAction { target: effect; property: "scale"; value: 2 }
        PropertyAction { target: effect; property: "opacity"; value: 0 }
        ParallelAnimation {
            NumberAnimation { target: effect; property: "scale"; to: 1; duration: 500; easing.type: Easing.OutElastic }
            NumberAnimation { target: effect; property: "opacity"; to: 0.9; duration: 250 }
        }
        NumberAnimation { target: effect; property: "opacity"; to: 0; duration: 1500 }
        PropertyAction { target: effect; property: "visible"; value: false }
    }
}
