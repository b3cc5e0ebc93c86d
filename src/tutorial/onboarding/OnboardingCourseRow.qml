import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Courses
import Lumora.Tutorial

// One recommended course of a list: its picture, name, marks and description, and its details when opened.
Panel {
    id: card

    required property InitialTutorialSelectCourseItem row

    implicitHeight: column.implicitHeight + 2 * Theme.gap
    color: row.selected ? Theme.primarySoft : Theme.surface
    border.color: row.selected ? Theme.primary : Theme.edge
    border.width: row.selected ? Theme.strokeStrong : Theme.stroke

    TapArea {
        objectName: "bt_Item"
        anchors.fill: parent
        text: card.row.name
        Accessible.role: Accessible.RadioButton
        Accessible.checked: card.row.selected
        onClicked: card.row.OnClickCourseItem()
    }
    ColumnLayout {
        id: column

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        spacing: Theme.gapSmall

        RowLayout {
            spacing: Theme.gap

            CoursePicture {
                Layout.preferredWidth: 170
                Layout.preferredHeight: 170
                url: card.row.thumbnailUrl
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8

                RowLayout {
                    spacing: Theme.gapSmall

                    Badge { objectName: "sp_AI"; visible: card.row.recommended; text: Strings.get("recommand") }
                    Badge { objectName: "sp_New"; visible: card.row.isNew; text: Strings.get("onboarding_new") }
                    Badge { objectName: "sp_Hot"; visible: card.row.isHot; text: Strings.get("onboarding_hot") }
                    TapArea {
                        objectName: "sp_Event"
                        visible: card.row.hasEvent
                        // As large as the mark it shows, so that its row keeps its height.
                        implicitWidth: mark.implicitWidth
                        implicitHeight: mark.implicitHeight
                        text: Strings.get("challenge_event")
                        onClicked: card.row.OnClickEvent()

                        Badge {
                            id: mark
                            anchors.fill: parent
                            text: Strings.get("challenge_event")
                        }
                    }
                }
                Label {
                    objectName: "t_Name"
                    Layout.fillWidth: true
                    text: card.row.name
                    size: Theme.textTitle
                    strong: true
                }
                Label {
                    objectName: "t_Difficulty"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: card.row.difficulty !== "" ? card.row.difficulty
                                                     : Strings.get("onboarding_level", card.row.level)
                    size: Theme.textSmall
                    color: Theme.muted
                }
                Label {
                    objectName: "t_NumUser"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: card.row.numUser
                    size: Theme.textSmall
                    color: Theme.muted
                }
            }
            Icon {
                text: card.row.selected ? "radio_button_checked" : "radio_button_unchecked"
                color: card.row.selected ? Theme.primary : Theme.muted
            }
        }
        Label {
            objectName: "t_Description"
            Layout.fillWidth: true
            text: card.row.description
            color: Theme.muted
        }
        TextButton {
            objectName: "tg_Detail"
            visible: card.row.hasDetail
            text: Strings.get("330")
            onClicked: card.row.OnToggleDetail(!card.row.detailOpen)
        }
        ColumnLayout {
            objectName: "go_Detail"
            Layout.fillWidth: true
            visible: card.row.detailOpen

            Label { text: Strings.get("course_sentence"); strong: true }
            Label { Layout.fillWidth: true; text: card.row.sentences }
            Label { text: Strings.get("course_detail"); strong: true }
            Label { Layout.fillWidth: true; text: card.row.info }
        }
    }
}
