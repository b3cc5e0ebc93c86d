#pragma once

#include "engine/Routine.h"
#include "tables/progress/QuestTable.h"
#include "ui/popup/PopupBase.h"

/// One guide quest in full: its texts, its progress, and its reward with the button that claims it.
class Popup_UGUI_Quest : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_Quest> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString questTitle MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY changed)
    Q_PROPERTY(qreal progress MEMBER m_progress NOTIFY changed)
    Q_PROPERTY(QString progressText MEMBER m_progressText NOTIFY changed)
    Q_PROPERTY(bool showsReward MEMBER m_showsReward NOTIFY changed)
    Q_PROPERTY(QString rewardType MEMBER m_rewardType NOTIFY changed)
    Q_PROPERTY(QString amount MEMBER m_amount NOTIFY changed)
    Q_PROPERTY(QString notice MEMBER m_notice NOTIFY changed)
    /// The reward is due: the button completes the quest, and the stamp comes down.
    Q_PROPERTY(bool isComplete MEMBER m_isComplete NOTIFY changed)
    Q_PROPERTY(bool stamped MEMBER m_stamped NOTIFY changed)
public:
    Popup_UGUI_Quest();

    void Init(const QuestTable::QuestPtr& quest, const QuestInfoPtr& info, const Callback<>& onComplete,
              const Callback<>& onAccept);
    Q_INVOKABLE void OnClickButton();

signals:
    void changed();

private:
    void InitInstance() override;
    Routine completionEffect();

    Callback<> m_OnComplete;
    Callback<> m_OnAccept;
    Routine m_effect;
    QString m_title;
    QString m_description;
    qreal m_progress = 0;
    QString m_progressText;
    bool m_showsReward = false;
    QString m_rewardType;
    QString m_amount;
    QString m_notice;
    bool m_isComplete = false;
    bool m_stamped = false;
};
