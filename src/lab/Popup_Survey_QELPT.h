#pragma once

#include "engine/Routine.h"
#include "lab/BetaType.h"
#include "ui/popup/PopupBase.h"

/// The beta feedback survey: three rated questions and a free text. After it leaves, the learner gets the lab
/// event's reward chest.
class Popup_Survey_QELPT : public PopupBaseImpl, public SingletonPopupBase<Popup_Survey_QELPT> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double stars1 MEMBER m_stars1 NOTIFY changed)
    Q_PROPERTY(double stars2 MEMBER m_stars2 NOTIFY changed)
    Q_PROPERTY(double stars3 MEMBER m_stars3 NOTIFY changed)
    Q_PROPERTY(QString feedback MEMBER m_feedback NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
public:
    static constexpr int MaxFeedback = 200;
    static constexpr double StartStars = 3;
    static constexpr double ToastWait = 1.5;

    Popup_Survey_QELPT() { AllowCancelClose = true; }

    void Init(BetaExperience::Type type);
    bool canSubmit() const { return m_isTouched; }

    /// A slider moved, or an edit of the text ended.
    Q_INVOKABLE void OnTouched();
    Q_INVOKABLE void OnSubmit();

    QString answersJson() const;
    /// Once the answers are sent the back key waits until the chest is asked for, so that a learner who sent them
    /// does not leave without the reward.
    bool blocksBackKey() const override { return m_isAwaitingChest; }

signals:
    void changed();

private:
    Routine WaitForToastMessage();

    BetaExperience::Type m_Type = BetaExperience::Type::None;
    bool m_Interactable = false;
    bool m_isTouched = false;
    bool m_isAwaitingChest = false;
    double m_stars1 = StartStars;
    double m_stars2 = StartStars;
    double m_stars3 = StartStars;
    QString m_feedback;
};
