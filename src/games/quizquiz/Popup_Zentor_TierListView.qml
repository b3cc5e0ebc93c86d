pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Games

PageFrame {
    id: view
    required property Popup_Zentor_TierList popup

    title: Strings.get("quizquiz_tierinfo")
    titleName: "t_Title"

    ScrollColumn {
        objectName: "sc_Scroller"
        anchors.fill: parent
        spacing: Theme.gapSmall

        Repeater {
            model: view.popup.rows

            Panel {
                id: row
                required property var modelData
                required property int index

                objectName: "ZentorTierItem" + index
                Layout.fillWidth: true
                implicitHeight: 140

                RowLayout {
                    anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                    spacing: Theme.gap
                    TierBadge { Layout.preferredWidth: 96; Layout.preferredHeight: 96; grade: row.modelData.grade }
                    FitLabel { objectName: "t_Tier"; Layout.fillWidth: true; text: row.modelData.name; strong: true }
                    Label { objectName: "t_Score"; text: row.modelData.range.trim(); color: Theme.muted }
                }
            }
        }
    }
}
