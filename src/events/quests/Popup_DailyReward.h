#pragma once

#include "events/quests/QuestItem.h"
#include "operations/Ports.h"
#include "ui/popup/PopupBase.h"

namespace ThPacket::Quest {
struct SevenDaysPlanQuestCompleteCheckAck;
}

/// Congratulates the learner on a mission of the seven-day plan, which it shows, and leads to the plan.
class Popup_DailyReward : public PopupBaseImpl, public SingletonPopupBase<Popup_DailyReward> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QuestItem* quest READ quest CONSTANT)
public:
    Popup_DailyReward();

    using Answer = std::shared_ptr<ThPacket::Quest::SevenDaysPlanQuestCompleteCheckAck>;
    /// Opens it now with the answer.
    static Popup_DailyReward* Create(const Answer& answer);
    /// Opens it after the popups queued before it.
    static void Queue(const Answer& answer);

    Q_INVOKABLE void OnClickGoToPlan();
    QuestItem* quest() { return &m_quest; }

private:
    void InitInstance() override;

    QuestItem m_quest{this};
};

/// Shows the seven-day plan's completed missions as the server reports them.
class QueuedDailyReward : public DailyRewardDisplay {
public:
    void queue(const std::shared_ptr<ThPacket::Quest::SevenDaysPlanQuestCompleteCheckAck>& answer) override;
};
