import QtQuick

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
    Image {
        y: -22
        source: "art/Entrance.svg"
    }
    Image {
        objectName: "Light"
        y: -22
        visible: opacity > 0
        opacity: ground.night
        source: "art/EntranceLights.svg"
    }
}
