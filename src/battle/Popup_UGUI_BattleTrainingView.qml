pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Avatar
import Lumora.Battle

PageFrame {
    id: view
    required property Popup_UGUI_BattleTraining popup

    title: Strings.get("button_training")
    titleName: "t_Title"

    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.gap

        Label {
            objectName: "t_Info"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: Strings.get("battle_training_info")
            color: Theme.muted
        }

        GridView {
            id: grid
            objectName: "sv_Robot"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            cellWidth: width / 3
            cellHeight: 380
            model: view.popup.robots

            delegate: TapArea {
                id: cell
                required property var modelData
                required property int index
                readonly property bool picked: view.popup.selected === index
                objectName: "BattleBot" + modelData.index
                width: grid.cellWidth - Theme.gapSmall
                height: grid.cellHeight - Theme.gapSmall
                enabled: modelData.enabled
                text: modelData.name
                onClicked: view.popup.OnToggleRobot(index)

                background: Rectangle {
                    radius: Theme.radius
                    color: cell.modelData.enabled ? (cell.picked ? Theme.primarySoft : Theme.surface) : Theme.blank
                    border { color: cell.picked ? Theme.primary : Theme.line; width: cell.picked ? 6 : Theme.stroke }
                }
                contentItem: ColumnLayout {
                    spacing: 0
                    Label {
                        objectName: "tmp_Tier"
                        Layout.alignment: Qt.AlignHCenter
                        text: cell.modelData.tier
                        size: Theme.textSmall
                        color: Theme.muted
                    }
                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Avatar {
                            objectName: cell.modelData.enabled ? "active" : "inactive"
                            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                            height: parent.height
                            avatarIndex: cell.modelData.avatar
                            opacity: cell.modelData.enabled ? 1 : 0.35
                        }
                        Label {
                            anchors.centerIn: parent
                            visible: !cell.modelData.enabled
                            text: "🔒"
                            size: Theme.textLarge
                        }
                    }
                    FitLabel {
                        objectName: "tmp_Name"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: cell.modelData.name
                        strong: true
                    }
                }
            }
        }

        PrimaryButton {
            objectName: "bt_Start"
            Layout.fillWidth: true
            text: Strings.get("btn_start")
            onClicked: view.popup.OnClickStart()
        }
    }
}
