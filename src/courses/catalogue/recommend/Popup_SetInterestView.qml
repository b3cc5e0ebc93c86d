pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Avatar
import Lumora.Courses

PageFrame {
    id: view
    required property Popup_SetInterest popup
    readonly property var chosen: popup.selected

    ScrollColumn {
        anchors.fill: parent
        verticalPadding: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 640
            radius: Theme.radiusLarge
            color: Theme.skySoft

            Avatar { objectName: "go_NPCAvatar"; x: 180; y: 340; height: 270; control: view.popup.guide }
            Avatar { objectName: "tr_PCAvatar"; x: parent.width - width - 180; y: 340; height: 270; control: view.popup.learner }
            Panel {
                objectName: "go_NPCBubble"
                x: Theme.gap
                y: Theme.gap
                width: parent.width - 2 * x
                height: 150

                RichLabel {
                    objectName: "t_NPC_Bubble"
                    anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    markup: view.popup.bubble.text
                    strong: true
                }
            }
        }
        Label {
            objectName: "t_Description"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: Strings.get("ux_renewal_step_select_categories_description")
            color: Theme.muted
        }
        Grid {
            columns: 2
            spacing: Theme.radiusSmall

            Repeater {
                model: view.popup.categories

                CategoryTile {
                    selected: view.chosen.includes(modelData)
                    onClicked: view.popup.OnToggleCategory(modelData, !selected)
                }
            }
        }
    }

    buttons: PrimaryButton {
        objectName: "bt_Ok"
        visible: view.popup.selected.length > 0
        text: Strings.get("ux_renewal_step_select_Interest_btn")
        onClicked: view.popup.OnClickOk()
    }
}
