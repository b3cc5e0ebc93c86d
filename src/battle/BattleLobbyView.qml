pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Battle

// The lobby under the stage: the three ways into a battle, the items to carry and the battle goods.
Rectangle {
    id: view
    required property BattleManager lobby
    required property BattleUIHUD myHud

    color: Theme.paper

    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.gap

        Label {
            objectName: "tmp_SelectBattleMode"
            Layout.fillWidth: true
            text: Strings.get("select_battle_mode")
            size: Theme.textTitle
            strong: true
        }

        InputField {
            objectName: "input"
            Layout.fillWidth: true
            text: view.myHud.greeting
            maximumLength: 60
            placeholderText: Strings.get("battle_greeting_hint")
            onEditingFinished: view.myHud.OnSubmitMessage(text)
            // A tap on a button leaves the focus in the field, so a greeting typed without Enter goes as the lobby
            // gives way to a search or a battle.
            onVisibleChanged: if (!visible) view.myHud.OnSubmitMessage(text)
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            SecondaryButton {
                objectName: "bt_PVE"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                emoji: "🤖"
                text: Strings.get("pve")
                onClicked: view.lobby.OnClickPVE()
            }
            SecondaryButton {
                objectName: "bt_PVP"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                emoji: "🤝"
                text: Strings.get("pvp")
                onClicked: view.lobby.OnClickFriends()
            }
        }

        PrimaryButton {
            objectName: "bt_Random"
            Layout.fillWidth: true
            emoji: "⚔️"
            text: Strings.get("random")
            onClicked: view.lobby.OnClickRandom()
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Label {
                objectName: "tmp_PrepareItem"
                Layout.fillWidth: true
                text: Strings.get("prepare_battle_item")
                strong: true
            }
            Repeater {
                model: view.lobby.equipped.icons

                Rectangle {
                    required property string modelData
                    required property int index
                    objectName: "sp_Items" + index
                    Layout.preferredWidth: 120
                    Layout.preferredHeight: 120
                    radius: Theme.radiusSmall
                    color: Theme.surface
                    border { color: Theme.line; width: Theme.stroke }
                    BattleItemIcon {
                        anchors.centerIn: parent
                        visible: parent.modelData !== ""
                        icon: parent.modelData
                    }
                    // An empty slot shows that a good taken below goes here.
                    Icon {
                        objectName: "t_EmptySlot"
                        anchors.centerIn: parent
                        visible: parent.modelData === ""
                        text: "add"
                        color: Theme.muted
                    }
                }
            }
        }

        ListView {
            id: goods
            objectName: "sv_Items"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: Theme.gapSmall
            model: view.lobby.goods

            delegate: Panel {
                id: cell
                required property var modelData
                required property int index
                objectName: "BattleShopItem" + index
                width: ListView.view.width
                height: Theme.touch + 2 * Theme.gapSmall

                RowLayout {
                    anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                    spacing: Theme.gap
                    BattleItemIcon { icon: cell.modelData.icon; size: 72 }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        FitLabel { Layout.fillWidth: true; text: cell.modelData.name; strong: true }
                        Label {
                            objectName: "t_Owned"
                            text: Strings.get("battle_item_owned", cell.modelData.owned)
                            size: Theme.textSmall
                            color: Theme.muted
                        }
                    }
                    SecondaryButton {
                        objectName: "bt_Equip"
                        implicitHeight: Theme.touch
                        visible: cell.modelData.owned > 0
                        text: Strings.get(cell.modelData.equipped ? "battle_item_leave" : "battle_item_take")
                        onClicked: view.lobby.OnClickEquip(cell.modelData.itemIndex)
                    }
                    SecondaryButton {
                        objectName: "bt_Buy"
                        implicitHeight: Theme.touch
                        emoji: cell.modelData.goldKey ? Theme.goldKeyEmoji : Theme.rubyEmoji
                        text: cell.modelData.price
                        onClicked: view.lobby.OnClickGoods(cell.modelData.product)
                    }
                }
            }
        }
    }
}
