pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile
import Lumora.Battle

// The result over the stage: win or loss, the rows one after another, the experience, and the chest.
Rectangle {
    id: view
    required property BattleUIResult result

    color: Theme.scrim
    visible: result.shown

    Connections {
        target: view.result
        function onWon() { fadeIn.stop(); grow.restart() }
        function onLost() { grow.stop(); group.scale = 1; fadeIn.restart() }
        function onChestDropped() { chestMotion.restart() }
    }

    TapArea { anchors.fill: parent; text: "" }

    Panel {
        id: group
        objectName: "BattleUIResult"
        anchors.centerIn: parent
        width: Theme.contentWidth
        height: column.implicitHeight + 2 * Theme.margin

        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: Theme.gap

            Label {
                objectName: "t_Title"
                Layout.alignment: Qt.AlignHCenter
                text: Strings.get("3382")
                color: Theme.muted
            }
            Label {
                objectName: view.result.win ? "win" : "lose"
                Layout.alignment: Qt.AlignHCenter
                text: Strings.get(view.result.win ? "battle_win" : "battle_lose")
                size: Theme.textHero
                strong: true
                color: view.result.win ? Theme.primary : Theme.wrong
            }
            ResultRow { name: "score"; title: Strings.get("300"); value: view.result.score; shown: view.result.scoreShown }
            ResultRow { name: "bonusScore"; title: Strings.get("bonus_score"); value: view.result.bonusScore; shown: view.result.bonusShown }
            ResultRow { name: "weeklyScore"; title: Strings.get("3062"); value: view.result.weeklyScore; shown: view.result.weeklyShown }
            ResultRow { name: "battleRecord"; title: Strings.get("3060"); value: view.result.battleRecord; shown: view.result.recordShown }

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 110
                opacity: view.result.gaugeShown ? 1 : 0
                UserExpGageView {
                    objectName: "pb_Level"
                    anchors.fill: parent
                    control: view.result.gauge
                }
                Badge {
                    objectName: "sp_ExpEvent"
                    anchors { right: parent.right; top: parent.top }
                    visible: view.result.expEvent
                    text: "x2"
                }
            }

            // The chest drops onto the floor of this room; its item comes out of it and rises above it.
            Item {
                id: chestRoom
                Layout.fillWidth: true
                Layout.preferredHeight: view.result.chestShown ? 420 : 0
                visible: view.result.chestShown

                Emoji {
                    id: chest
                    // Its height above the floor.
                    property real drop: 0
                    objectName: "tr_Chest"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: chestRoom.height - height - drop
                    text: view.result.chestOpen ? "🎁" : "📦"
                    size: 200
                }
                Row {
                    id: reward
                    // Its height above the chest's middle.
                    property real rise: 0
                    objectName: "sp_Item"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: chest.y + chest.height / 2 - height / 2 - rise
                    spacing: Theme.gapSmall
                    scale: 0
                    BattleItemIcon { icon: view.result.chestIcon; size: 150 }
                    RichLabel { objectName: "t_Amount"; anchors.verticalCenter: parent.verticalCenter; markup: view.result.chestAmount }
                }
            }

            PrimaryButton {
                objectName: "bt_Exit"
                Layout.fillWidth: true
                enabled: view.result.exitable
                text: Strings.get("1031")
                onClicked: view.result.OnClickExit()
            }
        }
    }

    component ResultRow: RowLayout {
        property string name
        property alias title: heading.text
        property alias value: figure.text
        property bool shown
        objectName: name
        Layout.fillWidth: true
        visible: shown
        Label { id: heading; Layout.fillWidth: true; color: Theme.muted }
        Label { id: figure; objectName: "t_" + parent.name; strong: true; size: Theme.textTitle }
    }

    ParallelAnimation {
        id: grow
        NumberAnimation { target: group; property: "scale"; from: 3; to: 1; duration: 1000; easing.type: Easing.OutElastic }
        NumberAnimation { target: group; property: "opacity"; from: 0; to: 1; duration: 1000; easing.type: Easing.OutExpo }
    }
    NumberAnimation {
        id: fadeIn
        target: group; property: "opacity"; from: 0; to: 1; duration: 1000; easing.type: Easing.OutExpo
    }
    // The chest falls in a second; at 2.25 s its item rises out of it and grows in another.
    ParallelAnimation {
        id: chestMotion
        NumberAnimation { target: chest; property: "drop"; from: 600; to: 0; duration: 1000; easing.type: Easing.OutBounce }
        SequentialAnimation {
            PropertyAction { target: reward; property: "rise"; value: 0 }
            PropertyAction { target: reward; property: "scale"; value: 0 }
            PauseAnimation { duration: 2250 }
            ParallelAnimation {
                NumberAnimation { target: reward; property: "rise"; to: 200; duration: 1000; easing.type: Easing.OutElastic }
                NumberAnimation { target: reward; property: "scale"; to: 1; duration: 1000; easing.type: Easing.OutElastic }
            }
        }
    }
}
