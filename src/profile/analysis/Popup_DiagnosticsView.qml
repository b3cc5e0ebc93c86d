import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile

DialogFrame {
    id: view
    required property Popup_Diagnostics popup

    title: Strings.get("ui_report_speaking_diagnostic")
    titleName: "t_Title"

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gapSmall

        Repeater {
            model: [["t_Listen", "step_listening"], ["t_Sound", "ui_text_sound"], ["t_IPA", "ui_text_phonetic"],
                    ["t_Score", "ui_text_pronounceking_accuracy"]]

            FitLabel {
                required property var modelData
                objectName: modelData[0]
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                horizontalAlignment: Text.AlignHCenter
                text: Strings.get(modelData[1])
                size: Theme.textTiny
                strong: true
                color: Theme.muted
            }
        }
    }
    EmptyState {
        objectName: "sv_Scroll"
        Layout.fillWidth: true
        emoji: "🎙️"
        text: Strings.get("ui_report_diagnostic_empty")
    }
}
