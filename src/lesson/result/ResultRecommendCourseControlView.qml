import QtQuick
import Lumora.Ui
import Lumora.Lesson

PrimaryButton {
    id: view

    required property ResultRecommendCourseControl control

    objectName: "ResultRecommendCourseControl"
    height: Theme.touch
    visible: scale > 0
    scale: control.shown ? 1 : 0
    face: Theme.gold
    glyph: "swap_horiz"
    size: Theme.textSmall
    text: Strings.get("ui_text_recommend_change_course")
    onClicked: control.OnClickRecommend()

    Behavior on scale { NumberAnimation { duration: 100 } }
}
