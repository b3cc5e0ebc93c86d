pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Courses

PageFrame {
    id: view
    required property Popup_Course_InProgress popup

    title: Strings.get("ui_text_course_list_in_progress")

    RowLayout {
        id: tools
        x: Theme.margin
        width: Theme.contentWidth
        spacing: Theme.gapSmall

        CatalogueButton {
            objectName: "bt_Type"
            Layout.preferredWidth: 320
            glyph: ["apps", "school", "forum"][view.popup.courseType]
            text: Strings.get(["filter_all", "ui_text_course_tab_basic", "ui_text_course_tab_challenge"][view.popup.courseType])
            onClicked: view.popup.OnClickType()
        }
        CourseSortControlView { Layout.fillWidth: true; control: view.popup.sorting }
        CatalogueButton {
            objectName: "bt_Filter"
            Layout.preferredWidth: Theme.buttonHeight
            glyph: "filter_list"
            Accessible.name: Strings.get("filter")
            onClicked: view.popup.OnClickFilter()
        }
    }
    ScrollList {
        id: list
        objectName: "scroller"
        anchors { fill: parent; topMargin: tools.height + Theme.gapSmall }
        model: view.popup.rows
        emptyText: Strings.get("catalogue_none")
        emptyEmoji: "🔍"
        delegate: CourseListItem_InProgressView { width: list.rowWidth }
    }
}
