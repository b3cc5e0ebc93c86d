import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Avatar
import Lumora.Home

// One highlight step of a lesson step's guide: the screen dims but for the item named `target`, and Nilo says the
// step's line. A tap anywhere moves on, once the guide has armed the step.
Item {
    id: step

    required property GuideBase guide
    required property int index
    // The object name of what the step points at; without it, `place` is lit.
    property string target
    property rect place: Qt.rect(Theme.margin, parent.height / 3, parent.width - 2 * Theme.margin, 360)
    // A second line under the step's own, where a guide has more to say in some courses.
    property string note
    // The talk goes above the lit part when that lies in the lower half.
    readonly property bool talksAbove: light.hole.y > height / 2

    anchors.fill: parent
    visible: guide.count === index

    Spotlight {
        id: light

        anchors.fill: parent
        target: step.visible ? step.target : ""
        targetScale: 1.1
        place: step.place
    }
    TapArea {
        objectName: "sp_Background"
        anchors.fill: parent
        text: words.markup
        onClicked: step.guide.OnTap()
    }
    RowLayout {
        x: Theme.margin
        y: step.talksAbove ? Math.max(Theme.barHeight, light.hole.y - height - Theme.gap)
                           : Math.min(step.height - height - Theme.gap, light.hole.y + light.hole.height + Theme.gap)
        width: step.width - 2 * Theme.margin
        spacing: Theme.gapSmall

        Avatar {
            Layout.alignment: Qt.AlignBottom
            Layout.preferredWidth: 180
            Layout.preferredHeight: 270
            character: "Nilo"
            trigger: "Talk"
        }
        Panel {
            Layout.fillWidth: true
            implicitHeight: Math.max(180, lines.implicitHeight + 2 * Theme.gap)
            border { color: Theme.primary; width: Theme.strokeStrong }

            Column {
                id: lines

                x: Theme.gap
                y: Theme.gap
                width: parent.width - 2 * x
                spacing: Theme.gapSmall

                RichLabel {
                    id: words

                    objectName: "t_Text"
                    width: parent.width
                    wrapMode: Text.Wrap
                    markup: step.guide.texts[step.index] ?? ""
                }
                Label {
                    objectName: "t_Note"
                    width: parent.width
                    visible: step.note !== ""
                    text: step.note
                    color: Theme.muted
                }
            }
            Icon {
                anchors { right: parent.right; bottom: parent.bottom; rightMargin: Theme.gapSmall }
                visible: step.guide.armed
                text: "touch_app"
                color: Theme.primary
            }
        }
    }
}
