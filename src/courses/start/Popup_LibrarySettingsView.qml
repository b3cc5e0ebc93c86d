import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Cards
import Lumora.Courses

PageFrame {
    id: view
    required property Popup_LibrarySettings popup

    title: popup.title
    titleName: "tmp_Title"
    backgroundColor: Theme.lilacSoft

    ScrollColumn {
        anchors.fill: parent
        verticalPadding: 0
        spacing: Theme.radiusSmall

        RowLayout {
            visible: view.popup.courseName !== ""

            Label {
                objectName: "tmp_ContentsType"
                Layout.fillWidth: true
                text: view.popup.courseName
                size: Theme.textLarge
                strong: true
            }
            StageGaugesView { gauges: view.popup.gauges }
        }
        Panel {
            Layout.fillWidth: true
            Layout.preferredHeight: scope.implicitHeight + 2 * Theme.gapSmall

            ColumnLayout {
                id: scope
                anchors { fill: parent; margins: Theme.gapSmall; leftMargin: Theme.radius; rightMargin: Theme.radius }
                spacing: 0

                RowLayout {
                    Layout.minimumHeight: Theme.touch

                    FitLabel {
                        objectName: "tmp_ScopeAndSystem"
                        Layout.fillWidth: true
                        text: Strings.get("learning_scope_and_system")
                        strong: true
                    }
                    Chip {
                        objectName: "tg_Bookmark"
                        visible: view.popup.hasBookmarkFilter
                        selected: view.popup.bookmarksOnly
                        text: Strings.get("review_bookmarks_only")
                        onClicked: view.popup.SetBookmark(!selected)
                    }
                }
                LearningCardRangeControlView { Layout.fillWidth: true; control: view.popup.range }
            }
        }
        ReviewStepRowView { popup: view.popup; step: view.popup.word; name: "Voca"; glyph: "spellcheck"; text: Strings.get("word") }
        ReviewStepRowView {
            popup: view.popup
            step: view.popup.sentence
            name: "Sentence"
            glyph: "subject"
            text: Strings.get("sentence")
        }
        ReviewStepRowView {
            popup: view.popup
            step: view.popup.listening
            name: "Listening"
            glyph: "headset"
            text: Strings.get("button_listening")
        }
        ReviewStepRowView { popup: view.popup; step: view.popup.speaking; name: "Speaking"; glyph: "mic"; text: Strings.get("speaking") }
    }

    buttons: PrimaryButton {
        objectName: "bt_Start"
        enabled: view.popup.canStart
        text: Strings.get("button_start")
        onClicked: view.popup.OnClickStart()
    }
}
