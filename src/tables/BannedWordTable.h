#pragma once

#include "core/Singleton.h"
#include "tables/readers/SAXParser.h"

#include <QStringList>

/// The words that learners may not write. Only whole words match, whatever their case and the digits or punctuation
/// within them.
class BannedWordTable : public SAXParser, public NonMonoSingletonBase<BannedWordTable> {
public:
    static const QStringList& bannedWordList() { return Instance().m_words; }
    static bool IsExistBannedWord(const QString& str) { return !GetBannedWord(str).isEmpty(); }
    /// The banned words of the text, in its order and with repeats; a word is what stands between white space.
    static QStringList GetBannedWord(const QString& str);

private:
    void Read_Internal(XmlReader& reader) override;

    QStringList m_words;
};
