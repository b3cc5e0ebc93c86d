pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Account

SheetFrame {
    id: view
    required property Popup_UGUI_SettingsLanguage popup

    base: popup
    title: Strings.get(popup.type === Popup_UGUI_SettingsLanguage.UI ? "setting_select_title_system_language"
                                                                     : "setting_select_title_content_language")
    titleName: "tmp_Title"

    GridLayout {
        columns: 2
        columnSpacing: Theme.gapSmall
        rowSpacing: Theme.gapSmall

        Repeater {
            model: view.popup.names

            Chip {
                required property string modelData
                objectName: "tg_Language"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: Theme.buttonHeight
                text: modelData
                selected: modelData === view.popup.selectedName
                onClicked: view.popup.OnSelectLanguage(modelData)
            }
        }
    }

    buttons: PrimaryButton {
        objectName: "bt_Confirm"
        text: Strings.get(710)
        onClicked: view.popup.OnClickAccept()
    }
}
