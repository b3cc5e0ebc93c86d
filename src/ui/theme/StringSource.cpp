/*
 * Forwards calls from QML to the string table, the formatter and the markup functions, and counts
 * the table's changes so that bindings which read the revision are evaluated again.
 */
#include "ui/theme/StringSource.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "core/Markup.h"
#include "tables/StringTable.h"

StringSource::StringSource() {
    connect(&StringTable::Instance(), &StringTable::changed, this, [this] {
        // Raised before the signal, so that listeners read the new number.
        ++m_revision;
        emit changed();
    });
}

QString StringSource::text(const QString& key, const QVariantList& values) const {
    const QString text = StringTable::GetString(key);
    // Without values the text skips the formatter, so its placeholders stay as they are.
    return values.isEmpty() ? text : ::format(text, values);
}

QString StringSource::format(const QString& pattern, const QVariantList& values) const {
    return ::format(pattern, values);
}

QString StringSource::richText(const QString& markup, int pixelSize) const {
    return toRichText(markup, pixelSize);
}

QString StringSource::asWritten(const QString& text) const {
    return escapeMarkup(text);
}

QString StringSource::fontFamily() const {
    return AppConfig::Instance().UILanguageType == LanguageType::Japanese ? "Noto Sans CJK JP" : "Noto Sans CJK KR";
}
