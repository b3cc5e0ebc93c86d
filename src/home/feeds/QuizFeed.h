/*
 * Holds what a game's row shows and takes its taps. Init must give the row its kind before the
 * rest means anything, as OnClickChallenge picks the private opening step by it.
 */
#pragma once

#include "courses/LearningGaugeControl.h"
#include "home/feeds/BaseFeed.h"

/// The room of one game.
class QuizFeed : public BaseFeed {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Home makes the rows")
    Q_PROPERTY(Type type MEMBER m_Type NOTIFY changed)
    Q_PROPERTY(bool englishEdition READ isEnglishEdition CONSTANT)
    Q_PROPERTY(QString thisWeekCourse MEMBER m_thisWeekCourse NOTIFY changed)
    Q_PROPERTY(QVariantList steps READ steps CONSTANT)
public:
    // The order counts: Init uses the value as an index into the residents.
    enum class Type { OX, Jump, Battle, Exam, King, Challenge };
    Q_ENUM(Type)

    explicit QuizFeed(QObject* building);

    void Init(Type type);
    Type type() const { return m_Type; }
    Q_INVOKABLE void OnClickChallenge();

    static bool isEnglishEdition();
    /// The gauges of the dialog room's three steps.
    QVariantList steps();

signals:
    void changed();

private:
    void InitKing();
    void InitDialogRoom();
    Routine PlayOpenChallengeRoom();
    void PlayExam();
    void ReadyForExam();
    static QList<BasicCardInfoPtr> GetExamCardList();
    void enterContest();
    void ReadyForKing();
    static void PlayChallenge();

    Type m_Type = Type::OX;
    // Written by the exam's info answer and read when the exam opens; 0 until then.
    int m_ExamWeeklyBestScore = 0;
    QString m_thisWeekCourse;
    std::array<LearningGaugeControl, 3> m_steps;
};
