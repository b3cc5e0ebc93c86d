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

    signal backgroundTapped

    anchors.fill: parent
    z: base.sortingOrder
    visible: base.active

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
