import QtQuick
import Lumora.Ui
import Lumora.Courses

// The ground of every course cell. The learner's current course is outlined and ticked.
TapArea {
    id: card
    required property CourseListItem item

    objectName: "Course_" + item.folderName
    text: item.name
    onClicked: item.OnClickCourse()

    background: Panel {
        color: card.down ? Theme.primarySoft : Theme.surface
        border.color: card.item.selected ? Theme.primary : Theme.line
        border.width: card.item.selected ? Theme.strokeStrong : Theme.stroke
    }

    Rectangle {
        objectName: "go_Selected"
        x: 10
        y: 10
        z: 1
        width: Theme.iconSize
        height: width
        radius: width / 2
        visible: card.item.selected
        color: Theme.primary
        border { color: Theme.surface; width: Theme.stroke }
        Accessible.name: Strings.get("catalogue_current")

        Icon { anchors.centerIn: parent; text: "check"; size: Theme.textBody; color: Theme.inverse }
    }
}
