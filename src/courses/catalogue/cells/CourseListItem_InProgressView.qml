import QtQuick
import Lumora.Ui
import Lumora.Courses

// A started course's row. On a profile it unfolds, and then scrolls fully into its ListView.
Column {
    id: view
    required property CourseListItem item
    required property int index

    onHeightChanged: if (item.detailOpen) ListView.view?.positionViewAtIndex(index, ListView.Contain)

    CourseRowView { width: parent.width; item: view.item }
    Label {
        objectName: "t_Description"
        width: parent.width
        padding: Theme.radiusSmall
        visible: view.item.detailOpen
        text: view.item.summary
        size: Theme.textSmall
    }
    CourseResetButton { anchors.right: parent.right; item: view.item; visible: item.resettable && item.detailOpen }
}
