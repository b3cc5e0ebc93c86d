import QtQuick

// Follows a sibling at a distance, and stays upright.
Item {
    required property Item target
    property point offset

    x: target.x + offset.x
    y: target.y + offset.y
}
