import QtQuick
import QtQuick.Layouts
import Lumora.Ui

// A pill that lights up while it is on, and then shows its children in place of the arrow.
TapArea {
    id: toggle
    default property alias difficultyGroup: group.data
    property bool on
    property string glyph
    property color litColor: Theme.primary
    readonly property color ground: on ? litColor : Theme.surface

    horizontalPadding: Theme.gap
    Accessible.checked: on

    background: Panel { radius: height / 2; color: toggle.ground }
    contentItem: RowLayout {
        spacing: Theme.gapSmall

        Icon { visible: text !== ""; text: toggle.glyph; size: Theme.textButton; color: Theme.textOn(toggle.ground) }
        FitLabel {
            Layout.fillWidth: true
            text: toggle.text
            size: Theme.textSmall
            strong: true
            color: Theme.textOn(toggle.ground)
        }
        Row { id: group; visible: toggle.on }
        Icon { visible: !toggle.on; text: "expand_more"; size: Theme.textButton }
    }
}
