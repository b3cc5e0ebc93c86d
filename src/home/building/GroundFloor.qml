import QtQuick
import Lumora.Ui

// The entrance and the pavement before it. Its lamps come on at night.
Item {
    id: ground

    required property color wall
    required property real night

    objectName: "BottomFeed"

    Rectangle {
        x: 30
        width: parent.width - 2 * x
        height: parent.height
        color: ground.wall
    }
    Rectangle {
        // Wide enough for a building that has been stepped back from.
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 1.2 * parent.width
        height: 38
        color: Qt.tint("#D9D3E8", Qt.alpha("#4B4780", ground.night))
    }
    Art {
        y: -22
        width: 1080
        height: 232
        source: "art/Entrance.svg"
    }
    Art {
        objectName: "Light"
        y: -22
        width: 1080
        height: 300
        visible: opacity > 0
        opacity: ground.night
        source: visible ? "art/EntranceLights.svg" : ""
    }
}
