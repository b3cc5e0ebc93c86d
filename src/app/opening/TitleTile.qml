import QtQuick
import Lumora.Ui

// A blank under the title that springs open around its word, while a tick or a cross rolls to its corner.
Rectangle {
    id: tile
    property string word
    property real openWidth
    property bool wrong: false
    readonly property bool open: word !== ""

    component Spring: NumberAnimation { duration: 500; easing.type: Easing.OutElastic }

    width: open ? openWidth : 96
    height: 96
    radius: Theme.radiusSmall
    color: Theme.surface
    opacity: open ? 1 : 0.75

    Behavior on width { Spring {} }

    Label { anchors.centerIn: parent; text: tile.word; strong: true; font.strikeout: tile.wrong }
    Rectangle {
        x: tile.open ? tile.openWidth - 34 : 24
        y: tile.open ? -20 : 24
        width: 48
        height: 48
        radius: 24
        color: !tile.open ? Theme.gold : tile.wrong ? Theme.wrong : Theme.correct

        Behavior on x { Spring {} }
        Behavior on y { Spring {} }
        Behavior on color { ColorAnimation { duration: 125 } }

        Icon { anchors.centerIn: parent; visible: tile.open; text: tile.wrong ? "close" : "check"; size: 36; color: Theme.inverse }
    }
}
