import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Cards
import Lumora.Collection

PageFrame {
    id: view
    required property Popup_UGUI_MyCardDetail popup

    title: Strings.get("227")
    titleName: "t_Title"

    ScrollColumn {
        anchors.fill: parent

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            IconButton {
                objectName: "bt_Prev"
                glyph: "chevron_left"
                size: Theme.iconSize
                text: Strings.get("collection_previous")
                onClicked: view.popup.OnClickPrev()
            }
            Item { Layout.fillWidth: true }
            Badge {
                objectName: "t_CardIndex"
                text: view.popup.cardIndex
                size: Theme.textBody
                color: view.popup.obtained ? Theme.primary : Theme.line
                textColor: view.popup.obtained ? Theme.inverse : Theme.ink
            }
            Item { Layout.fillWidth: true }
            IconButton {
                objectName: "bt_Next"
                glyph: "chevron_right"
                size: Theme.iconSize
                text: Strings.get("collection_next")
                onClicked: view.popup.OnClickNext()
            }
        }
        CardUIControlView {
            objectName: "Card"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 0.8 * Theme.contentWidth
            Layout.preferredHeight: 0.6 * Layout.preferredWidth
            control: view.popup.card
        }
        CardDescriptionControlView {
            Layout.fillWidth: true
            control: view.popup.description
            hasButton: view.popup.obtained
            horizontalAlignment: Text.AlignLeft
        }
        Optional {
            shown: !view.popup.obtained

            Label {
                objectName: "t_Info"
                Layout.fillWidth: true
                text: Strings.get("3968")
                color: Theme.muted
            }
        }
        GridLayout {
            objectName: "layout_Bottom"
            Layout.fillWidth: true
            visible: view.popup.obtained
            columns: 2
            columnSpacing: Theme.gapSmall
            rowSpacing: Theme.gapSmall

            SecondaryButton {
                objectName: "bt_Preview"
                Layout.fillWidth: true
                glyph: "visibility"
                text: Strings.get("preview")
                onClicked: view.popup.OnClickPreview()
            }
            SecondaryButton {
                objectName: "bt_Explanation"
                Layout.fillWidth: true
                glyph: "lightbulb"
                text: Strings.get("tab_tip")
                onClicked: view.popup.OnClickTip()
            }
            SecondaryButton {
                objectName: "bt_Memo"
                Layout.fillWidth: true
                glyph: "edit_note"
                text: Strings.get("3299")
                onClicked: view.popup.OnClickMemo()
            }
            SecondaryButton {
                objectName: "bt_Question"
                Layout.fillWidth: true
                glyph: "forum"
                text: Strings.get("3298")
                onClicked: view.popup.OnClickQuestion()
            }
        }
    }

    buttons: PrimaryButton {
        objectName: "bt_Study"
        visible: view.popup.obtained
        text: Strings.get("352")
        onClicked: view.popup.OnClickStudy()
    }
}
