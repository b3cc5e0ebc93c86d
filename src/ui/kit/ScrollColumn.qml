import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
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
    T.ScrollIndicator.vertical: ScrollMark {}

    flickableData: ColumnLayout {
        id: column
        x: flickable.horizontalPadding
        y: flickable.verticalPadding
        width: flickable.width - 2 * x
        spacing: Theme.gap
    }
}
