/*
 * Maps the columns of the two word-jump tables to struct fields and looks up their rows. Both
 * lookups go through rowsOf(), which loads a table on first use, and both return a default row
 * when the table is empty, so callers never get null for that reason.
 */
#include "games/jump/VocaJumpTables.h"

#include "tables/readers/TableResource.h"

namespace {

template <class Row>
const Rows<Row>& rowsOf(const char* resource) {
    // One shared table for each row type. As emptiness is the sign for loading, a table without
    // rows is read again on the next call.
    auto& table = SharedCsvTable<Row>::Instance();
    if (table.All().isEmpty())
        table.LoadText(TableResource::text(QString("Scripts/") + resource));
    return table.All();
}

} // namespace

CsvColumns<VocaJumpInfo> VocaJumpInfo::columns() {
    using Row = VocaJumpInfo;
    return {{"BasicPoint", &Row::BasicPoint},
            {"ExtraPoint", &Row::ExtraPoint},
            {"DifficultyCheckCount", &Row::DifficultyCheckCount},
            {"BasicSpeed", &Row::BasicSpeed},
            {"IncreaseSpeed", &Row::IncreaseSpeed},
            {"FeverPoint", &Row::FeverPoint},
            {"FeverDuration", &Row::FeverDuration}};
}

std::shared_ptr<const VocaJumpInfo> VocaJumpInfo::GetVocaJumpInfoTable() {
    const Rows<VocaJumpInfo>& rows = rowsOf<VocaJumpInfo>("VocaJumpInfoTable");
    return rows.isEmpty() ? std::make_shared<const VocaJumpInfo>() : rows.first();
}

CsvColumns<VocaJumpLevelInfo> VocaJumpLevelInfo::columns() {
    using Row = VocaJumpLevelInfo;
    return {{"DifficultyLevel", &Row::DifficultyLevel}, {"SpeedLevel", &Row::SpeedLevel}, {"Blank", &Row::Blank}};
}

std::shared_ptr<const VocaJumpLevelInfo> VocaJumpLevelInfo::GetVocaJumpLevelTable(int level) {
    const Rows<VocaJumpLevelInfo>& rows = rowsOf<VocaJumpLevelInfo>("VocaJumpLevelTable");
    if (rows.isEmpty())
        return std::make_shared<const VocaJumpLevelInfo>();
    // Any level without a row of its own gets the last row in table order: with levels 1 to 5,
    // level 7 plays as 5. The hardest level therefore belongs at the end.
    if (const auto exact = firstRow(rows, &VocaJumpLevelInfo::DifficultyLevel, level))
        return exact;
    return rows.last();
}
