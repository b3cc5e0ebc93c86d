#pragma once

#include "tables/readers/LazyCsvRow.h"

/// A practice robot of the matched word quiz: how fast it reacts and types, and how often it is right.
struct QuizQuizBotInfo : LazyCsvRow<QuizQuizBotInfo> {
    static void LoadCSV() { rows(); }
    /// The row of that index; the row at `index` modulo the count when none has it. Null without rows.
    static std::shared_ptr<const QuizQuizBotInfo> GetBotInfo(int index);

    static QString resourceName() { return "QuizQuizBotInfo"; }
    static CsvColumns<QuizQuizBotInfo> columns();

    int index = 0;
    int reactionTime = 0; ///< Milliseconds.
    int typing = 0;       ///< Inputs a minute.
    int ability = 0;      ///< Percent.
};

/// A tier of the weekly contest, from a lowest weekly score up to the next tier's.
struct QuizQuizTierInfo : LazyCsvRow<QuizQuizTierInfo> {
    enum class GradeType { Bronze, Silver, Gold, Platinum, Master };

    /// Every score up to this one has the lowest tier.
    static constexpr int LowestScore = 500;

    static void LoadCSV() { rows(); }
    /// The tiers, the lowest first.
    static Rows<QuizQuizTierInfo> Infos();
    /// The highest tier that the score reaches. Null without rows.
    static std::shared_ptr<const QuizQuizTierInfo> GetInfo(int score);
    static GradeType GetGradeType(int score);
    static int GetSubGrade(int score);
    static QString GetGradeStrKey(int score);

    static QString resourceName() { return "QuizQuizTierInfo"; }
    static CsvColumns<QuizQuizTierInfo> columns();

    /// The highest score of the tier; -1 for the top one.
    int MaxScore() const;

    int Grade = 0; ///< A GradeType.
    int SubGrade = 0;
    QString GardeStrKey;
    int MinScore = 0;
};
