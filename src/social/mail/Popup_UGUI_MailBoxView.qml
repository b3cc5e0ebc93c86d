pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile
import Lumora.Social

// The mailbox: the learner's mail under their balances, the friends' news, and the team's announcements.
PageFrame {
    id: view
    required property Popup_UGUI_MailBox popup

    title: Strings.get(720)
    titleName: "tmp_Title"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        Tabs {
            id: tabs
            objectName: "Tabs"
            Layout.leftMargin: Theme.margin
            Layout.preferredWidth: Theme.contentWidth
            titles: [Strings.get("tab_mail"), Strings.get("tab_friendnews"), Strings.get("tab_notice")]
            names: ["tg_Mail", "tg_FriendNews", "tg_Notice"]
            currentIndex: Math.max(0, view.popup.tab)
            onChosen: index => view.popup.OnClickTab(index)

            NotificationsBadgeControl1View {
                objectName: "noticeBadge"
                x: tabs.width - width - Theme.gapSmall
                y: -Theme.gapSmall
                control: view.popup.noticeBadge
            }
        }
        // Each page is made while its tab shows; a mailbox made ahead, on no tab yet, has its mail page standing.
        Optional {
            shown: view.popup.tab <= 0

            ColumnLayout {
                id: mailPage
                readonly property MailBoxMailPage page: view.popup.mailPage
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.gapSmall

                RowLayout {
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    spacing: Theme.gapSmall

                    Item { Layout.fillWidth: true }
                    Purse {
                        id: rubies
                        objectName: "tr_Ruby"
                        emoji: Theme.rubyEmoji
                        amountName: "tmp_RubyCount"
                        amount: mailPage.page.rubies
                        Behavior on amount { enabled: mailPage.page.counting; NumberAnimation { duration: 1000 } }
                    }
                    Purse {
                        objectName: "tr_Goldkey"
                        emoji: Theme.goldKeyEmoji
                        amountName: "tmp_GoldkeyCount"
                        amount: mailPage.page.goldKeys
                        Behavior on amount { enabled: mailPage.page.counting; NumberAnimation { duration: 1000 } }
                    }
                }
                ScrollList {
                    id: mails
                    objectName: "sc_Mails"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    interactive: contentHeight > height
                    model: mailPage.page.mails
                    loading: mailPage.page.loading
                    emptyText: Strings.get(729)
                    emptyEmoji: "📭"
                    delegate: MailListItemView { width: mails.rowWidth }
                }
            }
        }
        Optional {
            shown: view.popup.tab === 1

            ColumnLayout {
                id: newsPage
                readonly property MailBoxFriendsNewsPage page: view.popup.newsPage
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.gapSmall

                TextButton {
                    objectName: "bt_DeleteAll"
                    Layout.alignment: Qt.AlignRight
                    Layout.rightMargin: Theme.margin
                    visible: news.count > 0
                    text: Strings.get("news_delete_all")
                    onClicked: newsPage.page.OnClickDeleteAll()
                }
                ScrollList {
                    id: news
                    objectName: "sc_News"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    model: newsPage.page.news
                    loading: newsPage.page.loading
                    emptyText: Strings.get(3087)
                    emptyEmoji: "📰"
                    delegate: UserListItemView { width: news.rowWidth }
                    onMovedToEnd: newsPage.page.OnScrolledToEnd()
                }
            }
        }
        Optional {
            shown: view.popup.tab === 2

            ScrollList {
                id: notices
                objectName: "sc_Notices"
                readonly property MailBoxGMMessagePage page: view.popup.noticePage
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: page.posts
                loading: page.loading
                emptyText: Strings.get(3087)
                emptyEmoji: "📢"
                delegate: BoardListItemView { width: notices.rowWidth }
                onMovedToEnd: page.OnScrolledToEnd()
            }
        }
    }
}
