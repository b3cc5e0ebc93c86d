import QtQuick
import Lumora.Ui

// An emoji used as a picture, painted once and then scaled to `size`. It is painted off the main thread, and so may
// show a frame after the screen that holds it.
Item {
    id: emoji
    property int size: 100
    property string text

    implicitWidth: picture.implicitWidth * size / EmojiPictures.pixelSize
    implicitHeight: picture.implicitHeight * size / EmojiPictures.pixelSize
    Accessible.ignored: true

    Image {
        id: picture
        anchors.centerIn: parent
        width: emoji.implicitWidth
        height: emoji.implicitHeight
        source: EmojiPictures.address(emoji.text)
        smooth: true
        asynchronous: true
    }
}
