import QtQuick
import Lumora.Ui

// Text input of several lines, which grows with its text. An edit that would pass `maximumLength` characters or
// `maximumLineCount` lines is undone.
TextEdit {
    id: field
    property int maximumLength: 400
    property int maximumLineCount: 12
    property string kept: ""
    // What the field shows, as `Composing` tells it.
    readonly property string shownText: Composing.shownText(field)

    // Shown while the field is empty, and read out as its name.
    property string placeholderText

    // Its size in a layout: as wide whatever its text, and as tall as its lines.
    readonly property ImplicitSize implicitSize: ImplicitSize {
        id: size
        width: Theme.contentWidth
        height: Math.max(Theme.touch + Theme.keyDepth, size.contentHeight + field.topPadding + field.bottomPadding)
    }
    leftPadding: Theme.radius
    rightPadding: Theme.radius
    topPadding: Theme.gapSmall
    bottomPadding: Theme.gapSmall
    verticalAlignment: TextEdit.AlignVCenter
    wrapMode: TextEdit.Wrap
    font { family: Theme.fontFamily; pixelSize: Theme.textBody }
    color: enabled ? Theme.ink : Theme.muted
    activeFocusOnTab: true
    selectByMouse: true
    selectionColor: Theme.primary
    selectedTextColor: Theme.inverse
    Accessible.name: placeholderText

    // A field that goes from the screen, as a box that closes once it has sent, takes the keyboard with it: keys
    // would otherwise go on typing, and Enter sending, into what no longer shows.
    onVisibleChanged: if (!visible && activeFocus) focus = false

    onTextChanged: {
        if (text.length <= maximumLength && text.split("\n").length <= maximumLineCount) {
            kept = text
            return
        }
        const cursor = Math.max(0, cursorPosition - (text.length - kept.length))
        text = kept
        cursorPosition = Math.min(cursor, text.length)
    }

    // Under the text, as the text's own drawing comes after its children's of a lower z.
    Panel {
        z: -1
        anchors.fill: parent
        color: field.enabled ? Theme.surface : Theme.blank
        border.color: field.activeFocus ? Theme.primary : Theme.edge
        border.width: field.activeFocus ? Theme.strokeStrong : Theme.stroke

        FitLabel {
            anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
            visible: field.length === 0 && field.preeditText === ""
            text: field.placeholderText
            color: Theme.muted
            Accessible.ignored: true
        }
    }
}
