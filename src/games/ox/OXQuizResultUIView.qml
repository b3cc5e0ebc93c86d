import QtQuick
import Lumora.Games

// The run's score with its pass or fail stamp, another try for gold keys and the way home.
UnitResultFrame {
    id: view
    required property OXQuizResultUI control

    objectName: "OXQuizResultUI"
    score: control.score
    isSuccess: control.isSuccess
    retryGoldKey: control.retryGoldKey
    buttonsShown: control.buttonsShown
    onRetry: control.OnClickRetry()
    onLeave: control.OnClickClose()
}
