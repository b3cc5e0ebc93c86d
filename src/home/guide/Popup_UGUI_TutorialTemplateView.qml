pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import QtQuick.Layouts
import Lumora.Avatar
import Lumora.Home

PopupFrame {
    id: view

    required property Popup_UGUI_TutorialTemplate popup
    readonly property bool isCustom: popup.customType >= 0
    readonly property bool atTop: popup.robot === Popup_UGUI_TutorialTemplate.Above
    // The fixed frames from 1 on, as x, y, width and height; a negative y counts from the bottom.
    readonly property var frames: [
        [20, 10, 1040, 150], [30, -780, 1020, 360], [30, -1140, 1020, 360], [30, -1500, 1020, 360],
        [30, -1860, 1020, 360], [40, 300, 1000, 220], [40, -260, 1000, 200], [40, -1000, 1000, 600],
        [40, 300, 1000, 260], [40, -260, 1000, 200], [40, 180, 1000, 320], [40, 500, 1000, 160],
        [40, 660, 1000, 500], [40, -900, 1000, 400], [40, -260, 1000, 200], [40, 180, 1000, 160],
        [40, 340, 1000, 420], [40, -900, 1000, 420], [432, -180, 216, 180], [40, 180, 1000, 420],
        [40, -900, 1000, 420], [216, -180, 216, 180], [16, 6, 170, 160], [30, -780, 1020, 360],
        [40, -260, 1000, 200], [180, 200, 720, 140], [70, -630, 380, 150], [40, 600, 1000, 200],
        [40, 400, 1000, 400], [40, -260, 1000, 200], [400, -380, 280, 280], [40, 400, 1000, 600]
    ]

    function fixedFrame(frame: int): rect {
        const [x, y, width, height] = frames[frame - 1] ?? [0, 0, 0, 0]
        return Qt.rect(x, y < 0 ? view.height + y : y, width, height)
    }

    base: popup
    // A caller's frame marks something that the learner is to tap.
    modal: !isCustom
    backgroundColor: popup.frame === 0 && popup.dimmed ? Theme.scrim : "transparent"

    Spotlight {
        id: light

        anchors.fill: parent
        visible: view.popup.frame > 0 || view.isCustom
        target: view.popup.target
        margin: view.popup.targetMargin
        keepsSize: view.isCustom && view.popup.customRect.width > 0 && view.popup.customRect.height > 0
        place: view.isCustom ? view.popup.customRect : view.fixedFrame(view.popup.frame)
        radius: view.popup.customType === Popup_UGUI_TutorialTemplate.Box ? 0
              : view.popup.customType === Popup_UGUI_TutorialTemplate.R80 ? 80 : Theme.radius
    }
    // A caller's frame lets touches through to what it marks and keeps them from the rest of the screen: a room
    // tapped beside the mark would open beneath the talk, and a lesson begun there ends where the tutorial no longer
    // waits. Four strips around the hole: above, right, left and below.
    Repeater {
        model: view.isCustom && light.visible ? 4 : 0

        TouchShield {
            required property int index
            readonly property rect hole: light.hole

            anchors.fill: undefined
            x: index === 1 ? hole.x + hole.width : 0
            y: index === 0 ? 0 : index === 3 ? hole.y + hole.height : hole.y
            width: index === 0 || index === 3 ? view.width : index === 1 ? view.width - hole.x - hole.width : hole.x
            height: index === 0 ? hole.y : index === 3 ? view.height - hole.y - hole.height : hole.height
        }
    }
    TapArea {
        objectName: "bt_Highlight"
        x: light.visible ? light.hole.x : 0
        y: light.visible ? light.hole.y : 0
        width: light.visible ? light.hole.width : view.width
        height: light.visible ? light.hole.height : view.height
        visible: view.popup.armed
        enabled: view.popup.tapsAccepted
        text: view.popup.text
        onClicked: view.popup.OnClickNext()
    }
    Emoji {
        id: hand

        property real bob

        objectName: "Hand"
        x: light.hole.x + light.hole.width / 2 + view.popup.handPosition.x - width / 2
        y: light.hole.y + light.hole.height / 2 - view.popup.handPosition.y + 24 * Math.abs(bob)
        visible: view.popup.handShown
        text: "👆"

        NumberAnimation on bob { running: hand.visible; from: -1; to: 1; duration: 900; loops: Animation.Infinite }
    }

    // Over home, a guide at the top would cover part of the course's sign, which the building may have pushed down
    // below the top bar: where there is room, it goes above the sign instead.
    function topOfGuide(guideHeight: real): real {
        const below = Theme.barHeight + Theme.gap
        const sign = light.find(light.find(Window.contentItem, "Feed_CourseInfo"), "sp_Frame")
        if (!sign)
            return below
        const box = sign.mapToItem(view, 0, 0, sign.width, sign.height)
        const above = box.y - Theme.gapSmall - guideHeight
        return box.y < below + guideHeight && box.y + box.height > below && above >= Theme.gapSmall ? above : below
    }

    ColumnLayout {
        x: Theme.gap
        y: view.atTop ? view.topOfGuide(height) : view.height - height - Theme.tabBarHeight - Theme.gap
        width: view.width - 2 * x
        spacing: Theme.gapSmall

        // How a sentence is cut into chunks, above what Nilo says of it.
        ChunkGuide {
            Layout.fillWidth: true
            visible: view.popup.chunkInfoShown
        }
        RowLayout {
            objectName: view.atTop ? "go_TopGroup" : "go_BottomGroup"
            visible: view.popup.robot !== Popup_UGUI_TutorialTemplate.Neither
            layoutDirection: view.atTop ? Qt.LeftToRight : Qt.RightToLeft

            Avatar {
                objectName: "Robot"
                Layout.alignment: Qt.AlignBottom
                Layout.preferredWidth: 220
                Layout.preferredHeight: 330
                character: "Nilo"
                trigger: view.popup.tapsAccepted ? "Idle" : "Talk"
                mirrored: view.atTop
            }
            Panel {
                Layout.fillWidth: true
                implicitHeight: Math.max(200, whole.height + 2 * whole.y + Theme.gapSmall)
                visible: view.popup.box !== Popup_UGUI_TutorialTemplate.Neither && view.popup.text !== ""
                border { color: Theme.primary; width: Theme.strokeStrong }

                // Gives the box its final size before the typing starts.
                RichLabel {
                    id: whole

                    x: Theme.radius
                    y: Theme.gap
                    width: parent.width - 2 * x
                    visible: false
                    markup: view.popup.text
                }
                RichLabel {
                    objectName: "tmp_Description"
                    anchors { left: whole.left; right: whole.right; top: whole.top }
                    markup: view.popup.typedText
                }
                Icon {
                    anchors { right: parent.right; bottom: parent.bottom; rightMargin: Theme.gapSmall }
                    visible: view.popup.tapsAccepted && view.popup.armed
                    text: "arrow_drop_down"
                    color: Theme.primary
                }
            }
        }
        Repeater {
            model: view.popup.choices

            SecondaryButton {
                required property int index
                required property string modelData

                objectName: "bt_Choice"
                Layout.fillWidth: true
                visible: modelData !== ""
                text: modelData
                onClicked: view.popup.OnClickButton(index)
            }
        }
        PrimaryButton {
            objectName: view.popup.nextShown ? "bt_Next" : "bt_Confirm"
            Layout.fillWidth: true
            visible: view.popup.nextShown || view.popup.confirmShown
            text: Strings.get(view.popup.nextShown ? "home_guide_next" : "710")
            onClicked: view.popup.OnClickNext()
        }
    }
}
