pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Exam

// The table of levels, 10 on top.
Rectangle {
    id: view
    required property PlacementLearningLevelInfoUI control

    objectName: "PlacementLearningLevelInfoUI"
    visible: control.shown
    color: Theme.paper

    TouchShield {}

    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.gapSmall

        Label { objectName: "t_Title"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: Strings.get("ui_text_explanation"); size: Theme.textTitle; strong: true }
        Label { objectName: "t_Sub"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: Strings.get("ui_text_cefr_desc"); size: Theme.textSmall; color: Theme.muted }
        LevelInfoRow {
            objectName: "head"
            Layout.fillWidth: true
            level: Strings.get("ui_text_test_level")
            desc: Strings.get("ui_text_level_desc")
            cefr: Strings.get("ui_text_cefr")
            heading: true
        }
        Flickable {
            objectName: "go_Table"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: table.implicitHeight
            interactive: contentHeight > height

            Column {
                id: table
                width: parent.width
                spacing: 4
                Repeater {
                    model: view.control.rows
                    delegate: LevelInfoRow {
                        required property LevelInfoItem modelData
                        objectName: "LevelInfoItem"
                        width: table.width
                        level: modelData.level
                        desc: modelData.desc
                        cefr: modelData.toefl
                    }
                }
            }
        }
        PrimaryButton {
            objectName: "t_Exit"
            Layout.fillWidth: true
            text: Strings.get(1031)
            onClicked: view.control.OnClickCloseInfo()
        }
    }
}
