pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile

PopupFrame {
    id: view
    required property Popup_UGUI_LevelUp popup
    readonly property var rewards: {
        const signs = [Theme.goldKeyEmoji, Theme.rubyEmoji]
        const shown = popup.rewardCounts.map((count, slot) => ({
            sign: signs[slot], text: Strings.format("<size=75%>x<size=100%>{0}", count)
        }))
        return popup.rankChanged ? shown.concat({ sign: "🎖️", text: Strings.get("levelup_new_rank") }) : shown
    }

    backgroundColor: Theme.paper

    NumberAnimation on opacity { from: 0; to: 1; duration: Theme.normal }

    Rectangle {
        id: banner
        y: -radius
        width: parent.width
        height: parent.height / 2 + 2 * radius
        radius: 2 * Theme.radiusLarge
        color: Theme.primary
    }
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: card.top; bottomMargin: Theme.margin }
        width: Theme.contentWidth
        spacing: Theme.gapSmall

        FitLabel {
            objectName: "tmp_Title"
            z: 1 // above the level's burst of stars
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Strings.get("congrat")
            size: Theme.textLarge
            strong: true
            color: Theme.inverse
        }
        RichLabel {
            objectName: "tmp_Level"
            anchors.horizontalCenter: parent.horizontalCenter
            markup: Strings.format("<size=50%>Lv. <size=100%>{0}", view.popup.level)
            wrapMode: Text.NoWrap
            size: 170
            strong: true
            color: Theme.gold

            PumpingStarParticle { count: 28; reach: 520; duration: 1600; colors: [Theme.gold, Theme.sky, Theme.inverse] }
        }
        PortraitView {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            control: view.popup.portrait

            UI_ArtLevelUp {
                id: trophy
                x: 0.8 * parent.width
                anchors.bottom: parent.bottom
            }
        }
        FitLabel {
            objectName: "tmp_Nickname"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: view.popup.portrait.name
            size: Theme.textTitle
            strong: true
            color: Theme.inverse
        }
    }
    Panel {
        id: card
        x: Theme.margin
        y: banner.y + banner.height - Theme.touch
        width: Theme.contentWidth
        height: details.height + 2 * Theme.margin

        ColumnLayout {
            id: details
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            Label {
                objectName: "tmp_Reward"
                Layout.alignment: Qt.AlignHCenter
                text: Strings.get("reward")
                size: Theme.textTitle
                strong: true
            }
            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gap

                Repeater {
                    model: view.rewards

                    Rectangle {
                        id: slot
                        required property int index
                        required property var modelData

                        objectName: "RewardGroup"
                        width: 250
                        height: 250
                        radius: Theme.radius
                        color: Theme.goldSoft

                        Emoji {
                            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gap }
                            text: slot.modelData.sign
                            scale: 1 + punch.offset
                        }
                        RichLabel {
                            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.radiusSmall }
                            markup: slot.modelData.text
                            wrapMode: Text.NoWrap
                            size: hasTags ? Theme.textTitle : Theme.textSmall
                            strong: true
                        }
                        SequentialAnimation {
                            id: pulse
                            PauseAnimation { duration: 250 * slot.index }
                            Punch { id: punch; strength: 1.25; vibrato: 3; duration: 300 }
                        }
                        Connections {
                            target: trophy
                            function onLanded() { pulse.restart() }
                        }
                    }
                }
            }
            Label {
                objectName: "tmp_Notice"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: Strings.get("levelup_info")
                size: Theme.textSmall
                color: Theme.muted
            }
        }
    }
    PrimaryButton {
        objectName: "bt_Ok"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        text: Strings.get(710)
        onClicked: view.popup.OnClickClose()
    }
}
