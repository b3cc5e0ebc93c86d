import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Speech

PageFrame {
    id: view
    required property Popup_ChallengeMain popup

    title: Strings.get("ui_text_challenge_room")

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.radiusSmall

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: header.height + 2 * Theme.radius
            radius: Theme.radius
            color: Theme.primary

            Column {
                id: header
                x: Theme.radius
                y: Theme.radius
                width: parent.width - 280
                spacing: Theme.gapSmall

                Row {
                    spacing: Theme.gapSmall

                    Badge {
                        text: view.popup.difficulty
                        color: view.popup.difficultyColor
                        textColor: Theme.textOn(color)
                    }
                    Badge { visible: view.popup.isNew; text: Strings.get("conversation_new_course") }
                }
                FitLabel { width: parent.width; text: view.popup.courseName; size: Theme.textLarge; strong: true; color: Theme.inverse }
                Label { width: parent.width; text: view.popup.description; size: Theme.textSmall; color: Theme.inverse }
            }
            Emoji {
                anchors { right: parent.right; rightMargin: Theme.radius; verticalCenter: parent.verticalCenter }
                text: "💬"
                size: 150
            }
        }
        Repeater {
            model: view.popup.rows

            QuizListItemView {
                required property QuizListItem modelData
                required property int index

                objectName: "Row" + index
                Layout.fillWidth: true
                control: modelData
            }
        }
    }
}
