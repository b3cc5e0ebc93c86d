import QtQuick
import Lumora.Ui

// Text in the game's markup. Never for what another user wrote.
Label {
    property string markup
    readonly property bool hasTags: markup.includes("<") || markup.includes("[-]")

    width: implicitWidth // Rich text that has no width of its own would wrap at every word.
    textFormat: hasTags ? Text.RichText : Text.PlainText
    text: hasTags ? StringSource.richText(markup, size) : markup
    linkColor: Theme.primary
    Accessible.name: markup.replace(/<[^>]*>|\[([0-9a-f]{6}|-)\]/gi, "")
}
