import QtQuick
import QtQuick.Templates as T
import Lumora.Ui

// Shows that there is more to scroll to, and where the view stands.
T.ScrollIndicator {
    id: mark
    implicitWidth: 28
    padding: 10
    minimumSize: 0.08

    contentItem: Rectangle {
        visible: mark.size < 1
        radius: width / 2
        color: mark.active ? Theme.muted : Theme.edge
    }
}
