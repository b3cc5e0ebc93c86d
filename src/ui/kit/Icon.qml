import QtQuick
import Lumora.Ui

// A glyph of the icon font, by its name: Icon { text: "volume_up" }. It is laid out at one font size and scaled to
// `size`, since each new font size costs a font set-up the first time that it is drawn.
Item {
    id: icon
    property int size: Theme.iconSize
    property alias text: glyph.text
    property alias color: glyph.color

    implicitWidth: glyph.implicitWidth * glyph.scale
    implicitHeight: glyph.implicitHeight * glyph.scale
    Accessible.ignored: true

    Text {
        id: glyph
        anchors.centerIn: parent
        scale: icon.size / Theme.glyphSize
        font { family: Theme.iconFamily; pixelSize: Theme.glyphSize }
        color: Theme.muted
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
