import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Courses

// Opens and closes a course's detail.
TapArea {
    id: toggle
    required property CourseListItem item

    objectName: "tg_Detail"
    text: Strings.get("330")
    Accessible.checked: item.detailOpen

    contentItem: RowLayout {
        spacing: 0

        Label { text: toggle.text; size: Theme.textSmall; strong: true; color: Theme.primary; Accessible.ignored: true }
        Icon {
            text: toggle.item.detailOpen ? "expand_less" : "expand_more"
            color: Theme.primary
        }
    }
}
