import QtQuick
import Lumora.Content

// One moving piece of the rig: layers of sprites, cut to an area of the figure's canvas. Its pictures are painted off
// the main thread, so that a screen with figures is built without painting them; as a figure blinks or changes its
// look, the picture that it shows stays until the next one has been painted, and until those of the other pieces of its
// group have been. A piece left empty so draws nothing, once its group has its new look.
PictureItem {
    required property rect area
    required property string layers
    // Pixels for each unit of the canvas.
    required property real density

    x: area.x
    y: area.y
    width: area.width
    height: area.height
    textureSize {
        width: Math.max(1, Math.ceil(area.width * density))
        height: Math.max(1, Math.ceil(area.height * density))
    }
    resource: layers && density > 0 ? `avatar:${area.x},${area.y},${area.width},${area.height};${layers}` : ""
    keepsPicture: true
}
