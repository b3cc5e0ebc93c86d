import QtQuick
import Lumora.Ui

// The raised key that buttons are drawn on. Its children lie on the face and sink with it.
Item {
    id: key
    default property alias content: top.data
    property color face: Theme.surface
    property color outline: plain ? Theme.edge : "transparent"
    property bool down: false
    property real radius: Theme.radius
    readonly property bool plain: face.hslLightness > 0.85

    Rectangle {
        anchors { fill: parent; topMargin: top.y }
        radius: key.radius
        color: key.plain ? key.outline : Qt.darker(key.face, 1.35)
    }
    Rectangle {
        id: top
        y: key.down ? Theme.keyDepth - Theme.stroke : 0
        width: parent.width
        height: parent.height - Theme.keyDepth
        radius: key.radius
        color: key.face
        border { color: key.outline; width: key.plain ? Theme.stroke : 0 }

        Behavior on y { NumberAnimation { duration: Theme.quick / 2 } }
    }
}
