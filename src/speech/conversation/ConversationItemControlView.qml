import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Speech

// A line as in a chat: the partner's on the left, the learner's on the right.
RowLayout {
    id: view

    required property ConversationItemControl control
    property bool selected
    property bool practiceShown: true

    layoutDirection: control.mine ? Qt.RightToLeft : Qt.LeftToRight
    spacing: Theme.gapSmall

    RolePortrait {
        Layout.alignment: Qt.AlignTop
        visible: picture !== ""
        picture: view.control.portrait
    }
    TapArea {
        objectName: view.control.mine ? "go_My" : "go_Npc"
        Layout.fillWidth: true
        Layout.leftMargin: view.control.mine ? Theme.touch : 0
        Layout.rightMargin: view.control.mine ? 0 : Theme.gap
        leftPadding: Theme.gap
        rightPadding: Theme.gapSmall
        verticalPadding: Theme.gapSmall
        text: view.control.interpretation
        sound: ""
        onClicked: view.control.OnClickPlaySound()

        background: Panel {
            color: view.control.mine ? Theme.primarySoft : Theme.surface
            border.color: view.selected ? Theme.primary : Theme.line
            border.width: view.selected ? Theme.strokeStrong : Theme.stroke
        }
        contentItem: RowLayout {
            spacing: Theme.gapSmall

            Column {
                Layout.fillWidth: true

                RichLabel {
                    objectName: "t_Sentence"
                    width: parent.width
                    visible: markup !== ""
                    markup: view.control.sentence
                    strong: true
                }
                Label {
                    objectName: "t_Interpretation"
                    width: parent.width
                    text: view.control.interpretation
                    size: Theme.textSmall
                    color: Theme.muted
                }
            }
            ChallengeGradeUIControl {
                visible: grade !== ""
                grade: view.control.grade
            }
            TapArea {
                objectName: "bt_Practice"
                visible: view.control.infoShown && view.practiceShown
                text: Strings.get("ui_text_practice")
                opacity: enabled ? 1 : 0.4
                onClicked: view.control.OnClickPratice()

                contentItem: Column {
                    Icon { anchors.horizontalCenter: parent.horizontalCenter; text: "mic"; color: Theme.primary }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: Strings.get("ui_text_practice")
                        size: Theme.textTiny
                        color: Theme.primary
                    }
                }
            }
        }
    }
}
