#pragma once

#include "courses/Entries.h"
#include "lesson/engine/LessonPorts.h"
#include "lesson/result/ResultPorts.h"
#include "services/links/LandingPorts.h"

/// Opens the lesson-start popups for home.
class LessonDoors : public LessonEntry {
public:
    void openClassroom(const std::shared_ptr<ThPacket::InRoom::ClassRoomInfoAck>& answer) override;
    void openFriendRoom(const RoomInfoPtr& room,
                        const std::shared_ptr<ThPacket::InRoom::FriendRoomInfoAck>& answer) override;
    void openReviewRoom() override;
    bool isReadyPopupOpen() const override;
    void openReviewSettings(ContentsType contentsType, const QList<BasicCardInfoPtr>& cards) override;
};

/// Opens the review settings for a link or a push message.
class ReviewDoors : public ReviewLanding {
public:
    void openCard(const BasicCardInfoPtr& card, const std::shared_ptr<ThPacket::Message>& room) override;
    void openCards(const QList<BasicCardInfoPtr>& cards, Reason reason) override;
};

/// Leads on from a lesson's result.
class ResultDoors : public CourseOffers {
public:
    void offerNextCard(const std::shared_ptr<ThPacket::InRoom::ClassRoomInfoAck>& answer) override;
    void openRecommendedCourses() override;
};

/// Takes a review that has ended back to where it was started.
class ReviewReturns : public ReviewStarts {
public:
    void openReadyPopup(const std::shared_ptr<Card>& card) override;
    void openSettings(const QList<BasicCardInfoPtr>& cards, bool areForgotten) override;
    void openSettings(ContentsType contentsType) override;
};
