import QtQuick
import Lumora.Ui

// A burst with a life of its own: it plays whenever it becomes `active`, and reports its start, a moment
// `delayLength` seconds in, and its end.
ParticleBurst {
    id: effect
    property bool active: true
    property real delayLength
    // Otherwise it destroys itself at its end, which only one made by UICreator may do.
    property bool onlyDeactivate: true

    signal started
    signal delayPassed
    signal completed

    function begin() {
        play()
        started()
        delay.restart()
    }

    onActiveChanged: if (active) begin()
    onAliveChanged: {
        if (alive || progress < 1)
            return
        active = false
        completed()
        if (!onlyDeactivate)
            destroy()
    }
    Component.onCompleted: if (active) begin()

    Timer { id: delay; interval: Math.max(1, effect.delayLength * 1000); onTriggered: effect.delayPassed() }
}
