import QtQuick
import Lumora.Ui
import Lumora.Speech

PageFrame {
    id: view
    required property Popup_Shadowing popup

    title: Strings.get("ui_text_practice")

    Panel {
        id: card
        anchors { top: parent.top; bottom: steps.top; bottomMargin: Theme.gapSmall }
        x: Theme.margin
        width: Theme.contentWidth

        // Takes the press from the page's shield, which would not give it up to a swipe.
        MouseArea { anchors.fill: parent }
        SwipControl {
            enabled: view.popup.steppable
            // Drag handlers of the scene below see the press too, and must not take it over.
            grabPermissions: PointerHandler.CanTakeOverFromAnything
            onDragEnd: isRight => isRight ? view.popup.OnClickPrevious() : view.popup.OnClickNext()
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.radiusSmall }
            height: texts.y - 2 * Theme.margin
            radius: Theme.radiusSmall
            color: Theme.goldSoft

            Emoji { anchors.centerIn: parent; text: "🦜"; size: 170 }
            ChallengeGradeUIControl {
                objectName: "go_Fail"
                anchors { right: parent.right; top: parent.top; margins: Theme.radiusSmall }
                visible: view.popup.failed
                grade: "F"
            }
        }
        Column {
            id: texts
            anchors { bottom: parent.bottom; bottomMargin: Theme.margin }
            x: Theme.radius
            width: parent.width - 2 * x
            spacing: Theme.gap

            TextClickForTMP {
                id: sentence
                objectName: "t_Sentence"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                markup: view.popup.sentence
                size: Theme.textLarge
                strong: true
                onWordClicked: wordIndex => view.popup.OnClickUnderLine(wordIndex)

                SpeechTooltipControlView { control: view.popup.tooltip; label: sentence }
            }
            Label {
                objectName: "t_Interpretation"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: view.popup.interpretation
                color: Theme.muted
            }
        }
    }
    Item {
        id: steps
        anchors.bottom: microphone.top
        x: Theme.margin
        width: Theme.contentWidth
        height: Theme.touch
        visible: view.popup.steppable

        TextButton {
            objectName: "bt_Previous"
            enabled: view.popup.hasPrevious
            text: "‹ " + Strings.get("prev")
            onClicked: view.popup.OnClickPrevious()
        }
        TextButton {
            objectName: "bt_Next"
            anchors.right: parent.right
            enabled: view.popup.hasNext
            text: Strings.get("next") + " ›"
            onClicked: view.popup.OnClickNext()
        }
    }
    SpeakingButtonControlView {
        id: microphone
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        control: view.popup.button
    }

    buttons: [
        SecondaryButton {
            objectName: "bt_NativeSOund"
            enabled: !view.popup.recording
            glyph: "volume_up"
            text: Strings.get("button_repeat")
            sound: ""
            onClicked: view.popup.PlayNativeSound()
        },
        SecondaryButton {
            objectName: "bt_PlayMyVoice"
            enabled: view.popup.hasVoice && !view.popup.recording
            glyph: "record_voice_over"
            text: Strings.get("ui_text_myvoice")
            sound: ""
            onClicked: view.popup.OnClickPlayVoice()
        }
    ]
}
