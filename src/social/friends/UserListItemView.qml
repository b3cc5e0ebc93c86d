pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile
import Lumora.Social

// A row of a list of people, or the divider that heads a section of one. A list shows many rows at once, so a row
// makes only the parts that its cell shows: each part that a cell may leave out is the one item of a repeater whose
// model is 1 while the cell shows it and 0 otherwise.
Item {
    id: view
    required property UserListItem cell

    implicitWidth: Theme.contentWidth
    // A divider's row holds the divider alone.
    implicitHeight: cell.isDivider ? childrenRect.height : Theme.buttonHeight + Theme.gap

    Repeater {
        model: view.cell.isDivider ? 1 : 0

        FitLabel {
            width: view.width
            objectName: "t_Divider"
            topPadding: Theme.gap
            bottomPadding: Theme.gapSmall
            text: view.cell.dividerText
            size: Theme.textSmall
            strong: true
            color: Theme.muted
            Accessible.role: Accessible.Heading
        }
    }
    Repeater {
        model: !view.cell.isDivider && view.cell.showsMember ? 1 : 0

        Panel {
            id: panel
            anchors.fill: view
            objectName: "UserListItem"

            Repeater {
                model: view.cell.tappable ? 1 : 0

                TapArea {
                    anchors.fill: panel
                    objectName: "bt_Cell"
                    text: view.cell.nickname
                    onClicked: view.cell.OnClickCell()
                }
            }
            RowLayout {
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                spacing: Theme.gapSmall

                Repeater {
                    model: view.cell.rankText !== "" ? 1 : 0

                    FitLabel {
                        Layout.preferredWidth: Theme.touch
                        objectName: "t_Rank"
                        horizontalAlignment: Text.AlignHCenter
                        text: view.cell.rankText
                        size: Theme.textTitle
                        strong: true
                        color: view.cell.isTopRank ? Theme.primary : Theme.muted
                    }
                }
                PortraitView {
                    id: portrait
                    Layout.preferredWidth: Theme.touch
                    control: view.cell.portrait

                    Repeater {
                        model: view.cell.recommended ? 1 : 0

                        Icon {
                            anchors { right: portrait.right; bottom: portrait.bottom }
                            objectName: "go_Recommend"
                            text: "thumb_up"
                            size: Theme.textSmall
                            color: Theme.gold
                        }
                    }
                }
                Repeater {
                    model: view.cell.showsLevel ? 1 : 0

                    Badge {
                        objectName: "sp_Level"
                        text: view.cell.level
                        color: ColorManager.Multiply(ColorManager.GetLevelColor(view.cell.level), 1)
                    }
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
                    Repeater {
                        model: view.cell.newsText !== "" ? 1 : 0

                        Label {
                            Layout.fillWidth: true
                            objectName: "t_News"
                            text: view.cell.newsText
                            size: Theme.textSmall
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                    }
                    Repeater {
                        model: view.cell.chatText !== "" ? 1 : 0

                        FitLabel {
                            Layout.fillWidth: true
                            objectName: "t_Chat"
                            text: view.cell.chatText
                            size: Theme.textSmall
                            color: Theme.muted
                        }
                    }
                    Repeater {
                        model: view.cell.secondLine !== "" ? 1 : 0

                        FitLabel {
                            Layout.fillWidth: true
                            objectName: "t_StudyGroup"
                            text: view.cell.secondLine
                            size: Theme.textTiny
                            color: Theme.muted
                        }
                    }
                    Repeater {
                        model: view.cell.timeText !== "" ? 1 : 0

                        FitLabel {
                            Layout.fillWidth: true
                            objectName: "t_Time"
                            text: view.cell.timeText
                            size: Theme.textTiny
                            color: Theme.muted
                        }
                    }
                    Repeater {
                        model: view.cell.time2Text !== "" ? 1 : 0

                        FitLabel {
                            Layout.fillWidth: true
                            objectName: "t_Time_1"
                            text: view.cell.time2Text
                            size: Theme.textTiny
                            color: Theme.muted
                        }
                    }
                    Repeater {
                        model: view.cell.turnText !== "" ? 1 : 0

                        FitLabel {
                            Layout.fillWidth: true
                            objectName: "t_Turn"
                            text: view.cell.turnText
                            size: Theme.textTiny
                            color: Theme.primary
                        }
                    }
                }
                Repeater {
                    model: view.cell.newCount > 0 ? 1 : 0

                    Badge {
                        objectName: "badge"
                        text: view.cell.newCount
                        color: Theme.wrong
                    }
                }
                Repeater {
                    model: view.cell.showsFastBonus ? 1 : 0

                    Label {
                        objectName: "go_FastBonus"
                        text: Strings.get("msg_fastreply")
                        size: Theme.textTiny
                        color: Theme.correct
                    }
                }
                Repeater {
                    model: view.cell.scoreText !== "" ? 1 : 0

                    ColumnLayout {
                        spacing: 0

                        FitLabel {
                            objectName: "t_Score"
                            Layout.alignment: Qt.AlignRight
                            text: view.cell.scoreText
                            strong: true
                        }
                        Repeater {
                            model: view.cell.winText !== "" ? 1 : 0

                            FitLabel {
                                objectName: "t_Win"
                                Layout.alignment: Qt.AlignRight
                                text: view.cell.winText
                                size: Theme.textTiny
                                color: Theme.muted
                            }
                        }
                    }
                }
                Repeater {
                    model: view.cell.showsBattle ? 1 : 0

                    PrimaryButton {
                        objectName: "bt_Battle"
                        emoji: "⚔️"
                        text: Strings.get("battle_invite")
                        onClicked: view.cell.OnClickBattle()
                    }
                }
                Repeater {
                    model: view.cell.showsAdd ? 1 : 0

                    IconButton {
                        objectName: "bt_Add"
                        glyph: "person_add"
                        text: Strings.get("friend_add")
                        color: Theme.inverse
                        ground: Theme.primary
                        implicitWidth: Theme.touch
                        implicitHeight: Theme.touch
                        onClicked: view.cell.OnClickAdd()
                    }
                }
                Repeater {
                    model: view.cell.showsSubtract ? 1 : 0

                    IconButton {
                        objectName: "bt_Subtract"
                        glyph: "person_remove"
                        text: Strings.get("friend_remove")
                        color: Theme.wrong
                        ground: Theme.wrongSoft
                        implicitWidth: Theme.touch
                        implicitHeight: Theme.touch
                        onClicked: view.cell.OnClickSubtract()
                    }
                }
                Repeater {
                    model: view.cell.showsYes ? 1 : 0

                    IconButton {
                        objectName: "bt_Yes"
                        glyph: "check"
                        text: Strings.get("friend_accept")
                        color: Theme.inverse
                        ground: Theme.correct
                        implicitWidth: Theme.touch
                        implicitHeight: Theme.touch
                        onClicked: view.cell.OnClickYes()
                    }
                }
                Repeater {
                    model: view.cell.showsNo ? 1 : 0

                    IconButton {
                        objectName: "bt_No"
                        glyph: "close"
                        text: Strings.get("friend_refuse")
                        color: Theme.wrong
                        ground: Theme.wrongSoft
                        implicitWidth: Theme.touch
                        implicitHeight: Theme.touch
                        onClicked: view.cell.OnClickNo()
                    }
                }
                Repeater {
                    model: view.cell.showsBan ? 1 : 0

                    IconButton {
                        objectName: "bt_Ban"
                        glyph: "person_remove"
                        text: Strings.get("studygroup_expel")
                        color: Theme.wrong
                        ground: Theme.wrongSoft
                        implicitWidth: Theme.touch
                        implicitHeight: Theme.touch
                        onClicked: view.cell.OnClickBan()
                    }
                }
                Repeater {
                    model: view.cell.showsDelegate ? 1 : 0

                    IconButton {
                        objectName: "bt_Delegate"
                        glyph: "military_tech"
                        text: Strings.get("studygroup_delegate")
                        color: Theme.ink
                        ground: Theme.goldSoft
                        implicitWidth: Theme.touch
                        implicitHeight: Theme.touch
                        onClicked: view.cell.OnClickDelegate()
                    }
                }
                Repeater {
                    model: view.cell.showsLeave ? 1 : 0

                    IconButton {
                        objectName: "bt_Leave"
                        glyph: "logout"
                        text: Strings.get("studygroup_leave")
                        color: Theme.wrong
                        ground: Theme.wrongSoft
                        implicitWidth: Theme.touch
                        implicitHeight: Theme.touch
                        onClicked: view.cell.OnClickLeave()
                    }
                }
                Repeater {
                    model: view.cell.showsToggle ? 1 : 0

                    CheckToggle {
                        objectName: "tg_Toggle"
                        on: view.cell.toggled
                        onClicked: view.cell.OnToggle(!view.cell.toggled)
                    }
                }
                Repeater {
                    model: view.cell.showsDirectTurn ? 1 : 0

                    IconButton {
                        objectName: "bt_DirectTurn"
                        glyph: "bolt"
                        text: Strings.get("immediatecompletion")
                        color: Theme.ink
                        ground: Theme.goldSoft
                        implicitWidth: Theme.touch
                        implicitHeight: Theme.touch
                        onClicked: view.cell.OnClickDirectTurn()
                    }
                }
                Repeater {
                    model: view.cell.showsSendCard ? 1 : 0

                    IconButton {
                        objectName: "bt_SendCard"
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
    }
}
