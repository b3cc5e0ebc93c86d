pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile
import Lumora.Events

// A new loyalty level, with the rewards that came with it.
DialogFrame {
    id: view
    required property Popup_VIPLevelUp popup

    title: Strings.get("congrat")
    titleName: "tmp_Title"

    Emoji {
        objectName: "tr_Trophy"
        Layout.alignment: Qt.AlignHCenter
        text: "🏆"
        scale: 1.6
    }
    Label {
        objectName: "tmp_Level"
        Layout.alignment: Qt.AlignHCenter
        text: "VIP " + view.popup.level
        size: Theme.textLarge
        strong: true
        color: Theme.primary
    }
    Label {
        objectName: "tmp_Nickname"
        Layout.alignment: Qt.AlignHCenter
        text: view.popup.nickname
        color: Theme.muted
    }
    Label {
        objectName: "tmp_Reward"
        Layout.alignment: Qt.AlignHCenter
        text: Strings.get("reward")
        strong: true
    }
    Grid {
        objectName: "go_RewardItems"
        Layout.alignment: Qt.AlignHCenter
        columns: 3
        spacing: Theme.gap

        Repeater {
            model: view.popup.items

            ItemControlView {
                required property ItemControl modelData
                control: modelData
            }
        }
    }
    Label {
        objectName: "tmp_Notice"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: Strings.get("levelup_info")
        wrapMode: Text.Wrap
        size: Theme.textSmall
        color: Theme.muted
    }

    buttons: PrimaryButton {
        objectName: "bt_Ok"
        text: Strings.get(710)
        onClicked: view.popup.OnClickClose()
    }
}
