#pragma once

#include "social/groups/GroupListItem.h"
#include "ui/popup/PopupBase.h"

namespace ThPacket::StudyGroup {
struct StudyGroupRankingAck;
struct StudyGroupHonorRankingAck;
} // namespace ThPacket::StudyGroup

/// The groups by this week's contribution, with the time left in the week, and by all their contribution with the
/// medals that they have won.
class Popup_UGUI_GroupRank : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_GroupRank> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tab tab MEMBER m_tab NOTIFY changed)
    Q_PROPERTY(GroupList* weekly READ weekly CONSTANT)
    Q_PROPERTY(GroupList* honor READ honor CONSTANT)
    Q_PROPERTY(QString weeklyRemainTime MEMBER m_weeklyRemainTime NOTIFY changed)
public:
    enum class Tab { Weekly, Honor };
    Q_ENUM(Tab)

    using WeeklyPtr = std::shared_ptr<ThPacket::StudyGroup::StudyGroupRankingAck>;
    using HonorPtr = std::shared_ptr<ThPacket::StudyGroup::StudyGroupHonorRankingAck>;

    /// Asks for both rankings, then opens the popup.
    /// Opens over `from` once the server has answered, unless the learner has gone on meanwhile. `settled` runs as the
    /// ask ends, whether it opens the popup or not.
    static void Create(const PopupBaseImpl* from, const Callback<>& settled = {});

    /// Keeps each answer given and shows the tab.
    void Init(Tab type, const WeeklyPtr& weeklyInfo, const HonorPtr& honorInfo);
    Q_INVOKABLE void OnToggleWeekly(bool value);
    Q_INVOKABLE void OnToggleHonor(bool value);

    GroupList* weekly() { return &m_weekly; }
    GroupList* honor() { return &m_honor; }

signals:
    void changed();

private:
    void InitInstance() override {
        top()->Init(true, false, true);
        countDown();
    }
    void countDown();

    Tab m_tab = Tab::Weekly;
    WeeklyPtr m_RankAck;
    HonorPtr m_HonorAck;
    GroupList m_weekly{this};
    GroupList m_honor{this};
    QString m_weeklyRemainTime;
    /// When the week whose contributions the weekly tab holds ends, in seconds since 1970.
    qint64 m_weekEnd = 0;
};
