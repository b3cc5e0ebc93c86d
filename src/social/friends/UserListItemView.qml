pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Profile
import Lumora.Social

// A row of a list of people, or the divider that heads a section of one. A list shows many rows at once, so a row
// makes only the parts that its cell shows: each part that a cell may leave out is made while the cell shows it, and
// the buttons, which most rows have none of, only while it has one. Rows and bindings place the parts rather than
// layouts, which cost a row their own making and lay its texts out again once they have placed them.
Item {
    id: view
    required property UserListItem cell
    // Told by the divider rather than bound to it: the divider's height follows the row's width, and a binding to it
    // loops through the list that lays the rows out.
    property real dividerHeight: 0

    // A round button of the row's, as large as a touch and centred in the row's height.
    component RoundButton: IconButton {
        y: parent ? (parent.height - height) / 2 : 0
        implicitWidth: Theme.touch
        implicitHeight: Theme.touch
    }

    // A tiny line of text: at the smallest size already, it cannot shrink to fit and only ends in dots.
    component TinyLine: Label {
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        size: Theme.textTiny
    }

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
            width: view.width
            height: view.height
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
            // Between what stands on either side, placed by bindings rather than anchors and made first, so that the
            // parts beside it are placed before its texts are laid out, once, at their width.
            Column {
                id: texts
                x: leading.x + leading.width + Theme.gapSmall
                y: (panel.height - height) / 2
                width: trailing.x - x - (trailing.width > 0 ? Theme.gapSmall : 0)

                FitLabel {
                    objectName: "t_Nickname"
                    width: texts.width
                    visible: text !== ""
                    text: view.cell.nickname
                    strong: true
                }
                Optional {
                    shown: view.cell.newsText !== ""

                    Label {
                        width: texts.width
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
                        width: texts.width
                        objectName: "t_Chat"
                        text: view.cell.chatText
                        size: Theme.textSmall
                        color: Theme.muted
                    }
                }
                Optional {
                    shown: view.cell.secondLine !== ""

                    TinyLine {
                        width: texts.width
                        objectName: "t_StudyGroup"
                        text: view.cell.secondLine
                        color: Theme.muted
                    }
                }
                Optional {
                    shown: view.cell.timeText !== ""

                    TinyLine {
                        width: texts.width
                        objectName: "t_Time"
                        text: view.cell.timeText
                        color: Theme.muted
                    }
                }
                Optional {
                    shown: view.cell.time2Text !== ""

                    TinyLine {
                        width: texts.width
                        objectName: "t_Time_1"
                        text: view.cell.time2Text
                        color: Theme.muted
                    }
                }
                Optional {
                    shown: view.cell.turnText !== ""

                    TinyLine {
                        width: texts.width
                        objectName: "t_Turn"
                        text: view.cell.turnText
                        color: Theme.primary
                    }
                }
            }
            Row {
                id: leading
                x: Theme.gap
                height: panel.height
                spacing: Theme.gapSmall

                Optional {
                    shown: view.cell.rankText !== ""

                    FitLabel {
                        y: (leading.height - height) / 2
                        width: Theme.touch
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
                    y: (leading.height - height) / 2
                    width: Theme.touch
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
                        y: (leading.height - height) / 2
                        objectName: "sp_Level"
                        text: view.cell.level
                        color: ColorManager.Multiply(ColorManager.GetLevelColor(view.cell.level), 1)
                    }
                }
            }
            Row {
                id: trailing
                x: panel.width - Theme.gap - width
                height: panel.height
                spacing: Theme.gapSmall

                Optional {
                    shown: view.cell.newCount > 0

                    Badge {
                        y: (trailing.height - height) / 2
                        objectName: "badge"
                        text: view.cell.newCountText
                        color: Theme.wrong
                    }
                }
                Optional {
                    shown: view.cell.showsFastBonus

                    Label {
                        y: (trailing.height - height) / 2
                        objectName: "go_FastBonus"
                        text: Strings.get("msg_fastreply")
                        size: Theme.textTiny
                        color: Theme.correct
                    }
                }
                Optional {
                    shown: view.cell.scoreText !== ""

                    Column {
                        id: score
                        y: (trailing.height - height) / 2

                        // As wide as it needs, so it never has to shrink.
                        Label {
                            objectName: "t_Score"
                            x: score.width - width
                            wrapMode: Text.NoWrap
                            text: view.cell.scoreText
                            strong: true
                        }
                        Optional {
                            shown: view.cell.winText !== ""

                            TinyLine {
                                objectName: "t_Win"
                                x: score.width - width
                                text: view.cell.winText
                                color: Theme.muted
                            }
                        }
                    }
                }
                // Most rows have no button: they make none of the buttons' parts.
                Optional {
                    shown: view.cell.hasButtons

                    Row {
                        id: buttons
                        height: trailing.height
                        spacing: Theme.gapSmall

                        Optional {
                            shown: view.cell.showsBattle

                            PrimaryButton {
                                y: (buttons.height - height) / 2
                                objectName: "bt_Battle"
                                emoji: "⚔️"
                                text: Strings.get("battle_invite")
                                onClicked: view.cell.OnClickBattle()
                            }
                        }
                        Optional {
                            shown: view.cell.showsAdd

                            RoundButton {
                                objectName: "bt_Add"
                                glyph: "person_add"
                                text: Strings.get("friend_add")
                                color: Theme.inverse
                                ground: Theme.primary
                                onClicked: view.cell.OnClickAdd()
                            }
                        }
                        Optional {
                            shown: view.cell.showsSubtract

                            RoundButton {
                                objectName: "bt_Subtract"
                                glyph: "person_remove"
                                text: Strings.get("friend_remove")
                                color: Theme.wrong
                                ground: Theme.wrongSoft
                                onClicked: view.cell.OnClickSubtract()
                            }
                        }
                        Optional {
                            shown: view.cell.showsYes

                            RoundButton {
                                objectName: "bt_Yes"
                                glyph: "check"
                                text: Strings.get("friend_accept")
                                color: Theme.inverse
                                ground: Theme.correct
                                onClicked: view.cell.OnClickYes()
                            }
                        }
                        Optional {
                            shown: view.cell.showsNo

                            RoundButton {
                                objectName: "bt_No"
                                glyph: "close"
                                text: Strings.get("friend_refuse")
                                color: Theme.wrong
                                ground: Theme.wrongSoft
                                onClicked: view.cell.OnClickNo()
                            }
                        }
                        Optional {
                            shown: view.cell.showsBan

                            RoundButton {
                                objectName: "bt_Ban"
                                glyph: "person_remove"
                                text: Strings.get("studygroup_expel")
                                color: Theme.wrong
                                ground: Theme.wrongSoft
                                onClicked: view.cell.OnClickBan()
                            }
                        }
                        Optional {
                            shown: view.cell.showsDelegate

                            RoundButton {
                                objectName: "bt_Delegate"
                                glyph: "military_tech"
                                text: Strings.get("studygroup_delegate")
                                color: Theme.ink
                                ground: Theme.goldSoft
                                onClicked: view.cell.OnClickDelegate()
                            }
                        }
                        Optional {
                            shown: view.cell.showsLeave

                            RoundButton {
                                objectName: "bt_Leave"
                                glyph: "logout"
                                text: Strings.get("studygroup_leave")
                                color: Theme.wrong
                                ground: Theme.wrongSoft
                                onClicked: view.cell.OnClickLeave()
                            }
                        }
                        Optional {
                            shown: view.cell.showsToggle

                            CheckToggle {
                                y: (buttons.height - height) / 2
                                objectName: "tg_Toggle"
                                on: view.cell.toggled
                                onClicked: view.cell.OnToggle(!view.cell.toggled)
                            }
                        }
                        Optional {
                            shown: view.cell.showsDirectTurn

                            RoundButton {
                                objectName: "bt_DirectTurn"
                                glyph: "bolt"
                                text: Strings.get("immediatecompletion")
                                color: Theme.ink
                                ground: Theme.goldSoft
                                onClicked: view.cell.OnClickDirectTurn()
                            }
                        }
                        Optional {
                            shown: view.cell.showsSendCard

                            RoundButton {
                                objectName: "bt_SendCard"
                                glyph: "style"
                                text: Strings.get("btn_friendroom_enter")
                                color: Theme.inverse
                                ground: Theme.primary
                                onClicked: view.cell.OnClickSendCard()
                            }
                        }
                    }
                }
            }
        }
    }
}
