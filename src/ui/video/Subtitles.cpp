/*
 * Reads a whole subtitle file into a list of timed cues in the constructor, after which textAt()
 * only searches that list from its front.
 */
#include "ui/video/Subtitles.h"

#include <QRegularExpression>

namespace {

/// Reads the four groups of a time, from hours to milliseconds.
qint64 timeAt(const QRegularExpressionMatch& match, int group) {
    const auto number = [&](int offset) { return match.captured(group + offset).toLongLong(); };
    // For 00:01:02,500 this is ((0 * 60 + 1) * 60 + 2) * 1000 + 500 = 62500.
    return ((number(0) * 60 + number(1)) * 60 + number(2)) * 1000 + number(3);
}

} // namespace

Subtitles::Subtitles(const QByteArray& file) {
    static const QString Time = R"((\d{1,2}):(\d\d):(\d\d)[,.](\d{3}))";
    static const QRegularExpression Block(Time + " *--> *" + Time + R"(.*((?:\n.*\S.*)*))");
    static const QRegularExpression StyleTag("</?(b|i|u|font)\\b[^>]*>");
    // Each time has four groups, so the start takes 1 to 4, the end 5 to 8, and the text follows
    // as 9.
    constexpr int StartGroup = 1, EndGroup = 5, TextGroup = 9;

    const QString text = QString::fromUtf8(file).remove('\r');
    for (const QRegularExpressionMatch& block : Block.globalMatch(text)) {
        m_cues.append(
            {timeAt(block, StartGroup), timeAt(block, EndGroup), block.captured(TextGroup).remove(StyleTag).trimmed()});
    }
}

QString Subtitles::textAt(qint64 positionMs) const {
    // The end is exclusive: of two cues that meet at 2000, position 2000 gets the later one.
    const auto cue = std::ranges::find_if(
        m_cues, [positionMs](const Cue& each) { return each.startMs <= positionMs && positionMs < each.endMs; });
    return cue == m_cues.end() ? QString() : cue->text;
}
