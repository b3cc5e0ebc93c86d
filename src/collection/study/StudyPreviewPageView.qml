import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Content
import Lumora.Collection

// The card's previews one at a time, under the course's cover.
ScrollColumn {
    id: view
    required property StudyPreviewPage page

    DownloadedImage {
        objectName: "tt_CoverImage"
        Layout.fillWidth: true
        Layout.preferredHeight: 0.4 * width
        url: view.page.coverUrl
        crop: true
        radius: Theme.radius
    }
    Label {
        objectName: "tmp_DescriptionTitle"
        Layout.fillWidth: true
        text: view.page.descriptionTitle
        size: Theme.textTitle
        strong: true
    }
    Label {
        objectName: "tmp_Description"
        Layout.fillWidth: true
        text: view.page.description
    }
    DownloadedImage {
        objectName: "tt_PreviewImage"
        Layout.fillWidth: true
        Layout.preferredHeight: view.page.imageUrl ? 0.5 * width : 0
        visible: view.page.imageUrl !== ""
        url: view.page.imageUrl
        radius: Theme.radius
    }
    Label {
        objectName: "tmp_Message"
        Layout.fillWidth: true
        text: view.page.message
        color: Theme.muted
    }
    RowLayout {
        Layout.fillWidth: true

        SecondaryButton {
            objectName: "bt_Previous"
            enabled: view.page.hasPrevious
            glyph: "chevron_left"
            text: Strings.get("study_preview_previous")
            onClicked: view.page.OnClickPrevious()
        }
        Item { Layout.fillWidth: true }
        SecondaryButton {
            objectName: "bt_Next"
            enabled: view.page.hasNext
            glyph: "chevron_right"
            text: Strings.get("study_preview_next")
            onClicked: view.page.OnClickNext()
        }
    }
}
