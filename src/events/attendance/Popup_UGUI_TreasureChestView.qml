import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Content
import Lumora.Events

// A chest that shakes, opens on one item, and shows OK.
DialogFrame {
    id: view
    required property Popup_UGUI_TreasureChest popup

    title: Strings.get(3350)
    titleName: "tmp_Title"

    Item {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 420
        implicitHeight: 420

        Emoji {
            objectName: "art_UIChest"
            anchors.centerIn: parent
            visible: !view.popup.opened
            text: "🎁"
            scale: 2.2
            SequentialAnimation on rotation {
                running: !view.popup.opened
                loops: Animation.Infinite
                NumberAnimation { to: 6; duration: 80 }
                NumberAnimation { to: -6; duration: 160 }
                NumberAnimation { to: 0; duration: 80 }
            }
        }
        Column {
            anchors.centerIn: parent
            visible: view.popup.opened
            spacing: Theme.gap

            Emoji {
                objectName: "RewardGroup"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: view.popup.emoji !== "" || (view.popup.iconPath !== "" && !icon.ready)
                text: view.popup.emoji !== "" ? view.popup.emoji : "🎁"
                scale: 2
            }
            DownloadedImage {
                id: icon
                objectName: "tt_RewardIcon"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: view.popup.iconPath !== ""
                width: 200
                height: 200
                resource: view.popup.iconPath
            }
            RichLabel {
                objectName: "tmp_Amount"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: view.popup.showsAmount
                markup: view.popup.amount
                size: Theme.textLarge
                strong: true
            }
            Label {
                objectName: "go_BonusMark"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: view.popup.bonus !== ""
                text: view.popup.bonus
                color: Theme.gold
                strong: true
            }
        }
    }

    buttons: PrimaryButton {
        objectName: "bt_Ok"
        visible: view.popup.opened
        text: Strings.get(710)
        onClicked: view.popup.OnClickConfirm()
    }
}
