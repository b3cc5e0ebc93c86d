import QtQuick

// Reports once, a second after its parent was first pressed.
MouseArea {
    id: area
    property bool fired: false

    signal longPressed

    anchors.fill: parent
    onPressed: if (!fired) hold.start()

    Timer {
        id: hold
        interval: 1000
        onTriggered: {
            area.fired = true
            area.longPressed()
        }
    }
}
