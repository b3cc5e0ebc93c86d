import QtQuick
import Lumora.Ui

// The wheel of the day's halves.
Wheel {
    labels: ["AM", "PM"]
}
