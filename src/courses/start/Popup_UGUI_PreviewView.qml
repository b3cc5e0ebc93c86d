pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Content
import Lumora.Ui
import Lumora.Courses

DialogFrame {
    id: view
    required property Popup_UGUI_Preview popup
    readonly property bool lastPage: popup.page >= popup.pageCount - 1

    title: Strings.get("preview")
    titleName: "tmp_Title"

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 520
        radius: Theme.radius
        color: Theme.goldSoft

        DownloadedImage {
            objectName: "tt_CoverImage"
            anchors.fill: parent
            url: view.popup.coverImageUrl
            crop: true
            radius: parent.radius
        }
        DownloadedImage {
            objectName: "tt_PreviewImage"
            anchors { fill: parent; margins: Theme.gapSmall }
            url: view.popup.imageUrl
            crop: true
            radius: Theme.radiusSmall
        }
    }
    RichLabel {
        objectName: "tmp_DescriptionTitle"
        Layout.fillWidth: true
        markup: view.popup.descriptionTitle
        size: Theme.textButton
        strong: true
        color: Theme.primary
    }
    RichLabel {
        objectName: "tmp_Description"
        Layout.fillWidth: true
        Layout.minimumHeight: 190
        markup: view.popup.description
    }
    Panel {
        Layout.fillWidth: true
        Layout.preferredHeight: message.height + 2 * Theme.gap
        visible: view.popup.message !== ""

        Emoji { x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; text: "💡"; size: Theme.textLarge }
        RichLabel {
            id: message
            objectName: "tmp_Message"
            anchors { left: parent.left; right: parent.right; leftMargin: 130; rightMargin: Theme.gap }
            y: Theme.gap
            markup: view.popup.message
            size: Theme.textSmall
        }
    }
    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gapSmall

        Repeater {
            model: view.popup.pageCount

            Badge {
                required property int index
                width: index === view.popup.page ? 2 * height : height
                color: index === view.popup.page ? Theme.primary : Theme.edge
            }
        }
    }

    buttons: [
        SecondaryButton {
            objectName: "bt_Previous"
            enabled: view.popup.page > 0
            text: Strings.get("preview_previous")
            onClicked: view.popup.OnClickPrevious()
        },
        PrimaryButton {
            objectName: "bt_Next"
            visible: !view.lastPage
            text: Strings.get("preview_next")
            onClicked: view.popup.OnClickNext()
        },
        PrimaryButton {
            objectName: "bt_Confirm"
            visible: view.lastPage
            face: Theme.correct
            text: Strings.get(710)
            onClicked: view.popup.OnClickClose()
        }
    ]
}
