pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Courses

PopupFrame {
    id: view
    required property Popup_UGUI_Course popup

    modal: false
    opaque: true

    CataloguePage {
        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gapSmall

            Tabs {
                readonly property string basicTitle: Strings.get("ui_text_course_tab_basic")

                Layout.alignment: Qt.AlignHCenter
                // A single tab would only look like a button that does nothing.
                visible: view.popup.hasChallengeTab
                titles: view.popup.hasChallengeTab ? [basicTitle, Strings.get("ui_text_course_tab_challenge")] : [basicTitle]
                names: ["tg_Original", "tg_Challenge"]
                currentIndex: view.popup.showsChallenges ? 1 : 0
                onChosen: index => view.popup.OnToggleTab(index === 1)
            }
            ButtonRow {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Theme.contentWidth

                CourseSortControlView { control: view.popup.sorting }
                CatalogueButton { objectName: "bt_Filter"; glyph: "filter_list"; text: Strings.get("filter"); onClicked: view.popup.OnClickFilter() }
                CatalogueButton { objectName: "bt_LevelTest"; glyph: "speed"; text: Strings.get("catalogue_find_my_level"); onClicked: view.popup.OnClickLevelTest() }
            }
            Repeater {
                model: 2

                ScrollList {
                    id: list
                    required property int index
                    readonly property bool challenges: index === 1
                    readonly property bool current: challenges === view.popup.showsChallenges
                    // The other tab's cells are made when it is first chosen, and then kept. The chosen one's are made
                    // even while the popup waits hidden, made ahead.
                    property bool shown: false

                    onCurrentChanged: if (current) shown = true
                    Component.onCompleted: if (current) shown = true

                    function cellAppeared() {
                        if (moving)
                            Sounds.play("se_popup_open_01");
                    }

                    objectName: challenges ? "go_Challenge" : "go_Original"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: current
                    model: !shown ? null : challenges ? view.popup.challengeCourses : view.popup.basicCourses
                    emptyText: Strings.get("catalogue_none")
                    emptyEmoji: "🔍"

                    delegate: CourseItemView {
                        width: list.rowWidth
                        Component.onCompleted: list.cellAppeared()
                        ListView.onReused: list.cellAppeared()
                    }
                }
            }
        }
    }
}
