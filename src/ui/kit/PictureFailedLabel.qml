import QtQuick
import Lumora.Ui

// Says, over a picture that could not be loaded, that it could not: centred on the picture's item `over`, within its
// width. Its caller says when it shows, and may say what it was a picture of.
Label {
    required property Item over

    anchors.centerIn: over
    width: over.width - 2 * Theme.gap
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    text: Strings.get("picture_failed")
}
