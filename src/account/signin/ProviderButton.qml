import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Account

// A raised button with a provider's mark, its text, and an icon at the end.
TapArea {
    id: button
    property alias provider: mark.provider
    property color face: Theme.surface
    property color outline: Theme.edge
    property alias glyph: icon.text

    Layout.fillWidth: true
    implicitHeight: Theme.buttonHeight

    background: KeyFace {
        face: button.face
        outline: button.outline
        down: button.down

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            spacing: Theme.gap

            ProviderMark { id: mark }
            FitLabel {
                Layout.fillWidth: true
                text: button.text
                strong: true
                color: Theme.textOn(button.face)
                Accessible.ignored: true
            }
            Icon { id: icon; visible: text !== ""; color: Theme.textOn(button.face) }
        }
    }
}
