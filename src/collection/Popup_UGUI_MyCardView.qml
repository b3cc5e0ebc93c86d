pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Cards
import Lumora.Collection

PopupFrame {
    id: view
    required property Popup_UGUI_MyCard popup
    readonly property bool onBookmarks: popup.tab === Popup_UGUI_MyCard.Bookmarks
    readonly property bool onStudy: popup.tab === Popup_UGUI_MyCard.MyStudy

    modal: false
    opaque: true

    // It leaves home's tab bar uncovered.
    Rectangle {
        anchors { fill: parent; bottomMargin: Theme.tabBarHeight }
        color: Theme.paper

        TouchShield {}
        Rectangle {
            id: header
            width: parent.width
            height: Theme.barHeight + Theme.gapSmall
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.sky }
                GradientStop { position: 1; color: Theme.paper }
            }

            RowLayout {
                anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
                spacing: Theme.gapSmall

                Emoji { text: "🃏"; size: Theme.textLarge }
                FitLabel {
                    objectName: "tmp_Title"
                    Layout.fillWidth: true
                    text: Strings.get("3067")
                    size: Theme.textLarge
                    strong: true
                    Accessible.role: Accessible.Heading
                }
                SecondaryButton {
                    objectName: "bt_Player"
                    visible: !view.onStudy
                    implicitHeight: Theme.touch
                    implicitWidth: Theme.touch
                    size: Theme.textSmall
                    glyph: "play_arrow"
                    Accessible.name: Strings.get("cardplayer")
                    onClicked: view.popup.OnClickPlayer()
                }
                SecondaryButton {
                    objectName: "bt_Filter"
                    visible: !view.onStudy
                    implicitHeight: Theme.touch
                    size: Theme.textSmall
                    glyph: "filter_list"
                    text: Strings.get("filter")
                    onClicked: view.popup.OnClickFilter()
                }
            }
        }
        ColumnLayout {
            anchors { fill: parent; topMargin: header.height }
            spacing: Theme.gap

            Tabs {
                Layout.alignment: Qt.AlignHCenter
                titles: [Strings.get("3067"), Strings.get("bookmark"), Strings.get("ui_text_study_info")]
                names: ["tg_AllCards", "tg_Bookmarks", "tg_MyStudy"]
                currentIndex: Math.max(0, view.popup.tab)
                onChosen: index => view.popup.OnClickTab(index)
            }
            Panel {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Theme.contentWidth
                visible: !view.onStudy
                implicitHeight: summary.implicitHeight + 2 * Theme.gap

                RowLayout {
                    id: summary
                    anchors { fill: parent; margins: Theme.gap }
                    spacing: Theme.gap

                    CardTierControlView {
                        Layout.fillWidth: true
                        visible: !view.onBookmarks
                        control: view.popup.allCards.tier
                    }
                    ColumnLayout {
                        visible: !view.onBookmarks
                        spacing: 0

                        Label {
                            objectName: "t_TotalCard"
                            Layout.alignment: Qt.AlignRight
                            text: Strings.get("ui_desc_total_card")
                            size: Theme.textSmall
                            color: Theme.muted
                        }
                        Label {
                            objectName: "t_TotalCardCount"
                            Layout.alignment: Qt.AlignRight
                            text: Strings.format("{0:N0}", view.popup.allCards.totalCardCount)
                            size: Theme.textTitle
                            strong: true
                        }
                    }
                    Optional {
                        shown: view.onBookmarks
                        kept: true

                        Label {
                            objectName: "tmp_BookmarkCount"
                            Layout.fillWidth: true
                            visible: view.onBookmarks
                            text: Strings.get("collection_bookmarked", view.popup.bookmarks.totalBookmarkCount)
                            strong: true
                        }
                    }
                    Optional {
                        shown: view.onBookmarks
                        kept: true

                        SecondaryButton {
                            objectName: "bt_LearningBookmark"
                            visible: view.onBookmarks
                            implicitHeight: Theme.touch
                            size: Theme.textSmall
                            glyph: "school"
                            text: Strings.get("reviewingbookmarks")
                            onClicked: view.popup.bookmarks.OnClickLearningBookmark()
                        }
                    }
                }
            }
            // A page is made once its tab is first chosen, and then kept.
            Optional {
                shown: !view.onBookmarks && !view.onStudy
                kept: true

                MyCardGrid {
                    objectName: "sc_AllCards"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: !view.onBookmarks && !view.onStudy
                    page: view.popup.allCards
                }
            }
            Optional {
                shown: view.onBookmarks
                kept: true

                MyCardGrid {
                    objectName: "sc_Bookmarks"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: view.onBookmarks
                    page: view.popup.bookmarks
                }
            }
            Optional {
                shown: view.onStudy
                kept: true

                MyStudyPageView {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: view.onStudy
                    page: view.popup.myStudy
                }
            }
        }
    }
}
