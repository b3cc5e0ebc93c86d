import QtQuick
import Lumora.Ui

// Plain text on one line. Too long for its width, it shrinks as far as stays readable and then ends in dots.
Label {
    wrapMode: Text.NoWrap
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Math.min(size, Theme.textTiny)
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
