pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Avatar
import Lumora.Content
import Lumora.Profile
import Lumora.Social

// The learner's own profile: avatar, level, visitors, the server's time, their status message and the days they came.
ScrollColumn {
    id: view
    required property MyInfoPage page

    objectName: "MyInfoPage"

    Panel {
        Layout.fillWidth: true
        Layout.preferredHeight: header.implicitHeight + 2 * Theme.gap
        color: Theme.skySoft
        clip: true

        DownloadedImage {
            objectName: "tt_Wallpaper"
            anchors.fill: parent
            visible: view.page.wallpaper !== ""
            resource: view.page.wallpaper
            crop: true
            radius: Theme.radius
        }
        RowLayout {
            id: header
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gap

            Avatar {
                Layout.preferredHeight: 300
                Layout.preferredWidth: 200
                control: view.page.avatar
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.gapSmall

                RowLayout {
                    spacing: Theme.gapSmall
                    PortraitView { Layout.preferredWidth: Theme.touch; control: view.page.portrait }
                    ColumnLayout {
                        spacing: 0
                        RowLayout {
                            FitLabel { objectName: "t_Nickname"; Layout.fillWidth: true; text: view.page.nickname; strong: true; size: Theme.textTitle }
                            IconButton {
                                objectName: "bt_ChangeName"
                                glyph: "edit"
                                text: Strings.get(1075)
                                implicitWidth: Theme.touch
                                implicitHeight: Theme.touch
                                onClicked: view.page.OnClickChangeName()
                            }
                        }
                        FitLabel { objectName: "t_StudyGroupName"; Layout.fillWidth: true; visible: text !== ""; text: view.page.groupName; size: Theme.textTiny; color: Theme.muted }
                    }
                }
                RowLayout {
                    spacing: Theme.gapSmall
                    Label { objectName: "t_Level"; text: view.page.levelText; strong: true; size: Theme.textSmall }
                    Gauge { Layout.fillWidth: true; value: view.page.levelFraction; fill: Theme.gold }
                    Label { objectName: "t_LevelPercent"; text: view.page.levelPercent; size: Theme.textTiny; color: Theme.muted }
                    IconButton {
                        objectName: "bt_Vip"
                        visible: view.page.vipLevel >= 0
                        glyph: "workspace_premium"
                        color: Theme.gold
                        text: Strings.get("myinfo_vip", view.page.vipLevel)
                        onClicked: view.page.OnClickVip()

                        Badge {
                            anchors { right: parent.right; bottom: parent.bottom }
                            color: Theme.gold
                            text: view.page.vipLevel
                        }
                    }
                }
                FitLabel { objectName: "t_VisitCount"; Layout.fillWidth: true; text: view.page.visitText; size: Theme.textTiny; color: Theme.muted }
                FitLabel { objectName: "t_ServerTime"; Layout.fillWidth: true; text: view.page.serverTimeText; size: Theme.textTiny; color: Theme.muted }
            }
        }
    }
    Label {
        text: Strings.get("myinfo_mention")
        strong: true
        size: Theme.textSmall
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gapSmall

        InputField {
            id: mention
            // The status that the page gives, which fills the field when its answer comes; the learner's typing stays.
            readonly property string given: view.page.mention
            objectName: "input_Mention"
            Layout.fillWidth: true
            maximumLength: 100
            Component.onCompleted: text = given
            onGivenChanged: text = given
            placeholderText: Strings.get(308)
            onShownTextEdited: view.page.OnChangeMention(shownText)
            onAccepted: view.page.OnSubmitMention(text)
        }
        IconButton {
            objectName: "bt_SubmitMention"
            glyph: "check"
            text: Strings.get("post_save")
            color: Theme.inverse
            ground: Theme.primary
            implicitWidth: Theme.touch
            implicitHeight: Theme.touch
            onClicked: view.page.OnSubmitMention(mention.text)
        }
    }
    Label {
        objectName: "t_MentionCount"
        Layout.alignment: Qt.AlignRight
        text: view.page.mentionCount
        size: Theme.textTiny
        color: Theme.muted
    }
    RowLayout {
        Layout.fillWidth: true

        Label {
            Layout.fillWidth: true
            text: Strings.get("attendance_calender")
            strong: true
            size: Theme.textSmall
        }
        TextButton {
            objectName: "bt_Attendance"
            text: Strings.get("myinfo_attendance_detail")
            size: Theme.textSmall
            onClicked: view.page.OnClickAttendance()
        }
    }
    RowLayout {
        objectName: "attendances"
        Layout.fillWidth: true
        spacing: Theme.gapSmall

        Repeater {
            model: view.page.attendances

            Rectangle {
                required property bool modelData
                required property int index
                objectName: modelData ? "sp_Attended" : "sp_Absent"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.touch
                radius: Theme.radiusSmall
                color: modelData ? Theme.correctSoft : Theme.blank
                border.color: modelData ? Theme.correct : Theme.line

                Icon {
                    anchors.centerIn: parent
                    text: parent.modelData ? "check_circle" : "radio_button_unchecked"
                    color: parent.modelData ? Theme.correct : Theme.muted
                }
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gapSmall

        SecondaryButton {
            objectName: "bt_WeeklyReport"
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            glyph: "bar_chart"
            text: Strings.get("myinfo_weekly_report")
            size: Theme.textSmall
            onClicked: view.page.OnClickWeeklyReport()
        }
        SecondaryButton {
            objectName: "bt_Shop"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            glyph: "storefront"
            text: Strings.get("myinfo_shop")
            size: Theme.textSmall
            onClicked: view.page.OnClickShop()
        }
    }
    Label {
        text: Strings.get("myinfo_card")
        strong: true
        size: Theme.textSmall
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gapSmall

        Repeater {
            model: 3

            TapArea {
                id: count
                required property int index
                readonly property string title: ["myinfo_card_learned", "myinfo_card_forgotten", "myinfo_card_beforgotten"][index]
                objectName: ["bt_Learned", "bt_Forgotten", "bt_BeForgotten"][index]
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 170
                enabled: index === 1 ? view.page.canReviewForgotten : index === 2 && view.page.canReviewBeForgotten
                text: Strings.get(title)
                onClicked: index === 1 ? view.page.OnClickForgotten() : view.page.OnClickBeForgotten()

                background: Panel { color: count.down ? Theme.primarySoft : Theme.surface }
                contentItem: ColumnLayout {
                    spacing: 0
                    Label {
                        objectName: ["t_LearnedNum", "t_ForgottenNum", "t_BeForgottenNum"][count.index]
                        Layout.alignment: Qt.AlignHCenter
                        text: [view.page.learnedCount, view.page.forgottenCount, view.page.beForgottenCount][count.index]
                        size: Theme.textTitle
                        strong: true
                        color: count.index === 0 || count.enabled ? Theme.ink : Theme.muted
                    }
                    FitLabel {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: Strings.get(count.title)
                        size: Theme.textTiny
                        color: Theme.muted
                    }
                }
            }
        }
    }
    Repeater {
        model: 2

        ListRow {
            id: bar
            required property int index
            objectName: ["bt_DailyGoal", "bt_DailyQuest"][index]
            Layout.fillWidth: true
            glyph: ["timer", "task_alt"][index]
            text: Strings.get(["myinfo_dailygoal", "myinfo_dailyquest"][index])
            onClicked: index === 0 ? view.page.OnClickDailyGoal() : view.page.OnClickDailyQuest()

            Gauge {
                objectName: ["sl_DailyGoal", "sl_DailyQuest"][bar.index]
                Layout.preferredWidth: 260
                value: bar.index === 0 ? view.page.dailyGoal : view.page.dailyQuest
                fill: Theme.correct
            }
            Label {
                objectName: ["t_DailyGoal", "t_DailyQuest"][bar.index]
                text: bar.index === 0 ? view.page.dailyGoalText : view.page.dailyQuestText
                size: Theme.textSmall
                strong: true
            }
        }
    }
}
