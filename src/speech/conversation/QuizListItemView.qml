pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Speech

TapArea {
    id: view
    required property QuizListItem control

    padding: Theme.radiusSmall
    rightPadding: Theme.gap
    text: control.title
    enabled: control.usable
    onClicked: control.locked ? control.OnClickLock() : control.OnClickNext()

    background: Panel { color: view.control.locked ? Theme.blank : view.down ? Theme.primarySoft : Theme.surface }
    contentItem: RowLayout {
        spacing: Theme.gap

        Rectangle {
            implicitWidth: 210
            implicitHeight: 140
            radius: Theme.radiusSmall
            color: view.control.range ? Theme.goldSoft : Theme.lilacSoft

            Column {
                anchors.centerIn: parent
                visible: view.control.range !== ""

                Label { anchors.horizontalCenter: parent.horizontalCenter; text: Strings.get("cardrange"); size: Theme.textTiny }
                Label { objectName: "t_Range"; anchors.horizontalCenter: parent.horizontalCenter; text: view.control.range; strong: true }
            }
            Row {
                anchors.centerIn: parent
                spacing: -Theme.gapSmall

                Repeater {
                    model: view.control.portraits

                    RolePortrait {
                        required property string modelData
                        picture: modelData
                    }
                }
            }
        }
        Column {
            Layout.fillWidth: true

            Label { width: parent.width; visible: text !== ""; text: view.control.title; strong: true }
            Label {
                visible: view.control.rank !== ""
                text: Strings.get("tab_ranking") + " " + view.control.rank
                strong: true
            }
            Row {
                spacing: Theme.gapSmall

                Label { text: Strings.get("bestscore"); size: Theme.textSmall; color: Theme.muted }
                Label {
                    objectName: "t_ChallengeRecordText"
                    text: view.control.record
                    size: Theme.textSmall
                    strong: true
                    color: Theme.primary
                }
            }
        }
        Icon {
            objectName: view.control.locked ? "bt_Lock" : "bt_Detail"
            text: view.control.locked ? "lock" : "play_circle_filled"
            size: view.control.locked ? Theme.iconSize : 96
            color: view.control.locked || !view.control.usable ? Theme.muted : Theme.primary
        }
    }
}
