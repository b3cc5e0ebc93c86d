pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Avatar
import Lumora.Tutorial

// The first run's screen: the step bar on top, a panel or the guide and the learner in the middle, the words in a
// bubble, and the choices near the thumb.
PopupFrame {
    id: view

    required property Popup_InitialUX popup
    readonly property bool panelShown: popup.createAvatar.shown || popup.reward.shown || popup.selectCourse.shown
        || popup.interest.shown || popup.quiz.shown || popup.typeSelect.shown || popup.typeSelected.shown
        || popup.categories.shown || popup.slotAnim.shown || popup.courseIntroShown || popup.courseType >= 0
        || popup.intro !== Popup_InitialUX.Nothing
    // With a panel in the middle, the guide stands small below it.
    readonly property bool small: panelShown || popup.lower
    readonly property int stepCount: 4
    readonly property var grounds: [
        [Theme.sky, Theme.skySoft], [Theme.lilacSoft, Theme.paper], [Theme.primarySoft, Theme.paper],
        [Theme.goldSoft, Theme.paper], [Theme.skySoft, Theme.lilacSoft], [Theme.paper, Theme.skySoft]
    ]
    readonly property var ground: grounds[popup.background] ?? [Theme.paper, Theme.paper]

    base: popup
    backgroundColor: Theme.paper

    Rectangle {
        objectName: "backgroundGroup"
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: view.ground[0] }
            GradientStop { position: 1; color: view.ground[1] }
        }
    }

    // The steps of the first run.
    RowLayout {
        id: steps

        objectName: view.popup.version === 2 ? "sl_ProgressBar_Ver2" : "sl_ProgressBar"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        visible: view.popup.step >= 0
        spacing: Theme.gapSmall

        Repeater {
            model: view.stepCount

            ColumnLayout {
                id: stepMark

                required property int index
                readonly property bool reached: index <= view.popup.step

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 8

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 20
                    radius: 10
                    color: stepMark.reached ? Theme.primary : Theme.edge
                }
                FitLabel {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: Strings.get((view.popup.version === 2 ? "ux_renewal_ui_step_ver2_index_0"
                                                                  : "ux_renewal_ui_step_index_0") + (stepMark.index + 1))
                    size: Theme.textTiny
                    strong: stepMark.index === view.popup.step
                    color: stepMark.reached ? Theme.ink : Theme.muted
                }
            }
        }
    }

    // The middle: a panel, or the guide and the learner.
    Item {
        id: middle

        anchors {
            left: parent.left
            right: parent.right
            top: steps.bottom
            bottom: choices.top
            topMargin: Theme.gap
            bottomMargin: Theme.gap
        }

        OnboardingPanelsView {
            id: panels

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 0 }
            height: view.small ? parent.height - cast.height - (cast.height > 0 ? Theme.gap : 0) : 0
            visible: view.panelShown
            popup: view.popup
        }

        Item {
            id: cast

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            // Empty when neither the guide nor the learner shows, and the panel takes the whole middle.
            height: !view.small ? parent.height
                  : view.popup.npcShown || view.popup.pcShown || view.popup.bubble !== Popup_InitialUX.Hidden ? 420 : 0

            Avatar {
                id: nilo

                objectName: view.small ? "go_NPCAvatar_Lower" : "go_NPCAvatar"
                x: Theme.margin
                anchors.bottom: parent.bottom
                width: view.small ? 200 : 320
                height: view.small ? 300 : 480
                visible: view.popup.npcShown
                character: "Nilo"
                trigger: view.popup.bubbleText !== "" && view.popup.bubbleText.length < bubbleWhole.text.length
                         ? "Talk" : "Idle"
            }
            AvatarRig {
                id: learner

                objectName: view.small ? "tr_PCAvatar_Lower_Parent" : "tr_PCAvatar_Parent"
                anchors { right: parent.right; bottom: parent.bottom; rightMargin: Theme.margin }
                width: view.small ? 260 : 380
                height: view.small ? 340 : 520
                visible: view.popup.pcShown && view.popup.pcAvatar !== null
                figure: view.popup.pcAvatar
            }

            // The guide's words, above it, or beside it when it stands small.
            Panel {
                id: bubble

                objectName: view.popup.bubble === Popup_InitialUX.Npc ? "go_NPCBubble"
                          : view.popup.bubble === Popup_InitialUX.PortraitRight ? "go_PortraitBubble_R"
                          : "go_PortraitBubble_L"
                x: view.small && view.popup.npcShown ? nilo.x + nilo.width + Theme.gapSmall : Theme.margin
                // Small, it rises above the learner's head, so that both stay in sight.
                y: !view.small ? Theme.gap : learner.visible ? learner.y - height - Theme.gap : 0
                width: parent.width - x - Theme.margin
                implicitHeight: Math.max(160, bubbleWhole.implicitHeight + 2 * Theme.gap)
                visible: view.popup.bubble !== Popup_InitialUX.Hidden
                border { color: Theme.primary; width: Theme.strokeStrong }

                Label {
                    id: bubbleWhole

                    x: Theme.radius
                    y: Theme.gap
                    width: parent.width - 2 * x
                    visible: false
                    text: view.popup.text
                }
                Label {
                    objectName: view.popup.bubble === Popup_InitialUX.Npc ? "t_NPCBubble"
                              : view.popup.bubble === Popup_InitialUX.PortraitRight ? "t_PortraitBubble_R"
                              : "t_PortraitBubble_L"
                    anchors { left: bubbleWhole.left; right: bubbleWhole.right; top: bubbleWhole.top }
                    text: view.popup.bubbleText
                    size: Theme.textBody
                }
            }
            Panel {
                objectName: "go_PCBubble"
                anchors { right: parent.right; rightMargin: Theme.margin; top: parent.top; topMargin: Theme.gap }
                width: Math.min(parent.width / 2, pcLabel.implicitWidth + 2 * Theme.radius)
                implicitHeight: pcLabel.implicitHeight + 2 * Theme.gap
                visible: view.popup.pcText !== ""
                color: Theme.primarySoft

                Label {
                    id: pcLabel

                    objectName: "t_PCBubble"
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.radius
                    text: view.popup.pcText
                }
            }
        }
    }

    // The choices.
    ColumnLayout {
        id: choices

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        spacing: Theme.gapSmall

        Flow {
            objectName: "tagGroup"
            Layout.fillWidth: true
            visible: view.popup.tagsShown
            spacing: Theme.gapSmall

            Repeater {
                model: view.popup.tagsShown ? view.popup.tagTexts : []

                Chip {
                    required property int index
                    required property string modelData

                    objectName: "tag_" + (index + 1)
                    visible: modelData !== ""
                    height: Theme.touch
                    text: modelData
                    onClicked: view.popup.OnClickTags(index)
                }
            }
        }
        Repeater {
            model: view.popup.buttonsShown ? view.popup.buttonTexts : []

            SecondaryButton {
                required property int index
                required property string modelData

                objectName: "bt_Button_" + (index + 1)
                Layout.fillWidth: true
                visible: modelData !== ""
                text: modelData
                onClicked: view.popup.OnClickButton(index + 1)
            }
        }
        RowLayout {
            objectName: "etcGroup"
            Layout.fillWidth: true
            visible: view.popup.buttonsShown && (view.popup.previousShown || view.popup.nextShown)
            spacing: Theme.gap

            IconButton {
                objectName: "go_Previous"
                visible: view.popup.previousShown
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                glyph: "arrow_back"
                ground: Theme.surface
                text: Strings.get("onboarding_previous")
                onClicked: view.popup.OnClickPrevious()
            }
            Item { Layout.fillWidth: true }
            PrimaryButton {
                objectName: "go_Next"
                visible: view.popup.nextShown
                Layout.preferredWidth: 480
                text: Strings.get("avatar_step_next")
                onClicked: view.popup.OnClickNext()
            }
        }
    }

    // What a guide puts over the screen, by name.
    Item {
        objectName: "GuideCanvas"
        anchors.fill: parent
        visible: view.popup.guideCanvasShown
    }
}
