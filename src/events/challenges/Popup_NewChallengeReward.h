/*
 * Holds what the view shows of a challenge's rewards: a popup with a progress control and a list
 * of medal blocks, each with its own list of item cells. The popup's Init makes the blocks as its
 * children and fills them, and the view reads everything through properties that are renewed on
 * the changed signal.
 */
#pragma once

#include "core/ObjectList.h"
#include "events/challenges/ChallengeProgressControl.h"
#include "profile/rewards/ItemControl.h"
#include "protocol/Challenge.h"
#include "tables/RewardItems.h"
#include "ui/popup/PopupBase.h"

namespace ChallengeTable {
// Declared ahead only, as this header needs no more than a reference to it.
struct ChallengeInfo;
}

/// One medal's block of the rewards popup.
class NewChallengeRewardGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The rewards popup makes its blocks")
    Q_PROPERTY(int grade MEMBER m_grade NOTIFY changed)
    Q_PROPERTY(QString reward MEMBER m_reward NOTIFY changed)
    Q_PROPERTY(QString rewardDetail MEMBER m_rewardDetail NOTIFY changed)
    Q_PROPERTY(QVariantList rewards READ rewardList NOTIFY changed)
public:
    using QObject::QObject;
    void Init(MedalType medalType, const QString& reward, const QString& rewardDetail, const RewardItems& rewards);
    const QString& rewardDetail() const { return m_rewardDetail; }
    // Counts the item cells, not the amounts in them.
    qsizetype rewardCount() const { return m_rewards.size(); }
    QVariantList rewardList() const { return ObjectList(m_rewards); }

signals:
    void changed();

private:
    int m_grade = 4;
    QString m_reward;
    QString m_rewardDetail;
    QList<QObject*> m_rewards;
};

/// What each medal of a challenge earns, the lower medals' rewards included, and how far the next one is.
class Popup_NewChallengeReward : public PopupBaseImpl, public SingletonPopupBase<Popup_NewChallengeReward> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString progressGoal MEMBER m_progressGoal NOTIFY changed)
    Q_PROPERTY(ChallengeProgressControl* progress READ progress CONSTANT)
    Q_PROPERTY(QVariantList rewardGroups READ rewardGroupList NOTIFY changed)
public:
    static void Create(const ThPacket::Challenge::ChallengeInfo& info);
    // May run again for another challenge: the blocks of before are deleted and new ones made.
    void Init(const ThPacket::Challenge::ChallengeInfo& info);

    static QString GetMedalToString(MedalType type);
    static QString GetChallengeTypeToDesc(const ChallengeTable::ChallengeInfo& row, MedalType medalType);

    ChallengeProgressControl* progress() { return &m_progress; }
    QVariantList rewardGroupList() const { return ObjectList(m_rewardGroups); }
    // An index out of range gives null. The cast relies on Init putting nothing but medal blocks
    // in the list.
    NewChallengeRewardGroup* rewardGroup(int index) const {
        return static_cast<NewChallengeRewardGroup*>(m_rewardGroups.value(index));
    }

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, true); }

    QString m_progressGoal;
    // A member of the popup, which is why the property can be constant: the pointer stays the same
    // and only its content changes.
    ChallengeProgressControl m_progress{this};
    QList<QObject*> m_rewardGroups;
};
