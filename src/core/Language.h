#pragma once

#include <QString>

#include <optional>

/// A language: the one that is learned, the interface's, or the one in which a course is explained.
enum class LanguageType : qint32 {
    Korean = 0,
    English = 1,
    Japanese = 2,
    Chinese = 3,
    Chinese_TW = 4,
    Vietnamese = 5,
    Spanish = 6,
    Indonesian = 7,
    Thai = 8,
    Russian = 9,
    German_DE = 10,
    French = 11,
    Portuguese_BR = 12,
    Max = 13,
};

/// The market that a learner belongs to.
enum class CountryType : qint32 { Korea = 0, Japan = 1, Global = 2, Max = 3 };

namespace Language {

/// The enumerator's name, as it is stored and logged; the number of a value that has none.
QString name(LanguageType language);
QString name(CountryType country);

std::optional<LanguageType> fromName(const QString& name);
std::optional<CountryType> countryFromName(const QString& name);

} // namespace Language

namespace LanguageTypeExtention {

/// "ko", "zh-tw" and so on; empty for a value that is no language.
QString GetLanguageCode(LanguageType type);

} // namespace LanguageTypeExtention

namespace Constant {

/// The content languages in the order of the settings list, each named in its own script.
inline constexpr QStringView CONTNENT_LANGUAGES[] = {
    u"English",   u"한국어", u"日本語",  u"Tiếng Việt", u"Español (Latin)", u"简体中文",           u"繁體中文",
    u"Indonesia", u"ไทย",    u"Русский", u"Deutsch",    u"Français",        u"Português (Brasil)",
};

/// A language's place in that list; English's for a value that is no language.
int contentLanguageIndex(LanguageType language);
LanguageType contentLanguageAt(int index);

} // namespace Constant
