pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile
import Lumora.Games

PageFrame {
    id: view
    required property Popup_Zentor_RematchList popup

    title: Strings.get("quizquiz_rematch")
    titleName: "t_Title"

    ScrollColumn {
        objectName: "sc_Scroller"
        anchors.fill: parent
        spacing: Theme.gapSmall

        Label {
            objectName: "t_Empty"
            Layout.fillWidth: true
            visible: view.popup.rows.length === 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Strings.get("quizquiz_rematch_empty")
            color: Theme.muted
        }
        Repeater {
            model: view.popup.rows

            Panel {
                id: row
                required property ZentorRematchRow modelData
                required property int index

                objectName: "User" + (index + 1)
                Layout.fillWidth: true
                implicitHeight: 170

                RowLayout {
                    anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                    spacing: Theme.gap

                    PortraitView { Layout.preferredWidth: 110; control: row.modelData.portrait }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        FitLabel { objectName: "t_Nickname"; Layout.fillWidth: true; text: row.modelData.nickname; strong: true }
                        RowLayout {
                            TierBadge { Layout.preferredWidth: 48; Layout.preferredHeight: 48; grade: row.modelData.grade }
                            Label { text: row.modelData.tier + "  " + row.modelData.weeklyScore; color: Theme.muted; size: Theme.textSmall }
                        }
                    }
                    PrimaryButton {
                        objectName: "bt_Rematch"
                        text: Strings.get("quizquiz_rematch_button")
                        onClicked: row.modelData.OnClickRematch()
                    }
                }
            }
        }
    }
}
