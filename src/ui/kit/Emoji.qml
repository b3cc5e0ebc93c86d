import QtQuick
import Lumora.Ui

// An emoji used as a picture.
Text {
    property int size: 100

    font { family: Theme.emojiFamily; pixelSize: size }
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
