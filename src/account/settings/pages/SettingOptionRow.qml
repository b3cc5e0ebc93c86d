import QtQuick
import Lumora.Ui
import Lumora.Account

// The switch of one of the account's options.
SettingRow {
    id: row
    required property SettingMainPage page
    // The name of a UserOptionFlag.
    required property string option

    SwitchToggle {
        objectName: "tg_" + row.option
        text: row.text
        on: row.page.options[row.option]
        onClicked: row.page.OnToggleOption(row.option, !on)
    }
}
