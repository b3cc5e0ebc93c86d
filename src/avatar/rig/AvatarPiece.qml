import QtQuick

// One moving piece of the rig: layers of sprites, cut to an area of the figure's canvas.
Image {
    required property rect area
    required property string layers
    // Pixels for each unit of the canvas.
    required property real density

    x: area.x
    y: area.y
    width: area.width
    height: area.height
    visible: layers !== ""
    sourceSize { width: Math.ceil(area.width * density); height: Math.ceil(area.height * density) }
    source: layers && density > 0 ? `image://avatar/${area.x},${area.y},${area.width},${area.height};${layers}` : ""
}
