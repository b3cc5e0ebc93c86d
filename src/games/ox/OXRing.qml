import QtQuick
import Lumora.Ui

// A ring that spreads from the button that was tapped.
Rectangle {
    id: ring
    property Item target

    x: target ? target.mapToItem(parent, 0, 0).x + (target.width - width) / 2 : 0
    y: target ? target.mapToItem(parent, 0, 0).y + 130 - height / 2 : 0
    width: 260
    height: 260
    radius: width / 2
    color: "transparent"
    border { width: Theme.strokeStrong * 2; color: Theme.gold }
    visible: false

    function play() { spread.restart() }

    SequentialAnimation {
        id: spread
        PropertyAction { target: ring; property: "visible"; value: true }
        PropertyAction { target: ring; properties: "scale,opacity"; value: 1 }
        ParallelAnimation {
            NumberAnimation { target: ring; property: "scale"; to: 2; duration: 1000; easing.type: Easing.OutExpo }
            NumberAnimation { target: ring; property: "opacity"; to: 0; duration: 1000; easing.type: Easing.OutExpo }
        }
        PropertyAction { target: ring; property: "visible"; value: false }
        PropertyAction { target: ring; properties: "scale,opacity"; value: 1 }
    }
}
