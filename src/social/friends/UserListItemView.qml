import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile
import Lumora.Social

// A row of a list of people, or the divider that heads a section of one.
Item {
    id: view
    required property UserListItem cell

    implicitWidth: Theme.contentWidth
    implicitHeight: cell.isDivider ? divider.implicitHeight : Theme.buttonHeight + Theme.gap

    FitLabel {
        id: divider
        objectName: "t_Divider"
        visible: view.cell.isDivider
        width: parent.width
        topPadding: Theme.gap
        bottomPadding: Theme.gapSmall
        text: view.cell.dividerText
        size: Theme.textSmall
        strong: true
        color: Theme.muted
        Accessible.role: Accessible.Heading
    }
    Panel {
        objectName: "UserListItem"
        visible: !view.cell.isDivider && view.cell.showsMember
        anchors.fill: parent

        TapArea {
            objectName: "bt_Cell"
            anchors.fill: parent
            visible: view.cell.tappable
            text: view.cell.nickname
            onClicked: view.cell.OnClickCell()
        }
        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            spacing: Theme.gapSmall

            FitLabel {
                objectName: "t_Rank"
                visible: view.cell.rankText !== ""
                Layout.preferredWidth: Theme.touch
                horizontalAlignment: Text.AlignHCenter
                text: view.cell.rankText
                size: Theme.textTitle
                strong: true
                color: view.cell.isTopRank ? Theme.primary : Theme.muted
            }
            PortraitView {
                Layout.preferredWidth: Theme.touch
                control: view.cell.portrait

                Icon {
                    objectName: "go_Recommend"
                    anchors { right: parent.right; bottom: parent.bottom }
                    visible: view.cell.recommended
                    text: "thumb_up"
                    size: Theme.textSmall
                    color: Theme.gold
                }
            }
            Badge {
                objectName: "sp_Level"
                visible: view.cell.showsLevel
                text: view.cell.level
                color: ColorManager.Multiply(ColorManager.GetLevelColor(view.cell.level), 1)
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                FitLabel {
                    objectName: "t_Nickname"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: view.cell.nickname
                    strong: true
                }
                Label {
                    objectName: "t_News"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: view.cell.newsText
                    size: Theme.textSmall
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                FitLabel {
                    objectName: "t_Chat"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: view.cell.chatText
                    size: Theme.textSmall
                    color: Theme.muted
                }
                FitLabel {
                    objectName: "t_StudyGroup"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: view.cell.secondLine
                    size: Theme.textTiny
                    color: Theme.muted
                }
                FitLabel {
                    objectName: "t_Time"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: view.cell.timeText
                    size: Theme.textTiny
                    color: Theme.muted
                }
                FitLabel {
                    objectName: "t_Time_1"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: view.cell.time2Text
                    size: Theme.textTiny
                    color: Theme.muted
                }
                FitLabel {
                    objectName: "t_Turn"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: view.cell.turnText
                    size: Theme.textTiny
                    color: Theme.primary
                }
            }
            Badge {
                objectName: "badge"
                visible: view.cell.newCount > 0
                text: view.cell.newCount
                color: Theme.wrong
            }
            Label {
                objectName: "go_FastBonus"
                visible: view.cell.showsFastBonus
                text: Strings.get("msg_fastreply")
                size: Theme.textTiny
                color: Theme.correct
            }
            ColumnLayout {
                visible: view.cell.scoreText !== ""
                spacing: 0

                FitLabel {
                    objectName: "t_Score"
                    Layout.alignment: Qt.AlignRight
                    text: view.cell.scoreText
                    strong: true
                }
                FitLabel {
                    objectName: "t_Win"
                    Layout.alignment: Qt.AlignRight
                    visible: text !== ""
                    text: view.cell.winText
                    size: Theme.textTiny
                    color: Theme.muted
                }
            }
            PrimaryButton {
                objectName: "bt_Battle"
                visible: view.cell.showsBattle
                emoji: "⚔️"
                text: Strings.get("battle_invite")
                onClicked: view.cell.OnClickBattle()
            }
            IconButton {
                objectName: "bt_Add"
                visible: view.cell.showsAdd
                glyph: "person_add"
                text: Strings.get("friend_add")
                color: Theme.inverse
                ground: Theme.primary
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                onClicked: view.cell.OnClickAdd()
            }
            IconButton {
                objectName: "bt_Subtract"
                visible: view.cell.showsSubtract
                glyph: "person_remove"
                text: Strings.get("friend_remove")
                color: Theme.wrong
                ground: Theme.wrongSoft
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                onClicked: view.cell.OnClickSubtract()
            }
            IconButton {
                objectName: "bt_Yes"
                visible: view.cell.showsYes
                glyph: "check"
                text: Strings.get("friend_accept")
                color: Theme.inverse
                ground: Theme.correct
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                onClicked: view.cell.OnClickYes()
            }
            IconButton {
                objectName: "bt_No"
                visible: view.cell.showsNo
                glyph: "close"
                text: Strings.get("friend_refuse")
                color: Theme.wrong
                ground: Theme.wrongSoft
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                onClicked: view.cell.OnClickNo()
            }
            IconButton {
                objectName: "bt_Ban"
                visible: view.cell.showsBan
                glyph: "person_remove"
                text: Strings.get("studygroup_expel")
                color: Theme.wrong
                ground: Theme.wrongSoft
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                onClicked: view.cell.OnClickBan()
            }
            IconButton {
                objectName: "bt_Delegate"
                visible: view.cell.showsDelegate
                glyph: "military_tech"
                text: Strings.get("studygroup_delegate")
                color: Theme.ink
                ground: Theme.goldSoft
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                onClicked: view.cell.OnClickDelegate()
            }
            IconButton {
                objectName: "bt_Leave"
                visible: view.cell.showsLeave
                glyph: "logout"
                text: Strings.get("studygroup_leave")
                color: Theme.wrong
                ground: Theme.wrongSoft
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                onClicked: view.cell.OnClickLeave()
            }
            CheckToggle {
                objectName: "tg_Toggle"
                visible: view.cell.showsToggle
                on: view.cell.toggled
                onClicked: view.cell.OnToggle(!view.cell.toggled)
            }
            IconButton {
                objectName: "bt_DirectTurn"
                visible: view.cell.showsDirectTurn
                glyph: "bolt"
                text: Strings.get("immediatecompletion")
                color: Theme.ink
                ground: Theme.goldSoft
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                onClicked: view.cell.OnClickDirectTurn()
            }
            IconButton {
                objectName: "bt_SendCard"
                visible: view.cell.showsSendCard
                glyph: "style"
                text: Strings.get("btn_friendroom_enter")
                color: Theme.inverse
                ground: Theme.primary
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                onClicked: view.cell.OnClickSendCard()
            }
        }
    }
}
