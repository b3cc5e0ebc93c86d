import QtQuick
import QtQuick.Layouts
import Lumora.Ui

// A raised button in any `face` colour, with an optional icon or emoji before its text.
TapArea {
    id: button
    property color face: Theme.primary
    property color textColor: enabled ? Theme.textOn(face) : Theme.muted
    property string glyph
    property string emoji
    property int size: Theme.textButton

    implicitWidth: Math.max(2 * Theme.touch, row.implicitWidth + 2 * Theme.margin)
    implicitHeight: Theme.buttonHeight

    background: KeyFace {
        face: button.enabled ? button.face : Theme.line
        down: button.down

        RowLayout {
            id: row
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - Theme.gap)
            spacing: Theme.gapSmall

            Icon {
                visible: text !== ""
                text: button.glyph
                size: button.size * 1.2
                color: button.textColor
            }
            Emoji {
                visible: text !== ""
                text: button.emoji
                size: button.size
            }
            FitLabel {
                Layout.fillWidth: true
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                text: button.text
                size: button.size
                strong: true
                color: button.textColor
                Accessible.ignored: true
            }
        }
    }
}
