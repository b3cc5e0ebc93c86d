/*
 * Builds string keys and an image name from the lower-case name of a street's enumerator, and
 * gives an empty text for None, Max and values outside them without consulting the string table.
 */
#include "tables/StreetTypeExtension.h"

#include "core/AppConfig.h"
#include "protocol/Common.h"
#include "tables/StringTable.h"

namespace {

bool isStreet(StreetType streetType) {
    return streetType > StreetType::None && streetType < StreetType::Max;
}

QString keyOf(StreetType streetType) {
    return enumName(streetType).toLower();
}

} // namespace

QString StreetTypeExtension::ToName(StreetType streetType) {
    return isStreet(streetType) ? StringTable::GetString("street_title_" + keyOf(streetType)) : QString();
}

QString StreetTypeExtension::ToDescription(StreetType streetType) {
    if (!isStreet(streetType))
        return {};
    const AppConfig& config = AppConfig::Instance();
    const bool isForJapan = AppConfig::learnsEnglishIn(CountryType::Japan);
    // The app type comes before the street, and the suffix selects a separate text: for Beginner
    // the key ends in "_beginner_jp" instead of "_beginner".
    return StringTable::GetString("street_desc_" + enumName(config.AppType).toLower() + '_' + keyOf(streetType) +
                                  (isForJapan ? "_jp" : ""));
}

QString StreetTypeExtension::GetImgName(StreetType streetType) {
    if (!isStreet(streetType))
        return {};
    return "Building_" + keyOf(streetType) + enumName(AppConfig::Instance().CountryType);
}
