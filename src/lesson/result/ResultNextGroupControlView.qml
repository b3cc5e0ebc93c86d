import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Avatar
import Lumora.Lesson

// A speech bubble whose tail points down, at the button that leads on.
Rectangle {
    id: view

    required property ResultNextGroupControl control

    objectName: "ResultNextGroupControl"
    height: row.height + 2 * Theme.gap
    visible: control.shown
    radius: Theme.radius
    color: Theme.ink
    transformOrigin: Item.Bottom

    NumberAnimation on scale { running: view.visible; from: 0; to: 1; duration: 100 }

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
        width: Theme.gap
        height: width
        rotation: 45
        color: view.color
    }
    RowLayout {
        id: row
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.radius
        spacing: Theme.gap

        Avatar {
            objectName: "go_Nilo"
            Layout.preferredWidth: 130
            Layout.preferredHeight: 170
            visible: view.control.announcesQuiz
            character: "Nilo"
        }
        ColumnLayout {
            spacing: 0

            Label {
                objectName: "t_Title"
                visible: !view.control.announcesQuiz
                text: Strings.get(view.control.titleKey)
                size: Theme.textSmall
                strong: true
                color: Theme.gold
            }
            Label {
                objectName: view.control.announcesQuiz ? "t_Sentence" : "t_Interpretation"
                Layout.fillWidth: true
                text: view.control.announcesQuiz ? Strings.get("ui_text_bubble_prepare_for_quiz")
                                                 : view.control.interpretation
                color: Theme.inverse
            }
        }
    }
}
