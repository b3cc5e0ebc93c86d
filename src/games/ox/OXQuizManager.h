#pragma once

#include "engine/GenericMonoSingleton.h"
#include "engine/Routine.h"
#include "engine/audio/AudioSource.h"
#include "games/ox/OXQuizInfo.h"
#include "games/ox/OXQuizScreens.h"
#include "games/pause/UnitGame.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// Runs the true-or-false quiz of the scene "OXQuiz": a card and a statement about it at a time, against the clock that
/// the server granted. It lives as long as the scene.
class OXQuizManager : public QObject, public GenericMonoSingleton<OXQuizManager>, public UnitGame {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(OXQuizTopUI* top READ top CONSTANT)
    Q_PROPERTY(OXQuizUI* ui READ ui CONSTANT)
    Q_PROPERTY(OXQuizResultUI* result READ result CONSTANT)
    /// The scene takes touches; the back key is not affected.
    Q_PROPERTY(bool touchable MEMBER m_isTouchable NOTIFY changed)
    /// The run cannot start: the unit gave no cards.
    Q_PROPERTY(bool isTestMode MEMBER IsTestMode NOTIFY changed)
public:
    static constexpr int c_PausePenalty = 2;
    /// Seconds, when the server said nothing of the time.
    static constexpr int DefaultLimitTime = 60;

    OXQuizManager();
    ~OXQuizManager() override;

    /// Begins a run with the cards of OXQuizInfo::Setup.
    void Start();

    void CheckCorrect(bool userAnswer);
    void SetStart(bool isStart) override;
    void SetPause(bool isPause) override;
    void GoToResult(double delayTime) override;
    bool isRunning() const override { return IsStart && !IsCompleted && !IsTimeOver; }
    Callback<> pauseAction() override;
    void PausePenalty() override;
    /// Leaves a run that could not start.
    Q_INVOKABLE void OnClickLeave();

    OXQuizInfo& info() { return m_info; }
    bool isPaused() const override { return IsPause; }
    bool isCompleted() const { return IsCompleted; }
    bool isOnlyVoca() const { return m_IsOnlyVoca; }
    OXQuizTopUI* top() { return &m_top; }
    OXQuizUI* ui() { return &m_ui; }
    OXQuizResultUI* result() { return &m_result; }
    void setTouchable(bool isTouchable);
    bool isTouchable() const { return m_isTouchable; }

signals:
    void changed();

private:
    void StartQuiz();
    void showCard();
    Routine runClock();
    void Update(double frameTime);
    void timeOut();
    Routine showResult(double delayTime);
    /// Whether the run passed, whether the unit is passed now, and the price of another try.
    void ShowResult();
    /// The result has not come however often it was sent: the learner sends it again, or goes home.
    void onResultFailed(const Callback<>& askAgain);

    OXQuizInfo m_info;
    OXQuizTopUI m_top{this};
    OXQuizUI m_ui{this};
    OXQuizResultUI m_result{this};
    bool IsCompleted = false;
    bool IsTimeOver = false;
    bool IsStart = false;
    bool IsPause = false;
    bool IsTestMode = false;
    bool m_IsOnlyVoca = false;
    bool m_isTouchable = false;
    double elapsedTime = 0;
    QPointer<AudioSource> m_tick;
};
