#pragma once

#include "core/ObjectList.h"
#include "engine/MadeCount.h"
#include "events/challenges/NewChallengeGroup.h"
#include "events/challenges/NewChallengerListItem.h"
#include "ui/popup/PopupBase.h"

/// A challenge's rankings: the top twenty of all, and the learner's friends with their requests, people
/// recommended and friends to nudge.
class NewChallengeRankPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The details popup has it")
    Q_PROPERTY(int tab MEMBER m_tab NOTIFY changed)
    Q_PROPERTY(NewChallengerListItem* myTotalRank MEMBER m_myTotalRank NOTIFY changed)
    Q_PROPERTY(NewChallengerListItem* myFriendsRank MEMBER m_myFriendsRank NOTIFY changed)
    Q_PROPERTY(QVariantList totalRows READ totalRowList NOTIFY changed)
    /// How many of the top twenty have their rows made: those in view at once, the rest one a frame after.
    Q_PROPERTY(int builtTotalRows READ builtTotalRows NOTIFY builtTotalRowsChanged)
    Q_PROPERTY(QVariantList requestRows READ requestRowList NOTIFY changed)
    Q_PROPERTY(QVariantList recommendRows READ recommendRowList NOTIFY changed)
    Q_PROPERTY(QVariantList friendRows READ friendRowList NOTIFY changed)
    Q_PROPERTY(bool requestShown MEMBER m_isRequestShown NOTIFY changed)
    Q_PROPERTY(bool recommendShown MEMBER m_isRecommendShown NOTIFY changed)
    Q_PROPERTY(bool emptyShown MEMBER m_isEmptyShown NOTIFY changed)
    Q_PROPERTY(bool inviteNoticeShown MEMBER m_isInviteNoticeShown NOTIFY changed)
public:
    explicit NewChallengeRankPage(QObject* parent = nullptr);

    void Init(ChallengeType type, const std::shared_ptr<ThPacket::Challenge::ChallengeTopRankingAck>& info);
    /// Before the ranking comes: the learner's place and the top twenty as stand-ins, whose rows in view the view
    /// makes ahead and the ranking then fills in place.
    void InitStandIns();
    /// 0 the top twenty, 1 the friends.
    Q_INVOKABLE void OnToggleTab(int tab);
    Q_INVOKABLE void OnClickInviteFriendsNotice();
    /// The view's word for how many rows of the top twenty can be in view; they are made at once.
    Q_INVOKABLE void BuildTotalRowsInView(int rows);
    void DeleteScrollItem(bool recommend, NewChallengerListItem* item);
    /// The friends tab drawn anew from this answer, its rows of before gone.
    void RebuildFriends(const ThPacket::Challenge::ChallengeFriendPageInfoAck& info);

    int tab() const { return m_tab; }
    int builtTotalRows() const { return m_builtTotalRows.count(); }
    /// The rows of the top twenty that the ranking filled.
    QList<NewChallengerListItem*> totalRows() const { return m_totalRows.mid(0, m_builtTotalRows.total()); }
    const QList<NewChallengerListItem*>& requestRows() const { return m_RequestItems; }
    const QList<NewChallengerListItem*>& recommendRows() const { return m_RecommendItems; }
    const QList<NewChallengerListItem*>& friendRows() const { return m_friendRows; }
    QVariantList totalRowList() const { return ObjectList(m_totalRows); }
    QVariantList requestRowList() const { return ObjectList(m_RequestItems); }
    QVariantList recommendRowList() const { return ObjectList(m_RecommendItems); }
    QVariantList friendRowList() const { return ObjectList(m_friendRows); }
    NewChallengerListItem* myTotalRank() const { return m_myTotalRank; }
    NewChallengerListItem* myFriendsRank() const { return m_myFriendsRank; }
    bool requestShown() const { return m_isRequestShown; }
    bool recommendShown() const { return m_isRecommendShown; }
    bool emptyShown() const { return m_isEmptyShown; }
    bool inviteNoticeShown() const { return m_isInviteNoticeShown; }

signals:
    void changed();
    void builtTotalRowsChanged();

private:
    /// Shows the tab, and fills it as it is first shown.
    void showTab(int tab);
    void buildTotal();
    void buildFriends(const ThPacket::Challenge::ChallengeFriendPageInfoAck& info);
    NewChallengerListItem* row() { return new NewChallengerListItem(this); }

    int m_tab = -1;
    bool m_InitializedTotal = false;
    bool m_InitializedFriends = false;
    ChallengeType m_ChallengeType{};
    std::shared_ptr<ThPacket::Challenge::ChallengeTopRankingAck> m_Info;
    NewChallengerListItem* m_myTotalRank = nullptr;
    NewChallengerListItem* m_myFriendsRank = nullptr;
    /// The rows that the view's list holds. Only as many as the count's total are the ranking's: stand-ins that it did
    /// not need stay there unmade, since a list that changes makes all of its rows anew.
    QList<NewChallengerListItem*> m_totalRows;
    MadeCount m_builtTotalRows;
    int m_rowsInView = 0;
    QList<NewChallengerListItem*> m_RequestItems;
    QList<NewChallengerListItem*> m_RecommendItems;
    QList<NewChallengerListItem*> m_friendRows;
    bool m_isRequestShown = false;
    bool m_isRecommendShown = false;
    bool m_isEmptyShown = false;
    bool m_isInviteNoticeShown = false;
};

/// A joined challenge: its card with the learner's grade, its rankings, and the way to invite friends.
class Popup_NewChallengeDetail : public PopupBaseImpl, public SingletonPopupBase<Popup_NewChallengeDetail> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    Q_PROPERTY(NewChallengeGroup* card READ card CONSTANT)
    Q_PROPERTY(NewChallengeRankPage* rankPage READ rankPage CONSTANT)
public:
    /// Asks for the rankings and opens once they have come.
    static void Create(const ThPacket::Challenge::ChallengeInfo& info);

    void Init(const ThPacket::Challenge::ChallengeInfo& info,
              const std::shared_ptr<ThPacket::Challenge::ChallengeTopRankingAck>& rankInfo);
    Q_INVOKABLE void OnClickInviteFriends();
    /// While the challenges' guide runs, the challenges close too.
    void OnClickClose() override;

    const ThPacket::Challenge::ChallengeInfo& Info() const { return m_Info; }
    QString kind() const;
    NewChallengeGroup* card() { return &m_card; }
    NewChallengeRankPage* rankPage() { return &m_rankPage; }

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, true); }
    void prepareSpare() override;

    ThPacket::Challenge::ChallengeInfo m_Info;
    NewChallengeGroup m_card{this, NewChallengeGroup::Mode::Detail};
    NewChallengeRankPage m_rankPage{this};
};
