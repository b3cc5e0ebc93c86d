import QtQuick

// Shows pictures one after another. A negative `framerate` plays backwards, and 0 holds the frame.
Image {
    id: image
    property var frames: []
    property int framerate: 20
    property bool loop: true
    property int frameIndex: 0
    property bool isPlaying: true
    readonly property int nextIndex: frameIndex + (framerate < 1 ? -1 : 1)
    readonly property bool atEnd: nextIndex < 0 || nextIndex >= frames.length

    function play() {
        if (!isPlaying && !loop && atEnd)
            resetToBeginning()
        isPlaying = frames.length > 0
    }

    function pause() { isPlaying = false }
    function resetToBeginning() { frameIndex = framerate < 0 ? frames.length - 1 : 0 }

    source: frames[frameIndex] ?? ""

    Timer {
        running: image.isPlaying && image.visible && image.framerate !== 0 && image.frames.length > 0
        interval: 1000 / Math.max(1, Math.abs(image.framerate))
        repeat: true
        onTriggered: {
            if (image.loop || !image.atEnd)
                image.frameIndex = (image.nextIndex + image.frames.length) % image.frames.length
            else
                image.pause()
        }
    }
}
