pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile

DialogFrame {
    id: view
    required property Popup_LearningAnalysis popup
    readonly property var rateTitles: ["ui_report_rate_right", "ui_report_rate_speaking", "ui_report_rate_review"]

    title: Strings.get("ui_report_title")
    titleName: "t_Title"

    Label { objectName: "t_CardGroup"; text: Strings.get("ui_report_card"); strong: true; color: Theme.primary }
    RowLayout {
        objectName: "rt_CardGroup"
        Layout.fillWidth: true
        spacing: Theme.gapSmall

        Repeater {
            model: [["t_LearnedCount", "ui_report_card_today", view.popup.learned],
                    ["t_ReviewedCount", "ui_report_card_reviewed", view.popup.reviewed],
                    ["t_FailedCount", "ui_report_card_speaking", view.popup.failed]]

            ColumnLayout {
                required property var modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 0

                Label { objectName: parent.modelData[0]; Layout.alignment: Qt.AlignHCenter; text: parent.modelData[2]; size: Theme.textTitle; strong: true }
                Label { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: Strings.get(parent.modelData[1]); size: Theme.textTiny; color: Theme.muted }
            }
        }
    }
    Label { objectName: "t_SpeakingGroup"; text: Strings.get("ui_report_speaking"); strong: true; color: Theme.primary }
    Label {
        objectName: "go_NotEnough"
        Layout.fillWidth: true
        visible: !view.popup.hasSpeakingScores
        text: Strings.get("ui_report_speaking_warning")
        size: Theme.textSmall
        color: Theme.muted
    }
    GridLayout {
        objectName: "rt_SpeakingGroup"
        Layout.fillWidth: true
        visible: view.popup.hasSpeakingScores
        columns: 3
        columnSpacing: Theme.gapSmall

        Repeater {
            model: view.popup.hasSpeakingScores ? 4 : 0

            Item {
                id: pair
                required property int index
                readonly property real score: view.popup.scores[index] ?? 0
                Layout.columnSpan: 3
                Layout.fillWidth: true
                implicitHeight: Theme.touch

                Label {
                    id: name
                    anchors.verticalCenter: parent.verticalCenter
                    width: 300
                    text: Strings.get(pair.index < 2 ? "ui_text_pronounceking_accuracy" : "ui_text_pronounceking_fluency")
                        + " · " + Strings.get(pair.index % 2 === 0 ? "user_score" : "quorlet_score")
                    size: Theme.textTiny
                    elide: Text.ElideRight
                }
                Gauge {
                    anchors { left: name.right; right: figure.left; margins: Theme.gapSmall; verticalCenter: parent.verticalCenter }
                    value: pair.score
                    fill: pair.index % 2 === 0 ? Theme.primary : Theme.muted
                }
                Label {
                    id: figure
                    objectName: ["t_Accuracy", "t_AccuracyAvg", "t_Fluency", "t_FluencyAvg"][pair.index]
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    text: Strings.format("{0:N0}", Math.round(pair.score * 100))
                    strong: true
                }
            }
        }
    }
    Item {
        objectName: "rt_GraphInfo"
        Layout.fillWidth: true
        visible: view.popup.rates.length === 3
        implicitHeight: 420

        RadarChartBoard {
            id: board
            anchors.centerIn: parent
            width: 300
            height: 300
            sides: 3
            divide: 4
            color: Theme.edge
            lineWidth: 3
        }
        RadarChart {
            objectName: "radar"
            anchors.fill: board
            sides: 3
            distances: view.popup.rates
            color: Theme.primary
            lineWidth: 5
        }
        Repeater {
            model: 3

            Label {
                required property int index
                readonly property real turn: (index * 120 - 90) * Math.PI / 180
                x: board.x + board.width / 2 - 190 * Math.cos(turn) - width / 2
                y: board.y + board.height / 2 + 190 * Math.sin(turn) - height / 2
                text: Strings.get(view.rateTitles[index]) + " " + Math.round((view.popup.rates[index] ?? 0) * 100) + "%"
                size: Theme.textTiny
                strong: true
            }
        }
    }
    Label {
        objectName: "t_Message"
        Layout.fillWidth: true
        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
        text: view.popup.message
        size: Theme.textSmall
    }
    TextButton {
        objectName: "bt_Diagnostic"
        Layout.alignment: Qt.AlignHCenter
        text: Strings.get("ui_report_speaking_diagnostic")
        onClicked: view.popup.OnClicDiagnostic()
    }

    buttons: [
        SecondaryButton {
            objectName: "bt_ChangeCourse"
            visible: view.popup.canChangeCourse
            text: Strings.get("ui_report_change_course")
            onClicked: view.popup.OnClickChangeCourse()
        },
        PrimaryButton {
            objectName: "t_Close"
            text: Strings.get(3111)
            onClicked: view.popup.OnClickOk()
        }
    ]
}
