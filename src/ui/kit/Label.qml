import QtQuick
import Lumora.Ui

// Plain text. It wraps once it is given a width.
Text {
    property int size: Theme.textBody
    property bool strong: false

    font { family: Theme.fontFamily; pixelSize: size; bold: strong }
    color: Theme.ink
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
