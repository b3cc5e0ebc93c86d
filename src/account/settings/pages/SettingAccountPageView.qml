import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Account

ScrollColumn {
    id: view
    required property SettingAccountPage page

    spacing: Theme.gapSmall

    SettingGroup {
        color: Theme.correctSoft
        title: Strings.get("setting_link_title")
        emoji: "🔗"
        tint: Theme.surface

        Label {
            objectName: "tmp_Notice"
            Layout.fillWidth: true
            text: Strings.get("linkdeviceinfo")
            size: Theme.textSmall
        }
    }
    Repeater {
        model: view.page.linkButtons

        LinkButtonView {
            required property LinkButton modelData
            Layout.fillWidth: true
            control: modelData
        }
    }
    SettingGroup {
        Layout.topMargin: Theme.gapSmall
        Layout.bottomMargin: Theme.gapSmall
        color: Theme.goldSoft
        title: Strings.get("ui_text_setting_MycertNum")
        emoji: "🎁"
        tint: Theme.surface

        Label {
            objectName: "tmp_Cert"
            Layout.alignment: Qt.AlignHCenter
            text: view.page.inviteCode
            size: Theme.textLarge
            strong: true
            font.letterSpacing: 6
        }
    }
    SettingGroup {
        Layout.bottomMargin: Theme.gapSmall
        color: Theme.primarySoft
        title: Strings.get("myinfo_nickname")
        emoji: "✏️"
        tint: Theme.surface

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            FitLabel {
                objectName: "tmp_Nickname"
                Layout.fillWidth: true
                text: view.page.nickname
                size: Theme.textLarge
                strong: true
            }
            SecondaryButton {
                objectName: "bt_ChangeNickname"
                text: Strings.get(1075)
                onClicked: view.page.OnClickChangeNickname()
            }
        }
    }
    SecondaryButton {
        objectName: "bt_Logout"
        Layout.fillWidth: true
        text: Strings.get(343)
        onClicked: view.page.OnClickLogout()
    }
    TextButton {
        objectName: "bt_RemoveAccount"
        Layout.alignment: Qt.AlignHCenter
        text: Strings.get("withdrawal")
        color: Theme.wrong
        size: Theme.textSmall
        onClicked: view.page.OnClickRemoveAccount()
    }
}
