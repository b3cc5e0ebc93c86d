pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Events

// The winner's form: four pages, one after another, with a mark for each step.
DialogFrame {
    id: view
    required property Popup_ChallengeEventSurvey popup
    readonly property int page: popup.page

    base: popup
    title: Strings.get("challenge_event_survey_title")
    titleName: "t_Title"

    ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.gapSmall

        Gauge {
            objectName: "sl_Progress"
            Layout.fillWidth: true
            value: (view.page - 1) / 3
        }
        Row {
            objectName: "progressToggles"
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap

            Repeater {
                model: 4

                Rectangle {
                    id: step
                    required property int index
                    readonly property bool reached: index < view.page
                    objectName: "tg_Step" + (index + 1)
                    width: 72
                    height: width
                    radius: width / 2
                    color: reached ? Theme.primary : Theme.surface
                    border { color: reached ? Theme.primary : Theme.edge; width: Theme.stroke }

                    Label {
                        anchors.centerIn: parent
                        text: step.index + 1
                        size: Theme.textSmall
                        strong: true
                        color: step.reached ? Theme.inverse : Theme.muted
                    }
                }
            }
        }
    }

    ColumnLayout {
        objectName: "go_Page_1"
        visible: view.page === 1
        Layout.fillWidth: true
        spacing: Theme.gap

        Label {
            Layout.fillWidth: true
            text: Strings.get("challenge_event_survey_intro_title")
            size: Theme.textTitle
            strong: true
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            text: Strings.get("challenge_event_survey_intro")
            wrapMode: Text.Wrap
        }
    }

    ColumnLayout {
        objectName: "go_Page_2"
        visible: view.page === 2
        Layout.fillWidth: true
        spacing: Theme.gapSmall

        Label {
            Layout.fillWidth: true
            text: Strings.get("challenge_event_survey_contact")
            strong: true
            wrapMode: Text.Wrap
        }
        RowLayout {
            objectName: "tr_Content"
            Layout.fillWidth: true
            Label {
                text: Strings.get("challenge_event_survey_nickname")
                color: Theme.muted
            }
            FitLabel {
                objectName: "t_Nickname"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                text: view.popup.nickname
                textFormat: Text.PlainText
                strong: true
            }
        }
        InputField {
            objectName: "i_Phone"
            Layout.fillWidth: true
            text: view.popup.phone
            maximumLength: 20
            inputMethodHints: Qt.ImhDialableCharactersOnly
            placeholderText: Strings.get("challenge_event_survey_phone")
            onTextEdited: view.popup.setPhone(text)
        }
        CheckToggle {
            objectName: "tg_InfoAgree"
            Layout.fillWidth: true
            radio: true
            on: view.popup.infoAgree
            text: Strings.get("challenge_event_survey_agree_14")
            onClicked: view.popup.chooseOver14(true)
        }
        CheckToggle {
            objectName: "tg_MinorAgree"
            Layout.fillWidth: true
            radio: true
            on: view.popup.minorAgree
            text: Strings.get("challenge_event_survey_agree_minor")
            onClicked: view.popup.chooseOver14(false)
        }
        Repeater {
            model: view.popup.minorAgree ? 1 : 0

            ColumnLayout {
                objectName: "go_Parents"
                Layout.fillWidth: true
                spacing: Theme.gapSmall

                InputField {
                    objectName: "i_ParentsName"
                    Layout.fillWidth: true
                    text: view.popup.parentName
                    maximumLength: 40
                    placeholderText: Strings.get("challenge_event_survey_parent_name")
                    onTextEdited: view.popup.setParentName(text)
                }
                InputField {
                    objectName: "i_ParentsRelation"
                    Layout.fillWidth: true
                    text: view.popup.parentRelation
                    maximumLength: 20
                    placeholderText: Strings.get("challenge_event_survey_parent_relation")
                    onTextEdited: view.popup.setParentRelation(text)
                }
                InputField {
                    objectName: "i_ParentsMail"
                    Layout.fillWidth: true
                    text: view.popup.parentMail
                    maximumLength: 254
                    inputMethodHints: Qt.ImhEmailCharactersOnly
                    placeholderText: Strings.get("challenge_event_survey_parent_mail")
                    onTextEdited: view.popup.setParentMail(text)
                }
                CheckToggle {
                    objectName: "tg_ParentsAgree"
                    Layout.fillWidth: true
                    on: view.popup.parentsAgree
                    text: Strings.get("challenge_event_survey_parent_agree")
                    onClicked: view.popup.setParentsAgree(!on)
                }
            }
        }
        Label {
            objectName: "t_Privacy"
            Layout.fillWidth: true
            text: Strings.get("challenge_event_survey_privacy")
            size: Theme.textSmall
            color: Theme.muted
            wrapMode: Text.Wrap
        }
    }

    ColumnLayout {
        objectName: "go_Page_3"
        visible: view.page === 3
        Layout.fillWidth: true
        spacing: Theme.gapSmall

        Label {
            Layout.fillWidth: true
            text: Strings.get("challenge_event_survey_age")
            strong: true
            wrapMode: Text.Wrap
        }
        Flow {
            objectName: "agesToggles"
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            Repeater {
                model: view.popup.ageGroups

                Chip {
                    required property int index
                    objectName: "tg_Age" + (index + 1)
                    width: 240
                    text: Strings.format(Strings.get("challenge_event_survey_age_group"), (index + 1) * 10)
                    selected: view.popup.agePosition === index
                    onClicked: view.popup.chooseAge(index)
                }
            }
        }
        Label {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gap
            text: Strings.get("challenge_event_survey_rating")
            strong: true
            wrapMode: Text.Wrap
        }
        Row {
            objectName: "go_Stars"
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapSmall
            Accessible.role: Accessible.StaticText
            Accessible.name: Strings.format("{0} / {1}", Math.max(0, view.popup.star), 5)

            Repeater {
                model: 5

                Icon {
                    required property int index
                    text: index < view.popup.star ? "star" : "star_border"
                    size: 88
                    color: index < view.popup.star ? Theme.gold : Theme.muted
                }
            }
        }
        ValueSlider {
            objectName: "sl_Star"
            Layout.fillWidth: true
            from: 1
            to: 5
            stepSize: 1
            snapMode: SlideControl.SnapAlways
            value: Math.max(1, view.popup.star)
            fill: Theme.gold
            onMoved: view.popup.setStar(value)
        }
    }

    ColumnLayout {
        objectName: "go_Page_4"
        visible: view.page === 4
        Layout.fillWidth: true
        spacing: Theme.gap

        Label {
            Layout.fillWidth: true
            text: Strings.get("challenge_event_survey_done_title")
            size: Theme.textTitle
            strong: true
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            text: Strings.get("challenge_event_survey_done")
            wrapMode: Text.Wrap
        }
    }

    buttons: [
        PrimaryButton {
            objectName: "bt_Next"
            visible: view.page < 4
            enabled: view.popup.canNext
            text: Strings.get("challenge_event_survey_next")
            onClicked: view.popup.OnClickNext()
        },
        PrimaryButton {
            objectName: "bt_Reward"
            visible: view.page === 4
            text: Strings.get("challenge_event_survey_submit")
            onClicked: view.popup.OnClickReward()
        }
    ]
}
