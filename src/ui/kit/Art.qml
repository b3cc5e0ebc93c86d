import QtQuick
import Lumora.Ui

// A picture of our own art, laid out in canvas units: give it the width and height that it takes on the canvas.
// It is decoded at the size that it is drawn on the screen, so that a small window holds no canvas-sized copies.
Image {
    sourceSize {
        width: Math.max(1, Math.ceil(width * Theme.pixelScale))
        height: Math.max(1, Math.ceil(height * Theme.pixelScale))
    }
}
