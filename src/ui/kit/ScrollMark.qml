import QtQuick
import Lumora.Ui

// Shows that there is more to scroll to, and where the view stands. It stands at the right edge of its view, which is
// its parent: declared in a list or a column, it names that as its parent, as their children go to their content.
Item {
    id: mark
    readonly property Flickable view: parent as Flickable
    // The share of the content in sight, and where the sight begins, as the view tells them.
    readonly property real size: view?.visibleArea.heightRatio ?? 1
    readonly property real position: view?.visibleArea.yPosition ?? 0
    readonly property bool active: view?.moving ?? false
    readonly property real padding: 10
    readonly property real minimumSize: 0.08
    // A short sight still shows a mark of the smallest size, and the marks past either end shrink as a view overshoots.
    readonly property real shownPosition: mark.minimumSize > mark.size
                                          ? mark.position / (1 - mark.size) * (1 - mark.minimumSize) : mark.position
    readonly property real shownSize: Math.max(0, Math.min(Math.max(mark.size, mark.minimumSize)
                                                           + Math.min(0, mark.shownPosition), 1 - mark.shownPosition))
    readonly property real shownStart: Math.max(0, Math.min(mark.shownPosition, 1 - mark.shownSize))

    x: (parent?.width ?? 0) - width
    width: 28
    height: parent?.height ?? 0

    Rectangle {
        visible: mark.size < 1
        x: mark.padding
        y: mark.padding + mark.shownStart * (mark.height - 2 * mark.padding)
        width: mark.width - 2 * mark.padding
        height: mark.shownSize * (mark.height - 2 * mark.padding)
        radius: width / 2
        color: mark.active ? Theme.muted : Theme.edge
    }
}
