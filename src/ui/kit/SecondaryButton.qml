import QtQuick
import Lumora.Ui

// The white button for whatever is not the screen's main action.
PrimaryButton {
    face: Theme.surface
}
