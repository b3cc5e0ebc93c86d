#pragma once

#include "core/Callback.h"
#include "core/Port.h"
#include "protocol/Forward.h"
#include "services/ads/ADRewardType.h"

#include <QMap>

/// What the outside services, and the landings that they cause, ask of the game's server.
class ServiceRequests : public Port<ServiceRequests> {
public:
    using Message = std::shared_ptr<ThPacket::Message>;
    using Cards = QList<BasicCardInfoPtr>;

    virtual void reportFirstTimeStep(const QString& /*name*/) {}
    virtual void reportEvent(const QString& /*name*/, const QMap<QString, QString>& /*parameters*/) {}
    virtual void reportConversion(const QString& /*data*/, const QString& /*attributionId*/) {}
    virtual void reportQuestProgress(QuestCompleteType) {}

    /// `onAnswer` hears the server's answer. An attendance bonus's always names the items that it paid, none if it
    /// paid nothing: where the server's named none, it comes once the purse holds the server's balances.
    virtual void claimAdReward(ADRewardType, const Callback<Message>& /*onAnswer*/) {}
    /// `onGoldKeys` hears the keys to add to the purse: none where the server's balances are asked for instead.
    virtual void claimReviewReward(const Callback<int>& /*onGoldKeys*/) {}

    /// Makes the course the current one.
    virtual void enterCourse(ContentsType, const Callback<>&) {}
    virtual void enterReviewRoom(const Callback<Message>&) {}
    virtual void lastReport(DatePeriodType, const Callback<Message>&) {}
    virtual void boardPosts(BoardType, const Callback<Message>&) {}
    virtual void myPosts(const Callback<Message>&) {}
    virtual void postsWithMyComments(const Callback<Message>&) {}
    virtual void forgottenCards(const Callback<const Cards&>&) {}
    virtual void cardsToBeForgotten(const Callback<const Cards&>&) {}
    virtual void mayDeviceUseInviteCode(const Callback<bool>&) {}
    virtual void submitInviteCode(const QString& /*code*/, const Callback<bool>& /*onSuccess*/) {}
};
