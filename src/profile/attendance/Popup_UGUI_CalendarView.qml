pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile

DialogFrame {
    id: view
    required property Popup_UGUI_Calendar popup
    readonly property var weekdays: ["calendar_sun", "calendar_mon", "calendar_tue", "calendar_wed", "calendar_thu",
                                     "calendar_fri", "calendar_sat"]
    readonly property real cell: Math.min(140, Math.floor(board.width / 7))

    function weekdayColor(weekday: int): color {
        return weekday === 0 ? Theme.wrong : weekday === 6 ? Theme.primary : Theme.ink
    }

    title: Strings.get("attendance_calender")
    titleName: "t_Title"

    RowLayout {
        objectName: "tr_MonthGroup"
        Layout.fillWidth: true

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
                    text: Strings.get(modelData)
                    size: Theme.textSmall
                    strong: true
                    color: view.weekdayColor(index)
                }
            }
            Repeater {
                model: view.popup.days

                Item {
                    id: day
                    required property string dayText
                    required property int weekday
                    required property bool isEmpty
                    required property bool isToday
                    required property bool isAttended
                    required property bool isCompleted
                    objectName: "day"
                    width: view.cell
                    height: view.cell

                    Rectangle {
                        objectName: "sp_Attneded"
                        anchors.centerIn: parent
                        width: parent.width - Theme.gapSmall
                        height: width
                        radius: width / 2
                        visible: day.isAttended && !day.isEmpty
                        color: Theme.primarySoft
                        border.color: Theme.primary
                        border.width: Theme.stroke
                    }
                    Rectangle {
                        objectName: "sp_Completed"
                        anchors.centerIn: parent
                        width: parent.width - Theme.gapSmall
                        height: width
                        radius: width / 2
                        visible: day.isCompleted && !day.isEmpty
                        color: Theme.goldSoft
                        border.color: Theme.gold
                        border.width: Theme.strokeStrong

                        Icon {
                            anchors { right: parent.right; top: parent.top }
                            text: "check_circle"
                            size: 40
                            color: Theme.correct
                        }
                    }
                    Rectangle {
                        objectName: "sp_Today"
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.radiusSmall }
                        width: 36
                        height: 8
                        radius: 4
                        visible: day.isToday
                        color: Theme.ink
                    }
                    Label {
                        objectName: "t_Day"
                        anchors.centerIn: parent
                        text: day.dayText
                        strong: day.isToday
                        color: view.weekdayColor(day.weekday)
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
            Rectangle { width: 40; height: 40; radius: 20; color: Theme.primarySoft; border.color: Theme.primary; border.width: Theme.stroke; anchors.verticalCenter: parent.verticalCenter }
            Label { text: Strings.get("attendance_legend_attended"); size: Theme.textSmall; color: Theme.muted }
        }
        Row {
            spacing: Theme.radiusSmall
            Rectangle {
                width: 40; height: 40; radius: 20; color: Theme.goldSoft; border.color: Theme.gold; border.width: Theme.strokeStrong
                anchors.verticalCenter: parent.verticalCenter
                Icon { anchors.centerIn: parent; text: "check_circle"; size: 28; color: Theme.correct }
            }
            Label { text: Strings.get("attendance_legend_completed"); size: Theme.textSmall; color: Theme.muted }
        }
    }
    Label {
        objectName: "t_Record"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: view.popup.record
        size: Theme.textSmall
    }
}
