#pragma once

#include "content/RawImage.h"
#include "events/quests/QuestItem.h"
#include "ui/popup/PopupBase.h"

namespace ThPacket::Etc {
struct RealRewardEventProgressInfoAck;
}

/// The real-reward challenge: its banner, its quests on one course, the prize and the button that claims it.
class Popup_ChallengeEventProgress : public PopupBaseImpl, public SingletonPopupBase<Popup_ChallengeEventProgress> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RawImage* banner READ banner CONSTANT)
    Q_PROPERTY(RawImage* prize READ prize CONSTANT)
    /// How many of the rows show a quest, from the first.
    Q_PROPERTY(int shownItems MEMBER m_shownItems NOTIFY changed)
    Q_PROPERTY(QString notice MEMBER m_notice NOTIFY changed)
    Q_PROPERTY(QString rewardLabel MEMBER m_rewardLabel NOTIFY changed)
    Q_PROPERTY(bool canReward MEMBER m_canReward NOTIFY changed)
    Q_PROPERTY(bool isPrizeGrey MEMBER m_isPrizeGrey NOTIFY changed)
public:
    /// As many quests as the popup has rows for; an event with more shows its first ones.
    static constexpr int QuestCells = 4;

    /// Asks the server for the event, and opens once both of its pictures have come.
    static void Create();
    void Init(const std::shared_ptr<ThPacket::Etc::RealRewardEventProgressInfoAck>& info);

    RawImage* banner() { return &m_banner; }
    RawImage* prize() { return &m_prize; }
    Q_INVOKABLE QuestItem* item(int row) const;

    Q_INVOKABLE void OnClickReward();

    /// The label's key and whether the button can be pressed, for a reward state as the server numbers it.
    struct RewardButton {
        const char* labelKey;
        bool canPress;
    };
    static RewardButton rewardButtonFor(int state);
    /// Whether the learner's details for the prize may be given, or changed, in that state.
    static bool takesDetails(int state) { return rewardButtonFor(state).canPress; }
    static QImage greyed(const QImage& picture);

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, true); }
    void OnLoadedReward(const QImage& picture);
    void showReward(int state);
    void onQuestClaimed();

    std::shared_ptr<ThPacket::Etc::RealRewardEventProgressInfoAck> m_info;
    std::vector<QuestItem*> m_items;
    int m_shownItems = 0;
    RawImage m_banner{this};
    RawImage m_prize{this};
    bool m_NeedSurvey = false;
    QString m_notice;
    QString m_rewardLabel;
    bool m_canReward = false;
    bool m_isPrizeGrey = true;
};
