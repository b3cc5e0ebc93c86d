import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Speech
import Lumora.Games

PageFrame {
    id: view
    required property Popup_UGUI_QuizMain popup

    title: view.popup.title
    titleName: "t_Title"

    ScrollColumn {
        objectName: "scroller"
        anchors.fill: parent
        spacing: Theme.radiusSmall

        Label {
            Layout.fillWidth: true
            visible: view.popup.rows.length === 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Strings.get("quiz_hub_empty")
            color: Theme.muted
        }
        Repeater {
            model: view.popup.rows

            QuizListItemView {
                required property QuizListItem modelData
                required property int index

                objectName: "Unit" + (index + 1)
                Layout.fillWidth: true
                control: modelData
            }
        }
    }
}
