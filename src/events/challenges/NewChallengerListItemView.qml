import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile
import Lumora.Events

// A learner of the challenge screens, or the divider that heads a section of the invitation list.
Item {
    id: view
    required property NewChallengerListItem cell

    implicitWidth: Theme.contentWidth
    implicitHeight: cell.isDivider ? divider.implicitHeight : Math.max(Theme.buttonHeight, column.implicitHeight) + Theme.gap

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
        objectName: "NewChallengerListItem"
        visible: !view.cell.isDivider
        anchors { fill: parent; bottomMargin: Theme.gapSmall }

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            spacing: Theme.gapSmall

            FitLabel {
                objectName: "t_Rank"
                visible: view.cell.rankShown
                Layout.preferredWidth: 88
                horizontalAlignment: Text.AlignHCenter
                text: view.cell.rank
                size: Theme.textTitle
                strong: true
                color: view.cell.rank === "1" ? Theme.primary : Theme.muted
            }
            PortraitView {
                visible: view.cell.memberShown
                Layout.preferredWidth: Theme.touch
                control: view.cell.portrait
            }
            ColumnLayout {
                id: column
                Layout.fillWidth: true
                spacing: 0

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gapSmall

                    Badge {
                        objectName: "sp_Level"
                        visible: view.cell.memberShown && view.cell.levelShown
                        text: view.cell.level
                        color: ColorManager.Multiply(ColorManager.GetLevelColor(view.cell.level), 1)
                    }
                    FitLabel {
                        objectName: "t_Nickname"
                        visible: view.cell.memberShown
                        Layout.fillWidth: true
                        text: view.cell.nickname
                        strong: true
                    }
                }
                FitLabel {
                    objectName: "t_StudyGroup"
                    visible: view.cell.memberShown && view.cell.studyGroupShown && text !== ""
                    Layout.fillWidth: true
                    text: view.cell.studyGroup
                    size: Theme.textTiny
                    color: Theme.muted
                }
                Label {
                    objectName: "t_Hashtag"
                    visible: view.cell.hashtagShown && text !== ""
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: view.cell.hashtag
                    size: Theme.textTiny
                    color: Theme.primary
                }
            }
            FitLabel {
                objectName: "t_Score"
                visible: view.cell.rankShown
                text: view.cell.score
                size: Theme.textTitle
                strong: true
            }
            IconButton {
                objectName: "bt_Add"
                visible: view.cell.addShown
                glyph: "person_add"
                text: Strings.get("friend_add")
                color: Theme.inverse
                ground: Theme.primary
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                onClicked: view.cell.OnClickAdd()
            }
            PrimaryButton {
                objectName: "bt_Yes"
                visible: view.cell.yesShown
                implicitWidth: 180
                implicitHeight: Theme.touch
                size: Theme.textSmall
                face: Theme.correct
                text: Strings.get(1950)
                onClicked: view.cell.OnClickYes()
            }
            SecondaryButton {
                objectName: "bt_No"
                visible: view.cell.noShown
                implicitWidth: 180
                implicitHeight: Theme.touch
                size: Theme.textSmall
                text: Strings.get("button_cancel")
                onClicked: view.cell.OnClickNo()
            }
            PrimaryButton {
                objectName: "bt_Invite"
                visible: view.cell.inviteShown
                implicitWidth: 200
                implicitHeight: Theme.touch
                size: Theme.textSmall
                text: Strings.get(345)
                onClicked: view.cell.OnClickInvite()
            }
            SecondaryButton {
                objectName: "bt_Wakeup"
                visible: view.cell.wakeupShown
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
