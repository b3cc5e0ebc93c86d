pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Content
import Lumora.Events

// The study-and-refund event: points, pass tickets and the week up top, then the refund's progress, the ways to the
// daily missions and the weeks, and this week's missions.
PageFrame {
    id: view
    required property Popup_Payback popup

    title: Strings.get("ui_text_payback_event")
    titleName: "t_Title"

    ScrollColumn {
        objectName: "rt_Content"
        anchors.fill: parent
        spacing: Theme.gap

        // The banner, when the server names one, then the points; a tap on either opens the event's page.
        TapArea {
            Layout.fillWidth: true
            implicitHeight: topColumn.implicitHeight
            enabled: view.popup.hasDescription
            text: Strings.get("ui_text_payback_description")
            onClicked: view.popup.OnClickBanner()

            ColumnLayout {
                id: topColumn
                anchors { left: parent.left; right: parent.right }
                spacing: Theme.gap

                DownloadedImage {
                    id: banner
                    objectName: "tt_Image"
                    Layout.fillWidth: true
                    Layout.preferredHeight: ready ? width * implicitHeight / implicitWidth : 0
                    visible: view.popup.banner !== ""
                    url: view.popup.banner
                    radius: Theme.radiusLarge
                }
                Rectangle {
                    id: hero
                    Layout.fillWidth: true
                    implicitHeight: heroColumn.implicitHeight + 2 * Theme.gap
                    radius: Theme.radiusLarge
                    color: Theme.primary

                    ColumnLayout {
                        id: heroColumn
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
                        spacing: Theme.gapSmall

                        Label {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: Strings.get("ui_text_payback_totalpoint")
                            color: Theme.inverse
                        }
                        Label {
                            objectName: "t_TotalPoint"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: view.popup.totalPoints
                            size: Theme.textHero
                            strong: true
                            color: Theme.inverse
                        }
                        RowLayout {
                            Layout.alignment: Qt.AlignHCenter
                            spacing: Theme.gap

                            Label {
                                objectName: "go_WeekInfo"
                                text: Strings.get("ui_text_current_weekly") + " : " + view.popup.week
                                strong: true
                                color: Theme.inverse
                            }
                            Label {
                                objectName: "t_PassTicket"
                                text: "🎫 " + Strings.get("ui_text_daily_mission_passticket") + " " + view.popup.passTickets
                                strong: true
                                color: Theme.inverse
                            }
                        }
                        Label {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            visible: view.popup.hasDescription
                            text: Strings.get("ui_text_payback_description") + " ›"
                            size: Theme.textSmall
                            color: Theme.inverse
                        }
                    }
                }
            }
        }
        Panel {
            objectName: "go_PaybackStatus"
            Layout.fillWidth: true
            visible: view.popup.statusShown
            implicitHeight: status.implicitHeight + 2 * Theme.gap
            color: Theme.correctSoft

            Label {
                id: status
                objectName: "t_PaybackStatus"
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
                text: view.popup.status
                strong: true
                color: Theme.correct
            }
        }
        Panel {
            objectName: "go_Notice"
            Layout.fillWidth: true
            visible: view.popup.noticeShown
            implicitHeight: notice.implicitHeight + 2 * Theme.gap
            color: Theme.goldSoft

            Label {
                id: notice
                objectName: "t_Notice"
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
                text: view.popup.notice
            }
        }
        Panel {
            objectName: "go_Fail"
            Layout.fillWidth: true
            visible: view.popup.failShown
            implicitHeight: fail.implicitHeight + 2 * Theme.gap
            color: Theme.wrongSoft

            RowLayout {
                id: fail
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
                spacing: Theme.gapSmall

                Icon { text: "error"; color: Theme.wrong }
                Label {
                    Layout.fillWidth: true
                    text: Strings.get("ui_text_payback_fail")
                    color: Theme.wrong
                    strong: true
                }
            }
        }
        Label {
            Layout.fillWidth: true
            visible: view.popup.buttonGroupShown
            text: Strings.get("ui_text_daily_mission")
            size: Theme.textTitle
            strong: true
        }
        RowLayout {
            objectName: "go_ButtonGroup"
            Layout.fillWidth: true
            visible: view.popup.buttonGroupShown
            spacing: Theme.gap

            SecondaryButton {
                objectName: "bt_MissionPerDay"
                Layout.fillWidth: true
                glyph: "calendar_month"
                text: Strings.get("ui_text_mission_per_day")
                onClicked: view.popup.OnClickMissionPerDay()
            }
            SecondaryButton {
                objectName: "bt_LastWeeklyMission"
                Layout.fillWidth: true
                glyph: "history"
                text: Strings.get("ui_text_weekly_mission_history")
                onClicked: view.popup.OnClickLastWeeklyMission()
            }
        }
        Label {
            Layout.fillWidth: true
            text: Strings.get("ui_text_weekly_mission")
            size: Theme.textTitle
            strong: true
        }
        ColumnLayout {
            objectName: "rt_Mission"
            Layout.fillWidth: true
            spacing: Theme.gap

            Repeater {
                model: view.popup.missions

                MissionItemView { Layout.fillWidth: true }
            }
        }
        ColumnLayout {
            objectName: "go_LowGroup"
            Layout.fillWidth: true
            visible: view.popup.lowGroupShown

            SecondaryButton {
                objectName: "bt_WithdrawalInfo"
                Layout.fillWidth: true
                visible: view.popup.refundLogShown
                glyph: "receipt_long"
                text: Strings.get("ui_text_payback_withdrawal")
                onClicked: view.popup.OnClickWithdrawalInfo()
            }
        }
    }

    buttons: PrimaryButton {
        objectName: "bt_Close"
        text: Strings.get(3111)
        onClicked: view.popup.OnClickPopupClose()
    }
}
