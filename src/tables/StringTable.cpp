/*
 * Fills a table of texts by key from XML or from a ready dictionary, and answers lookups from the
 * shared instance. Both ways of filling insert over what is there, so a later source wins for the
 * keys it carries. The static lookups go through texts(), which reads the built-in XML if nothing
 * has been read before. The Init() overloads announce their work with changed(), while that first
 * reading stays silent.
 */
#include "tables/StringTable.h"

#include "core/AppConfig.h"
#include "tables/readers/TableResource.h"
#include "tables/readers/XmlReader.h"

#include <algorithm>

namespace {

constexpr auto BuiltInPath = "Scripts/LocalString/StringTable";

// The sources write a line break as a backslash followed by the letter n, two characters that
// become one real break.
QString withLineBreaks(QString text) {
    return text.replace("\\n", "\n");
}

bool isKana(QChar character) {
    const char16_t code = character.unicode();
    return (code >= 0x3040 && code <= 0x30FF) || (code >= 0x31F0 && code <= 0x31FF);
}

/// Japanese may wrap between any two characters, so a space must not draw the break to itself.
void keepSpacesFromBreaking(QString& text) {
    // A text without kana, such as one written in kanji alone, keeps its ordinary spaces.
    if (std::ranges::any_of(std::as_const(text), isKana))
        text.replace(QChar::Space, QChar::Nbsp);
}

} // namespace

QString StringTable::GetString(const QString& name) {
    if (name.isEmpty() || name == u"0")
        return {};
    const QString text = texts().value(name);
    return text.isEmpty() ? "STR(" + name + ")" : text;
}

QString StringTable::GetString(int index) {
    return GetString(QString::number(index));
}

// True also for a key whose text is empty, although GetString() answers "STR(key)" for it.
bool StringTable::IsExist(const QString& name) {
    return texts().contains(name);
}

bool StringTable::Init(const QString& xml, LanguageType languageType, LanguageType subLanguageType) {
    m_language = languageType;
    m_subLanguage = subLanguageType;
    const bool isRead = Read(xml);
    emit changed();
    return isRead;
}

// Counts as a reading, so a dictionary that arrives first keeps the built-in texts from loading at
// the next lookup.
void StringTable::Init(const Texts& stringDic) {
    m_hasBeenRead = true;
    for (const auto& [key, text] : stringDic.asKeyValueRange())
        m_texts.insert(key, withLineBreaks(text));
    emit changed();
}

bool StringTable::readBuiltIn(LanguageType languageType, LanguageType subLanguageType) {
    return Init(TableResource::text(BuiltInPath), languageType, subLanguageType);
}

// Works on a table of its own, so the changed() that Init() emits here does not come from the
// shared instance.
StringTable::Texts StringTable::builtInTexts(LanguageType language) {
    StringTable table;
    table.readBuiltIn(language);
    return table.m_texts;
}

void StringTable::Read_Internal(XmlReader& reader) {
    m_hasBeenRead = true;
    const QString column = Language::name(m_language);
    while (reader.skipToRow(u"StringTable", u"element")) {
        QString text = reader.text(column);
        // Done before the fallbacks, so an English text that fills a gap keeps its ordinary
        // spaces.
        if (m_language == LanguageType::Japanese)
            keepSpacesFromBreaking(text);
        if (text.isEmpty())
            text = reader.text(u"English");
        if (text.isEmpty())
            text = reader.text(Language::name(m_subLanguage));
        m_texts.insert(reader.requiredText(u"index"), withLineBreaks(text));
    }
}

const StringTable::Texts& StringTable::texts() {
    StringTable& table = Instance();
    if (!table.m_hasBeenRead) {
        // Nothing has been shown from the table yet, so nothing has to follow this reading: it tells nobody, and so
        // it may happen inside a binding.
        table.m_language = AppConfig::Instance().UILanguageType;
        table.m_subLanguage = LanguageType::English;
        table.Read(TableResource::text(BuiltInPath));
    }
    return table.m_texts;
}
