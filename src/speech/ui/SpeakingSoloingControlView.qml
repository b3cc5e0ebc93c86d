import QtQuick
import Lumora.Ui
import Lumora.Speech

// A strip with the waveform or a sentence, and under it the verdict, where the microphone was.
Item {
    id: view

    required property SpeakingSoloingControl control
    property alias stripHeight: strip.height
    readonly property bool isRight: control.verdict === SpeakingSoloingControl.Right

    objectName: "SpeakingSoloingControl"
    visible: control.shown

    Panel {
        id: strip
        width: parent.width

        WaveFormView {
            anchors { fill: parent; margins: Theme.gapSmall; leftMargin: Theme.gap; rightMargin: Theme.gap }
            visible: view.control.sentence === ""
            waveForm: view.control.waveForm
        }
        Label {
            id: line

            readonly property string sentence: view.control.sentence
            property real typed

            objectName: "tmp_Sentence"
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: sentence.slice(0, Math.round(typed * sentence.length))
            size: Theme.textButton
            fontSizeMode: Text.VerticalFit
            minimumPixelSize: Theme.textTiny
            elide: Text.ElideRight
            strong: true
            onSentenceChanged: typing.restart()

            NumberAnimation on typed { id: typing; from: 0; to: 1; duration: 250 }
        }
    }

    Rectangle {
        objectName: "SoloResult"
        anchors { fill: parent; topMargin: strip.height + Theme.gap }
        visible: view.control.verdict !== SpeakingSoloingControl.None
        radius: Theme.radius
        color: view.isRight ? Theme.correctSoft : Theme.wrongSoft

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            spacing: Theme.gap

            Emoji { anchors.horizontalCenter: parent.horizontalCenter; text: view.isRight ? "🎉" : "🤔"; size: 110 }
            Label {
                objectName: "tmp_ResultBody"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Strings.get(view.isRight ? "npc_conv_final_correct_desc" : "npc_conv_final_wrong_desc")
                strong: true
            }
            Row {
                visible: !view.isRight
                spacing: Theme.gap

                SecondaryButton {
                    objectName: "bt_Review"
                    width: (view.width - 3 * Theme.gap) / 2
                    text: Strings.get("review")
                    onClicked: view.control.OnClickReview()
                }
                PrimaryButton {
                    objectName: "bt_Retry"
                    width: (view.width - 3 * Theme.gap) / 2
                    glyph: "mic"
                    text: Strings.get("ui_text_result_btn_retry")
                    onClicked: view.control.OnClickRetry()
                }
            }
        }
    }
}
