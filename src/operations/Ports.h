#pragma once

#include "core/Callback.h"
#include "core/Port.h"
#include "protocol/Forward.h"

/// What the operations need of the country look-up, push messages, test groups and analytics.
class OutsideServices : public Port<OutsideServices> {
public:
    /// Runs the action once the learner's country is known. It replaces an action that is still waiting.
    virtual void whenCountryKnown(const Callback<>& action) { action(); }
    /// Null until one has been delivered.
    virtual QString pushToken() const { return {}; }
    /// Empty unless the learner allows tracking.
    virtual QString advertisingId() const { return {}; }
    virtual void setTestGroups(const QString& /*groupTestInfo*/, ContentsType) {}

    virtual void setUserId(const QString& /*hexId*/) {}
    virtual void setUserProperty(const QString& /*key*/, const QVariant& /*value*/) {}
    /// Reports the learner's profile anew.
    virtual void setUserAccount() {}
    virtual void setEventParameter(const QString& /*key*/, const QVariant& /*value*/) {}
    virtual void logUserAction(const QString& /*action*/) {}
    /// The funnel's step CreateAccount.
    virtual void logAccountCreated() {}
};

/// The lesson under way.
class RunningLesson : public Port<RunningLesson> {
public:
    /// In a developer's test lesson the answers stay on the device.
    virtual bool isTest() const { return false; }
    virtual ContentsType contentsType() const { return {}; }
    virtual int cardIndex() const { return 0; }
    virtual CardAttributeFlag studyProgressType() const { return {}; }
};

/// The quest records that the game keeps as the server answers.
class QuestRecords : public Port<QuestRecords> {
public:
    /// The kept record of that quest, or null.
    virtual QuestInfoPtr find(int /*questIndex*/) const { return nullptr; }
};

class DailyRewardDisplay : public Port<DailyRewardDisplay> {
public:
    /// Queues the popup for a completed quest of the seven-day plan.
    virtual void queue(const std::shared_ptr<ThPacket::Quest::SevenDaysPlanQuestCompleteCheckAck>&) {}
};

/// Home's hot-deal icon, which shows the sale that the hot-deal popup keeps.
class HotDealDisplay : public Port<HotDealDisplay> {
public:
    virtual void initControl() {}
    virtual void hideControl() {}
};
