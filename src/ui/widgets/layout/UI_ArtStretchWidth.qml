import QtQuick

// Takes the inner width of the Column that it stands in.
Item {
    readonly property Column column: parent as Column

    width: column ? column.width - column.leftPadding - column.rightPadding : implicitWidth
}
