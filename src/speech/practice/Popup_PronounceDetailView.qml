pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Speech

PageFrame {
    id: view
    required property Popup_PronounceDetail popup

    component Cell: Label {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        horizontalAlignment: Text.AlignHCenter
    }

    title: Strings.get("ui_text_pronunciation_accuracy")

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.gapSmall

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 360
            radius: Theme.radius
            color: Theme.primary

            Column {
                anchors.centerIn: parent

                Label {
                    objectName: "t_Word"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: view.popup.word
                    size: Theme.textLarge
                    strong: true
                    color: Theme.inverse
                }
                RichLabel {
                    objectName: "t_PronunciationScore"
                    anchors.horizontalCenter: parent.horizontalCenter
                    wrapMode: Text.NoWrap
                    markup: view.popup.score
                    size: Theme.textHero
                    strong: true
                    color: Theme.inverse
                }
            }
        }
        RowLayout {
            Layout.topMargin: Theme.gap

            Repeater {
                model: ["step_listening", "ui_text_sound", "ui_text_phonetic", "ui_text_pronounceking_accuracy"]

                Cell {
                    required property string modelData
                    text: Strings.get(modelData)
                    size: Theme.textSmall
                    color: Theme.muted
                }
            }
        }
        Repeater {
            model: view.popup.phonemes

            Panel {
                id: row
                required property var modelData

                objectName: "PhonemeGroup"
                Layout.fillWidth: true
                implicitHeight: Theme.touch + Theme.gapSmall

                RowLayout {
                    anchors.fill: parent

                    IconButton {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        glyph: "volume_up"
                        text: Strings.get("step_listening")
                        onClicked: view.popup.OnClickPhonemesPronunciation()
                    }
                    Cell { objectName: "t_Pronunciation"; text: row.modelData.symbol }
                    Cell { objectName: "t_IPAPronunciation"; text: row.modelData.ipa; size: Theme.textTitle }
                    Cell { objectName: "t_Score"; text: row.modelData.score; color: row.modelData.color; strong: true }
                }
            }
        }
    }
}
