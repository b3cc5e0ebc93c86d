pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Games

PageFrame {
    id: view
    required property Popup_Zentor_Mode popup
    readonly property var kinds: ["quizquiz_start_type_typingvoca", "quizquiz_start_type_unscramble", "quizquiz_start_type_speaking"]
    readonly property var notices: ["quizquiz_start_type_typingvoca_notice", "quizquiz_start_type_unscramble_notice", "quizquiz_start_type_speaking_notice"]

    title: Strings.get("quizquiz_start_type_title")
    titleName: "t_Title"

    ColumnLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.gap }
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gapSmall
            Repeater {
                model: 3
                Chip {
                    required property int index
                    objectName: "inputToggles" + index
                    visible: index !== 0 || view.popup.typingShown
                    selected: view.popup.selected === index
                    text: Strings.get(view.kinds[index])
                    onClicked: view.popup.OnToggleType(index)
                }
            }
        }
        Panel {
            Layout.fillWidth: true
            implicitHeight: notice.implicitHeight + 2 * Theme.gap

            Label {
                id: notice
                objectName: "inputNotices"
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
                wrapMode: Text.Wrap
                text: Strings.get(view.notices[view.popup.selected])
            }
        }
        Item { Layout.fillHeight: true }
    }
}
