pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Events

// A month of the event's daily missions, and the mission of the day chosen.
DialogFrame {
    id: view
    required property Popup_PaybackCalendar popup
    readonly property var weekdays: ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"]
    readonly property real cell: Math.min(136, Math.floor(board.width / 7))

    function weekdayColor(weekday: int): color {
        return weekday === 0 ? Theme.wrong : weekday === 6 ? Theme.primary : Theme.ink
    }

    title: Strings.get("attendance_calender")
    titleName: "t_Title"

    RowLayout {
        objectName: "go_MonthGroup"
        Layout.fillWidth: true
        spacing: 0

        IconButton {
            objectName: "bt_PreviousYear"
            glyph: "keyboard_double_arrow_left"
            text: Strings.get("ui_text_previous_year")
            implicitWidth: Theme.touch
            implicitHeight: Theme.touch
            onClicked: view.popup.OnClickPreviousYear()
        }
        IconButton {
            objectName: "bt_PreviousMonth"
            glyph: "chevron_left"
            text: Strings.get("attendance_previous_month")
            enabled: view.popup.canGoPrevious
            implicitWidth: Theme.touch
            implicitHeight: Theme.touch
            onClicked: view.popup.OnClickPreviousMonth()
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: yearAndMonth.implicitHeight

            Row {
                id: yearAndMonth
                anchors.centerIn: parent
                spacing: Theme.gapSmall

                Label { objectName: "t_Year"; text: view.popup.year; size: Theme.textTitle; strong: true }
                Label { objectName: "t_Month"; text: view.popup.month; size: Theme.textTitle; strong: true }
            }
        }
        IconButton {
            objectName: "bt_NextMonth"
            glyph: "chevron_right"
            text: Strings.get("attendance_next_month")
            enabled: view.popup.canGoNext
            implicitWidth: Theme.touch
            implicitHeight: Theme.touch
            onClicked: view.popup.OnClickNextMonth()
        }
        IconButton {
            objectName: "bt_NextYear"
            glyph: "keyboard_double_arrow_right"
            text: Strings.get("ui_text_next_year")
            implicitWidth: Theme.touch
            implicitHeight: Theme.touch
            onClicked: view.popup.OnClickNextYear()
        }
    }
    Item {
        id: board
        Layout.fillWidth: true
        implicitHeight: days.height

        Grid {
            id: days
            objectName: "go_Days"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 7

            Repeater {
                model: view.weekdays

                Label {
                    required property string modelData
                    required property int index
                    objectName: "t_Week"
                    width: view.cell
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    size: Theme.textSmall
                    strong: true
                    color: view.weekdayColor(index)
                }
            }
            Repeater {
                model: view.popup.days

                TapArea {
                    id: day
                    required property int index
                    required property string dayText
                    required property int weekday
                    required property bool isEmpty
                    required property bool isOpen
                    required property bool isSelected
                    required property bool isCompleted
                    required property bool isPass
                    objectName: isEmpty ? "CalendarItem" : "CalendarItem_" + dayText
                    width: view.cell
                    height: view.cell
                    enabled: isOpen
                    text: dayText
                    Accessible.checked: isSelected
                    onClicked: view.popup.OnClickDay(index)

                    Rectangle {
                        objectName: "sp_Completed"
                        anchors.centerIn: parent
                        width: parent.width - Theme.gapSmall
                        height: width
                        radius: width / 2
                        visible: day.isCompleted
                        color: Theme.goldSoft
                        border { color: Theme.gold; width: Theme.strokeStrong }

                        Icon {
                            anchors { right: parent.right; top: parent.top }
                            text: "check_circle"
                            size: 40
                            color: Theme.correct
                        }
                    }
                    Rectangle {
                        objectName: "sp_Pass"
                        anchors.centerIn: parent
                        width: parent.width - Theme.gapSmall
                        height: width
                        radius: width / 2
                        visible: day.isPass
                        color: Theme.skySoft
                        border { color: Theme.primary; width: Theme.stroke }

                        Icon {
                            anchors { right: parent.right; top: parent.top }
                            text: "confirmation_number"
                            size: 40
                            color: Theme.primary
                        }
                    }
                    Rectangle {
                        objectName: "sp_Today"
                        anchors.centerIn: parent
                        width: parent.width - 4
                        height: width
                        radius: width / 2
                        visible: day.isSelected
                        color: "transparent"
                        border { color: Theme.ink; width: Theme.strokeStrong }
                    }
                    Label {
                        objectName: "t_Day"
                        anchors.centerIn: parent
                        text: day.dayText
                        strong: day.isSelected
                        color: view.weekdayColor(day.weekday)
                        opacity: day.isOpen || day.isEmpty ? 1 : 0.45
                    }
                }
            }
        }
    }
    Flow {
        Layout.fillWidth: true
        spacing: Theme.gap

        Row {
            spacing: Theme.radiusSmall
            Rectangle {
                width: 40; height: 40; radius: 20; color: Theme.goldSoft; border.color: Theme.gold; border.width: Theme.strokeStrong
                anchors.verticalCenter: parent.verticalCenter
            }
            Label { text: Strings.get("ui_text_payback_legend_done"); size: Theme.textSmall; color: Theme.muted }
        }
        Row {
            spacing: Theme.radiusSmall
            Rectangle {
                width: 40; height: 40; radius: 20; color: Theme.skySoft; border.color: Theme.primary; border.width: Theme.stroke
                anchors.verticalCenter: parent.verticalCenter
            }
            Label { text: Strings.get("ui_text_payback_legend_pass"); size: Theme.textSmall; color: Theme.muted }
        }
    }
    Label {
        objectName: "t_Record"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: view.popup.record
        size: Theme.textSmall
    }
    ColumnLayout {
        objectName: "go_Mission"
        Layout.fillWidth: true

        Repeater {
            model: view.popup.mission ? 1 : 0

            MissionItemView {
                Layout.fillWidth: true
                cell: view.popup.mission
            }
        }
    }
}
