pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Social

SheetFrame {
    id: view
    required property Popup_FriendsSettings popup

    title: Strings.get("friendroom_settings")
    titleName: "tmp_Title"

    FitLabel {
        Layout.fillWidth: true
        text: Strings.get("friendroom_mode")
        size: Theme.textSmall
        strong: true
        color: Theme.muted
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gapSmall

        Repeater {
            model: [
                { name: "tg_Basic", text: Strings.get("basic"), usable: true },
                { name: "tg_Review1", text: Strings.get("review") + "1", usable: view.popup.canReview1 },
                { name: "tg_Review2", text: Strings.get("review") + "2", usable: view.popup.canReview2 }
            ]

            Chip {
                required property var modelData
                required property int index
                objectName: modelData.name
                Layout.fillWidth: true
                enabled: modelData.usable
                selected: view.popup.mode === index
                text: modelData.text
                onClicked: view.popup.OnToggleStudyMode(index)

                Icon {
                    objectName: "lock"
                    anchors { right: parent.right; top: parent.top; margins: Theme.gapSmall }
                    visible: !parent.modelData.usable
                    text: "lock"
                    size: Theme.textSmall
                    color: Theme.muted
                }
            }
        }
    }
    Label {
        objectName: "tmp_ReviewInfo"
        Layout.fillWidth: true
        text: view.popup.reviewInfo
        size: Theme.textSmall
        color: Theme.muted
        wrapMode: Text.Wrap
    }
    Repeater {
        model: [
            { name: "tg_Speaking", text: Strings.get("speaking"), shown: view.popup.showsSpeaking, on: view.popup.speaking, which: 0 },
            { name: "tg_Voca", text: Strings.get(3716), shown: view.popup.showsVoca, on: view.popup.voca, which: 1 },
            { name: "tg_Continuity", text: Strings.get("countinuity"), shown: true, on: view.popup.continuity, which: 2 }
        ]

        RowLayout {
            id: row
            required property var modelData
            Layout.fillWidth: true
            Layout.minimumHeight: Theme.touch
            visible: modelData.shown

            FitLabel {
                Layout.fillWidth: true
                text: row.modelData.text
            }
            SwitchToggle {
                objectName: row.modelData.name
                Layout.preferredHeight: Theme.touch
                on: row.modelData.on
                onClicked: {
                    if (row.modelData.which === 0)
                        view.popup.OnToggleSpeaking(!on)
                    else if (row.modelData.which === 1)
                        view.popup.OnToggleVoca(!on)
                    else
                        view.popup.OnToggleContinuity(!on)
                }
            }
        }
    }
}
