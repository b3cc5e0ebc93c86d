#include "core/Hangul.h"

QString Hangul::Disassemble(QChar character) {
    if (character < FirstSyllable || character > LastSyllable)
        return character;
    const qsizetype number = character.unicode() - FirstSyllable;
    const qsizetype opening = number / c_Last.size();
    QString letters = QString(c_First[opening / c_Mid.size()]) + c_Mid[opening % c_Mid.size()];
    if (const qsizetype last = number % c_Last.size())
        letters += c_Last[last];
    return letters;
}

QString Hangul::Disassemble(const QString& text) {
    QString letters;
    for (const QChar character : text)
        letters += Disassemble(character);
    return letters;
}
