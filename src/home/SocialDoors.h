#pragma once

#include "home/HomePorts.h"
#include "operations/Building.h"
#include "social/mail/MailPorts.h"

/// Leads from home to the learner's friends.
class SocialDoors : public SocialEntry {
public:
    bool openFriends(const Callback<>& dropped = {}) override;
    PopupBaseImpl* friendsPopup() const override;
    bool openGroup(const Callback<>& dropped = {}) override;
    PopupBaseImpl* groupPopup() const override;
    bool hasStudyFriends() const override { return true; }
    void offerRecommendedFriends() override;
    void showRecommendedFriends(const QList<MemberItemPtr>& members) override;
    void openStudyFriends(StudyFriendsTab tab, bool isLockState, const Callback<>& afterAnswer = {}) override;
    void openRanking(const std::shared_ptr<ThPacket::Ranking::RankingAck>& ranking) override;
    void openChat(const MemberItemPtr& member) override;
    void offerFriendNews() override;
    void openBoard() override;
    void openMailBox(const std::shared_ptr<ThPacket::MailBox::MailListAck>& mails, const MailTally& asked) override;
};

/// The bottom bar's mail badge counts the mails and the team's unseen news.
class HomeMailCount : public HomeMailBadges {
public:
    MailTally tally() const override { return m_tally; }
    void mailTaken(const MailTally& sent) override;
    void recount() override;
    void mailCounted(int count, const MailTally& asked) override;
    void noticeSeen() override;
    bool hasNewNotice() const override;

private:
    /// Kept across homes: a claim may be answered in the next one, whose start-up info is a count taken.
    MailTally m_tally;
};

/// Home's mail tally as its start-up info was last asked for: a claim settled since may be missing from its count.
class HomeInfoTally : public Packet::Building::BuildingInfoAsked {
public:
    HomeInfoTally() { s_asked = {}; } // a new game starts counting afresh
    void asked() override { s_asked = HomeMailBadges::get().tally(); }
    static MailTally lastAsked() { return s_asked; }

private:
    static inline MailTally s_asked;
};
