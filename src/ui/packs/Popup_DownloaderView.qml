import QtQuick
import QtQuick.Layouts
import Lumora.Ui

DialogFrame {
    id: view

    required property Popup_Downloader popup

    base: popup
    title: Strings.get("packs_title")

    Label {
        objectName: "tmp_MainPercent"
        Layout.alignment: Qt.AlignHCenter
        text: view.popup.overallText
        size: Theme.textLarge
        strong: true
        color: Theme.primary
    }
    Gauge {
        objectName: "sd_Download"
        Layout.fillWidth: true
        value: view.popup.overallProgress
        animated: false
    }
    Label {
        objectName: "tmp_SubText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: view.popup.packText
        size: Theme.textSmall
        color: Theme.muted
    }
    Gauge {
        objectName: "sd_SubDownload"
        Layout.fillWidth: true
        value: view.popup.packProgress
        fill: Theme.gold
        animated: false
    }
}
