import QtQuick
import QtQuick.Layouts
import Lumora.Ui

// A quiet button of the result screen: an icon and a word.
TapArea {
    id: button

    property alias glyph: icon.text

    horizontalPadding: Theme.gapSmall
    opacity: down ? 0.6 : 1
    contentItem: RowLayout {
        spacing: Theme.gapSmall / 2

        Icon { id: icon; size: Theme.textButton; color: Theme.primary }
        FitLabel {
            Layout.fillWidth: true
            text: button.text
            size: Theme.textTiny
            strong: true
            color: Theme.primary
            Accessible.ignored: true
        }
    }
}
