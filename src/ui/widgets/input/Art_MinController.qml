import QtQuick
import Lumora.Ui

// The wheel of minutes, in steps of five. Other minutes are rounded down.
Wheel {
    property int min: 0

    signal picked(int min)

    labels: Array.from({ length: 12 }, (_, i) => Strings.format("{0:D2}", 5 * i))
    selectedIndex: Math.floor(min / 5)
    onSnapped: index => picked(5 * index)
}
