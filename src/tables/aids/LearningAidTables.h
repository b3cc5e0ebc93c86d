#pragma once

#include "protocol/Common.h"
#include "tables/readers/LazyCsvRow.h"

// Each of these is a row and its table. The first lookup loads the built-in copy; LoadCSV() and LoadLocalData()
// replace it.

/// A question of the placement test. Its texts have keys that end in its index.
struct PlacementLearningTableInfo : LazyCsvRow<PlacementLearningTableInfo> {
    static Rows<PlacementLearningTableInfo> GetAll() { return rows(); }
    static std::shared_ptr<const PlacementLearningTableInfo> GetInfo(int index);
    /// Differs by edition.
    static QString resourceName();
    static CsvColumns<PlacementLearningTableInfo> columns();
    QString ToString() const;

    int Index = 0;
    QString QuestionType; ///< The string key of the instruction.
    int Difficulty = 0;
    QString URL;      ///< A picture or a sound; empty for a text question.
    int Duration = 0; ///< Seconds.
};

/// The hints and the explanation that the exam shows for a card.
struct ExplanationTableInfo : LazyCsvRow<ExplanationTableInfo> {
    static std::shared_ptr<const ExplanationTableInfo> GetInfo(::ContentsType contentsType, int cardIndex);
    static QList<int> GetCardIndexes(::ContentsType contentsType);
    /// Drops the rows of every other course, until the next load.
    static void Setting(::ContentsType type);
    static QString resourceName() { return "ExplanationTable"; }
    static CsvColumns<ExplanationTableInfo> columns();
    QString ToString() const;

    ::ContentsType ContentsType{};
    int CardIndex = 0;
    QStringList Hint; ///< By the position of the chunk.
    QString Explanation;
    QStringList Hint_Japanese;
    QString Explanation_Japanese;
};

/// A phoneme as the speech assessment writes it, and its IPA symbol.
struct PronunciationTableInfo : LazyCsvRow<PronunciationTableInfo> {
    /// Empty for an unknown phoneme.
    static QString GetIPAPronunciation(const QString& azurePron);
    static QString resourceName() { return "PronunciationTable"; }
    static CsvColumns<PronunciationTableInfo> columns();
    QString ToString() const;

    QString IPAPronunciation;
    QString AzurePronunciation;
};

/// The top percentage of learners that a score stands for.
struct PointTableInfo : LazyCsvRow<PointTableInfo> {
    static std::shared_ptr<const PointTableInfo> GetInfo(int point);
    static QString resourceName() { return "PointTable"; }
    static CsvColumns<PointTableInfo> columns();

    int Point = 0;
    float Exam = 0;
    float Sentence = 0;
    float Speaking = 0;
};
