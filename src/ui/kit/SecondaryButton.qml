import QtQuick

// The white button for whatever is not the screen's main action.
PrimaryButton {
    face: Theme.surface
}
