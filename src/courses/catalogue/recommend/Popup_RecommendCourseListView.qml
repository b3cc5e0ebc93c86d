pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Courses

PopupFrame {
    id: view
    required property Popup_RecommendCourseList popup

    backgroundColor: Theme.paper

    TitleBar { id: bar; width: parent.width; controller: view.popup.top; title: Strings.get("ui_text_recommend_course") }
    ScrollList {
        id: list
        objectName: "go_Content"
        anchors { fill: parent; topMargin: bar.height }
        model: view.popup.groups
        emptyText: Strings.get("catalogue_nothing_to_recommend")
        emptyEmoji: "🎓"
        delegate: CourseListGroupView { width: list.rowWidth }
    }
    CourseListDetailView { control: view.popup.courseDetail }
}
