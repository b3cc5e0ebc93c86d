#pragma once

#include "core/LatestAnswer.h"
#include "core/PagedRows.h"
#include "protocol/PacketResult.h"
#include "social/posts/BoardListItem.h"
#include "ui/popup/PopupBase.h"

#include <array>

/// The study board: three topics to read, search and write on, and the learner's own posts and those they commented
/// on. Each tab keeps its posts and its page while others are shown; a page is asked for at the end of the list
/// while the last one held posts.
class Popup_UGUI_Board : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_Board> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tab MEMBER m_CurrentIndex NOTIFY changed)
    Q_PROPERTY(PostList* posts READ shownPosts NOTIFY changed)
    Q_PROPERTY(bool canWrite READ canWrite NOTIFY changed)
    Q_PROPERTY(bool searching MEMBER m_IsSearch NOTIFY changed)
    Q_PROPERTY(QString searchResult MEMBER m_searchResult NOTIFY changed)
    Q_PROPERTY(QString searchWord MEMBER m_SearchWord NOTIFY changed)
    Q_PROPERTY(bool writing MEMBER m_writing NOTIFY changed)
    Q_PROPERTY(bool searchBoxShown MEMBER m_searchBoxShown NOTIFY changed)
    Q_PROPERTY(bool loading READ isLoading NOTIFY changed)
public:
    enum Tab { Study = 0, Play = 1, Free = 2, MyPosts = 3, MyComments = 4 };
    static constexpr int TabCount = 5;
    static constexpr int PostLimit = 400;
    static constexpr int SearchLimit = 15;

    /// Asks for the first page of the study topic, opens the board on it and then shows tab `tabIndex`.
    static void Create(int tabIndex = Study);
    /// The initial resource is the first page of tab `index`.
    void Init(int index, bool premiumFilter);

    Q_INVOKABLE void OnClickTab(int index);
    Q_INVOKABLE void OnClickWrite();
    Q_INVOKABLE void OnSubmitWrite(const QString& text);
    Q_INVOKABLE void OnClickSearch();
    Q_INVOKABLE void OnSubmitSearch(const QString& text);
    Q_INVOKABLE void OnClickReset();
    Q_INVOKABLE void OnScrolledToEnd();
    void OnClickGuide() override;

    static BoardType typeOf(int tab);

    PostList* shownPosts() { return &shown().posts; }
    /// A page of the list shown is on its way.
    bool isLoading() const { return shown().loading; }
    bool canWrite() const { return m_CurrentIndex <= Free && !m_IsSearch; }

signals:
    void changed();
    /// The server has taken the post: the box empties.
    void posted();

private:
    struct Pages {
        explicit Pages(QObject* owner) : posts(PostKind::Board, PostLimit, owner) {}
        PostList posts;
        PagedRows rows;
        ShownIds<QByteArray> shownIds; ///< A post written above those shown pushes one of them into the next page.
        LatestAnswer answers;          ///< Only the answer to the last request is taken.
        bool loading = false;          ///< A page is on its way; no further one is asked for meanwhile.
        /// Rows came in above those it shows, or left among them, so that its next page would repeat or skip one: it
        /// loads again from its first page when next shown.
        bool stale = false;

        /// The next page is the first, and every post of it shows.
        void restart() {
            rows.restart();
            shownIds.clear();
        }
    };

    void InitInstance() override;
    int current() const { return std::max(m_CurrentIndex, 0); }
    Pages& shown() { return m_IsSearch ? m_search : m_tabs.at(size_t(current())); }
    const Pages& shown() const { return m_IsSearch ? m_search : m_tabs.at(size_t(current())); }
    void RequestData(int tab);
    void RequestSearch();
    void LoadData(Pages& pages, const QList<std::shared_ptr<ThPacket::Board::BoardItemInPacket>>& items,
                  BoardType type);
    void RefreshData(int tab);
    void OnDeletePost(const QByteArray& post);
    /// The learner liked, reported or edited the post, or its comments changed: every other list that shows it counts
    /// the learner's like once, reads it as reported, shows its new text, and shows the comment count of the list in
    /// which they changed.
    void OnPostChanged(const PostItemPtr& changed, bool commentsChanged = false);
    /// The learner wrote a post, or wrote or took out a comment: the own posts and the posts commented on changed. A
    /// post taken out leaves every list that shows it instead.
    void OwnTabsChanged();
    void Post(const QString& message);
    bool isFreeTopicLimited() const;

    std::array<Pages, TabCount> m_tabs{Pages(this), Pages(this), Pages(this), Pages(this), Pages(this)};
    Pages m_search{this};
    int m_CurrentIndex = -1;
    bool m_IsSearch = false;
    QString m_SearchWord;
    QString m_searchResult;
    bool m_writing = false;
    bool m_searchBoxShown = false;
    bool m_premiumFilter = false;
    bool m_IsInit = false;
};
