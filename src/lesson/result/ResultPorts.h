#pragma once

#include "core/Port.h"
#include "protocol/Forward.h"

#include <QList>

struct Card;

/// The course screens that a lesson's result leads to.
class CourseOffers : public Port<CourseOffers> {
public:
    /// Opens the ready popup on the classroom's next card.
    virtual void offerNextCard(const std::shared_ptr<ThPacket::InRoom::ClassRoomInfoAck>&) { notAvailable(); }
    virtual void openRecommendedCourses() { notAvailable(); }
};

/// The popups about friends that a lesson's result leads to.
class FriendResults : public Port<FriendResults> {
public:
    /// Lets the learner choose the card that the friend studies next. Without it the lesson returns home.
    virtual void chooseCardToSend(const QList<BasicCardInfoPtr>& cardInfos, const QList<std::shared_ptr<Card>>& cards);
    /// The courses whose friend rooms the learner studies one after another, as ticked in the friend rooms' filter.
    virtual QList<ContentsType> friendRoomCourses() const { return {}; }
    /// Queues the popup that shows whom the learner has overtaken.
    virtual void queueNewRank(const std::shared_ptr<ThPacket::Ranking::ChangedRoomScoreRankingAck>&) {}
};
