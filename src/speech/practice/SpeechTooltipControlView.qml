import QtQuick
import Lumora.Ui
import Lumora.Speech

// Make it a child of the sentence's `label`. It stands over its word, and stays within the label's width.
Rectangle {
    id: view

    required property SpeechTooltipControl control
    required property TextClickForTMP label
    property point anchorPoint

    function place() {
        const words = view.label.markup.replace(/<[^>]*>/g, "").split(" ")
        const start = words.slice(0, view.control.wordIndex).reduce((sum, word) => sum + word.length + 1, 0)
        const length = words[view.control.wordIndex]?.length ?? 1
        const first = view.label.characterRect(start)
        const last = view.label.characterRect(start + length - 1)
        view.anchorPoint = Qt.point((first.x + last.x + last.width) / 2, first.y)
    }

    objectName: "PronounBubble"
    x: Math.max(0, Math.min(anchorPoint.x - width / 2, label.width - width))
    y: anchorPoint.y - height - Theme.radiusSmall
    width: content.width + 2 * Theme.gap
    height: content.height + Theme.gapSmall
    visible: control.shown
    radius: Theme.radius
    color: Theme.surface
    border { color: Theme.primary; width: Theme.stroke }

    Rectangle {
        x: Math.max(Theme.radius, Math.min(view.anchorPoint.x - view.x - width / 2, view.width - width - Theme.radius))
        y: view.height - height / 2
        z: -1
        width: 32
        height: 32
        rotation: 45
        color: Theme.primary
    }
    TouchShield {}
    Row {
        id: content
        anchors.centerIn: parent

        RichLabel {
            objectName: "t_Word"
            anchors.verticalCenter: parent.verticalCenter
            rightPadding: Theme.gapSmall
            wrapMode: Text.NoWrap
            markup: view.control.phonemes
            size: Theme.textTitle
        }
        IconButton {
            objectName: "Btn_Native"
            glyph: "volume_up"
            color: Theme.primary
            text: Strings.get("button_repeat")
            sound: ""
            onClicked: view.control.OnClickNativeSound()
        }
        IconButton {
            objectName: "Btn_Mine"
            glyph: "record_voice_over"
            color: Theme.primary
            text: Strings.get("ui_text_myvoice")
            sound: ""
            onClicked: view.control.OnClickUserSound()
        }
        IconButton {
            objectName: "Btn_Popup"
            glyph: "zoom_in"
            color: Theme.primary
            text: Strings.get("ui_text_pronunciation_accuracy")
            onClicked: view.control.OnClickDetail()
        }
    }
    PressWatcher {
        onPressed: position => {
            const isOn = item => item.contains(item.mapFromItem(null, position))
            if (!isOn(view) && !isOn(view.label))
                view.control.hide()
        }
    }
    Connections {
        target: view.control
        function onChanged() {
            if (view.control.shown)
                view.place()
        }
    }
}
