pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Home

// A bench for trying the guide mask on three targets of different sizes.
Item {
    id: bench

    component DebugButton: PrimaryButton {
        required property string caption

        width: Theme.contentWidth
        text: `=============  ${caption}  =============`
    }

    anchors.fill: parent

    Repeater {
        model: 3

        Panel {
            required property int index

            objectName: `Target${index + 1}`
            x: Theme.margin + 200 * index
            y: Theme.margin + 320 * index
            width: 200 + 150 * index
            height: 200
        }
    }
    GuideMaskView {
        id: mask

        anchors.fill: parent
        Component.onCompleted: Init()
    }
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        spacing: Theme.gapSmall

        DebugButton { objectName: "bt_CloseMask"; caption: "Close GuideMask"; onClicked: mask.Close() }
        Repeater {
            model: 3

            DebugButton {
                required property int index

                objectName: `bt_Target${index + 1}`
                caption: `Target ${index + 1}`
                onClicked: mask.Play(`Target${index + 1}`, 1)
            }
        }
    }
}
