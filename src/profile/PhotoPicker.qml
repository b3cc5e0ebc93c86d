import QtQuick
import QtQuick.Dialogs
import Lumora.Ui
import Lumora.Profile

// The device's own picker, open from the moment it is made.
Item {
    id: picker
    required property PhotoRegisterController controller

    Component.onCompleted: dialog.open()

    FileDialog {
        id: dialog
        title: Strings.get("photo_choose")
        nameFilters: ["(*.png *.jpg *.jpeg)"]
        onAccepted: picker.controller.onPicked(selectedFile)
    }
}
