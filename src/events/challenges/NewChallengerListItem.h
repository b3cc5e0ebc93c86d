#pragma once

#include "profile/Portrait.h"
#include "protocol/Challenge.h"

/// A learner in the challenge screens: a ranking, a friend request, someone recommended or a friend to invite; or,
/// in the invitation list, the divider that heads a section.
class NewChallengerListItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The challenge popups make their rows")
    Q_PROPERTY(bool isDivider MEMBER m_isDivider NOTIFY changed)
    Q_PROPERTY(QString dividerText MEMBER m_dividerText NOTIFY changed)
    Q_PROPERTY(bool memberShown MEMBER m_isMemberShown NOTIFY changed)
    Q_PROPERTY(QString nickname MEMBER m_nickname NOTIFY changed)
    Q_PROPERTY(int level MEMBER m_level NOTIFY changed)
    Q_PROPERTY(bool levelShown MEMBER m_isLevelShown NOTIFY changed)
    Q_PROPERTY(QString studyGroup MEMBER m_studyGroup NOTIFY changed)
    Q_PROPERTY(bool studyGroupShown MEMBER m_isStudyGroupShown NOTIFY changed)
    Q_PROPERTY(QString rank MEMBER m_rank NOTIFY changed)
    Q_PROPERTY(QString score MEMBER m_score NOTIFY changed)
    Q_PROPERTY(bool rankShown MEMBER m_isRankShown NOTIFY changed)
    Q_PROPERTY(QString hashtag MEMBER m_hashtag NOTIFY changed)
    Q_PROPERTY(bool hashtagShown MEMBER m_isHashtagShown NOTIFY changed)
    Q_PROPERTY(bool addShown MEMBER m_isAddShown NOTIFY changed)
    Q_PROPERTY(bool yesShown MEMBER m_isYesShown NOTIFY changed)
    Q_PROPERTY(bool noShown MEMBER m_isNoShown NOTIFY changed)
    Q_PROPERTY(bool inviteShown MEMBER m_isInviteShown NOTIFY changed)
    Q_PROPERTY(bool wakeupShown MEMBER m_isWakeupShown NOTIFY changed)
    Q_PROPERTY(Portrait* portrait READ portrait CONSTANT)
public:
    /// Where the row stands, which decides what its add button does.
    enum class Place { Ranking, FriendsTab, InviteList };

    using QObject::QObject;

    void InitMyRanking(const RankingItemPtr& info);
    /// A ranking row before its learner comes: the parts of a ranked learner with texts of one letter, which the
    /// learner's fill then only changes.
    void InitRankedStandIn();
    void InitTotalChallengerRanking(const RankingItemPtr& info, bool enableRequest);
    void InitFriendsChallengerRanking(const RankingItemPtr& info, ChallengeType type, bool wakeup);
    void InitAcceptFriend(const MemberItemPtr& info);
    void InitRecommendedFriend(const ThPacket::Challenge::ChallengeRecommendUserItemPtr& info);
    void InitRecommendedFriend(const MemberItemPtr& info);
    void InitInviteNewChallenge(const MemberItemPtr& info, ChallengeType type);
    /// A divider of the invitation list.
    void InitDivider(const QString& text);

    Q_INVOKABLE void OnClickAdd();
    Q_INVOKABLE void OnClickYes();
    Q_INVOKABLE void OnClickNo();
    Q_INVOKABLE void OnClickInvite();
    Q_INVOKABLE void OnClickWakeup();

    Portrait* portrait() { return &m_portrait; }
    const MemberItemPtr& member() const { return m_Member; }
    bool isDivider() const { return m_isDivider; }
    const QString& nickname() const { return m_nickname; }
    const QString& rank() const { return m_rank; }
    const QString& score() const { return m_score; }
    const QString& hashtag() const { return m_hashtag; }
    bool addShown() const { return m_isAddShown; }
    bool wakeupShown() const { return m_isWakeupShown; }
    bool inviteShown() const { return m_isInviteShown; }

signals:
    void changed();

private:
    void InitCommon(const MemberItemPtr& info);
    void InitRanking(const RankingItemPtr& info);
    void SetButtons(bool add, bool yes, bool no, bool invite, bool wakeup);
    void HideButtons() { SetButtons(false, false, false, false, false); }
    /// A friend request that went through: the row leaves its section, or hides its add button.
    void onRequested();
    /// Says that the friend of that nickname is one no longer.
    static void notFriend(const QString& nickname);

    Portrait m_portrait{this};
    MemberItemPtr m_Member;
    Place m_place = Place::Ranking;
    ChallengeType m_type{};
    bool m_isDivider = false;
    QString m_dividerText;
    bool m_isMemberShown = false;
    QString m_nickname;
    int m_level = 1;
    bool m_isLevelShown = true;
    QString m_studyGroup;
    bool m_isStudyGroupShown = true;
    QString m_rank;
    QString m_score;
    bool m_isRankShown = false;
    QString m_hashtag;
    bool m_isHashtagShown = false;
    bool m_isAddShown = false;
    bool m_isYesShown = false;
    bool m_isNoShown = false;
    bool m_isInviteShown = false;
    bool m_isWakeupShown = false;
    /// A friend request, an answer to one, or the checks before an invitation or a nudge are out: the row's buttons
    /// send nothing more until they come back.
    bool m_isSending = false;
};

/// The analytics of an invitation, with the details popup's challenge.
void InviteFriendEventLog(const QString& event);
