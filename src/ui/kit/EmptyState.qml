import QtQuick
import Lumora.Ui

// What stands where there is nothing to show.
Column {
    property alias emoji: picture.text
    property alias text: label.text

    width: Theme.contentWidth - 2 * Theme.margin
    spacing: Theme.gap

    Emoji {
        id: picture
        width: parent.width
        text: "🍃"
        size: 160
    }
    Label {
        id: label
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: Strings.get("common_empty")
        color: Theme.muted
    }
}
