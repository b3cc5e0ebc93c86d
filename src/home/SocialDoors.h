#pragma once

#include "home/HomePorts.h"

/// Leads from home to the learner's friends.
class SocialDoors : public SocialEntry {
public:
    bool openFriends() override;
    PopupBaseImpl* friendsPopup() const override;
    bool hasStudyFriends() const override { return true; }
    void offerRecommendedFriends() override;
    void showRecommendedFriends(const QList<MemberItemPtr>& members) override;
    void openStudyFriends(StudyFriendsTab tab, bool isLockState) override;
    void openRanking(const std::shared_ptr<ThPacket::Ranking::RankingAck>& ranking) override;
    void openChat(const MemberItemPtr& member) override;
};
