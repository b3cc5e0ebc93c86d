pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Events

// A quest's row: its kind, title, progress and reward, and the button that claims it or leads to it.
Panel {
    id: view
    required property QuestItem cell
    readonly property bool closed: cell.state === 3
    readonly property bool due: cell.state === 2
    /// The width of the side that holds the reward and the button, the same for every row of a list: the widest label
    /// its button may take (QuestButtonWidth, measured once by the list).
    property real sideWidth: 0

    objectName: "QuestItem_" + cell.questIndex
    implicitWidth: Theme.contentWidth
    implicitHeight: Math.max(260, row.implicitHeight + 2 * Theme.gap)
    Accessible.role: Accessible.ListItem
    Accessible.name: cell.title

    TapArea {
        anchors.fill: parent
        enabled: view.cell.hasDetail
        onClicked: view.cell.OnClickQuest()
    }
    // Positioners rather than layouts: each text is given its width as it is made and is laid out once.
    Item {
        id: row
        anchors { fill: parent; margins: Theme.gap }
        implicitHeight: Math.max(icon.height, info.height, side.height)
        opacity: view.closed && !view.cell.stamping ? 0.6 : 1

        Rectangle {
            id: icon
            width: 120
            height: 120
            radius: Theme.radius
            color: view.due ? Theme.goldSoft : view.closed ? Theme.line : Theme.primarySoft

            Icon {
                objectName: "IconGroup"
                anchors.centerIn: parent
                text: ["flag", "school", "group", "sports_esports", "star", "lock"][view.cell.kind] ?? "flag"
                color: view.due ? Theme.gold : view.closed ? Theme.muted : Theme.primary
            }
        }
        Column {
            id: info
            anchors { left: icon.right; leftMargin: Theme.gap; right: side.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: Theme.gapSmall

            Label {
                id: title
                objectName: "tmp_Title"
                width: info.width
                visible: view.cell.showsTitle
                text: view.cell.title
                strong: true
                // The title keeps its size unless its longest word cannot fit the row: then it shrinks until that word
                // fits, down to the small size, and a word too long even then breaks. Japanese, Chinese and Korean
                // script may break between any two letters, so only runs of other letters count as words.
                size: longestWord.advanceWidth > width && width > 0
                      ? Math.max(Theme.textSmall, Math.floor(Theme.textBody * width / longestWord.advanceWidth))
                      : Theme.textBody
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                color: view.closed ? Theme.muted : Theme.ink

                TextMetrics {
                    id: longestWord
                    font { family: Theme.fontFamily; pixelSize: Theme.textBody; bold: true }
                    text: title.text.split(/[\s\u1100-\u11ff\u2e80-\u9fff\uac00-\ud7af\uf900-\ufaff\uff00-\uffef]+/)
                        .reduce((longest, word) => word.length > longest.length ? word : longest, "")
                }
            }
            Label {
                objectName: "tmp_Description"
                width: info.width
                visible: view.cell.showsTitle && view.cell.description !== ""
                text: view.cell.description
                size: Theme.textSmall
                wrapMode: Text.Wrap
                color: Theme.muted
            }
            Label {
                objectName: "sp_Hidden"
                width: info.width
                visible: view.cell.showsHidden || view.cell.showsLock
                text: Strings.get("quest_hidden")
                color: Theme.muted
            }
            Row {
                objectName: "go_StarGroup"
                visible: view.cell.starCount > 0
                spacing: Theme.radiusSmall

                Repeater {
                    model: view.cell.starCount

                    Icon {
                        id: star
                        required property int index
                        text: "star"
                        size: 44
                        color: star.index < view.cell.litStars ? Theme.gold : Theme.line
                    }
                }
            }
            Item {
                visible: view.cell.showsProgress
                width: info.width
                height: Math.max(progress.height, progressText.height)

                Gauge {
                    id: progress
                    objectName: "sl_Progress"
                    anchors { left: parent.left; right: progressText.left; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
                    value: view.cell.progress
                    fill: view.closed ? Theme.muted : view.cell.progress >= 1 ? Theme.gold : Theme.primary
                }
                Label {
                    id: progressText
                    objectName: "tmp_Progress"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    text: view.cell.progressText
                    size: Theme.textSmall
                    strong: true
                }
            }
        }
        Column {
            id: side
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            // The list's width, unless a reward or a label is wider: nothing is cut.
            width: Math.max(view.sideWidth, reward.implicitWidth, button.visible ? button.implicitWidth : 0)
            spacing: Theme.gapSmall

            Row {
                id: reward
                objectName: "CG_Reward"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: view.cell.showsReward
                spacing: Theme.radiusSmall

                Emoji {
                    objectName: "RewardGroup"
                    anchors.verticalCenter: parent.verticalCenter
                    text: Theme.rewardEmoji[view.cell.rewardType] ?? ""
                }
                RichLabel {
                    objectName: "tmp_Amount"
                    anchors.verticalCenter: parent.verticalCenter
                    markup: view.cell.amount
                    strong: true
                }
            }
            // Claiming, revealing and going never show together: one button takes the one that applies. A row of
            // a list with a reward but no button keeps the button's room, so that the reward stands where the
            // others' do; a row on its own gives that room to its text.
            Item {
                visible: (view.cell.showsReward && view.sideWidth > 0) || button.task !== ""
                width: side.width
                implicitHeight: button.implicitHeight

                PrimaryButton {
                    id: button
                    readonly property string task: view.cell.showsGet ? "Get" : view.cell.showsLock ? "Lock"
                                                                           : view.cell.showsGo ? "Go" : ""
                    objectName: task !== "" ? "bt_" + task : ""
                    anchors.fill: parent
                    visible: task !== ""
                    face: task === "Get" ? Theme.correct : task === "Go" ? Theme.surface : Theme.primary
                    glyph: task === "Lock" ? "lock_open" : ""
                    text: task === "Get" ? Strings.get("quest_get") : task === "Lock" ? Strings.get("quest_reveal")
                                                                                          : Strings.get("quest_go")
                    onClicked: task === "Get" ? view.cell.OnClickGet() : task === "Lock" ? view.cell.OnClickLock()
                                                                                              : view.cell.OnClickGo()
                }
            }
        }
    }
    // The stamp of a closed quest, made only once it shows; it lands while the quest is being closed.
    Repeater {
        model: view.cell.showsStamp ? 1 : 0

        Rectangle {
            id: stamp
            objectName: "sp_Complete"
            anchors { right: view.right; rightMargin: Theme.margin; verticalCenter: view.verticalCenter }
            width: stampText.implicitWidth + 2 * Theme.gap
            height: 96
            radius: Theme.radiusSmall
            rotation: -12
            color: "transparent"
            border { width: Theme.strokeStrong; color: Theme.correct }
            Component.onCompleted: if (view.cell.stamping) landing.restart()

            Label {
                id: stampText
                anchors.centerIn: parent
                text: Strings.get("quest_done")
                strong: true
                color: Theme.correct
            }
            NumberAnimation on scale { id: landing; running: false; from: 2.5; to: 1; duration: 600; easing.type: Easing.OutBack }
        }
    }
}
