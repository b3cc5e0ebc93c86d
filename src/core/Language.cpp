/*
 * Translates languages and countries between enumerators, stored names, codes and places in the
 * settings list. One table holds all that is known of a language, and its rows stand in the order
 * of the enumerators, so a row's position is the enumerator's value in both directions. A new
 * language needs its row at the matching position.
 */
#include "core/Language.h"

#include <algorithm>
#include <array>

namespace {

struct LanguageInfo {
    const char* name;
    const char* code;
    // The place in CONTNENT_LANGUAGES, which is ordered differently from the enumerators: Chinese
    // is 3 there but 5 in the list.
    int listIndex;
};

// Both are indexed by the enumerator.
constexpr auto Languages = std::to_array<LanguageInfo>({
    {"Korean", "ko", 1},
    {"English", "en", 0},
    {"Japanese", "ja", 2},
    {"Chinese", "zh", 5},
    {"Chinese_TW", "zh-tw", 6},
    {"Vietnamese", "vi", 3},
    {"Spanish", "es", 4},
    {"Indonesian", "id", 7},
    {"Thai", "th", 8},
    {"Russian", "ru", 9},
    {"German_DE", "de", 10},
    {"French", "fr", 11},
    {"Portuguese_BR", "pt-br", 12},
    {"Max", "", 0},
});
constexpr std::array Countries{"Korea", "Japan", "Global"};

const LanguageInfo* infoOf(LanguageType language) {
    // A negative value becomes a huge unsigned one, so the single comparison refuses it too.
    const auto index = static_cast<size_t>(language);
    return index < Languages.size() ? &Languages[index] : nullptr;
}

template <class Predicate>
std::optional<LanguageType> findLanguage(Predicate matches) {
    const auto found = std::ranges::find_if(Languages, matches);
    if (found == Languages.end())
        return std::nullopt;
    // Valid only while the rows follow the enumerators.
    return static_cast<LanguageType>(found - Languages.begin());
}

} // namespace

QString Language::name(LanguageType language) {
    const LanguageInfo* info = infoOf(language);
    return info ? info->name : QString::number(static_cast<int>(language));
}

QString Language::name(CountryType country) {
    const auto index = static_cast<size_t>(country);
    return index < Countries.size() ? Countries[index] : QString::number(static_cast<int>(country));
}

std::optional<LanguageType> Language::fromName(const QString& name) {
    // The match is exact, including case, and "Max" is found like any other name.
    return findLanguage([&](const LanguageInfo& info) { return name == info.name; });
}

std::optional<CountryType> Language::countryFromName(const QString& name) {
    const auto found = std::find(Countries.begin(), Countries.end(), name);
    // Unlike the languages, the countries have no row for Max, so its name is "3" and "Max" is not
    // found here.
    if (found == Countries.end())
        return std::nullopt;
    return static_cast<CountryType>(found - Countries.begin());
}

QString LanguageTypeExtention::GetLanguageCode(LanguageType type) {
    const LanguageInfo* info = infoOf(type);
    return info ? info->code : "";
}

int Constant::contentLanguageIndex(LanguageType language) {
    const LanguageInfo* info = infoOf(language);
    return info ? info->listIndex : 0;
}

LanguageType Constant::contentLanguageAt(int index) {
    // The first match wins: Max shares place 0 with English but comes later. Places outside the
    // list, such as -1 or 13, give English.
    return findLanguage([=](const LanguageInfo& info) { return info.listIndex == index; })
        .value_or(LanguageType::English);
}
