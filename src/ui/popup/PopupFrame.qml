import QtQuick
import Lumora.Ui

// The root of every popup's view. Most use it through DialogFrame, SheetFrame or PageFrame.
Item {
    id: frame
    required property PopupBaseImpl base

    // A modal popup keeps touches from all that lies below it.
    property bool modal: true
    property alias backgroundColor: background.color
    property alias backgroundOpacity: background.opacity
    // Nothing shows through it, so what lies below may rest.
    property bool opaque: background.color.a === 1 && background.opacity === 1
    readonly property bool covers: opaque && visible && opacity === 1
    // Its own background fills the screen, home's tab bar included: the scene beneath it need not be drawn at all.
    readonly property bool hidesScene: covers && background.color.a === 1 && background.opacity === 1

    // Whether it takes the keys from a field that it covers as it shows: the keyboard goes down, and neither what is
    // typed nor Enter reaches what lies below. The busy sign, which only waits for an answer, leaves them.
    property bool takesKeys: modal
    readonly property bool showing: visible && !base.spare

    signal backgroundTapped

    function takeKeys() {
        const focused = Window.activeFocusItem
        if (showing && takesKeys && focused && !UGUIExtensions.IsInside(focused, frame))
            frame.forceActiveFocus()
    }

    anchors.fill: parent
    z: base.sortingOrder
    visible: base.active
    onShowingChanged: takeKeys()
    Component.onCompleted: takeKeys()

    Rectangle {
        id: background
        objectName: "Background"
        anchors.fill: parent
        color: "transparent"

        TouchShield {
            visible: frame.modal
            onClicked: frame.backgroundTapped()
        }
    }
}
