pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile
import Lumora.Events

// A learner of the challenge screens, or the divider that heads a section of the invitation list. A row shows only a
// few of its parts, and the others are not made: the rankings list many rows.
Item {
    id: view
    required property NewChallengerListItem cell

    implicitWidth: Theme.contentWidth
    implicitHeight: cell.isDivider ? (divider.item?.implicitHeight ?? 0)
                                   : Math.max(Theme.buttonHeight, column.implicitHeight) + Theme.gap

    Optional {
        id: divider
        shown: view.cell.isDivider

        FitLabel {
            objectName: "t_Divider"
            width: view.width
            topPadding: Theme.gap
            bottomPadding: Theme.gapSmall
            text: view.cell.dividerText
            size: Theme.textSmall
            strong: true
            color: Theme.muted
            Accessible.role: Accessible.Heading
        }
    }
    Panel {
        objectName: "NewChallengerListItem"
        visible: !view.cell.isDivider
        anchors { fill: parent; bottomMargin: Theme.gapSmall }

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            spacing: Theme.gapSmall

            Optional {
                shown: view.cell.rankShown

                FitLabel {
                    objectName: "t_Rank"
                    Layout.preferredWidth: 88
                    horizontalAlignment: Text.AlignHCenter
                    text: view.cell.rank
                    size: Theme.textTitle
                    strong: true
                    color: view.cell.rank === "1" ? Theme.primary : Theme.muted
                }
            }
            Optional {
                shown: view.cell.memberShown

                PortraitView {
                    Layout.preferredWidth: Theme.touch
                    control: view.cell.portrait
                }
            }
            ColumnLayout {
                id: column
                Layout.fillWidth: true
                spacing: 0

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gapSmall

                    Optional {
                        shown: view.cell.memberShown && view.cell.levelShown

                        Badge {
                            objectName: "sp_Level"
                            text: view.cell.level
                            color: ColorManager.Multiply(ColorManager.GetLevelColor(view.cell.level), 1)
                        }
                    }
                    FitLabel {
                        objectName: "t_Nickname"
                        visible: view.cell.memberShown
                        Layout.fillWidth: true
                        text: view.cell.nickname
                        strong: true
                    }
                }
                Optional {
                    shown: view.cell.memberShown && view.cell.studyGroupShown && view.cell.studyGroup !== ""

                    FitLabel {
                        objectName: "t_StudyGroup"
                        Layout.fillWidth: true
                        text: view.cell.studyGroup
                        size: Theme.textTiny
                        color: Theme.muted
                    }
                }
                Optional {
                    shown: view.cell.hashtagShown && view.cell.hashtag !== ""

                    Label {
                        objectName: "t_Hashtag"
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: view.cell.hashtag
                        size: Theme.textTiny
                        color: Theme.primary
                    }
                }
            }
            Optional {
                shown: view.cell.rankShown

                FitLabel {
                    objectName: "t_Score"
                    text: view.cell.score
                    size: Theme.textTitle
                    strong: true
                }
            }
            Optional {
                shown: view.cell.addShown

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
                shown: view.cell.yesShown

                PrimaryButton {
                    objectName: "bt_Yes"
                    implicitWidth: 180
                    implicitHeight: Theme.touch
                    size: Theme.textSmall
                    face: Theme.correct
                    text: Strings.get(1950)
                    onClicked: view.cell.OnClickYes()
                }
            }
            Optional {
                shown: view.cell.noShown

                SecondaryButton {
                    objectName: "bt_No"
                    implicitWidth: 180
                    implicitHeight: Theme.touch
                    size: Theme.textSmall
                    text: Strings.get("button_cancel")
                    onClicked: view.cell.OnClickNo()
                }
            }
            Optional {
                shown: view.cell.inviteShown

                PrimaryButton {
                    objectName: "bt_Invite"
                    implicitWidth: 200
                    implicitHeight: Theme.touch
                    size: Theme.textSmall
                    text: Strings.get(345)
                    onClicked: view.cell.OnClickInvite()
                }
            }
            Optional {
                shown: view.cell.wakeupShown

                SecondaryButton {
                    objectName: "bt_Wakeup"
                    implicitWidth: 200
                    implicitHeight: Theme.touch
                    size: Theme.textSmall
                    glyph: "notifications_active"
                    text: Strings.get("ui_text_wakeup")
                    onClicked: view.cell.OnClickWakeup()
                }
            }
        }
    }
}
