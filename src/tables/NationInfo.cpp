/*
 * Looks up a nation by a column of the CSV table and falls back to the US row, so the result is
 * null only if that row is missing too.
 */
#include "tables/NationInfo.h"

namespace {

// Taking the column as a member pointer lets both lookups share the fallback.
std::shared_ptr<const NationInfo> findNation(QString NationInfo::* column, const QString& value) {
    const auto nation = firstRow(NationInfo::All(), column, value);
    return nation ? nation : firstRow(NationInfo::All(), &NationInfo::TwoCode, u"US");
}

} // namespace

std::shared_ptr<const NationInfo> NationInfo::GetNationInfoByTwoCode(const QString& twoCode) {
    return findNation(&NationInfo::TwoCode, twoCode);
}

std::shared_ptr<const NationInfo> NationInfo::GetNationInfoByName(const QString& name) {
    return findNation(&NationInfo::Name, name);
}

CsvColumns<NationInfo> NationInfo::columns() {
    return {{"Name", &NationInfo::Name}, {"TwoCode", &NationInfo::TwoCode}, {"ThreeCode", &NationInfo::ThreeCode}};
}
