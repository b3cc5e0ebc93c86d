pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui

// A scrolling list of people, `model` being a list of their cells. Rows made ahead for content to come, once it
// fills them, are placed anew from the first, above the list's margin, as a list given new content would be.
ScrollList {
    id: list
    delegate: UserListItemView { width: list.rowWidth }

    Connections {
        target: list.model
        function onRefilled() {
            list.positionViewAtBeginning()
            list.contentY = list.originY - list.topMargin
        }
    }
}
