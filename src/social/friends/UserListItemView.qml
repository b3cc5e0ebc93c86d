pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile
import Lumora.Social

// A row of a list of people, or the divider that heads a section of one. A list shows many rows at once, so a row
// makes only the parts that its cell shows: each part that a cell may leave out is made while the cell shows it.
Item {
    id: view
    required property UserListItem cell
    // Told by the divider rather than bound to it: the divider's height follows the row's width, and a binding to it
    // loops through the list that lays the rows out.
    property real dividerHeight: 0

    implicitWidth: Theme.contentWidth
    implicitHeight: cell.isDivider ? dividerHeight : Theme.buttonHeight + Theme.gap

    Optional {
        shown: view.cell.isDivider

        FitLabel {
            width: view.width
            onImplicitHeightChanged: view.dividerHeight = implicitHeight
            Component.onCompleted: view.dividerHeight = implicitHeight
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
    Optional {
        shown: !view.cell.isDivider && view.cell.showsMember

        Panel {
            id: panel
            anchors.fill: view
            objectName: "UserListItem"

            Optional {
                shown: view.cell.tappable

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

                Optional {
                    shown: view.cell.rankText !== ""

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

                    Optional {
                        shown: view.cell.recommended

                        Icon {
                            anchors { right: portrait.right; bottom: portrait.bottom }
                            objectName: "go_Recommend"
                            text: "thumb_up"
                            size: Theme.textSmall
                            color: Theme.gold
                        }
                    }
                }
                Optional {
                    shown: view.cell.showsLevel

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
                    Optional {
                        shown: view.cell.newsText !== ""

                        Label {
                            Layout.fillWidth: true
                            objectName: "t_News"
                            text: view.cell.newsText
                            size: Theme.textSmall
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                    }
                    Optional {
                        shown: view.cell.chatText !== ""

                        FitLabel {
                            Layout.fillWidth: true
                            objectName: "t_Chat"
                            text: view.cell.chatText
                            size: Theme.textSmall
                            color: Theme.muted
                        }
                    }
                    Optional {
                        shown: view.cell.secondLine !== ""

                        FitLabel {
                            Layout.fillWidth: true
                            objectName: "t_StudyGroup"
                            text: view.cell.secondLine
                            size: Theme.textTiny
                            color: Theme.muted
                        }
                    }
                    Optional {
                        shown: view.cell.timeText !== ""

                        FitLabel {
                            Layout.fillWidth: true
                            objectName: "t_Time"
                            text: view.cell.timeText
                            size: Theme.textTiny
                            color: Theme.muted
                        }
                    }
                    Optional {
                        shown: view.cell.time2Text !== ""

                        FitLabel {
                            Layout.fillWidth: true
                            objectName: "t_Time_1"
                            text: view.cell.time2Text
                            size: Theme.textTiny
                            color: Theme.muted
                        }
                    }
                    Optional {
                        shown: view.cell.turnText !== ""

                        FitLabel {
                            Layout.fillWidth: true
                            objectName: "t_Turn"
                            text: view.cell.turnText
                            size: Theme.textTiny
                            color: Theme.primary
                        }
                    }
                }
                Optional {
                    shown: view.cell.newCount > 0

                    Badge {
                        objectName: "badge"
                        text: view.cell.newCount
                        color: Theme.wrong
                    }
                }
                Optional {
                    shown: view.cell.showsFastBonus

                    Label {
                        objectName: "go_FastBonus"
                        text: Strings.get("msg_fastreply")
                        size: Theme.textTiny
                        color: Theme.correct
                    }
                }
                Optional {
                    shown: view.cell.scoreText !== ""

                    ColumnLayout {
                        spacing: 0

                        FitLabel {
                            objectName: "t_Score"
                            Layout.alignment: Qt.AlignRight
                            text: view.cell.scoreText
                            strong: true
                        }
                        Optional {
                            shown: view.cell.winText !== ""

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
                Optional {
                    shown: view.cell.showsBattle

                    PrimaryButton {
                        objectName: "bt_Battle"
                        emoji: "⚔️"
                        text: Strings.get("battle_invite")
                        onClicked: view.cell.OnClickBattle()
                    }
                }
                Optional {
                    shown: view.cell.showsAdd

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
                Optional {
                    shown: view.cell.showsSubtract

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
                Optional {
                    shown: view.cell.showsYes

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
                Optional {
                    shown: view.cell.showsNo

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
                Optional {
                    shown: view.cell.showsBan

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
                Optional {
                    shown: view.cell.showsDelegate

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
                Optional {
                    shown: view.cell.showsLeave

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
                Optional {
                    shown: view.cell.showsToggle

                    CheckToggle {
                        objectName: "tg_Toggle"
                        on: view.cell.toggled
                        onClicked: view.cell.OnToggle(!view.cell.toggled)
                    }
                }
                Optional {
                    shown: view.cell.showsDirectTurn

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
                Optional {
                    shown: view.cell.showsSendCard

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
