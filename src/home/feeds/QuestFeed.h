#pragma once

#include "home/feeds/BaseFeed.h"
#include "tables/progress/QuestTable.h"

/// The guide quest that is under way, or the door to the seven-day plan.
class QuestFeed : public BaseFeed {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Home makes the rows")
    Q_PROPERTY(bool sevenDaysPlan MEMBER m_isPlan NOTIFY changed)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(int progress MEMBER m_progress NOTIFY changed)
    Q_PROPERTY(int target MEMBER m_target NOTIFY changed)
    Q_PROPERTY(bool complete MEMBER m_IsComplete NOTIFY changed)
    Q_PROPERTY(bool moveShown MEMBER m_isMoveShown NOTIFY changed)
    Q_PROPERTY(QString rewardType MEMBER m_rewardType NOTIFY changed)
    Q_PROPERTY(QString rewardAmount MEMBER m_rewardAmount NOTIFY changed)
    Q_PROPERTY(bool rewardTaken MEMBER m_isRewardTaken NOTIFY changed)
public:
    explicit QuestFeed(QObject* building);

    void Init(bool enable7DayPlan);
    /// Shows the guide quest as it is now, unless the row shows it so already. Without one the row removes itself.
    void refresh();
    /// The quests changed elsewhere, as by a claim in the quest list: the row shows them, unless it is playing its own
    /// claim, which ends in the row that follows it.
    void followQuests();

    Q_INVOKABLE void OnClickQuest();
    Q_INVOKABLE void OnClickGet();
    /// Shows the learner where the quest is done.
    Q_INVOKABLE void OnClickMove();
    Q_INVOKABLE void OnClick7Plan();

signals:
    void changed();
    void rewardCollected();

private:
    using RewardAck = ThPacket::Quest::QuestRewardAck;

    void showQuest();
    void SetSlider();
    void takeReward(const RewardAck& ack);

    /// What the row shows of a record; records are shared, so it is kept apart from the record itself.
    struct Shown {
        int questIndex = 0;
        QuestState state = QuestState::InProgress;
        int progress = 0;
        int repeatCount = 0;
        bool operator==(const Shown&) const = default;
    };
    static Shown shownOf(const QuestInfo& info);

    QuestInfoPtr m_Info;
    std::optional<Shown> m_shown;
    QuestTable::QuestPtr m_Quest;
    bool m_Initialized = false;
    bool m_isPlan = false;
    bool m_IsComplete = false;
    bool m_isMoveShown = false;
    bool m_isRewardTaken = false;
    QString m_title;
    int m_progress = 0;
    int m_target = 0;
    QString m_rewardType;
    QString m_rewardAmount;
};

/// The door to the month's challenges.
class NewChallengeFeed : public BaseFeed {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Home makes the rows")
    Q_PROPERTY(int month MEMBER m_month NOTIFY changed)
public:
    explicit NewChallengeFeed(QObject* building);

    void Init(int month);
    Q_INVOKABLE void OnClickChallenge();

signals:
    void changed();

private:
    int m_month = 1;
};
