#pragma once

#include "profile/Portrait.h"
#include "ui/popup/PopupBase.h"

/// Celebrates the level that the learner has now.
class Popup_UGUI_LevelUp : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_LevelUp> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int level MEMBER m_level CONSTANT)
    Q_PROPERTY(Portrait* portrait READ portrait CONSTANT)
    Q_PROPERTY(QList<int> rewardCounts MEMBER m_rewardCounts CONSTANT)
    Q_PROPERTY(bool rankChanged MEMBER m_isRankChanged CONSTANT)
public:
    Portrait* portrait() { return &m_portrait; }
    void OnClickClose() override;

    /// Runs once the box has gone after the learner closed it; not when it goes with every other popup.
    Callback<> OnDismissCallback;

private:
    void InitInstance() override;
    void OnDestroy() override;

    Portrait m_portrait{this};
    QList<int> m_rewardCounts; ///< Gold keys, then rubies.
    int m_level = 1;
    bool m_isRankChanged = false;
    bool m_isDismissed = false;
};
