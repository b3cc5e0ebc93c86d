pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Courses

Panel {
    id: view
    required property Popup_LibrarySettings popup
    required property ReviewStepRow step
    // The step's part of its widgets' names.
    property string name
    property alias glyph: icon.text
    property alias text: heading.text

    Layout.fillWidth: true
    implicitHeight: rows.implicitHeight + 2 * Theme.gapSmall
    visible: step.shown

    ColumnLayout {
        id: rows
        anchors { fill: parent; margins: Theme.gapSmall; leftMargin: Theme.radius; rightMargin: Theme.radius }
        spacing: 0

        RowLayout {
            Layout.minimumHeight: Theme.touch
            spacing: Theme.radiusSmall

            Icon { id: icon; color: view.step.on ? Theme.primary : Theme.muted }
            FitLabel { id: heading; objectName: "tmp_" + view.name; Layout.fillWidth: true; strong: true }
            SwitchToggle {
                objectName: "tg_" + view.name
                visible: view.step.switchShown
                text: view.text
                on: view.step.on
                onClicked: view.popup.switchStep(view.step, !on)
            }
        }
        RowLayout {
            visible: view.step.levelsShown && view.step.on
            spacing: Theme.gapSmall

            Repeater {
                model: view.step.levelCount

                Chip {
                    required property int index
                    objectName: `tg_${view.name}s${index}`
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    enabled: index <= view.step.highestLevel
                    selected: index === view.step.level
                    text: enabled ? Strings.get(4015, index + 1) : ""
                    Accessible.name: Strings.get(4015, index + 1)
                    onClicked: view.step.chooseLevel(index)

                    Icon { anchors.centerIn: parent; visible: !enabled; text: "lock"; size: Theme.textButton }
                }
            }
        }
    }
}
