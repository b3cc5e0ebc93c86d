pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Events

// A quest's row: its kind, title, progress and reward, and the button that claims it or leads to it.
Panel {
    id: view
    required property QuestItem cell
    readonly property bool closed: cell.state === 3
    readonly property bool due: cell.state === 2

    objectName: "QuestItem_" + cell.questIndex
    implicitWidth: Theme.contentWidth
    implicitHeight: Math.max(260, row.implicitHeight + 2 * Theme.gap)
    Accessible.role: Accessible.ListItem
    Accessible.name: cell.title

    TapArea {
        anchors.fill: parent
        enabled: view.cell.hasDetail
        onClicked: view.cell.OnClickQuest()
    }
    RowLayout {
        id: row
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gap
        opacity: view.closed && !view.cell.stamping ? 0.6 : 1

        Rectangle {
            Layout.preferredWidth: 120
            Layout.preferredHeight: 120
            Layout.alignment: Qt.AlignTop
            radius: Theme.radius
            color: view.due ? Theme.goldSoft : view.closed ? Theme.line : Theme.primarySoft

            Icon {
                objectName: "IconGroup"
                anchors.centerIn: parent
                text: ["flag", "school", "group", "sports_esports", "star", "lock"][view.cell.kind] ?? "flag"
                color: view.due ? Theme.gold : view.closed ? Theme.muted : Theme.primary
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            Label {
                objectName: "tmp_Title"
                Layout.fillWidth: true
                visible: view.cell.showsTitle
                text: view.cell.title
                strong: true
                wrapMode: Text.Wrap
                color: view.closed ? Theme.muted : Theme.ink
            }
            Label {
                objectName: "tmp_Description"
                Layout.fillWidth: true
                visible: view.cell.showsTitle && view.cell.description !== ""
                text: view.cell.description
                size: Theme.textSmall
                wrapMode: Text.Wrap
                color: Theme.muted
            }
            Label {
                objectName: "sp_Hidden"
                visible: view.cell.showsHidden || view.cell.showsLock
                text: Strings.get("quest_hidden")
                color: Theme.muted
            }
            Row {
                objectName: "go_StarGroup"
                visible: view.cell.starCount > 0
                spacing: Theme.radiusSmall

                Repeater {
                    model: view.cell.starCount

                    Icon {
                        id: star
                        required property int index
                        text: "star"
                        size: 44
                        color: star.index < view.cell.litStars ? Theme.gold : Theme.line
                    }
                }
            }
            RowLayout {
                visible: view.cell.showsProgress
                spacing: Theme.gapSmall

                Gauge {
                    objectName: "sl_Progress"
                    Layout.fillWidth: true
                    value: view.cell.progress
                    fill: view.closed ? Theme.muted : view.cell.progress >= 1 ? Theme.gold : Theme.primary
                }
                Label {
                    objectName: "tmp_Progress"
                    text: view.cell.progressText
                    size: Theme.textSmall
                    strong: true
                }
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignVCenter
            spacing: Theme.gapSmall

            Row {
                objectName: "CG_Reward"
                Layout.alignment: Qt.AlignHCenter
                visible: view.cell.showsReward
                spacing: Theme.radiusSmall

                Emoji {
                    objectName: "RewardGroup"
                    anchors.verticalCenter: parent.verticalCenter
                    text: Theme.rewardEmoji[view.cell.rewardType] ?? ""
                }
                RichLabel {
                    objectName: "tmp_Amount"
                    anchors.verticalCenter: parent.verticalCenter
                    markup: view.cell.amount
                    strong: true
                }
            }
            PrimaryButton {
                objectName: "bt_Get"
                visible: view.cell.showsGet
                face: Theme.correct
                text: Strings.get("quest_get")
                onClicked: view.cell.OnClickGet()
            }
            PrimaryButton {
                objectName: "bt_Lock"
                visible: view.cell.showsLock
                glyph: "lock_open"
                text: Strings.get("quest_reveal")
                onClicked: view.cell.OnClickLock()
            }
            SecondaryButton {
                objectName: "bt_Go"
                visible: view.cell.showsGo
                text: Strings.get("quest_go")
                onClicked: view.cell.OnClickGo()
            }
        }
    }
    Rectangle {
        id: stamp
        objectName: "sp_Complete"
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        visible: view.cell.showsStamp
        width: stampText.implicitWidth + 2 * Theme.gap
        height: 96
        radius: Theme.radiusSmall
        rotation: -12
        color: "transparent"
        border { width: Theme.strokeStrong; color: Theme.correct }
        onVisibleChanged: if (visible && view.cell.stamping) landing.restart()

        Label {
            id: stampText
            anchors.centerIn: parent
            text: Strings.get("quest_done")
            strong: true
            color: Theme.correct
        }
        NumberAnimation on scale { id: landing; running: false; from: 2.5; to: 1; duration: 600; easing.type: Easing.OutBack }
    }
}
