import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile
import Lumora.Exam

// The head of the paper. The learner's name, level and group type themselves in as the run starts, and the stamps
// fall on it.
Panel {
    id: view
    required property ExamTopUI control
    property real typedName: 1
    property real typedLevel: 1
    property real typedGroup: 1

    function typed(text: string, share: real): string {
        return text.substring(0, Math.round(text.length * share))
    }

    function clearInfo() {
        typedName = 0
        typedLevel = 0
        typedGroup = 0
        stamp.scale = 0
    }
    function hideTopStamp() {
        topStamp.scale = 0
    }

    objectName: "ExamTopUI"
    Layout.fillWidth: true
    implicitHeight: Math.max(column.implicitHeight, stamp.height + topStamp.height) + 2 * Theme.gap
    color: Theme.surface

    readonly property int infoRun: control.infoRun
    readonly property int stampRun: control.stampRun
    onInfoRunChanged: typing.restart()
    onStampRunChanged: topStampFall.restart()
    SequentialAnimation {
        id: typing
        ScriptAction { script: view.clearInfo() }
        ParallelAnimation {
            SequentialAnimation {
                PauseAnimation { duration: 250 }
                ScriptAction { script: Sounds.play("SE_TextTyping") }
                NumberAnimation { target: view; property: "typedName"; to: 1; duration: 500 }
            }
            SequentialAnimation {
                PauseAnimation { duration: 750 }
                ScriptAction { script: Sounds.play("SE_TextTyping") }
                NumberAnimation { target: view; property: "typedLevel"; to: 1; duration: 500 }
            }
            SequentialAnimation {
                PauseAnimation { duration: 1250 }
                ScriptAction { script: Sounds.play("SE_TextTyping") }
                NumberAnimation { target: view; property: "typedGroup"; to: 1; duration: 500 }
            }
            SequentialAnimation {
                PauseAnimation { duration: 2000 }
                ScriptAction { script: Sounds.play("SE_stamp_0") }
                NumberAnimation { target: stamp; property: "scale"; to: 1; duration: 500; easing.type: Easing.OutElastic }
            }
        }
    }
    SequentialAnimation {
        id: topStampFall
        ScriptAction { script: view.hideTopStamp() }
        PauseAnimation { duration: 2100 }
        ScriptAction { script: Sounds.play("SE_stamp_1") }
        NumberAnimation { target: topStamp; property: "scale"; to: 1; duration: 500; easing.type: Easing.OutElastic }
    }

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap; rightMargin: stamp.width + Theme.gap }
        spacing: Theme.gapSmall

        Label { objectName: "t_ExamTitle"; Layout.fillWidth: true; text: view.control.examTitle; strong: true; size: Theme.textTitle }
        Label { objectName: "t_Course"; Layout.fillWidth: true; text: view.control.course; color: Theme.muted }
        Label { objectName: "t_Date"; Layout.fillWidth: true; visible: text !== ""; text: view.control.date; size: Theme.textSmall; color: Theme.muted }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            PortraitView { Layout.preferredWidth: Theme.touch * 1.4; control: view.control.portrait }
            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: Theme.gapSmall
                rowSpacing: 4

                Label { text: Strings.get("ui_text_nickname"); size: Theme.textTiny; color: Theme.muted }
                Label { objectName: "t_Name"; Layout.fillWidth: true; text: view.typed(view.control.name, view.typedName); size: Theme.textSmall; strong: true; wrapMode: Text.NoWrap; elide: Text.ElideRight }
                Label { text: Strings.get("ui_text_level"); size: Theme.textTiny; color: Theme.muted }
                Label { objectName: "t_Level"; Layout.fillWidth: true; text: view.typed(view.control.level, view.typedLevel); size: Theme.textSmall; strong: true }
                Label { text: Strings.get("studygroup"); size: Theme.textTiny; color: Theme.muted }
                Label { objectName: "t_StudyGroup"; Layout.fillWidth: true; text: view.typed(view.control.studyGroup, view.typedGroup); size: Theme.textSmall; strong: true; wrapMode: Text.NoWrap; elide: Text.ElideRight }
            }
        }
    }

    Rectangle {
        id: stamp
        objectName: "sp_Stamp"
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        visible: view.control.stampShown
        width: 170; height: 170; radius: width / 2
        rotation: -12
        color: "transparent"
        border { color: Theme.wrong; width: Theme.strokeStrong }
        Label { anchors.centerIn: parent; width: parent.width - 20; horizontalAlignment: Text.AlignHCenter; text: Strings.get("exam_stamp"); size: Theme.textTiny; strong: true; color: Theme.wrong }
    }
    Rectangle {
        id: topStamp
        objectName: "sp_TopStamp"
        anchors { right: parent.right; rightMargin: Theme.gap; top: stamp.bottom }
        visible: view.control.topStampShown
        width: 170; height: 170; radius: width / 2
        rotation: 10
        color: Theme.goldSoft
        border { color: Theme.gold; width: Theme.strokeStrong }
        Label {
            objectName: "t_TopPercent"
            anchors.centerIn: parent
            width: parent.width - 24
            horizontalAlignment: Text.AlignHCenter
            text: Strings.get("exam_top_percent", view.control.topPercent)
            size: Theme.textTiny
            strong: true
        }
    }
}
