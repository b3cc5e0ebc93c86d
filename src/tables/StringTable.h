#pragma once

#include "core/Language.h"
#include "core/Singleton.h"
#include "tables/readers/SAXParser.h"

#include <QHash>
#include <QObject>

/// Every text that the learner sees, by key. Each source that is read overwrites the keys it carries and leaves the
/// others. A lookup before any source has been read loads the built-in texts of the interface language, without a
/// `changed()`, since nothing has shown a text yet.
class StringTable : public QObject, public SAXParser, public NonMonoSingletonBase<StringTable> {
    Q_OBJECT
public:
    using Texts = QHash<QString, QString>;

    /// The key's text, or "STR(key)" if it has none. An empty key and "0" give an empty text.
    static QString GetString(const QString& name);
    static QString GetString(int index);
    static bool IsExist(const QString& name);

    /// Reads one language's column of the table's XML. Gaps fall back to English, then to the second language.
    bool Init(const QString& xml, LanguageType languageType, LanguageType subLanguageType);
    /// Takes the texts of a server's copy.
    void Init(const Texts& stringDic);
    bool readBuiltIn(LanguageType languageType, LanguageType subLanguageType = LanguageType::English);

    /// The built-in texts of one language, without touching the shared table: what a server hands out.
    static Texts builtInTexts(LanguageType language);

signals:
    void changed();

private:
    void Read_Internal(XmlReader& reader) override;
    static const Texts& texts();

    Texts m_texts;
    bool m_hasBeenRead = false;
    LanguageType m_language = LanguageType::English;
    LanguageType m_subLanguage = LanguageType::English;
};
