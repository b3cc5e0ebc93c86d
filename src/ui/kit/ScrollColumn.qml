import QtQuick
import QtQuick.Layouts
import Lumora.Ui

// Stands its children in a ColumnLayout inside the page margins, and scrolls when they do not fit.
Flickable {
    id: flickable
    default property alias content: column.data
    property alias spacing: column.spacing
    property real horizontalPadding: Theme.margin
    property real verticalPadding: Theme.gap

    implicitHeight: contentHeight
    contentHeight: column.implicitHeight + 2 * verticalPadding
    interactive: contentHeight > height + 1
    clip: interactive
    flickDeceleration: 3000
    maximumFlickVelocity: 8000

    // Keeps the cursor of a field inside in sight, as a box of several lines grows past the bottom while it is typed in.
    // Every column in the window hears each keystroke: one whose field it is not stops at the first check.
    function showCursor() {
        const input = Window.activeFocusItem
        if (!interactive || !UGUIExtensions.IsInside(input, flickable))
            return
        const cursor = UGUIExtensions.CursorRectangle(input)
        if (cursor === undefined)
            return
        const top = input.mapToItem(contentItem, 0, cursor.y).y
        const bottom = top + cursor.height
        if (bottom > contentY + height)
            contentY = bottom - height
        else if (top < contentY)
            contentY = Math.max(0, top)
    }

    Connections {
        target: flickable.Window.activeFocusItem
        ignoreUnknownSignals: true
        function onCursorRectangleChanged() { flickable.showCursor() }
    }

    readonly property Item mark: ScrollMark { parent: flickable }

    flickableData: ColumnLayout {
        id: column
        x: flickable.horizontalPadding
        y: flickable.verticalPadding
        width: flickable.width - 2 * x
        spacing: Theme.gap
    }
}
