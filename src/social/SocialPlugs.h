#pragma once

#include "collection/send/SendCardDoors.h"
#include "profile/Portrait.h"
#include "services/links/LandingPorts.h"

// What the friends and profile screens do for the folders below them.

class UserInfoPopups : public ProfilePopups {
public:
    void openUserInfo(const MemberItemPtr& member) override;
    QList<QByteArray> openUsers() const override;
    bool hasStudyTab() const override { return true; }
    void openGroupInfo(const QByteArray& groupGUID) override;
};

class ProfileLanding : public SocialLanding {
public:
    void openMyProfile(ProfileTab tab) override;
    void openProfile(const QByteArray& userGUID) override;
    void openReportCard(DatePeriodType type, const std::shared_ptr<ThPacket::Message>& report) override;
    void openMailBox(int tab) override;
    void openBoard(int tab, const std::shared_ptr<ThPacket::Message>& posts) override;
};

/// The friend rooms' study settings, beside the card that was sent into the room.
class FriendRoomScreens : public SentCardScreens {
public:
    void openStudySettings(ContentsType contentsType, bool isNewCard) override;
    void roomReserved(const QByteArray& userGUID) override;
    void openChat(const MemberItemPtr& member) override;
    QString invitationSource() const override;
};

/// After a lesson, the card to send and the friend overtaken.
class FriendResultDoors : public SendCardDoors {
public:
    void queueNewRank(const std::shared_ptr<ThPacket::Ranking::ChangedRoomScoreRankingAck>& ranks) override;
    QList<ContentsType> friendRoomCourses() const override;
};
