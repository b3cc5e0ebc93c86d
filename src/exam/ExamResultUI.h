#pragma once

#include "avatar/MixAvatarController.h"
#include "core/Callback.h"
#include "engine/Routine.h"

#include <QtQml/qqmlregistration.h>

class Popup_Exam;
struct ExamData;

/// What the exam shows once a run ends: the banner of how it ended, the grading while the result goes to the server,
/// then pass or fail with the learner's avatar and, for a passed exam, the week's ranking.
class ExamResultUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The exam has one")
    Q_PROPERTY(bool shown MEMBER m_isShown NOTIFY changed)
    Q_PROPERTY(Type step MEMBER m_step NOTIFY changed)
    Q_PROPERTY(int stepRun MEMBER m_stepRun NOTIFY changed)
    Q_PROPERTY(bool resultShown MEMBER m_isResultShown NOTIFY changed)
    Q_PROPERTY(QString headline MEMBER m_headline NOTIFY changed)
    Q_PROPERTY(QString bubble MEMBER m_bubble NOTIFY changed)
    Q_PROPERTY(bool recordShown MEMBER m_isRecordShown NOTIFY changed)
    Q_PROPERTY(QString rank MEMBER m_rank NOTIFY changed)
    Q_PROPERTY(QString score MEMBER m_score NOTIFY changed)
    Q_PROPERTY(QString totalScore MEMBER m_totalScore NOTIFY changed)
    Q_PROPERTY(QString recordTitle MEMBER m_recordTitle NOTIFY changed)
    Q_PROPERTY(bool bottomShown MEMBER m_isBottomShown NOTIFY changed)
    Q_PROPERTY(bool retryShown MEMBER m_isRetryShown NOTIFY changed)
    Q_PROPERTY(bool goldKeyShown MEMBER m_isGoldKeyShown NOTIFY changed)
    Q_PROPERTY(QString retryGoldkeyCount MEMBER m_retryGoldkeyCount NOTIFY changed)
    Q_PROPERTY(MixAvatarController* avatar READ avatar CONSTANT)
    /// Whether there is a marked paper to look over: not for a kept try that came back without its cards.
    Q_PROPERTY(bool detailShown READ isDetailShown NOTIFY changed)
public:
    enum class Type { Timeout, Submitted, Grading, Pass, Fail };
    Q_ENUM(Type)

    static constexpr double BannerSeconds = 2;
    static constexpr double GradingSeconds = 4;

    explicit ExamResultUI(Popup_Exam& exam);

    /// Gold keys that a retry costs; -1 for a free one.
    int RetryGoldkey = -1;

    Routine Init(Type type);
    void SetResultUI();
    void SendResult();
    Q_INVOKABLE void OnClickDetail();
    bool isDetailShown() const;
    Q_INVOKABLE void OnClickQuit();
    Q_INVOKABLE void OnClickRetry();
    void ShowBottomButton();
    void hide();
    /// Between the end of a run and its pass or fail, when the back key has nothing to do.
    bool isGrading() const { return m_isShown && !m_isBottomShown; }
    MixAvatarController* avatar() { return &m_avatar; }

signals:
    void changed();

private:
    void showPassOrFail(bool isPass);

    Popup_Exam& m_exam;
    Callback<> m_quit;
    MixAvatarController m_avatar;
    Routine m_steps;
    bool m_IsWaitForResult = false;
    bool m_isShown = false;
    Type m_step = Type::Timeout;
    int m_stepRun = 0;
    bool m_isResultShown = false;
    QString m_headline;
    QString m_bubble;
    bool m_isRecordShown = false;
    QString m_rank;
    QString m_score;
    QString m_totalScore;
    QString m_recordTitle;
    bool m_isBottomShown = false;
    bool m_isRetryShown = false;
    bool m_isGoldKeyShown = false;
    QString m_retryGoldkeyCount;
};

/// The score sheet over the marked paper: course, range, time used, right answers, grade and score, with the score
/// beside the course's average.
class ExamResultDataUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The exam has one")
    Q_PROPERTY(bool shown MEMBER m_isShown NOTIFY changed)
    Q_PROPERTY(QString course MEMBER m_course NOTIFY changed)
    Q_PROPERTY(QString range MEMBER m_range NOTIFY changed)
    Q_PROPERTY(bool rangeUnderlineShown MEMBER m_isRangeUnderlineShown NOTIFY changed)
    Q_PROPERTY(QString time MEMBER m_time NOTIFY changed)
    Q_PROPERTY(QString correct MEMBER m_correct NOTIFY changed)
    Q_PROPERTY(QString result MEMBER m_result NOTIFY changed)
    Q_PROPERTY(QString score MEMBER m_score NOTIFY changed)
    Q_PROPERTY(qreal average MEMBER m_average NOTIFY changed)
    Q_PROPERTY(qreal userScore MEMBER m_userScore NOTIFY changed)
    Q_PROPERTY(int run MEMBER m_run NOTIFY changed)
public:
    explicit ExamResultDataUI(Popup_Exam& exam) : m_exam(exam) {}

    Routine Init(const ExamData& data);
    /// Stops the sheet's animations and hides it.
    void Refresh();
    void hide();

    static QString timeText(int seconds);

signals:
    void changed();

private:
    Popup_Exam& m_exam;
    bool m_isShown = false;
    QString m_course;
    QString m_range;
    bool m_isRangeUnderlineShown = false;
    QString m_time;
    QString m_correct;
    QString m_result;
    QString m_score;
    qreal m_average = 0;
    qreal m_userScore = 0;
    int m_run = 0;
};
