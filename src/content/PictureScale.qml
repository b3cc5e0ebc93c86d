pragma Singleton
import QtQml

// How many screen pixels a canvas unit takes, which the stage keeps. Downloaded pictures are painted at that size.
QtObject {
    property real pixelsPerUnit: 1
}
