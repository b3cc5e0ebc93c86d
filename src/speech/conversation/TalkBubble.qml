import QtQuick
import Lumora.Ui

// What somebody says, with a tail towards them. It shows while it has a text.
Rectangle {
    id: bubble

    property alias text: label.text
    property alias textName: label.objectName
    property real maximumWidth: 780
    property bool tailOnRight

    width: Math.max(360, Math.min(label.implicitWidth + 2 * Theme.radius, maximumWidth))
    height: label.height + 2 * Theme.gap
    radius: Theme.radius
    color: Theme.surface
    visible: text !== ""
    transformOrigin: Item.Bottom
    onTextChanged: pop.restart()

    Rectangle {
        x: (bubble.tailOnRight ? bubble.width - 180 : 180) - width / 2
        y: bubble.height - height / 2 - 4
        width: 40
        height: 40
        rotation: 45
        color: bubble.color
    }
    Label {
        id: label
        anchors.centerIn: parent
        width: bubble.width - 2 * Theme.radius
        horizontalAlignment: Text.AlignHCenter
        strong: true
        color: Theme.textOn(bubble.color)
    }
    NumberAnimation on scale { id: pop; from: 0.7; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }
}
