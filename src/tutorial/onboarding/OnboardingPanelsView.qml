pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Avatar
import Lumora.Content
import Lumora.Home
import Lumora.Tutorial

// The onboarding's panels, of which one shows at a time. Each is made only while it shows.
Item {
    id: root

    required property Popup_InitialUX popup

    component Shown: Repeater {
        property bool when
        model: when ? 1 : 0
    }

    // A card with a title and a line below it.
    component InfoCard: Panel {
        id: card

        property string title
        property string line
        property string emoji

        Layout.fillWidth: true
        implicitHeight: cardRow.implicitHeight + 2 * Theme.gap

        RowLayout {
            id: cardRow

            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gap

            Emoji { text: card.emoji; size: 96; Layout.preferredWidth: 120; Layout.preferredHeight: 120 }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8

                Label { Layout.fillWidth: true; text: card.title; size: Theme.textTitle; strong: true }
                Label { Layout.fillWidth: true; text: card.line; color: Theme.muted; visible: text !== "" }
            }
        }
    }

    component PanelColumn: ColumnLayout {
        x: Theme.margin
        width: root.width - 2 * Theme.margin
        spacing: Theme.gap
    }

    // The avatar page.
    Shown {
        when: root.popup.createAvatar.shown

        AvatarMaker {
            objectName: "InitialTutorialCreateAvatar"
            x: Theme.margin
            width: root.width - 2 * Theme.margin
            height: root.height
            maker: root.popup.createAvatar.maker
        }
    }

    // A reward, put on the learner.
    Shown {
        when: root.popup.reward.shown

        PanelColumn {
            objectName: "InitialTutorialReward"

            Panel {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 360
                implicitHeight: 360
                color: Theme.goldSoft

                DownloadedImage {
                    id: rewardIcon

                    objectName: "sp_Reward"
                    anchors { fill: parent; margins: Theme.gap }
                    resource: root.popup.reward.icon
                }
                Emoji { anchors.centerIn: parent; visible: !rewardIcon.ready; text: "🎁"; size: 160 }
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: Strings.get("onboarding_reward")
                size: Theme.textTitle
                strong: true
            }
        }
    }

    // A list of recommended courses.
    Shown {
        when: root.popup.selectCourse.shown

        ScrollColumn {
            id: courseList
            objectName: "InitialTutorialSelectCourse"
            width: root.width
            height: root.height
            spacing: Theme.gapSmall

            Repeater {
                model: root.popup.selectCourse.items

                OnboardingCourseRow {
                    id: courseRow
                    required property int index
                    required property InitialTutorialSelectCourseItem modelData

                    objectName: "SelectCourseItem_" + index
                    Layout.fillWidth: true
                    row: modelData

                    Connections {
                        target: courseRow.modelData
                        function onScrolledToTop() { courseList.contentY = 0 }
                    }
                }
            }
        }
    }

    // One course, or the course of the learner's level and that of their interests.
    Shown {
        when: root.popup.slotAnim.shown

        PanelColumn {
            id: slot

            objectName: "InitialTutorialSelectSlotAnimCourse"
            readonly property InitialTutorialSelectSlotAnimCourse panel: root.popup.slotAnim

            OnboardingCourseChoice {
                objectName: "tg_LevelCourse"
                Layout.fillWidth: true
                visible: slot.panel.levelCourse !== ""
                title: Strings.get("ui_text_level_personal")
                name: slot.panel.levelCourse
                picture: slot.panel.levelThumbnail
                on: slot.panel.chosen === 0
                onClicked: slot.panel.OnToggleCourse(0, true)
            }
            OnboardingCourseChoice {
                objectName: "tg_IntersetCourse"
                Layout.fillWidth: true
                visible: slot.panel.twoCourses && slot.panel.interestCourse !== ""
                title: Strings.get("ui_text_interest_personal")
                name: slot.panel.interestCourse
                picture: slot.panel.interestThumbnail
                on: slot.panel.chosen === 1
                onClicked: slot.panel.OnToggleCourse(1, true)
            }
        }
    }

    // Interests.
    Shown {
        when: root.popup.interest.shown

        Flow {
            objectName: "InitialTutorialCourseInterest"
            x: Theme.margin
            width: root.width - 2 * Theme.margin
            spacing: Theme.gap

            Repeater {
                model: root.popup.interest.items

                TapArea {
                    id: interest

                    required property int index
                    required property InterestItemControl modelData

                    objectName: "tg_Interest_" + (index + 1)
                    visible: modelData.shown
                    width: (root.width - 2 * Theme.margin - Theme.gap) / 2
                    height: 300
                    topPadding: Theme.gapSmall
                    bottomPadding: Theme.gapSmall
                    text: modelData.label
                    Accessible.checked: modelData.on
                    onClicked: modelData.OnToggleInterest(true)

                    background: Panel {
                        color: interest.modelData.on ? Theme.primarySoft : Theme.surface
                        border.color: interest.modelData.on ? Theme.primary : Theme.edge
                        border.width: interest.modelData.on ? Theme.strokeStrong : Theme.stroke
                    }
                    contentItem: ColumnLayout {
                        spacing: Theme.gapSmall

                        Item {
                            Layout.fillWidth: true
                            Layout.fillHeight: true

                            Emoji {
                                anchors.centerIn: parent
                                visible: !picture.ready
                                text: interest.modelData.emoji
                                size: 110
                            }
                            DownloadedImage {
                                id: picture

                                objectName: "wt_Image"
                                anchors.centerIn: parent
                                width: Math.min(parent.width, parent.height)
                                height: width
                                radius: Theme.radiusSmall
                                url: interest.modelData.imageUrl
                            }
                            TapArea {
                                objectName: "go_Event"
                                anchors { right: parent.right; top: parent.top }
                                visible: interest.modelData.hasEvent
                                // No larger than the mark it shows.
                                implicitWidth: mark.implicitWidth
                                implicitHeight: mark.implicitHeight
                                text: Strings.get("ui_text_interest_event")
                                onClicked: interest.modelData.OnClickEvent()

                                Badge {
                                    id: mark
                                    anchors.fill: parent
                                    text: Strings.get("ui_text_interest_event")
                                }
                            }
                        }
                        FitLabel {
                            objectName: "t_Interst"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: interest.modelData.label
                            strong: true
                        }
                    }
                }
            }
        }
    }

    // The kind of course to start with.
    Shown {
        when: root.popup.typeSelect.shown

        PanelColumn {
            objectName: "InitialTutorialTypeSelect"

            Repeater {
                model: [
                    ["ui_text_tutorial_sentence_course", "ui_text_tutorial_sentence_course_desc", "💬"],
                    ["ui_text_tutorial_voca_course", "ui_text_tutorial_voca_course_desc", "📚"],
                    ["ui_text_tutorial_challenge_course", "ui_text_tutorial_challenge_course_desc", "🏆"]
                ]

                OnboardingCourseChoice {
                    required property int index
                    required property var modelData

                    objectName: "tg_Type_" + index
                    Layout.fillWidth: true
                    name: Strings.get(modelData[0])
                    line: Strings.get(modelData[1])
                    emoji: modelData[2]
                    on: root.popup.typeSelect.selectedIndex === index
                    onClicked: root.popup.typeSelect.OnToggleType(index, true)
                }
            }
        }
    }

    // The kind of the course chosen.
    Shown {
        when: root.popup.typeSelected.shown

        PanelColumn {
            objectName: "InitialTutorialTypeSelected"

            InfoCard {
                objectName: ["go_Sentence", "go_Voca", "go_Challenge"][root.popup.typeSelected.kind]
                title: Strings.get(["ui_text_tutorial_sentence_course", "ui_text_tutorial_voca_course",
                                    "ui_text_tutorial_challenge_course"][root.popup.typeSelected.kind])
                emoji: ["💬", "📚", "🏆"][root.popup.typeSelected.kind]
            }
        }
    }

    // Up to three categories.
    Shown {
        when: root.popup.categories.shown

        PanelColumn {
            objectName: "InitialTutorialCategoriesSelect"

            Label {
                objectName: "t_Description"
                Layout.fillWidth: true
                text: Strings.get("ux_renewal_step_select_categories_description")
                color: Theme.muted
            }
            Flow {
                Layout.fillWidth: true
                spacing: Theme.gapSmall

                Repeater {
                    model: root.popup.categories.toggles

                    Chip {
                        required property int index
                        required property var modelData

                        objectName: "tg_Category_" + (index + 1)
                        visible: modelData.shown
                        height: Theme.touch
                        text: modelData.label
                        selected: modelData.on
                        onClicked: root.popup.categories.OnToggleCategory(index, !modelData.on)
                    }
                }
            }
        }
    }

    // The quiz game.
    Shown {
        when: root.popup.quiz.shown

        PanelColumn {
            objectName: "InitialTutorialQuizQuiz"

            InfoCard { title: Strings.get("quizquiz_title"); line: Strings.get("ui_text_quizquiz_info_text"); emoji: "🏁" }
        }
    }

    // The two kinds of course.
    Shown {
        when: root.popup.courseIntroShown

        PanelColumn {
            objectName: "InitialTutorialCourseIntro"

            InfoCard {
                objectName: "t_BasicCourse"
                title: Strings.get("ui_text_course_basic")
                line: Strings.get("ui_text_course_basic_desc")
                emoji: "📘"
            }
            InfoCard {
                objectName: "t_ChallengeCourse"
                title: Strings.get("ui_text_course_challenge")
                line: Strings.get("ui_text_course_challenge_desc")
                emoji: "🏆"
            }
        }
    }

    // The kinds of course: all three, or one.
    Shown {
        when: root.popup.courseType >= 0

        PanelColumn {
            objectName: ["InitialTutorialCourseType", "InitialTutorialCourseTypeSentence", "InitialTutorialCourseTypeVoca",
                         "InitialTutorialCourseTypeChallenge"][root.popup.courseType]

            InfoCard {
                objectName: "t_Course_Setence"
                visible: root.popup.courseType <= 1
                title: Strings.get("ui_text_tutorial_sentence_course")
                line: Strings.get("ui_text_tutorial_sentence_course_desc")
                emoji: "💬"
            }
            InfoCard {
                objectName: "t_Course_Voca"
                visible: root.popup.courseType === 0 || root.popup.courseType === 2
                title: Strings.get("ui_text_tutorial_voca_course")
                line: Strings.get("ui_text_tutorial_voca_course_desc")
                emoji: "📚"
            }
            InfoCard {
                objectName: "t_Course_Challenge"
                visible: root.popup.courseType === 0 || root.popup.courseType === 3
                title: Strings.get("ui_text_tutorial_challenge_course")
                line: Strings.get("ui_text_tutorial_challenge_course_desc")
                emoji: "🏆"
            }
        }
    }

    // Speaking, the challenge and the learning graph, and how a sentence is cut into chunks.
    Shown {
        when: root.popup.intro !== Popup_InitialUX.Nothing

        PanelColumn {
            objectName: ["", "InitialTutorialSpeechIntro", "InitialTutorialChallengeIntro", "InitialTutorialGraphIntro",
                         "ChunkGuideController"][root.popup.intro]

            InfoCard {
                visible: root.popup.intro === Popup_InitialUX.Speech
                title: Strings.get("onboarding_speech_title")
                line: Strings.get("onboarding_speech_line")
                emoji: "🎤"
            }
            InfoCard {
                objectName: "t_Notice"
                visible: root.popup.intro === Popup_InitialUX.Challenge || root.popup.intro === Popup_InitialUX.Graph
                title: Strings.get(root.popup.intro === Popup_InitialUX.Graph ? "ux_renewal_step_course_type_bubble_3_1"
                                                                              : "ux_renewal_step_course_type_bubble_8_1")
                emoji: root.popup.intro === Popup_InitialUX.Graph ? "📈" : "🏆"
            }
            ChunkGuide {
                Layout.fillWidth: true
                visible: root.popup.intro === Popup_InitialUX.Chunk
            }
        }
    }
}
