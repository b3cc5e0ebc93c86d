import QtQuick

// A cell of a sideways list that shrinks with its distance from the list's middle.
Item {
    required property Flickable view
    property real minScale: 0.5
    property real itemSize: 200
    readonly property real distance: Math.abs(x + width / 2 - view.contentX - view.width / 2)

    scale: Math.max(minScale + (itemSize - distance) / (2 * itemSize), minScale)
}
