import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Courses

// A course's sample sentences and its information line, each under a heading.
ColumnLayout {
    id: texts
    required property CourseListItem item

    visible: item.sentences !== "" || item.information !== ""
    spacing: Theme.gapSmall

    Label { visible: sentences.visible; text: Strings.get("course_sentence"); size: Theme.textSmall; strong: true }
    RichLabel {
        id: sentences
        objectName: "t_Sentence"
        Layout.fillWidth: true
        visible: markup !== ""
        markup: texts.item.sentences
        size: Theme.textSmall
    }
    Label { visible: information.visible; text: Strings.get("course_detail"); size: Theme.textSmall; strong: true }
    Label {
        id: information
        objectName: "t_Info"
        Layout.fillWidth: true
        visible: text !== ""
        text: texts.item.information
        size: Theme.textSmall
    }
}
