import QtQuick
import Lumora.Ui

// Ready motions for the button or notice inside it. Durations are seconds; `type` names an effect sound.
Item {
    id: action
    property real size: 1

    signal appeared
    signal disappeared

    function buttonPushScale(duration: real, type: string) {
        punch.duration = duration * 1000
        punch.restart()
        Sounds.play("SE_" + type)
    }

    function buttonScaleTo(duration: real, type: string) {
        scaleTo(1.3, duration, Easing.InSine)
        Sounds.play("SE_" + type)
    }

    function appearNotification(duration: real) {
        size = 0.01
        scaleTo(1, duration, Easing.InOutQuint)
    }

    function disappearNotification(duration: real) { scaleTo(0.001, duration, Easing.InOutQuint) }

    function scaleTo(end: real, duration: real, easing: int) {
        scaling.to = end
        scaling.duration = duration * 1000
        scaling.easing.type = easing
        scaling.restart()
    }

    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height
    scale: size + punch.offset

    Punch { id: punch; easing.type: Easing.InSine }
    NumberAnimation {
        id: scaling
        target: action
        property: "size"
        onFinished: {
            if (to < 1)
                action.disappeared()
            else if (to === 1 && action.visible)
                action.appeared()
        }
    }
}
