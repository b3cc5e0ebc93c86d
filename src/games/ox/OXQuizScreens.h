#pragma once

#include "cards/CardUIControl.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// The remaining time, the score and the pause button.
class OXQuizTopUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int remainTime READ remainTime NOTIFY timeChanged)
    Q_PROPERTY(Tone timeTone READ timeTone NOTIFY timeChanged)
    Q_PROPERTY(int score MEMBER m_score NOTIFY scoreChanged)
    Q_PROPERTY(QString scoreText READ scoreText NOTIFY scoreChanged)
    Q_PROPERTY(bool scoreHigh READ scoreHigh NOTIFY scoreChanged)
public:
    /// The time is plain from 20 s, a warning from 10 s and urgent below.
    enum class Tone { Plain, Warning, Urgent };
    Q_ENUM(Tone)
    static constexpr int WarningFrom = 19;
    static constexpr int UrgentFrom = 9;
    static constexpr int HighScoreFrom = 31;

    using QObject::QObject;

    void SetRemainTime(int remainTime);
    void SetScore(int score);
    /// The pause button, and the back key while the quiz runs.
    Q_INVOKABLE void OnClickClose();

    int remainTime() const { return std::max(0, m_remainTime); }
    Tone timeTone() const;
    QString scoreText() const;
    bool scoreHigh() const { return m_score >= HighScoreFrom; }

signals:
    void timeChanged();
    void scoreChanged();
    /// An urgent time punches its number.
    void punched();
    /// A high score sparkles.
    void achieved();
    void pauseRequested();

private:
    int m_remainTime = 0;
    int m_score = 0;
};

/// The card, the statement about it and the O and X buttons, with their effects.
class OXQuizUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(CardUIControl* card READ card CONSTANT)
    Q_PROPERTY(QStringList answers MEMBER m_answers NOTIFY changed)
    Q_PROPERTY(QString interpretation MEMBER m_interpretation NOTIFY changed)
    Q_PROPERTY(bool questionShown MEMBER m_isQuestionShown NOTIFY changed)
public:
    explicit OXQuizUI(QObject* parent = nullptr) : QObject(parent) {}

    /// Every text of the statement, trimmed; slots of a longer statement before are gone.
    void SetAnswer(const QStringList& answers);
    void SetInterpretation(const QString& text);
    void PlayShowUI();
    void PlayHideUI();
    void PlayCorrect() { emit correct(); }
    void PlayIncorrect() { emit incorrect(); }
    /// "+10" for points, a plain "0" or "-5" otherwise.
    void PlayScoreEffect(int score);
    void PlayComboEffect(int combo);
    void PlayTimeOver() { emit timeOver(); }

    Q_INVOKABLE void OnClickO();
    Q_INVOKABLE void OnClickX();

    CardUIControl* card() { return &m_card; }
    static QString scoreEffectText(int score);

signals:
    void changed();
    void correct();
    void incorrect();
    void scored(const QString& text, bool isRight);
    void combo(int count);
    void timeOver();
    /// The ring on the O (left) or X button that was tapped.
    void ring(bool isLeft);
    /// True for O.
    void answered(bool userAnswer);

private:
    CardUIControl m_card{this};
    QStringList m_answers;
    QString m_interpretation;
    bool m_isQuestionShown = false;
};

/// The score, the pass or fail stamp, another try and the way home.
class OXQuizResultUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool shown MEMBER m_isShown NOTIFY changed)
    Q_PROPERTY(bool buttonsShown MEMBER m_areButtonsShown NOTIFY changed)
    Q_PROPERTY(bool isSuccess MEMBER m_isSuccess NOTIFY changed)
    Q_PROPERTY(int score MEMBER m_score NOTIFY changed)
    Q_PROPERTY(int retryGoldKey MEMBER m_RetryGoldkey NOTIFY changed)
public:
    using QObject::QObject;

    /// Shows the result; its buttons follow in the next frame.
    void Init(bool isSuccess, int score, int retryGoldkey);
    void SetRetryGoldKey(int goldkey);
    void SetScore(int score);

    Q_INVOKABLE void OnClickRetry();
    Q_INVOKABLE void OnClickClose();

signals:
    void changed();
    /// The buttons show and take touches.
    void ready();

private:
    bool m_isShown = false;
    bool m_areButtonsShown = false;
    bool m_isSuccess = false;
    int m_score = 0;
    int m_RetryGoldkey = 0;
};
