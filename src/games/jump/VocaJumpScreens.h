/*
 * Declares the two objects that QML binds to in the word-jump game: the HUD during the run and the
 * result after it. The manager writes through the setters, and QML reads the properties when
 * changed() or altitudeChanged() fires. In the other direction, the HUD's close button becomes
 * pauseRequested(), and the result's ready() tells the manager to accept touches again.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The altitude, the time, the blank count and the fever gauge, with the pause button.
class VocaJumpUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int remainTime READ remainTime NOTIFY changed)
    Q_PROPERTY(int altitude MEMBER m_altitude NOTIFY altitudeChanged)
    Q_PROPERTY(bool goalReached MEMBER m_isGoalReached NOTIFY altitudeChanged)
    Q_PROPERTY(int blank MEMBER m_blank NOTIFY changed)
    Q_PROPERTY(int fever MEMBER m_fever NOTIFY changed)
    Q_PROPERTY(int feverMax MEMBER m_feverMax NOTIFY changed)
    Q_PROPERTY(double feverDuration MEMBER m_feverDuration NOTIFY changed)
    Q_PROPERTY(bool feverShown MEMBER m_isFeverShown NOTIFY changed)
    Q_PROPERTY(int feverRemainTime READ feverRemainTime NOTIFY changed)
    Q_PROPERTY(bool feverCountdownShown MEMBER m_isCountdownShown NOTIFY changed)
    Q_PROPERTY(int band MEMBER m_band NOTIFY changed)
public:
    // Seconds of fever left at which the countdown appears: with a duration of 10 it comes when 3
    // remain.
    static constexpr int feverCountDownTime = 3;

    using QObject::QObject;

    void SetRemainTime(int remainTime);
    void SetBlank(int blank);
    void SetFever(int fever);
    void SetFeverMax(int feverMax, int duration);
    void SetFeverRemainTime(int remainTime);
    void Fever(bool on);
    void FeverCountDown();
    /// The label counts up to the altitude; from the goal on it turns gold.
    void SetAltitude(int altitude, int goal);
    // The manager passes 0 to 3 and reads the value back through the band property to see whether
    // it changed.
    void SetBackgroundColor(int band);
    /// The pause button, and the back key while the game runs.
    Q_INVOKABLE void OnClickClose();

    // The stored time can be negative, since a pause penalty of 2 with 1 second left gives -1; the
    // screen then shows 0.
    int remainTime() const { return std::max(0, m_remainTime); }
    int feverRemainTime() const { return std::max(0, m_feverRemainTime); }
    // True while the countdown of the current fever is still to come. The manager checks it before
    // calling FeverCountDown(), which clears it.
    bool feverCountDown = false;

signals:
    void changed();
    // Apart from changed(), so that the ticking clock doesn't make QML evaluate the altitude
    // bindings again.
    void altitudeChanged();
    void pauseRequested();

private:
    int m_remainTime = 0;
    int m_altitude = 0;
    bool m_isGoalReached = false;
    int m_blank = 0;
    int m_fever = 0;
    // Starts at 1 and is kept at 1 or more by SetFeverMax().
    int m_feverMax = 1;
    double m_feverDuration = 0;
    bool m_isFeverShown = false;
    int m_feverRemainTime = 0;
    bool m_isCountdownShown = false;
    int m_band = 0;
};

/// The altitude against the goal, the words completed, another try and the way home.
class VocaJumpResultUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool shown MEMBER m_isShown NOTIFY changed)
    Q_PROPERTY(bool buttonsShown MEMBER m_areButtonsShown NOTIFY changed)
    Q_PROPERTY(bool isSuccess MEMBER m_isSuccess NOTIFY changed)
    Q_PROPERTY(int score MEMBER m_score NOTIFY changed)
    Q_PROPERTY(int goal MEMBER m_goal NOTIFY changed)
    Q_PROPERTY(int correctAnswerCount MEMBER m_correctAnswerCount NOTIFY changed)
    Q_PROPERTY(int retryGoldKey MEMBER m_RetryGoldkey NOTIFY changed)
public:
    using QObject::QObject;

    // Takes the finished run's figures; the goal is read from the config table. retryGoldkey is
    // the price handed on when the learner tries again.
    void Init(bool isSuccess, int score, int correctAnswerCount, int retryGoldkey, bool isTestMode);

    Q_INVOKABLE void OnClickRetry();
    Q_INVOKABLE void OnClickClose();

signals:
    void changed();
    // Sent once the buttons are shown and the back key has its action.
    void ready();

private:
    bool m_isShown = false;
    bool m_areButtonsShown = false;
    bool m_isSuccess = false;
    // Not a property: it only decides which way OnClickRetry() goes.
    bool m_isTestMode = false;
    int m_score = 0;
    int m_goal = 0;
    int m_correctAnswerCount = 0;
    int m_RetryGoldkey = 0;
};
