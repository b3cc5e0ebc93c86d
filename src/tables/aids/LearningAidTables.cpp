/*
 * Ties the columns of four CSV tables to the fields of their rows and searches those rows. Each
 * lookup goes through rows(), takes the first row that matches, and has to allow for finding none.
 * Setting() differs from the rest, as it changes the shared rows that later lookups of
 * explanations see.
 */
#include "tables/aids/LearningAidTables.h"

#include "core/AppConfig.h"
#include "core/Format.h"

// The result can be null, so callers have to test it before reading a field.
std::shared_ptr<const PlacementLearningTableInfo> PlacementLearningTableInfo::GetInfo(int index) {
    return firstRow(rows(), &PlacementLearningTableInfo::Index, index);
}

QString PlacementLearningTableInfo::resourceName() {
    const bool teachesKorean = AppConfig::isKoreanEdition();
    return teachesKorean ? "LevelTestQuestionJyrTable" : "LevelTestQuestionTable";
}

QString PlacementLearningTableInfo::ToString() const {
    // The arguments stand in the opposite order to the text: index 7 with difficulty 2 reads
    // "Index 7, Difficulty 2".
    return format("Explanation : Index {1}, Difficulty {0}", Difficulty, Index);
}

CsvColumns<PlacementLearningTableInfo> PlacementLearningTableInfo::columns() {
    using Row = PlacementLearningTableInfo;
    return {
        {"Index", &Row::Index}, {"QuestionType", &Row::QuestionType}, {"Difficulty", &Row::Difficulty},
        {"URL", &Row::URL},     {"Duration", &Row::Duration},
    };
}

// The leading :: is needed because the row has a field with the same name as the enumeration,
// which hides it inside the struct.
std::shared_ptr<const ExplanationTableInfo> ExplanationTableInfo::GetInfo(::ContentsType contentsType, int cardIndex) {
    return firstRow(rows(),
                    [&](const auto& row) { return row.ContentsType == contentsType && row.CardIndex == cardIndex; });
}

// Keeps the order of the table, and a card with two rows appears twice.
QList<int> ExplanationTableInfo::GetCardIndexes(::ContentsType contentsType) {
    QList<int> indexes;
    for (const auto& row : rowsWhere(rows(), &ExplanationTableInfo::ContentsType, contentsType))
        indexes.append(row->CardIndex);
    return indexes;
}

void ExplanationTableInfo::Setting(::ContentsType type) {
    // Afterwards GetInfo() and GetCardIndexes() find nothing for other courses. A row that a
    // caller already holds stays alive through its shared pointer.
    rows().removeIf([&](const auto& row) { return row->ContentsType != type; });
}

QString ExplanationTableInfo::ToString() const {
    return format("Hint : {0}, Explanation : {1}", Hint.join(u','), Explanation);
}

CsvColumns<ExplanationTableInfo> ExplanationTableInfo::columns() {
    using Row = ExplanationTableInfo;
    return {
        {"ContentsType", &Row::ContentsType},
        {"CardIndex", &Row::CardIndex},
        {"Hint", &Row::Hint},
        {"Explanation", &Row::Explanation},
        {"Hint_Japanese", &Row::Hint_Japanese},
        {"Explanation_Japanese", &Row::Explanation_Japanese},
    };
}

// Compares the whole phoneme exactly, so a different spelling or case counts as unknown.
QString PronunciationTableInfo::GetIPAPronunciation(const QString& azurePron) {
    const auto row = firstRow(rows(), &PronunciationTableInfo::AzurePronunciation, azurePron);
    return row ? row->IPAPronunciation : QString();
}

QString PronunciationTableInfo::ToString() const {
    return format("AzurePronunciation : {0}, IPAPronunciation : {1}", AzurePronunciation, IPAPronunciation);
}

CsvColumns<PronunciationTableInfo> PronunciationTableInfo::columns() {
    using Row = PronunciationTableInfo;
    return {{"IPAPronunciation", &Row::IPAPronunciation}, {"AzurePronunciation", &Row::AzurePronunciation}};
}

// Needs a row with exactly this score; a score between two rows is not rounded to either.
std::shared_ptr<const PointTableInfo> PointTableInfo::GetInfo(int point) {
    return firstRow(rows(), &PointTableInfo::Point, point);
}

CsvColumns<PointTableInfo> PointTableInfo::columns() {
    using Row = PointTableInfo;
    return {{"Point", &Row::Point}, {"Exam", &Row::Exam}, {"Sentence", &Row::Sentence}, {"Speaking", &Row::Speaking}};
}
