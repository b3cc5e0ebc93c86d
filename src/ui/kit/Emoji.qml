import QtQuick
import Lumora.Content
import Lumora.Ui

// An emoji used as a picture, painted once at the size that the screen draws it and then scaled to `size`. It is painted
// off the main thread, on the pool that reads the game's pictures, and so may show a frame after the screen that holds
// it, in the room that it has kept.
Item {
    id: emoji
    property int size: 100
    property string text
    // Colours the picture as a picture drawn in that colour; white leaves it.
    property color tint: "white"

    implicitWidth: EmojiPictures.extent.width * size / EmojiPictures.pixelSize
    implicitHeight: EmojiPictures.extent.height * size / EmojiPictures.pixelSize
    Accessible.ignored: true

    PictureItem {
        anchors.centerIn: parent
        width: emoji.implicitWidth
        height: emoji.implicitHeight
        // Painted at the size that it is drawn on the screen, or at its own where that is smaller.
        textureSize {
            width: Math.max(1, Math.ceil(width * Theme.pixelScale))
            height: Math.max(1, Math.ceil(height * Theme.pixelScale))
        }
        resource: EmojiPictures.resource(emoji.text, emoji.tint)
    }
}
