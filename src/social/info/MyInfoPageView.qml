pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Avatar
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
            objectName: "input_Mention"
            Layout.fillWidth: true
            maximumLength: 100
            Component.onCompleted: text = view.page.mention
            placeholderText: Strings.get(308)
            onTextEdited: view.page.OnChangeMention(text)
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
}
