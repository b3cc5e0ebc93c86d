pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Account

DialogFrame {
    id: view
    required property Popup_Cheat popup

    base: popup
    title: Strings.get("qa_console_title")

    Repeater {
        model: view.popup.items

        CheatItem {
            required property int index
            required property var modelData
            Layout.fillWidth: true
            name: modelData.name
            buttons: modelData.buttons
            status: modelData.useViewer ? view.popup.statuses[index] ?? "" : ""
            onPressed: button => view.popup.OnClickButton(index, button)
        }
    }
    Label {
        objectName: "tmp_Frame"
        Layout.alignment: Qt.AlignRight
        text: Strings.format("{0:F0} fps", frameRate.fps)
        size: Theme.textTiny
        color: Theme.muted

        FrameRateViewer { id: frameRate }
    }
}
