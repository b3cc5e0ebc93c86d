/*
 * Finds practice bots by index and contest tiers by score, both from CSV rows. Each tier stores
 * only its lowest score; where it ends follows from the next tier in ascending order, so the tier
 * lookups all go through the sorted list.
 */
#include "tables/quiz/QuizQuizTables.h"

std::shared_ptr<const QuizQuizBotInfo> QuizQuizBotInfo::GetBotInfo(int index) {
    const Rows<QuizQuizBotInfo>& bots = rows();
    // Without this check, the remainder below would divide by zero.
    if (bots.isEmpty())
        return nullptr;
    if (const auto exact = firstRow(bots, &QuizQuizBotInfo::index, index))
        return exact;
    const auto count = int(bots.size());
    // In C++ the remainder of a negative number is not positive, so the count is added before a
    // second remainder. With 5 bots, index 7 gives position 2 and index -1 gives position 4.
    return bots.at(((index % count) + count) % count);
}

CsvColumns<QuizQuizBotInfo> QuizQuizBotInfo::columns() {
    using Row = QuizQuizBotInfo;
    return {{"index", &Row::index},
            {"reactionTime", &Row::reactionTime},
            {"typing", &Row::typing},
            {"ability", &Row::ability}};
}

Rows<QuizQuizTierInfo> QuizQuizTierInfo::Infos() {
    // Sorts a copy, so the table's own rows keep their order. Tiers with equal scores stay in file
    // order.
    Rows<QuizQuizTierInfo> sorted = rows();
    std::ranges::stable_sort(sorted, {}, &QuizQuizTierInfo::MinScore);
    return sorted;
}

std::shared_ptr<const QuizQuizTierInfo> QuizQuizTierInfo::GetInfo(int score) {
    const Rows<QuizQuizTierInfo> tiers = Infos();
    // A score of 120 is looked up as 500.
    const int counted = std::max(score, LowestScore);
    const auto reached = lastRow(tiers, [&](const QuizQuizTierInfo& tier) { return tier.MinScore <= counted; });
    // If even the lowest tier begins above the score, that tier is used; value(0) is null without
    // rows.
    return reached ? reached : tiers.value(0);
}

QuizQuizTierInfo::GradeType QuizQuizTierInfo::GetGradeType(int score) {
    const auto tier = GetInfo(score);
    // The cast is unchecked, so Grade has to be the number of an enumerator, from 0 for Bronze to
    // 4 for Master.
    return tier ? static_cast<GradeType>(tier->Grade) : GradeType::Bronze;
}

int QuizQuizTierInfo::GetSubGrade(int score) {
    const auto tier = GetInfo(score);
    return tier ? tier->SubGrade : 0;
}

QString QuizQuizTierInfo::GetGradeStrKey(int score) {
    const auto tier = GetInfo(score);
    return tier ? tier->GardeStrKey : QString();
}

int QuizQuizTierInfo::MaxScore() const {
    const Rows<QuizQuizTierInfo> tiers = Infos();
    // Finds this tier's place in the sorted list by its lowest score.
    const auto same = std::ranges::find_if(tiers, [&](const auto& tier) { return tier->MinScore == MinScore; });
    if (same == tiers.end() || std::next(same) == tiers.end())
        return -1;
    // If the next tier begins at 700, this one ends at 699.
    return (*std::next(same))->MinScore - 1;
}

CsvColumns<QuizQuizTierInfo> QuizQuizTierInfo::columns() {
    using Row = QuizQuizTierInfo;
    return {{"Grade", &Row::Grade},
            {"SubGrade", &Row::SubGrade},
            {"GardeStrKey", &Row::GardeStrKey},
            {"MinScore", &Row::MinScore}};
}
