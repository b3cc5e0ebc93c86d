pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Content
import Lumora.Avatar
import Lumora.Shop

PageFrame {
    id: view
    required property Popup_UGUI_Shop popup
    readonly property var panels: [popup.avatarPanel, popup.wallpaperPanel, popup.bgePanel]

    title: Strings.get("1001")
    titleName: "tmp_Title"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            // A layout fills its column unless held: the purses end where the preview does.
            Layout.maximumWidth: Theme.contentWidth
            spacing: Theme.gapSmall

            Item { Layout.fillWidth: true }
            Purse {
                emoji: Theme.goldKeyEmoji
                amountName: "tmp_Goldkey"
                amount: Number(view.popup.goldKey)
            }
            SecondaryButton {
                objectName: "bt_MoreKeys"
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                glyph: "add"
                Accessible.name: Strings.get("shop_more_keys")
                onClicked: view.popup.OnClickPurchaseGoldKeyByRuby()
            }
            Purse {
                emoji: Theme.rubyEmoji
                amountName: "tmp_Ruby"
                amount: Number(view.popup.ruby)
            }
        }
        Rectangle {
            objectName: "Preview"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.contentWidth
            Layout.preferredHeight: 460
            radius: Theme.radius
            color: Theme.skySoft
            clip: true

            DownloadedImage {
                objectName: "tt_Wallpaer"
                anchors.fill: parent
                visible: view.popup.tab !== Popup_UGUI_Shop.Avatar
                resource: view.popup.wallpaper
                crop: true
                radius: Theme.radius
            }
            BackgroundEffectView {
                anchors.fill: parent
                effect: view.popup.effect
            }
            Avatar {
                objectName: "PreviewAvatar"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapSmall }
                height: 430
                control: view.popup.avatar
            }
        }
        Tabs {
            Layout.alignment: Qt.AlignHCenter
            titles: [Strings.get("avatar"), Strings.get("wallpaper"), Strings.get("bgeffect"), Strings.get("classic")]
            names: ["tg_Avatar", "tg_Wallpaper", "tg_Bge", "tg_Classic"]
            currentIndex: view.popup.tab
            onChosen: index => view.popup.OnClickTab(index)
        }
        // More kinds than fit on one line in any language.
        ChipStrip {
            id: categories
            objectName: "Categories"
            Layout.fillWidth: true
            visible: view.popup.tab === Popup_UGUI_Shop.Avatar
            model: view.popup.avatarPanel.kinds

            delegate: Chip {
                required property int modelData
                required property int index
                objectName: "tg_Kind_" + modelData
                height: Theme.touch
                selected: view.popup.avatarPanel.itemType === modelData
                text: Strings.get("shop_kind_" + modelData)
                onClicked: {
                    categories.reveal(index)
                    view.popup.avatarPanel.OnClickCategory(modelData)
                }
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Repeater {
                model: view.panels

                ScrollList {
                    id: grid
                    required property ItemShopPanel modelData
                    required property int index

                    objectName: ["sc_Avatar", "sc_Wallpaper", "sc_Bge"][index]
                    anchors.fill: parent
                    visible: view.popup.tab === index
                    spacing: Theme.gapSmall
                    // A hidden tab's list makes no rows.
                    model: view.popup.tab === index ? modelData : null
                    onWidthChanged: modelData.SetWidth(rowWidth)
                    Component.onCompleted: modelData.SetWidth(rowWidth)

                    Connections {
                        target: grid.modelData
                        function onReloaded() { grid.positionViewAtBeginning() }
                    }

                    delegate: Item {
                        id: row
                        required property var cells
                        required property bool spacer

                        width: grid.rowWidth
                        height: spacer ? 50 : 372

                        Row {
                            spacing: (row.width - grid.modelData.cellsPerRow * 292) / Math.max(1, grid.modelData.cellsPerRow - 1)

                            Repeater {
                                model: row.cells

                                ItemShopScrollItemView {
                                    required property var modelData
                                    cell: modelData
                                }
                            }
                        }
                    }
                }
            }
            ScrollList {
                objectName: "sc_Classic"
                anchors.fill: parent
                visible: view.popup.tab === Popup_UGUI_Shop.Classic
                loading: view.popup.classicPanel.loading
                emptyText: Strings.get("shop_no_buildings")
                emptyEmoji: "🏠"
                model: view.popup.classicPanel.buildings

                delegate: Panel {
                    id: building
                    required property ItemShopBuildingItem row
                    width: ListView.view.width - 2 * Theme.margin
                    implicitHeight: 220

                    RowLayout {
                        anchors { fill: parent; margins: Theme.gap }
                        spacing: Theme.gap

                        Emoji { text: "🏫"; size: Theme.textHero }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Label {
                                objectName: "t_ContentsName"
                                Layout.fillWidth: true
                                text: building.row.contentsName
                                strong: true
                                elide: Text.ElideRight
                            }
                            Label {
                                objectName: "t_StreetName"
                                Layout.fillWidth: true
                                text: building.row.streetName
                                size: Theme.textSmall
                                color: Theme.muted
                            }
                        }
                        PrimaryButton {
                            objectName: "bt_Ruby"
                            emoji: Theme.rubyEmoji
                            text: Strings.get("3882") + " " + building.row.rubyAmount
                            size: Theme.textSmall
                            onClicked: building.row.OnClickRuby()
                        }
                    }
                }
            }
        }
    }
}
