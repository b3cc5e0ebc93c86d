import QtQuick
import Lumora.Ui

// Lines that start under each other, centred as a block.
RichLabel {
    id: label
    transform: Translate { x: (label.width - Math.min(label.contentWidth, label.implicitWidth)) / 2 }
}
