import QtQuick
import Lumora.Ui
import Lumora.Avatar
import Lumora.Content

// Two speakers who face each other in the course's scenery.
Item {
    id: scenery

    required property MixAvatarController partner
    required property MixAvatarController learner
    property string backgroundUrl
    property real figureHeight: 400
    property real radius
    // Whatever lies between the scenery and the learner, as a dimming does.
    property alias veil: veil.data
    readonly property alias learnerFigure: learnerFigure

    DownloadedImage {
        objectName: "tt_ConversationSpeakingBG"
        anchors.fill: parent
        crop: true
        radius: scenery.radius
        resource: "UI/Learning/BGs/SpeakingBG_01"
        url: scenery.backgroundUrl
    }
    Avatar {
        objectName: "npcAvatarRoot"
        anchors { bottom: parent.bottom; bottomMargin: Theme.gap }
        x: parent.width * 0.25 - width / 2
        height: scenery.figureHeight
        control: scenery.partner
    }
    Item {
        id: veil
        anchors.fill: parent
    }
    Avatar {
        id: learnerFigure
        objectName: "userAvatarRoot"
        anchors { bottom: parent.bottom; bottomMargin: Theme.gap }
        x: parent.width * 0.75 - width / 2
        height: scenery.figureHeight
        control: scenery.learner
    }
}
