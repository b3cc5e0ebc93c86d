pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Collection

PageFrame {
    id: view
    required property Popup_UGUI_Study popup
    title: Strings.get("Title_UI_Study")
    titleName: "tmp_Title"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Tabs {
            Layout.alignment: Qt.AlignHCenter
            titles: view.popup.tabTitles
            names: view.popup.tabNames
            currentIndex: Math.max(0, view.popup.shownTab)
            onChosen: index => view.popup.OnClickShownTab(index)
        }
        StudyPreviewPageView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: view.popup.tab === Popup_UGUI_Study.Preview
            page: view.popup.preview
        }
        StudyTipsPageView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: view.popup.tab === Popup_UGUI_Study.Tips
            page: view.popup.tips
            hasSound: view.popup.hasSound
            onChunkChosen: text => view.popup.OnClickChunkExample(text)
            onSoundChosen: view.popup.OnClickSound()
        }
        StudyMemoPageView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: view.popup.tab === Popup_UGUI_Study.Memo
            page: view.popup.memos
        }
        StudyQnAPageView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: view.popup.tab === Popup_UGUI_Study.QnA
            page: view.popup.questions
        }
        StudyDictionaryPageView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: view.popup.tab === Popup_UGUI_Study.Dictionary
            page: view.popup.dictionary
        }
    }
}
