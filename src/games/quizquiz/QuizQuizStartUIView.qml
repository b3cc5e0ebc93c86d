import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Games

// Before a game: the week's record in the contest, the course and the input kind, and the start.
Item {
    id: view
    required property QuizQuizStartUI control
    readonly property var kinds: ["quizquiz_start_type_typingvoca", "quizquiz_start_type_unscramble", "quizquiz_start_type_speaking"]
    readonly property var notices: ["quizquiz_start_type_typingvoca_notice", "quizquiz_start_type_unscramble_notice", "quizquiz_start_type_speaking_notice"]

    objectName: "QuizQuizStartUI"

    IconButton {
        objectName: "bt_Exit"
        x: Theme.gapSmall
        y: Theme.gapSmall
        glyph: "close"
        color: "white"
        Accessible.name: Strings.get("1031")
        onClicked: view.control.OnClickExit()
    }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin; topMargin: 200 }
        spacing: Theme.gap

        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: Strings.get("quizquiz_title")
            size: Theme.textHero
            strong: true
            color: Theme.gold
        }

        Panel {
            objectName: "go_Record"
            Layout.fillWidth: true
            implicitHeight: record.implicitHeight + 2 * Theme.gap
            visible: view.control.isContest

            ColumnLayout {
                id: record
                anchors { fill: parent; margins: Theme.gap }
                spacing: Theme.gapSmall

                Label { text: Strings.get("quizquiz_record"); strong: true; color: Theme.muted }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    TierBadge { objectName: "tiers"; grade: view.control.tierGrade }
                    GridLayout {
                        Layout.fillWidth: true
                        columns: 2
                        columnSpacing: Theme.gap
                        Label { text: Strings.get("quizquiz_tier"); color: Theme.muted }
                        Label { objectName: "t_Tier"; text: view.control.tier; strong: true }
                        Label { text: Strings.get("quizquiz_rank"); color: Theme.muted }
                        Label { objectName: "t_RankNum"; text: view.control.rank; strong: true }
                        Label { text: Strings.get("quizquiz_king"); color: Theme.muted }
                        Label { objectName: "t_KingCount"; text: view.control.wins; strong: true }
                        Label { text: Strings.get("quizquiz_lose"); color: Theme.muted }
                        Label { objectName: "t_LoseCount"; text: view.control.losses; strong: true }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    SecondaryButton {
                        objectName: "bt_LoseRecord"
                        Layout.fillWidth: true
                        text: Strings.get("quizquiz_lose_record")
                        onClicked: view.control.OnClickLoseRecord()
                    }
                    SecondaryButton {
                        objectName: "bt_TierInfo"
                        Layout.fillWidth: true
                        text: Strings.get("quizquiz_tierinfo")
                        onClicked: view.control.OnClickTierInfo()
                    }
                }
            }
        }

        Panel {
            Layout.fillWidth: true
            implicitHeight: course.implicitHeight + 2 * Theme.gap

            ColumnLayout {
                id: course
                anchors { fill: parent; margins: Theme.gap }
                spacing: Theme.gapSmall

                Label {
                    objectName: "t_Course_Desc"
                    visible: view.control.isContest && text !== ""
                    text: view.control.courseDesc
                    color: Theme.muted
                }
                FitLabel { objectName: "t_Course"; Layout.fillWidth: true; text: view.control.course; strong: true; size: Theme.textTitle }
                Label { objectName: "t_Input_Desc"; visible: text !== ""; text: view.control.inputDesc; color: Theme.muted }
                RowLayout {
                    Layout.fillWidth: true
                    Chip {
                        objectName: "InputToggle"
                        selected: true
                        enabled: false
                        text: Strings.get(view.kinds[view.control.selectedType] ?? view.kinds[0])
                    }
                    Item { Layout.fillWidth: true }
                    TextButton {
                        objectName: "bt_ModeIntroduce"
                        text: Strings.get("quizquiz_start_type_title")
                        onClicked: view.control.OnClickModeIntroduce()
                    }
                }
                Label {
                    objectName: "InputNotices"
                    Layout.fillWidth: true
                    visible: !view.control.isContest
                    wrapMode: Text.Wrap
                    text: Strings.get(view.notices[view.control.selectedType] ?? view.notices[0])
                    color: Theme.muted
                    size: Theme.textSmall
                }
            }
        }

        Item { Layout.fillHeight: true }

        PrimaryButton {
            objectName: "bt_Start"
            Layout.fillWidth: true
            enabled: view.control.startEnabled
            text: Strings.get("button_start")
            onClicked: view.control.OnClickStart()
        }
    }
}
