import QtQuick
import Lumora.Ui

// A scroll mark that gives way, while the view moves, to its children: a label that rides along the edge.
Item {
    id: bar
    required property Flickable view
    default property alias content: rider.data
    property real customShown

    anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
    width: mark.width

    Behavior on customShown { NumberAnimation { duration: 300 } }

    Connections {
        target: bar.view
        function onMovementStarted() { bar.customShown = 1 }
    }
    Timer { running: bar.customShown > 0 && !bar.view.moving; interval: 200; onTriggered: bar.customShown = 0 }

    ScrollMark {
        id: mark
        height: parent.height
        opacity: 1 - bar.customShown
        size: bar.view.visibleArea.heightRatio
        position: bar.view.visibleArea.yPosition
    }
    Item {
        id: rider
        anchors.right: parent.right
        y: (bar.height - height) * Math.max(0, Math.min(1, mark.position / Math.max(0.001, 1 - mark.size)))
        width: childrenRect.width
        height: childrenRect.height
        opacity: bar.customShown
        enabled: opacity > 0
    }
}
