#pragma once

#include <QObject>
#include <QString>

/// The grades of the proficiency exam, worst first.
class ExamGrade {
    Q_GADGET
public:
    enum class Grade { F, C, Cp, B, Bp, A, Ap };
    Q_ENUM(Grade)

    static constexpr int PassScore = 55;

    static Grade of(int score);
    /// "C+" for Cp.
    static QString name(Grade grade);
};
using Grade = ExamGrade::Grade;

/// What a paper holds, by kind of question.
struct ExamTally {
    int listening = 0;
    int listeningRight = 0;
    int others = 0;
    int othersRight = 0;
    int secondsLeft = 0;
};

/// The score of a paper, 0 to 100, in single precision. A listening question weighs twice; the points that no
/// question earns go to time left, in full with 4 s or more a question.
int examScore(const ExamTally& tally);
