import QtQuick
import Lumora.Ui
import Lumora.Courses

TextButton {
    required property CourseListItem item

    objectName: "bt_Delete"
    visible: item.resettable
    text: Strings.get("reset_course")
    size: Theme.textSmall
    color: Theme.wrong
    onClicked: item.OnClickDelete()
}
