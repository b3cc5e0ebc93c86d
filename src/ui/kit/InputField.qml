import QtQuick
import Lumora.Ui

// One line of text input.
TextInput {
    id: field
    property bool invalid: false
    // What the field shows, as `Composing` tells it.
    readonly property alias shownText: shown.text

    // The learner has changed what the field shows, by a key or through the held syllable. A change made by code,
    // and a keyboard's letting go of what it held, which leaves the field as it looked, say nothing.
    signal shownTextEdited()

    // Shown while the field is empty, and read out as its name.
    property string placeholderText

    // Its size in a layout, whatever its text.
    readonly property ImplicitSize implicitSize: ImplicitSize {
        width: Theme.contentWidth
        height: Theme.touch + Theme.keyDepth
    }
    leftPadding: Theme.radius
    rightPadding: Theme.radius
    verticalAlignment: TextInput.AlignVCenter
    font { family: Theme.fontFamily; pixelSize: Theme.textBody }
    color: enabled ? Theme.ink : Theme.muted
    activeFocusOnTab: true
    selectByMouse: true
    selectionColor: Theme.primary
    selectedTextColor: Theme.inverse
    Accessible.name: placeholderText

    // The length limit cuts what is typed or pasted at its last unit, which may be half of an emoji, or a joined
    // emoji just after a joiner, which then joins nothing: that half or that joiner goes, so that no broken character
    // is shown or sent. A joiner stays where the server takes it, between two parts of one emoji. A cut inside the
    // emoji after a joiner breaks both, so the check runs again until nothing is broken: the field is then under its
    // limit, and the changes made here come back below it.
    onTextChanged: {
        shown.follow(false)
        if (length < maximumLength)
            return
        for (let broken = TextRules.firstBrokenUnit(text); broken >= 0; broken = TextRules.firstBrokenUnit(text)) {
            const before = length
            remove(broken, broken + 1)
            if (length === before)
                break
        }
    }

    // A field that goes from the screen, as a box that closes once it has sent, takes the keyboard with it: keys
    // would otherwise go on typing, and Enter sending, into what no longer shows.
    onVisibleChanged: if (!visible && activeFocus) focus = false
    Component.onCompleted: shown.follow(false)
    onTextEdited: shown.follow(true)
    onPreeditTextChanged: shown.follow(true)

    QtObject {
        id: shown
        property string text

        // The signals of an edit come before `textChanged`, so this reads the field itself, not a binding.
        function follow(edited) {
            const now = Composing.shownText(field)
            if (now === text)
                return
            text = now
            if (edited)
                field.shownTextEdited()
        }
    }

    // Under the text, as the text's own drawing comes after its children's of a lower z.
    Panel {
        z: -1
        anchors.fill: parent
        color: field.enabled ? Theme.surface : Theme.blank
        border.color: field.invalid ? Theme.wrong : field.activeFocus ? Theme.primary : Theme.edge
        border.width: field.invalid || field.activeFocus ? Theme.strokeStrong : Theme.stroke

        FitLabel {
            anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
            visible: field.length === 0 && field.preeditText === ""
            text: field.placeholderText
            color: Theme.muted
            Accessible.ignored: true
        }
    }
}
