import QtQuick
import Lumora.Ui

// A glyph of the icon font, by its name: Icon { text: "volume_up" }.
Text {
    property int size: Theme.iconSize

    font { family: Theme.iconFamily; pixelSize: size }
    color: Theme.muted
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
