import QtQuick
import Lumora.Ui

// What stands where there is nothing to show.
Column {
    id: blank
    property string emoji: "🍃"
    property string text: Strings.get("common_empty")

    width: Theme.contentWidth - 2 * Theme.margin
    spacing: Theme.gap

    Emoji {
        width: parent.width
        text: blank.visible ? blank.emoji : "" // Hidden, as it mostly is, it lays out nothing.
        size: 160
    }
    Label {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: blank.visible ? blank.text : ""
        color: Theme.muted
    }
}
