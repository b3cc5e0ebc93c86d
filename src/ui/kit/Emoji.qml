import QtQuick
import Lumora.Ui

// An emoji used as a picture, painted once and then scaled to `size`.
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
    }
}
