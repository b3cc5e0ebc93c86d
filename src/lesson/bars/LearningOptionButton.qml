import QtQuick
import Lumora.Ui

// One help on the option bar: an icon above its name.
TapArea {
    id: button

    property alias glyph: symbol.text
    property alias color: symbol.color
    readonly property Icon symbol: symbol

    width: 230
    height: 150

    Icon {
        id: symbol
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        size: 80
        scale: button.down ? 0.85 : 1
    }

    FitLabel {
        anchors.bottom: parent.bottom
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: button.text
        size: Theme.textTiny
        color: Theme.muted
        Accessible.ignored: true
    }
}
