import QtQuick
import Lumora.Ui

// A row of chips, such as a filter's, that scrolls sideways where they do not fit and fades out where more lie past
// its end, instead of ending in a cut chip. A delegate calls reveal(index) when tapped, so that its chip comes
// wholly into view.
ListView {
    id: strip

    function reveal(index: int) {
        positionViewAtIndex(index, ListView.Contain)
    }

    implicitHeight: Theme.touch
    orientation: ListView.Horizontal
    leftMargin: Theme.margin
    rightMargin: Theme.margin
    spacing: Theme.gapSmall
    clip: true

    Rectangle {
        objectName: "sp_More"
        parent: strip
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: 2 * Theme.margin
        visible: !strip.atXEnd
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(Theme.paper.r, Theme.paper.g, Theme.paper.b, 0) }
            GradientStop { position: 1; color: Theme.paper }
        }
    }
}
