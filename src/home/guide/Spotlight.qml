import QtQuick
import Lumora.Ui

// Dims all but a hole: over the item named `target` if that is showing, and otherwise at `place`.
Item {
    id: light

    property string target
    property real targetScale: 1
    // Added to the target's width and height.
    property real margin: 0
    property rect place
    // The hole goes to the target, but keeps the size of `place`.
    property bool keepsSize: false
    property real radius: Theme.radius
    property Item targetItem
    readonly property rect hole: holeOver(targetItem)

    function find(item: Item, name: string): Item {
        if (!item || !item.visible)
            return null
        if (item.objectName === name)
            return item
        for (let i = item.children.length - 1; i >= 0; --i) {
            const found = find(item.children[i], name)
            if (found)
                return found
        }
        return null
    }
    // "Outer/inner" names the item `inner` inside the item `outer`.
    function findTarget(): Item {
        let found = target === "" ? null : Window.contentItem
        for (const name of target.split("/")) {
            if (found)
                found = find(found, name)
        }
        return found
    }

    function holeOver(item: Item): rect {
        if (!item)
            return place
        const box = item.mapToItem(light, 0, 0, item.width, item.height)
        const width = keepsSize ? place.width : box.width * targetScale + margin
        const height = keepsSize ? place.height : box.height * targetScale + margin
        return Qt.rect(box.x + (box.width - width) / 2, box.y + (box.height - height) / 2, width, height)
    }

    clip: true
    onTargetChanged: targetItem = findTarget()
    Component.onCompleted: targetItem = findTarget()

    // The dim goes around the hole's box in four plain pieces, and within the box a ring as thick as the corners are
    // round fills what lies outside the rounded hole. A single ring as thick as the screen would do it alone, but
    // the software renderer paints a rounded corner into a picture as large as its radius, tens of megabytes here.
    Rectangle {
        width: parent.width
        height: Math.max(0, rim.y)
        color: Theme.scrim
    }
    Rectangle {
        y: rim.y + rim.height
        width: parent.width
        height: Math.max(0, parent.height - y)
        color: Theme.scrim
    }
    Rectangle {
        y: rim.y
        width: Math.max(0, rim.x)
        height: rim.height
        color: Theme.scrim
    }
    Rectangle {
        x: rim.x + rim.width
        y: rim.y
        width: Math.max(0, parent.width - x)
        height: rim.height
        color: Theme.scrim
    }
    Item {
        anchors.fill: rim
        clip: true

        Rectangle {
            readonly property real thickness: Math.max(light.radius, 1)

            anchors { fill: parent; margins: -thickness }
            radius: light.radius + thickness
            color: "transparent"
            border { color: Theme.scrim; width: thickness }
        }
    }
    Rectangle {
        id: rim

        objectName: "Hole"
        x: light.hole.x
        y: light.hole.y
        width: light.hole.width
        height: light.hole.height
        radius: light.radius
        color: "transparent"
        border { color: Theme.gold; width: 8 }
    }
}
