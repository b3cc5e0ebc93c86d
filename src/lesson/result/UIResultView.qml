import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile
import Lumora.Lesson

Rectangle {
    id: view

    required property UIResult screen

    objectName: "UIResult"
    color: Theme.paper

    TouchShield {}

    ResultBanner {
        id: banner
        width: parent.width
        screen: view.screen
    }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin; topMargin: banner.height - 100 }
        spacing: Theme.gapSmall

        ResultCard {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.gapSmall / 2
            screen: view.screen
        }
        Tabs {
            Layout.fillWidth: true
            visible: view.screen.summary.explained
            titles: [Strings.get("3382"), Strings.get("228")]
            names: ["bt_ResultTab", "bt_ExplanationTab"]
            currentIndex: view.screen.explanationShown ? 1 : 0
            onChosen: index => index === 0 ? view.screen.OnClickResult() : view.screen.OnClickExplanation()
        }
        ResultDetails {
            Layout.fillWidth: true
            Layout.fillHeight: true
            screen: view.screen
        }
        ResultExperience {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapSmall / 2
            Layout.bottomMargin: Theme.gap
            screen: view.screen
        }
        Item {
            id: buttons
            Layout.fillWidth: true
            implicitHeight: Theme.buttonHeight

            RowLayout {
                objectName: "twoButtonGroup"
                anchors.fill: parent
                visible: view.screen.buttonsShown
                opacity: visible ? 1 : 0
                spacing: Theme.gap

                Behavior on opacity { NumberAnimation { duration: Theme.normal } }

                SecondaryButton {
                    objectName: "bt_Stop"
                    Layout.preferredWidth: 300
                    visible: view.screen.stopShown
                    text: Strings.get("1031")
                    onClicked: view.screen.manager.OnClickClose()
                }
                PrimaryButton {
                    objectName: "bt_Continue"
                    Layout.fillWidth: true
                    face: Theme.correct
                    text: view.screen.summary.continueText
                    onClicked: view.screen.OnClickComplete()

                    NotificationsBadgeControl1View {
                        objectName: "CardsLeft"
                        x: parent.width - 25 - width / 2
                        y: -height / 2
                        control: view.screen.cardsLeft
                    }
                }
            }
            ResultNextGroupControlView {
                anchors { bottom: parent.top; bottomMargin: Theme.gap }
                width: parent.width
                control: view.screen.nextGroup
            }
        }
    }

    ResultRecommendCourseControlView {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gapSmall / 2
        control: view.screen.recommendation
    }

    ResultNewCard {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
        screen: view.screen
    }
}
