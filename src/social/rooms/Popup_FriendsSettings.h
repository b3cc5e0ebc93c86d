#pragma once

#include "protocol/Common.h"
#include "ui/popup/PopupBase.h"

/// How the learner studies in friend rooms: the mode (basic, review 1, review 2), the speaking and word steps, and
/// whether the next friend room follows the lesson. Each change takes effect at once; for a card that the learner has
/// not collected yet, the mode and the steps hold for the coming lesson only.
class Popup_FriendsSettings : public PopupBaseImpl, public SingletonPopupBase<Popup_FriendsSettings> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int mode READ mode NOTIFY changed)
    Q_PROPERTY(bool canReview1 MEMBER m_canReview1 NOTIFY changed)
    Q_PROPERTY(bool canReview2 MEMBER m_canReview2 NOTIFY changed)
    Q_PROPERTY(QString reviewInfo MEMBER m_reviewInfo NOTIFY changed)
    Q_PROPERTY(bool showsSpeaking MEMBER m_showsSpeaking NOTIFY changed)
    Q_PROPERTY(bool showsVoca MEMBER m_showsVoca NOTIFY changed)
    Q_PROPERTY(bool speaking READ speaking NOTIFY changed)
    Q_PROPERTY(bool voca READ voca NOTIFY changed)
    Q_PROPERTY(bool continuity MEMBER m_continuity NOTIFY changed)
public:
    void Init(ContentsType contentsType, bool isNewCard);

    /// 0 basic, 1 review 1, 2 review 2; a mode that is locked is refused.
    Q_INVOKABLE void OnToggleStudyMode(int mode);
    Q_INVOKABLE void OnToggleSpeaking(bool value);
    Q_INVOKABLE void OnToggleVoca(bool value);
    Q_INVOKABLE void OnToggleContinuity(bool value);

    int mode() const;
    bool speaking() const;
    bool voca() const;

    /// The steps of a mode, as the info line names them.
    QString stepsOf(CardAttributeFlag flag) const;

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, true); }
    void SetInfo(CardAttributeFlag flag);
    void save();
    /// Every card of the course is new to the learner.
    bool isFirstStudy() const;

    ContentsType m_ContentsType{};
    bool m_IsNewCard = false;
    bool m_IsInit = false;
    bool m_canReview1 = false;
    bool m_canReview2 = false;
    bool m_showsSpeaking = true;
    bool m_showsVoca = true;
    bool m_continuity = true;
    QString m_reviewInfo;
};
