pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile

PageFrame {
    id: view
    required property Popup_UGUI_ReportCard popup

    title: popup.title
    titleName: "tmp_Title"

    ScrollList {
        id: list
        objectName: "sc_Scroller"
        anchors.fill: parent
        model: view.popup.list
        emptyText: Strings.get("lms_empty")
        emptyEmoji: "📊"
        delegate: Item {
            id: cell
            required property bool isHeading
            required property string title
            required property string value
            required property string comparison
            required property bool isFall
            objectName: isHeading ? "sc_cell_Category" : "sc_cell_Data"
            width: list.rowWidth
            height: isHeading ? Theme.touch : Theme.buttonHeight

            Label {
                objectName: "tmp_Category"
                anchors { left: parent.left; bottom: parent.bottom; bottomMargin: Theme.gapSmall }
                visible: cell.isHeading
                text: cell.title
                size: Theme.textButton
                strong: true
                color: Theme.primary
                Accessible.role: Accessible.Heading
            }
            Panel {
                anchors { fill: parent; bottomMargin: Theme.gapSmall }
                visible: !cell.isHeading

                RowLayout {
                    anchors { fill: parent; leftMargin: Theme.radius; rightMargin: Theme.radius }
                    spacing: Theme.gapSmall

                    FitLabel { objectName: "tmp_Key"; Layout.fillWidth: true; text: cell.title; strong: true }
                    Label { objectName: "tmp_Value"; text: cell.value.trim(); size: Theme.textButton; strong: true }
                    Label {
                        objectName: "tmp_Comparison"
                        visible: text !== ""
                        text: cell.comparison
                        size: Theme.textSmall
                        strong: true
                        color: cell.comparison === "-" ? Theme.muted : cell.isFall ? Theme.wrong : Theme.correct
                    }
                }
            }
        }
    }
}
