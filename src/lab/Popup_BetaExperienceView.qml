pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Services
import Lumora.Lab

PageFrame {
    id: view
    required property Popup_BetaExperience popup

    title: popup.titleText
    titleName: "t_Title"

    ColumnLayout {
        objectName: "go_BodyPivot"
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.gap

        WebView {
            objectName: "tr_WebView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            page: view.popup.page
        }
        Flow {
            Layout.fillWidth: true
            spacing: Theme.gapSmall
            visible: view.popup.stubChoices.length > 0

            Repeater {
                model: view.popup.stubChoices

                SecondaryButton {
                    required property string modelData
                    required property int index
                    objectName: "bt_Choice" + (index + 1)
                    text: Strings.get(modelData)
                    onClicked: view.popup.OnClickStubChoice(index)
                }
            }
        }
    }

    buttons: PrimaryButton {
        objectName: "bt_Play"
        enabled: view.popup.canPlay
        text: view.popup.playText !== "" ? view.popup.playText : Strings.get("beta_experience_play")
        onClicked: view.popup.OnClickPlay()
    }
}
