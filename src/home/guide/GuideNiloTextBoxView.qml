import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Avatar
import Lumora.Home

// Nilo beside a speech box. Tapping Nilo folds the box and the guide away; folded, Nilo can be dragged aside.
GuideNiloTextBox {
    id: box

    objectName: "GuideNiloTextBox"
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    RowLayout {
        id: row

        spacing: Theme.gapSmall

        TapArea {
            objectName: "tg_Nilo"
            Layout.preferredWidth: 200
            Layout.preferredHeight: 300
            Layout.alignment: Qt.AlignBottom
            text: Strings.get(box.nilo ? "guide_fold" : "guide_unfold")
            onClicked: box.setNilo(!box.nilo)

            Avatar {
                anchors.fill: parent
                character: "Nilo"
                trigger: box.nilo ? "Talk" : "Idle"
            }
            DragHandler {
                enabled: box.draggable
                target: null
                property point last
                onActiveChanged: last = centroid.position
                onCentroidChanged: {
                    if (!active)
                        return
                    box.OnDrag(Qt.point(centroid.position.x - last.x, centroid.position.y - last.y))
                }
            }
        }
        Panel {
            id: bubble

            objectName: "sp_TextBox"
            property real grown: 1

            Layout.preferredWidth: Math.min(box.maxWidth > 0 ? box.maxWidth : 700, words.implicitWidth + 2 * Theme.gap)
            Layout.preferredHeight: words.implicitHeight + 2 * Theme.gap
            visible: box.nilo
            border { color: Theme.primary; width: Theme.strokeStrong }
            transform: Scale { xScale: box.boxScale * bubble.grown; yScale: bubble.grown; origin.x: bubble.width / 2; origin.y: bubble.height / 2 }
            onVisibleChanged: visible ? grow.restart() : grow.stop()

            RichLabel {
                id: words

                objectName: "t_Text"
                x: Theme.gap
                y: Theme.gap
                width: Math.min(implicitWidth, (box.maxWidth > 0 ? box.maxWidth : 700) - 2 * Theme.gap)
                wrapMode: Text.Wrap
                font.pixelSize: Math.max(Theme.textTiny, box.fontSize)
                markup: box.text
                transform: Scale { origin.x: words.width / 2; xScale: box.boxScale }
            }
            NumberAnimation { id: grow; target: bubble; property: "grown"; from: 0; to: 1; duration: 500; easing.type: Easing.OutQuart }
        }
    }
}
