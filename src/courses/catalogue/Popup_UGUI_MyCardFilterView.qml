pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Courses

SheetFrame {
    id: view
    required property Popup_UGUI_MyCardFilter popup
    readonly property bool showsCourses: popup.hasCourseTab && popup.tab === Popup_UGUI_MyCardFilter.Course

    title: Strings.get("filter")

    Tabs {
        Layout.fillWidth: true
        visible: view.popup.hasCourseTab
        titles: [Strings.get("ui_text_course"), Strings.get("flter_difficulty")]
        names: ["tg_CourseTab", "tg_DifficultyTab"]
        currentIndex: view.popup.tab
        onChosen: index => view.popup.OnClickTab(index)
    }
    Label {
        visible: !view.popup.hasCourseTab
        text: Strings.get("flter_difficulty")
        size: Theme.textSmall
        strong: true
        color: Theme.muted
    }
    Panel {
        Layout.fillWidth: true
        implicitHeight: Math.min(boxes.height, 5.5 * Theme.touch) + 2 * Theme.gapSmall

        Flickable {
            x: Theme.gap
            y: Theme.gapSmall
            width: parent.width - 2 * x
            height: parent.height - 2 * y
            clip: true
            contentHeight: boxes.height
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: boxes
                width: parent.width

                CheckToggle {
                    objectName: view.showsCourses ? "tg_AllCourses" : "tg_All"
                    width: boxes.width
                    text: Strings.get("filter_all")
                    on: view.showsCourses ? view.popup.allCoursesTicked : view.popup.allTicked
                    onClicked: view.popup.OnChangeAll(view.showsCourses ? Popup_UGUI_MyCardFilter.Course
                                                                        : Popup_UGUI_MyCardFilter.Difficulty, !on)
                }
                Rectangle { width: boxes.width; height: Theme.stroke; color: Theme.line }
                Repeater {
                    model: view.showsCourses ? view.popup.courseNames : view.popup.names

                    CheckToggle {
                        required property int index
                        required property string modelData

                        objectName: (view.showsCourses ? "tg_Course" : "tg_Difficulty") + index
                        width: boxes.width
                        text: modelData
                        on: (view.showsCourses ? view.popup.courseTicks[index] : view.popup.ticks[index]) ?? true
                        onClicked: view.popup.OnChangeItem(view.showsCourses ? Popup_UGUI_MyCardFilter.Course
                                                                             : Popup_UGUI_MyCardFilter.Difficulty,
                                                           index, !on)
                    }
                }
            }
        }
    }

    buttons: PrimaryButton { objectName: "bt_Ok"; text: Strings.get("3111"); onClicked: view.popup.OnClickClose() }
}
