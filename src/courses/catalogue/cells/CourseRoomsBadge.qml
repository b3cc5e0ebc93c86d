import QtQuick
import Lumora.Ui
import Lumora.Courses

// How many friends wait in a course. It sits on its parent's upper right corner.
Badge {
    required property CourseListItem item

    objectName: "go_Card"
    anchors { right: parent.right; top: parent.top; margins: -10 }
    visible: item.friendRooms > 0
    text: item.friendRoomsText
    border { color: Theme.surface; width: Theme.stroke }
}
