#include "tables/BannedWordTable.h"

#include "tables/readers/XmlReader.h"

#include <QRegularExpression>

#include <algorithm>

QStringList BannedWordTable::GetBannedWord(const QString& str) {
    static const QRegularExpression filler("[-+,./0-9:;<=>?!。、]");
    if (str.isEmpty())
        return {};
    // Words stand apart at any white space: the ideographic space of a Japanese keyboard, or a line break.
    QString text = str.toLower().remove(filler);
    std::ranges::replace_if(text, [](QChar unit) { return unit.isSpace(); }, QChar(u' '));
    QStringList words = text.split(u' ');
    words.removeIf([](const QString& word) { return !bannedWordList().contains(word); });
    return words;
}

void BannedWordTable::Read_Internal(XmlReader& reader) {
    m_words.clear();
    while (reader.stepToRow(u"BannedWordTable", u"Banned"))
        m_words.append(reader.requiredText(u"Word").trimmed().toLower());
}
