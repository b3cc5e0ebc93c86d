pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Courses

// One row of the Korean catalogue, in whichever arrangement its group asks for.
Column {
    id: view
    required property CourseListGroup item
    property int gridColumns: 2
    readonly property real gridSpacing: Theme.margin
    // Without a list that works them out, the cells share the row.
    property real gridCell: Math.min((width + gridSpacing) / gridColumns - gridSpacing, 450)
    property int gridPadding: Math.max(0, (width - gridColumns * (gridCell + gridSpacing) + gridSpacing) / 2)
    readonly property bool isShelf: item.kind === CourseListGroup.NewShelf || item.kind === CourseListGroup.InProgressShelf

    function itemsIf(kind: int): var {
        return item.kind === kind ? item.items : [];
    }

    objectName: "CourseGroup"

    RowLayout {
        width: parent.width
        height: view.item.kind === CourseListGroup.Header ? 80 : Theme.touch
        visible: view.item.title !== ""

        FitLabel {
            objectName: "t_GroupTitle"
            Layout.fillWidth: true
            text: view.item.title
            size: Theme.textButton
            strong: true
            Accessible.role: Accessible.Heading
        }
        TextButton {
            objectName: "bt_Detail"
            visible: view.item.kind === CourseListGroup.InProgressShelf
            text: Strings.get("330")
            size: Theme.textSmall
            onClicked: view.item.OnClickDetail()
        }
    }
    Repeater {
        model: view.itemsIf(CourseListGroup.Course)

        CourseRowView {
            required property CourseListItem modelData
            width: view.width
            item: modelData
        }
    }
    Repeater {
        model: view.itemsIf(CourseListGroup.Featured)

        CourseTileView {
            required property CourseListItem modelData
            width: view.width
            height: 600
            item: modelData
            wide: true
        }
    }
    Grid {
        id: grid
        readonly property real cell: view.gridCell

        leftPadding: view.gridPadding
        rightPadding: view.gridPadding
        columns: view.gridColumns
        spacing: view.gridSpacing
        rowSpacing: Theme.gap

        Repeater {
            model: view.itemsIf(CourseListGroup.Grid)

            CourseTileView {
                required property CourseListItem modelData
                width: grid.cell
                height: grid.cell
                item: modelData
            }
        }
    }
    ListView {
        id: shelf

        function restorePosition() {
            forceLayout();
            contentX = originX + view.item.scrollPosition;
        }

        objectName: "scroller"
        width: parent.width
        height: 400
        visible: view.isShelf
        orientation: ListView.Horizontal
        spacing: Theme.radiusSmall
        model: view.isShelf ? view.item.items : []
        onModelChanged: restorePosition()
        Component.onCompleted: restorePosition()
        onMovementEnded: view.item.scrollPosition = contentX - originX

        delegate: CourseTileView {
            required property CourseListItem modelData
            width: 380
            height: shelf.height
            item: modelData
        }

        Label { parent: shelf; visible: shelf.count === 0; text: Strings.get("catalogue_none"); color: Theme.muted }
    }
}
