#include "tables/BannedWordTable.h"

#include "tables/readers/XmlReader.h"

#include <QRegularExpression>

QStringList BannedWordTable::GetBannedWord(const QString& str) {
    static const QRegularExpression filler("[-+,./0-9:;<=>?!。、]");
    if (str.isEmpty())
        return {};
    QStringList words = str.toLower().remove(filler).split(u' ');
    words.removeIf([](const QString& word) { return !bannedWordList().contains(word); });
    return words;
}

void BannedWordTable::Read_Internal(XmlReader& reader) {
    m_words.clear();
    while (reader.stepToRow(u"BannedWordTable", u"Banned"))
        m_words.append(reader.requiredText(u"Word").trimmed().toLower());
}
