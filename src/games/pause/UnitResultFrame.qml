import QtQuick
import QtQuick.Layouts
import Lumora.Ui

// The end of a unit game: its score counted up, the pass or fail stamp, what the game adds below them, another try
// for gold keys and the way home.
Rectangle {
    id: frame
    property int score
    property bool isSuccess
    property int retryGoldKey
    property bool buttonsShown
    // What the score is held against, as "/ 50m", under it.
    property string goal
    default property alias details: details.data

    signal retry()
    signal leave()

    color: Theme.paper

    Rectangle {
        id: head
        width: parent.width
        height: 720
        color: Theme.primary

        Label {
            objectName: "tmp_Title"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 2 * Theme.margin }
            text: Strings.get("1008")
            size: Theme.textTitle
            strong: true
            color: Theme.inverse
        }
        Label {
            id: score
            objectName: "tmp_Score"
            property real progress: 0
            property bool counting: true
            anchors.centerIn: parent
            text: counting ? "------" : Strings.format("{0:N0}", Math.round(progress * frame.score))
            size: Theme.textHero
            strong: true
            color: Theme.inverse
        }
        Label {
            objectName: "tmp_Cutline"
            anchors { horizontalCenter: parent.horizontalCenter; top: score.bottom }
            visible: text !== ""
            text: frame.goal
            size: Theme.textTitle
            strong: true
            color: Theme.primarySoft
        }
    }

    Rectangle {
        id: stamp
        objectName: frame.isSuccess ? "passStamp" : "failStamp"
        anchors { horizontalCenter: parent.horizontalCenter; top: head.bottom; topMargin: -60 }
        width: stampText.implicitWidth + 2 * Theme.gap
        height: stampText.implicitHeight + Theme.gap
        radius: Theme.radius
        color: Theme.surface
        border { width: Theme.strokeStrong * 2; color: stampText.color }
        rotation: -8
        scale: 0

        Label {
            id: stampText
            anchors.centerIn: parent
            text: ""
            size: Theme.textLarge
            strong: true
            color: frame.isSuccess ? "#8A5A00" : Theme.wrong
        }
    }

    SequentialAnimation {
        running: true
        PauseAnimation { duration: 17 }
        PropertyAction { target: score; property: "counting"; value: false }
        NumberAnimation { target: score; property: "progress"; from: 0; to: 1; duration: 1000 }
        PropertyAction { target: stampText; property: "text"; value: frame.isSuccess ? "PASS" : "FAIL" }
        NumberAnimation { target: stamp; property: "scale"; to: 1.5; duration: 1000; easing.type: Easing.OutElastic }
    }

    Column {
        id: details
        anchors { top: stamp.bottom; topMargin: 2 * Theme.margin; horizontalCenter: parent.horizontalCenter }
        width: Theme.contentWidth
        spacing: Theme.gap
    }

    ColumnLayout {
        anchors { bottom: parent.bottom; bottomMargin: 2 * Theme.margin; horizontalCenter: parent.horizontalCenter }
        width: Theme.contentWidth
        spacing: Theme.gap
        visible: frame.buttonsShown

        SecondaryButton {
            objectName: "bt_Retry"
            Layout.fillWidth: true
            emoji: Theme.goldKeyEmoji
            text: Strings.get("ui_text_result_btn_retry") + "  " + frame.retryGoldKey
            onClicked: frame.retry()
        }
        PrimaryButton {
            objectName: "bt_Close"
            Layout.fillWidth: true
            face: Theme.correct
            text: Strings.get("1031")
            onClicked: frame.leave()
        }
    }
}
