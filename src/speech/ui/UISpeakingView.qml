import QtQuick
import Lumora.Ui
import Lumora.Lesson
import Lumora.Speech

// The lower part of the lesson, under the question card; a conversation takes the card's place too.
Item {
    id: view

    required property UISpeaking screen

    objectName: "UISpeaking"

    ScreenHost {
        anchors.fill: parent
        screen: view.screen.conversation
    }

    Panel {
        anchors.bottom: controls.top
        x: Theme.margin
        width: Theme.contentWidth
        height: 200
        visible: view.screen.conversationMode && view.screen.sentence.markup !== ""

        TextClickForTMP {
            id: line
            objectName: "tmp_SpeakingSentence"
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            markup: view.screen.sentence.markup
            size: Theme.textTitle
            strong: true
            onWordClicked: wordIndex => view.screen.OnClickUnderLine(wordIndex)

            SpeechTooltipControlView { control: view.screen.tooltip; label: line }
        }
    }

    Item {
        id: controls
        anchors { bottom: parent.bottom; bottomMargin: Theme.gap }
        x: Theme.margin
        width: Theme.contentWidth
        height: view.screen.conversationMode ? 620 : 690

        SpeakingSoloingControlView {
            id: solo
            anchors.fill: parent
            control: view.screen.solo
            stripHeight: 130
        }

        SpeakingButtonControlView {
            id: microphone
            anchors { fill: parent; topMargin: solo.visible ? solo.stripHeight : 0; bottomMargin: exits.height }
            control: view.screen.button

            LearningOptionButton {
                objectName: "bt_Shadowing"
                x: Theme.gap
                y: microphone.middle - height / 2
                visible: view.screen.practiceShown
                glyph: "record_voice_over"
                color: Theme.primary
                text: Strings.get("premiumfunction_shadowing_title")
                onClicked: view.screen.OnPractice()

                Badge {
                    objectName: "NotificationsBadege"
                    anchors { right: parent.right; verticalCenter: parent.top }
                    visible: view.screen.practiceNew
                    text: Strings.get("speaking_new")
                }
            }
            LearningOptionButton {
                objectName: "bt_Repeat"
                x: Theme.gap
                y: microphone.middle - height / 2
                visible: view.screen.repeatShown
                glyph: "volume_up"
                color: Theme.primary
                text: Strings.get("button_repeat")
                onClicked: view.screen.OnClickNativeSound()
            }
            LearningOptionButton {
                objectName: "bt_RepeatMyVoice"
                x: parent.width - width - Theme.gap
                y: microphone.middle - height / 2
                visible: view.screen.myVoiceShown
                glyph: "hearing"
                color: Theme.primary
                text: Strings.get("repeat_myvoice")
                onClicked: view.screen.OnClickRepeatMyVoice()
            }
            LearningOptionButton {
                objectName: "bt_Switching"
                x: parent.width - width - Theme.gap
                y: microphone.middle - height / 2
                visible: view.screen.switchingShown && view.screen.button.frameShown
                glyph: "keyboard"
                color: Theme.primary
                text: Strings.get("ui_text_keyboard_mode")
                onClicked: view.screen.OnClickSwitching()
            }
        }

        Item {
            id: exits
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.buttonHeight

            TextButton {
                objectName: "bt_Skip"
                anchors.centerIn: parent
                visible: view.screen.skipShown
                color: Theme.muted
                text: Strings.get("3838")
                onClicked: view.screen.OnSkip()
            }
            SecondaryButton {
                objectName: "bt_Next"
                anchors.fill: parent
                visible: view.screen.nextShown
                text: Strings.get("ui_text_pronounceking_complete")
                onClicked: view.screen.OnClickNext()
            }
        }
    }
}
