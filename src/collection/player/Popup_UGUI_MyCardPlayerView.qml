pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Cards
import Lumora.Collection

PageFrame {
    id: view
    required property Popup_UGUI_MyCardPlayer popup
    readonly property MyCardPlayerOptionControl options: popup.options
    /// From the record tap until the learner's voice has played back: the card and its neighbours hold still.
    readonly property bool voiceBusy: popup.holdsMicrophone || popup.replaying

    title: Strings.get("cardplayer")
    titleName: "tmp_Title"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        ListView {
            id: carousel
            objectName: "sc_ScrollView"
            Layout.fillWidth: true
            Layout.preferredHeight: 400
            orientation: ListView.Horizontal
            clip: true
            spacing: Theme.gap
            model: view.popup.cards
            currentIndex: view.popup.currentIndex
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            preferredHighlightBegin: (width - 280) / 2
            preferredHighlightEnd: (width + 280) / 2
            highlightMoveDuration: Theme.normal
            // A recording belongs to the card that it began on, and its playback follows it there.
            interactive: (!view.popup.playing || view.popup.paused) && !view.voiceBusy
            onMovementEnded: view.popup.OnCenter(currentIndex)

            delegate: Item {
                id: place
                required property var cell
                required property int index
                width: 280
                height: 380
                opacity: ListView.isCurrentItem ? 1 : 0.5
                scale: ListView.isCurrentItem ? 1 : 0.85

                MyCardListItemView { cell: place.cell }
            }
        }
        CardDescriptionControlView {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            control: view.popup.description
            size: Theme.textBody
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap

            IconButton {
                objectName: "bt_Prev"
                enabled: !view.voiceBusy
                glyph: "skip_previous"
                size: Theme.iconSize
                text: Strings.get("collection_previous")
                onClicked: view.popup.OnClickLeft()
            }
            IconButton {
                objectName: "bt_Play"
                enabled: !view.voiceBusy
                glyph: view.popup.playing && !view.popup.paused ? "pause_circle" : "play_circle"
                color: Theme.primary
                size: 1.6 * Theme.iconSize
                text: Strings.get(view.popup.playing && !view.popup.paused ? "player_pause" : "player_play")
                onClicked: view.popup.OnClickPlay()
            }
            IconButton {
                objectName: "bt_Next"
                enabled: !view.voiceBusy
                glyph: "skip_next"
                size: Theme.iconSize
                text: Strings.get("collection_next")
                onClicked: view.popup.OnClickRight()
            }
            IconButton {
                objectName: "bt_Stop"
                enabled: view.popup.playing
                glyph: "stop_circle"
                size: Theme.iconSize
                text: Strings.get("player_stop")
                onClicked: view.popup.OnClickStop()
            }
            IconButton {
                objectName: "bt_Record"
                enabled: !view.popup.playing && !view.popup.replaying
                glyph: view.popup.recording ? "stop" : "mic"
                color: view.popup.recording ? Theme.wrong : Theme.muted
                size: Theme.iconSize
                text: Strings.get(view.popup.recording ? "player_record_stop" : "player_record")
                onClicked: view.popup.OnClickRecord()
            }
            IconButton {
                objectName: "bt_PlayVoice"
                enabled: view.popup.hasRecording && !view.popup.playing && !view.popup.holdsMicrophone
                glyph: view.popup.replaying ? "stop" : "record_voice_over"
                size: Theme.iconSize
                text: Strings.get("player_my_voice")
                onClicked: view.popup.OnClickPlayVoice()
            }
        }
        ScrollColumn {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gapSmall

            OptionHeading { objectName: "tmp_Range"; text: Strings.get("3456") }
            LearningCardRangeControlView {
                Layout.fillWidth: true
                control: view.options.range
                playTypeShown: false
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gapSmall

                SecondaryButton {
                    objectName: "bt_PlayType"
                    Layout.fillWidth: true
                    implicitHeight: Theme.touch
                    size: Theme.textSmall
                    glyph: ["repeat", "repeat_one", "trending_flat"][view.options.playType]
                    text: Strings.get(["card_play_repeat", "player_repeat_one", "card_play_once"][view.options.playType])
                    onClicked: view.options.OnClickRepeat()
                }
                SecondaryButton {
                    objectName: "bt_Interval"
                    Layout.fillWidth: true
                    implicitHeight: Theme.touch
                    size: Theme.textSmall
                    glyph: "timer"
                    text: Strings.format("{0}\"", view.options.interval)
                    Accessible.name: Strings.get("player_interval", view.options.interval)
                    onClicked: view.options.OnClickInterval()
                }
            }
            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: Theme.gap

                CheckToggle {
                    objectName: "tg_Shuffle"
                    Layout.fillWidth: true
                    text: Strings.get("card_play_shuffle")
                    on: view.options.shuffle
                    onClicked: view.options.OnToggleShuffle(!on)
                }
                CheckToggle {
                    objectName: "tg_Bookmark"
                    Layout.fillWidth: true
                    enabled: view.options.bookmarkEnabled
                    text: Strings.get("player_bookmarks_only")
                    on: view.options.bookmark
                    onClicked: view.options.OnToggleBookmark(!on)
                }
            }
            OptionHeading { objectName: "tmp_Show"; text: Strings.get("cardplayer_show") }
            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: Theme.gap

                CheckToggle {
                    objectName: "tg_Show_Sentence"
                    Layout.fillWidth: true
                    text: Strings.get("sentence")
                    on: view.options.showSentence
                    onClicked: view.options.OnToggleShowSentence(!on)
                }
                CheckToggle {
                    objectName: "tg_Show_Interpretation"
                    Layout.fillWidth: true
                    text: Strings.get("1083")
                    on: view.options.showInterpretation
                    onClicked: view.options.OnToggleShowInterpretation(!on)
                }
            }
            OptionHeading { objectName: "tmp_Sound"; text: Strings.get("button_listen") }
            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: Theme.gap

                CheckToggle {
                    objectName: "tg_Sound_Sentence"
                    Layout.fillWidth: true
                    text: Strings.get("sentence")
                    on: view.options.soundSentence
                    onClicked: view.options.OnToggleSoundSentence(!on)
                }
                CheckToggle {
                    objectName: "tg_Sound_Voca"
                    Layout.fillWidth: true
                    enabled: view.options.soundVocaEnabled
                    text: Strings.get("word")
                    on: view.options.soundVoca
                    onClicked: view.options.OnToggleSoundVoca(!on)
                }
                CheckToggle {
                    objectName: "tg_Sound_Record"
                    Layout.fillWidth: true
                    text: Strings.get("my_voice_record")
                    on: view.options.soundRecord
                    onClicked: view.options.OnToggleSoundRecord(!on)
                }
            }
        }
    }

    component OptionHeading: Label {
        size: Theme.textSmall
        strong: true
        color: Theme.muted
    }
}
