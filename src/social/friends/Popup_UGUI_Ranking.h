#pragma once

#include "protocol/Common.h"
#include "social/friends/UserListItem.h"
#include "ui/popup/PopupBase.h"

namespace ThPacket::Ranking {
struct RankingAck;
}

/// The week's rankings of all learners, a tab for each kind, each with the top list and the learner's own place.
class Popup_UGUI_Ranking : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_Ranking> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tab MEMBER m_CurrentIndex NOTIFY changed)
    Q_PROPERTY(QStringList tabTitles READ tabTitles CONSTANT)
    Q_PROPERTY(UserList* list READ list NOTIFY changed)
    Q_PROPERTY(UserListItem* myRank READ myRank CONSTANT)
    Q_PROPERTY(bool showsMyRank MEMBER m_showsMyRank NOTIFY changed)
    Q_PROPERTY(bool loading READ isLoading NOTIFY changed)
    Q_PROPERTY(QString remainTime MEMBER m_remainTime NOTIFY changed)
    Q_PROPERTY(bool showsRemainTime READ showsRemainTime NOTIFY changed)
public:
    static constexpr int TabCount = 7;

    /// The first tab's answer is the popup's initial resource.
    void Init(int index);
    Q_INVOKABLE void OnClickTab(int index);
    void OnClickGuide() override;

    static RankingKind kindOf(int tab);
    QStringList tabTitles() const;
    /// The tab's list; before a tab is chosen, the first tab's.
    UserList* list() { return m_lists[size_t(std::max(m_CurrentIndex, 0))].get(); }
    UserListItem* myRank() { return &m_myRank; }
    /// The tab shown waits for its ranks.
    bool isLoading() const { return m_loading[size_t(std::max(m_CurrentIndex, 0))]; }
    bool showsRemainTime() const { return kindOf(m_CurrentIndex) != RankingKind::LibraryFriendCombo; }

signals:
    void changed();

private:
    void InitInstance() override;
    void countDown();
    /// Drops what the tabs hold of the week that has ended.
    void startTheWeek();
    void RequestData();
    void LoadData(int tab, const std::shared_ptr<ThPacket::Ranking::RankingAck>& ack);
    void ChangeMyRanking(const RankingItemPtr& item);

    std::array<std::unique_ptr<UserList>, TabCount> m_lists;
    std::array<RankingItemPtr, TabCount> m_myRankings;
    std::array<bool, TabCount> m_loading{};
    UserList m_ownRow{this};
    UserListItem& m_myRank{m_ownRow.add()};
    int m_CurrentIndex = -1;
    bool m_IsInit = false;
    bool m_showsMyRank = false;
    QString m_remainTime;
    /// When the week whose ranks the tabs hold ends, in seconds since 1970.
    qint64 m_weekEnd = 0;
};

/// The week's study scores within the learner's circle of friends.
class Popup_UGUI_FriendsRanking : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_FriendsRanking> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UserList* list READ list CONSTANT)
    Q_PROPERTY(QString remainTime MEMBER m_remainTime CONSTANT)
public:
    static void Create();

    UserList* list() { return &m_list; }

private:
    void InitInstance() override;

    UserList m_list{this};
    QString m_remainTime;
};
