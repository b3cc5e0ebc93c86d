import QtQuick
import Lumora.Ui
import Lumora.Courses

// A course's difficulty, its kind and its waiting friends. Children follow them.
Row {
    id: tags
    required property CourseListItem item
    property bool showsDifficulty: true
    property bool showsKind: true

    objectName: "go_Tags"
    spacing: 12

    Badge {
        objectName: "sp_Level"
        visible: tags.showsDifficulty
        text: tags.item.difficulty
        color: Qt.tint(Theme.surface, Qt.alpha(tags.item.difficultyColor, 0.3))
    }
    Badge {
        objectName: "t_Type"
        visible: tags.showsKind
        text: Strings.get(tags.item.challenge ? "ui_text_course_tab_challenge" : "ui_text_course_tab_basic")
        color: tags.item.challenge ? Theme.goldSoft : Theme.blank
    }
}
