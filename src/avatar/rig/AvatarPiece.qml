import QtQuick
import Lumora.Ui

// One moving piece of the rig: layers of sprites, cut to an area of the figure's canvas. Its first picture is painted
// off the main thread, so that a screen with figures is built without painting them; a later one, such as a blink, is
// painted at once, since a picture that is loading shows nothing.
Image {
    id: piece
    required property rect area
    required property string layers
    // Pixels for each unit of the canvas.
    required property real density
    property bool hasShown: false

    x: area.x
    y: area.y
    width: area.width
    height: area.height
    visible: layers !== ""
    sourceSize { width: Math.ceil(area.width * density); height: Math.ceil(area.height * density) }
    source: layers && density > 0 ? `image://avatar/${area.x},${area.y},${area.width},${area.height};${layers}` : ""
    asynchronous: !hasShown
    onStatusChanged: if (status === Image.Ready) hasShown = true

    PictureWait { loading: piece.status === Image.Loading }
}
