#pragma once

#include "engine/Routine.h"

#include <QtQml/qqmlregistration.h>

/// Invites a learner who has done nothing for a while to use a hint. HintTextBoxTimerView is its bubble.
class HintTextBoxTimer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ IsShow NOTIFY shownChanged)
public:
    static constexpr double DelayTime = 5;

    using QObject::QObject;

    /// Hides the box and counts down again. The tutorial does without it.
    void StartTimer();
    void StartTimer(double delayTime);
    void Show();
    void Hide();
    bool IsShow() const { return m_isShow; }

    /// Whether there is a hint button to point at.
    void setButtonVisible(bool isVisible);

signals:
    void shownChanged();

private:
    Routine Timer(double delayTime);

    bool m_isShow = false;
    bool m_isButtonVisible = true;
};
