import QtQuick
import Lumora.Ui

// The wheel of hours, 1 to 12.
Wheel {
    property int hour: 1

    signal picked(int hour)

    labels: Array.from({ length: 12 }, (_, i) => Strings.format("{0:D2}", i + 1))
    selectedIndex: hour - 1
    onSnapped: index => picked(index + 1)
}
