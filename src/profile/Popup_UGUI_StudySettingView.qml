import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile

SheetFrame {
    id: view
    required property Popup_UGUI_StudySetting popup
    readonly property int shortest: Popup_UGUI_StudySetting.ShortestGoal
    readonly property int longest: Popup_UGUI_StudySetting.LongestGoal

    title: Strings.get("dailylearninggoal")
    titleName: "tmp_Title"

    Label {
        objectName: "tmp_Message"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: Strings.get("dailylearninggoal_message")
        size: Theme.textSmall
        color: Theme.muted
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 220
        radius: Theme.radius
        color: Theme.primarySoft

        RichLabel {
            objectName: "tmp_CurTime"
            anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            markup: Strings.format(view.popup.timeFormat, view.popup.goalMinutes)
            wrapMode: Text.NoWrap
            size: Theme.textHero
            strong: true
            color: Theme.primary
        }
        Panel {
            objectName: "go_Reward"
            anchors { right: parent.right; rightMargin: Theme.radius; verticalCenter: parent.verticalCenter }
            width: 280
            height: 140

            RowLayout {
                anchors.centerIn: parent
                spacing: Theme.gapSmall

                Emoji { text: Theme.goldKeyEmoji; size: Theme.iconSize }
                RichLabel {
                    objectName: "tmp_Reward_Amount"
                    markup: Strings.format("<size=75%>x<size=100%>{0}", view.popup.reward)
                    wrapMode: Text.NoWrap
                    size: Theme.textLarge
                    strong: true
                }
            }
        }
    }
    RowLayout {
        spacing: Theme.radiusSmall

        RichLabel {
            objectName: "tmp_MinTime"
            markup: Strings.format(view.popup.timeFormat, view.shortest)
            wrapMode: Text.NoWrap
            size: Theme.iconSize
            color: Theme.muted
        }
        ValueSlider {
            objectName: "sl_DailyLearningGoal"
            Layout.fillWidth: true
            stepSize: 1 / (view.longest - view.shortest)
            value: (view.popup.goalMinutes - view.shortest) * stepSize
            Accessible.name: view.title
            onMoved: view.popup.OnChangeSliderValue(value)
        }
        RichLabel {
            objectName: "tmp_MaxTime"
            markup: Strings.format(view.popup.timeFormat, view.longest)
            wrapMode: Text.NoWrap
            size: Theme.iconSize
            color: Theme.muted
        }
    }
    ListRow {
        objectName: "tg_TimeReminder"
        Layout.fillWidth: true
        glyph: view.popup.reminderOn ? "notifications_active" : "notifications_off"
        text: Strings.get("learning_time_reminder")
        detail: view.popup.reminderOn ? "" : Strings.get("learning_time_reminder_off")
        showsArrow: false
        onClicked: view.popup.OnToggleTimeReminder()

        SwitchToggle {
            text: Strings.get("learning_time_reminder")
            on: view.popup.reminderOn
            onClicked: view.popup.OnToggleTimeReminder()
        }
    }
    Label {
        objectName: "tmp_ReminderWaitsForPush"
        Layout.fillWidth: true
        visible: view.popup.reminderOn && view.popup.pushMessagesOff
        horizontalAlignment: Text.AlignHCenter
        text: Strings.get("learning_time_reminder_push_off")
        size: Theme.textSmall
        color: Theme.muted
    }
    RowLayout {
        objectName: "go_TimeReminder_On"
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        visible: view.popup.reminderOn
        spacing: Theme.gap

        ColumnLayout {
            Layout.rightMargin: Theme.gap

            Chip {
                objectName: "tg_AM"
                text: Strings.get("reminder_morning")
                selected: !view.popup.afternoon
                onClicked: view.popup.afternoon = false
            }
            Chip {
                objectName: "tg_PM"
                text: Strings.get("reminder_afternoon")
                selected: view.popup.afternoon
                onClicked: view.popup.afternoon = true
            }
        }
        Art_HourController {
            objectName: "HourController"
            hour: view.popup.hour
            onPicked: hour => view.popup.hour = hour
        }
        Label { text: ":"; size: Theme.textLarge; strong: true }
        Art_MinController {
            objectName: "MinController"
            min: view.popup.minute
            onPicked: min => view.popup.minute = min
        }
    }

    buttons: PrimaryButton {
        objectName: "bt_Save"
        text: Strings.get(339)
        onClicked: view.popup.OnClickSave()
    }
}
