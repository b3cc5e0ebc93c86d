import QtQuick
import Lumora.Ui

// A dark speech bubble whose tail points down from `tailX`, or up.
Rectangle {
    id: bubble
    property alias text: label.markup
    property real tailX: width / 2
    property bool tailUp: false
    property real maximumWidth: 760
    property real verticalPadding: Theme.gapSmall

    implicitWidth: label.width + 2 * Theme.gap
    implicitHeight: label.height + 2 * verticalPadding
    radius: Theme.radiusSmall
    color: Theme.ink

    Rectangle {
        x: bubble.tailX - width / 2
        anchors.verticalCenter: bubble.tailUp ? parent.top : parent.bottom
        width: 28
        height: width
        rotation: 45
        color: bubble.color
    }
    RichLabel {
        id: label
        objectName: "t_Hint"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, bubble.maximumWidth - 2 * Theme.gap)
        size: Theme.textSmall
        color: Theme.inverse
    }
}
