import QtQuick
import Lumora.Ui

// A sparkle that plays again every few seconds.
ParticleBurst {
    id: sparkle
    property bool running: true
    // Seconds between sparkles.
    property real delayTime: 5 + Math.random() * 5

    count: 5
    reach: 60
    particleSize: 36

    Timer {
        running: sparkle.running && sparkle.visible
        interval: sparkle.delayTime * 1000
        repeat: true
        triggeredOnStart: true
        onTriggered: sparkle.play()
    }
}
