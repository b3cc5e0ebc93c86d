#pragma once

#include "engine/Routine.h"
#include "games/quizquiz/QuizQuizInfo.h"

#include <QList>

#include <functional>

/// One participant of the matched word quiz: the learner or an opponent, whose answers are simulated from its
/// reaction time, typing speed and ability. It keeps its place and points in every round.
class QuizQuizMemberInfo {
public:
    QuizQuizMemberInfo(MemberItemPtr member, int elo, float reactionTime, float typing, int ability);
    /// A practice robot.
    QuizQuizMemberInfo(MemberItemPtr member, int elo, bool isBot);

    /// The round's time limit in seconds, by the weekly score.
    int GetRemainTime(QuizInputType type) const;
    /// One drawn reaction delay, in seconds.
    float GetReactionTime() const;
    /// One drawn time to give `exampleCount` letters or chunks, in seconds; infinite at no speed.
    float GetTypingTime(int exampleCount) const;
    /// One drawn chance of a right answer.
    float GetCorrectRate() const;
    /// Answers in a running round, again and again until right: then `callback(Index)`.
    static Routine WaitForSubmit(const QObject* owner, std::shared_ptr<const QuizQuizMemberInfo> member,
                                 int exampleCount, std::function<void(int)> callback);

    /// The robot of that row of the table.
    static std::shared_ptr<QuizQuizMemberInfo> GetMemberInfo(int row);
    static QList<int> GetEquipItems(int row);

    int TotalScore() const;
    /// The grade of the weekly score, 0 to 4: how long a word is blanked out.
    int Grade() const;
    static int gradeOf(int weeklyScore);
    bool HoldsPlace(int round) const { return Ranks.size() > round; }

    int Index = 0;
    MemberItemPtr Member;
    int EloScore = 0;
    QList<int> Ranks;
    QList<int> Scores;
    bool IsBot = false;
    float ReactionTime = 0;
    float Typing = 0;
    int Ability = 0;
    int Correct = 0;
    int Wrong = 0;
    QList<int> CorrectIndexs;
    QList<int> WrongIndexs;
};

using QuizQuizMemberPtr = std::shared_ptr<QuizQuizMemberInfo>;
