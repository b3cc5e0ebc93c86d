#pragma once

#include "ui/popup/PopupBase.h"

#include <optional>

/// The learner's first look at their own study: cards learned, reviewed and missed in speaking, how they speak, and
/// a word of advice that follows their wrong answers and speaking.
class Popup_LearningAnalysis : public PopupBaseImpl, public SingletonPopupBase<Popup_LearningAnalysis> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int learned MEMBER m_learned NOTIFY changed)
    Q_PROPERTY(int reviewed MEMBER m_reviewed NOTIFY changed)
    Q_PROPERTY(int failed MEMBER m_failed NOTIFY changed)
    Q_PROPERTY(bool hasSpeakingScores MEMBER m_hasSpeakingScores NOTIFY changed)
    Q_PROPERTY(QList<qreal> scores MEMBER m_scores NOTIFY changed)
    Q_PROPERTY(QList<qreal> rates MEMBER m_rates NOTIFY changed)
    Q_PROPERTY(QString message MEMBER m_message NOTIFY changed)
    Q_PROPERTY(bool canChangeCourse MEMBER m_canChangeCourse NOTIFY changed)
public:
    /// What the learner's own record tells. Speaking scores are there only once the server has measured some.
    struct Figures {
        int learned = 0;
        int reviewed = 0;
        int failed = 0;
        float wrongRate = 0;
        float speakingRate = 0;
        std::optional<float> accuracy, accuracyAvg, fluency, fluencyAvg;
        std::optional<int> speakingAvgScore;

        /// From the learner's cards, as the server last sent them.
        static Figures ofLearner();
    };

    Callback<> onClose;
    Callback<> onChangeCourse;

    /// Queues the analysis among the popups that open one after another.
    static void Create();

    void Init(const Figures& figures);
    void SetMessageAndChangeButton(float wrongRate, float speakingRate, std::optional<int> speakingAvgScore);
    /// The feedback for those figures, or empty where the score that it needs is unknown.
    static QString messageKey(float wrongRate, float speakingRate, std::optional<int> speakingAvgScore);

    Q_INVOKABLE void OnClickOk();
    Q_INVOKABLE void OnClicDiagnostic();
    Q_INVOKABLE void OnClickChangeCourse();

signals:
    void changed();

private:
    int m_learned = 0;
    int m_reviewed = 0;
    int m_failed = 0;
    bool m_hasSpeakingScores = false;
    /// Accuracy, its average, fluency, its average: 0 to 1.
    QList<qreal> m_scores;
    /// Right answers, speaking passed, cards reviewed, as shares of the cards learned.
    QList<qreal> m_rates;
    QString m_message;
    bool m_canChangeCourse = false;
};

/// The speaking diagnostics: one row for each sound that has been scored.
class Popup_Diagnostics : public PopupBaseImpl, public SingletonPopupBase<Popup_Diagnostics> {
    Q_OBJECT
    QML_ELEMENT
public:
    static void Create();
    void Init() {}

private:
    void InitInstance() override { top()->Init(true, false, true); }
};
